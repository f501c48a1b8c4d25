#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/Address.h"
#include "platform/net/NetStatus.h"
#include "platform/net/Wait.h"

namespace net {

struct ResolveResult {
  NetStatus status = NetStatus::ResolveFailed;
  std::vector<Address> addresses;
};

// Turns a host name into addresses without letting a slow name service hold the
// caller past its deadline or past a stop. Numeric addresses and "localhost" are
// answered at once; other names are looked up on a short-lived worker thread that
// the caller stops waiting for. An abandoned lookup finishes on its own; while too
// many are still running, new ones are refused (Busy) rather than piling up.
class Resolver {
 public:
  // Fills addresses for host and port; true on success. Runs on the worker thread.
  using LookupFunction =
      std::function<bool(const std::string& host, uint16_t port, std::vector<Address>& addresses)>;

  static constexpr int kMaxPendingLookups = 4;

  explicit Resolver(LookupFunction lookup = SystemLookup, int maxPending = kMaxPendingLookups);

  ResolveResult Resolve(std::string_view host, uint16_t port, Deadline deadline,
                        const StopSignal* stop) const;

  // Lookups started and not yet finished, abandoned ones included.
  int pending() const { return pending_->load(); }

  // getaddrinfo for TCP.
  static bool SystemLookup(const std::string& host, uint16_t port, std::vector<Address>& addresses);
  // Numeric IPv4 or IPv6 text, and "localhost"; empty when the host is a name.
  static std::vector<Address> Direct(std::string_view host, uint16_t port);

 private:
  ResolveResult LookUpOnWorker(std::string_view host, uint16_t port, Deadline deadline,
                               const StopSignal* stop) const;

  LookupFunction lookup_;
  int maxPending_;
  std::shared_ptr<std::atomic<int>> pending_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace net
