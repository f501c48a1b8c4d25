#pragma once

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/net/StopSignal.h"
#include "platform/net/TcpListener.h"

namespace testing_support {

// The daytime line of the current UTC time (and some seconds on), as a public time
// server sends it.
inline std::string DaytimeNow(std::time_t ahead = 0) {
  std::time_t now = std::time(nullptr) + ahead;
  std::tm tm{};
  gmtime_r(&now, &tm);
  char line[64];
  std::strftime(line, sizeof line, "60741 %y-%m-%d %H:%M:%S 00 0 0 0.0 UTC(NIST) *\r\n", &tm);
  return line;
}

// A small server on 127.0.0.1 with one behaviour, or a script of them by connection,
// for tests of clients. It takes one connection at a time and stops with the object.
class LoopbackServer {
 public:
  enum class Mode {
    Reply,   // sends the reply text, then closes
    Empty,   // closes at once
    Silent,  // keeps the connection open and sends nothing
    Drip,    // sends one byte of the reply every dripInterval, over and over
  };

  // What the server does with one connection.
  struct Answer {
    Mode mode = Mode::Reply;
    std::string reply;
  };
  // The answer to the connection numbered n, from 0; called on the server's thread.
  using Script = std::function<Answer(int n)>;

  explicit LoopbackServer(Mode mode, std::string reply = {},
                          std::chrono::milliseconds dripInterval = std::chrono::milliseconds(50))
      : LoopbackServer([a = Answer{mode, std::move(reply)}](int) { return a; }, dripInterval) {}
  explicit LoopbackServer(Script script,
                          std::chrono::milliseconds dripInterval = std::chrono::milliseconds(50))
      : script_(std::move(script)), drip_(dripInterval) {
    listener_ = net::TcpListener::Listen("127.0.0.1", 0);
    if (!listener_) return;
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackServer() {
    stop_.Set();
    if (thread_.joinable()) thread_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool ok() const { return listener_.has_value(); }
  uint16_t port() const { return listener_ ? listener_->port() : 0; }
  std::string endpoint() const { return "127.0.0.1:" + std::to_string(port()); }
  int connections() const { return connections_.load(); }

 private:
  void Serve() {
    while (!stop_.IsSet()) {
      net::Socket client = listener_->Accept(net::Deadline::After(std::chrono::hours(1)), &stop_);
      if (!client.valid()) continue;
      Handle(client, script_(connections_.fetch_add(1)));
    }
  }

  void Handle(net::Socket& client, const Answer& answer) {
    auto far = net::Deadline::After(std::chrono::hours(1));
    switch (answer.mode) {
      case Mode::Reply:
        client.SendAll(answer.reply, far, &stop_);
        return;
      case Mode::Empty:
        return;
      case Mode::Silent:
        WaitForPeerClose(client, far);
        return;
      case Mode::Drip:
        Drip(client, answer.reply);
        return;
    }
  }

  // Reads (and drops) whatever the peer sends until it hangs up.
  void WaitForPeerClose(net::Socket& client, net::Deadline deadline) {
    char sink[64];
    while (net::WaitReadable(client.fd(), deadline, &stop_) == net::WaitOutcome::Ready) {
      if (recv(client.fd(), sink, sizeof sink, 0) <= 0) return;
    }
  }

  void Drip(net::Socket& client, const std::string& reply) {
    std::string bytes = reply.empty() ? std::string("x") : reply;
    for (size_t i = 0; !stop_.IsSet(); ++i) {
      if (stop_.WaitFor(drip_)) return;
      std::string one(1, bytes[i % bytes.size()]);
      if (send(client.fd(), one.data(), 1, MSG_NOSIGNAL) != 1) return;
    }
  }

  Script script_;
  std::chrono::milliseconds drip_;
  net::StopSignal stop_;
  std::optional<net::TcpListener> listener_;
  std::atomic<int> connections_{0};
  std::thread thread_;
};

// A loopback port with nothing listening on it (bound once, then released).
inline uint16_t RefusedPort() {
  auto listener = net::TcpListener::Listen("127.0.0.1", 0);
  return listener ? listener->port() : 0;
}

}  // namespace testing_support
