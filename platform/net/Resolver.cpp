/*
 * Resolves a host to socket addresses, answering numeric text and localhost directly and sending
 * other names to a detached worker. Caller and worker share a Lookup: the worker stores its result
 * under the mutex, then writes to an eventfd that the caller polls together with the deadline and
 * the stop signal. A separate shared counter limits how many workers run at once, and it still
 * counts those whose caller has given up.
 */
#include "platform/net/Resolver.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/engine/Format.h"
#include "platform/net/HostPort.h"

namespace net {
namespace {

Address MakeV4(const in_addr& ip, uint16_t port) {
  Address a;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&a.storage);
  v4->sin_family = AF_INET;
  v4->sin_port = htons(port);
  v4->sin_addr = ip;
  a.length = sizeof(sockaddr_in);
  return a;
}

Address MakeV6(const in6_addr& ip, uint16_t port) {
  Address a;
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&a.storage);
  v6->sin6_family = AF_INET6;
  v6->sin6_port = htons(port);
  v6->sin6_addr = ip;
  a.length = sizeof(sockaddr_in6);
  return a;
}

// What a worker and its caller share; it lives until the later of the two lets go.
struct Lookup {
  std::mutex mutex;
  bool done = false;
  bool ok = false;
  std::vector<Address> addresses;
  // The worker holds a reference too, so after a timeout the descriptor stays open until it has
  // written. Closed earlier, its number could be reused and the write could reach another file.
  int doneFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  ~Lookup() {
    if (doneFd >= 0) close(doneFd);
  }
};

}  // namespace

Resolver::Resolver(LookupFunction lookup, int maxPending)
    : lookup_(std::move(lookup)), maxPending_(maxPending) {}

std::vector<Address> Resolver::Direct(std::string_view host, uint16_t port) {
  std::string text(host);
  in_addr v4{};
  if (inet_pton(AF_INET, text.c_str(), &v4) == 1) return {MakeV4(v4, port)};
  in6_addr v6{};
  if (inet_pton(AF_INET6, text.c_str(), &v6) == 1) return {MakeV6(v6, port)};
  if (IsLoopbackHost(host)) {
    in_addr loop4{htonl(INADDR_LOOPBACK)};
    return {MakeV4(loop4, port), MakeV6(in6addr_loopback, port)};
  }
  return {};
}

bool Resolver::SystemLookup(const std::string& host, uint16_t port,
                            std::vector<Address>& addresses) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo may list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  hints.ai_flags = AI_NUMERICSERV | AI_ADDRCONFIG;
  addrinfo* found = nullptr;
  std::string service = engine::FormatInt(port);
  if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0) return false;
  for (addrinfo* it = found; it; it = it->ai_next) {
    if (it->ai_addrlen > sizeof(sockaddr_storage)) continue;
    Address a;
    std::memcpy(&a.storage, it->ai_addr, it->ai_addrlen);
    a.length = it->ai_addrlen;
    addresses.push_back(a);
  }
  freeaddrinfo(found);
  return !addresses.empty();
}

ResolveResult Resolver::Resolve(std::string_view host, uint16_t port, Deadline deadline,
                                const StopSignal* stop) const {
  if (host.empty()) return {NetStatus::BadAddress, {}};
  if (auto direct = Direct(host, port); !direct.empty()) return {NetStatus::Ok, std::move(direct)};
  return LookUpOnWorker(host, port, deadline, stop);
}

ResolveResult Resolver::LookUpOnWorker(std::string_view host, uint16_t port, Deadline deadline,
                                       const StopSignal* stop) const {
  // fetch_add returns the count before this call: with a limit of 4 and 4 running it returns 4, so
  // the slot is given back. Adding before checking keeps two simultaneous callers from both taking
  // the last slot.
  if (pending_->fetch_add(1) >= maxPending_) {
    pending_->fetch_sub(1);
    return {NetStatus::Busy, {}};
  }
  auto lookup = std::make_shared<Lookup>();
  if (lookup->doneFd < 0) {
    pending_->fetch_sub(1);
    return {NetStatus::ResolveFailed, {}};
  }
  try {
    // Everything is captured by value because the thread may outlive the caller, the Resolver and
    // the text behind host.
    std::thread([lookup, pending = pending_, fn = lookup_, name = std::string(host), port] {
      std::vector<Address> found;
      bool ok = fn(name, port, found);
      {
        std::lock_guard lock(lookup->mutex);
        lookup->ok = ok;
        lookup->addresses = std::move(found);
        lookup->done = true;
      }
      // The signal follows the stored result, so a caller woken by it finds done set.
      uint64_t one = 1;
      [[maybe_unused]] ssize_t n = write(lookup->doneFd, &one, sizeof one);
      pending->fetch_sub(1);
    }).detach();
  } catch (const std::system_error&) {
    pending_->fetch_sub(1);
    return {NetStatus::ResolveFailed, {}};
  }
  WaitOutcome waited = WaitReadable(lookup->doneFd, deadline, stop);
  // Giving up drops only the caller's reference; the worker releases its slot when it finishes.
  if (waited == WaitOutcome::Stopped) return {NetStatus::Stopped, {}};
  if (waited != WaitOutcome::Ready) return {NetStatus::Timeout, {}};
  std::lock_guard lock(lookup->mutex);
  if (!lookup->done || !lookup->ok) return {NetStatus::ResolveFailed, {}};
  return {NetStatus::Ok, lookup->addresses};
}

}  // namespace net
