// A local daytime server: answers every connection with one line of the current
// UTC time (optionally shifted) and closes it. It listens on loopback only.

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/Format.h"
#include "platform/net/DaytimeLine.h"
#include "platform/net/HostPort.h"
#include "platform/net/StopSignal.h"
#include "platform/net/TcpListener.h"
#include "platform/services/LocalFile.h"

namespace {

constexpr const char* kUsage =
    "usage: time_server [--address A] [--port N] [--offset SECONDS] [--ready-file FILE]\n"
    "  --address A        loopback address to listen on (127.0.0.1, the default, or ::1)\n"
    "  --port N           port above 1024 (default 10013)\n"
    "  --offset SECONDS   shift the time told by this many seconds (default 0)\n"
    "  --ready-file FILE  write FILE once listening, so a script can wait for it\n";

struct Options {
  std::string address = "127.0.0.1";
  int port = 10013;
  int64_t offset = 0;
  std::string readyFile;
  std::string error;
  bool help = false;
};

Options Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc && o.error.empty(); ++i) {
    std::string_view arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (!value) {
      o.error = std::string(arg) + " needs a value";
    } else if (arg == "--address") {
      o.address = argv[++i];
      if (!net::IsLoopbackHost(o.address) || o.address == "localhost")
        o.error = "--address must be a numeric loopback address";
    } else if (arg == "--port") {
      auto port = engine::ParseInt32(argv[++i]);
      if (!port || *port <= 1024 || *port > 65535)
        o.error = "--port needs a number from 1025 to 65535";
      if (port) o.port = *port;
    } else if (arg == "--offset") {
      auto offset = engine::ParseInt(argv[++i]);
      if (!offset) o.error = "--offset needs a whole number of seconds";
      if (offset) o.offset = *offset;
    } else if (arg == "--ready-file") {
      o.readyFile = argv[++i];
    } else {
      o.error = "unknown option " + std::string(arg);
    }
  }
  return o;
}

int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// SIGINT and SIGTERM are blocked in every thread and taken here, so stopping is a
// plain call on an ordinary thread.
std::thread WatchSignals(net::StopSignal& stop, sigset_t signals) {
  return std::thread([&stop, signals] {
    int taken = 0;
    sigwait(&signals, &taken);
    stop.Set();
  });
}

void Serve(net::TcpListener& listener, const Options& o, net::StopSignal& stop) {
  while (!stop.IsSet()) {
    net::Socket client = listener.Accept(net::Deadline::After(std::chrono::hours(24)), &stop);
    if (!client.valid()) continue;
    std::string line = net::FormatDaytimeLine(NowSeconds() + o.offset);
    client.SendAll(line, net::Deadline::After(std::chrono::seconds(2)), &stop);
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options o = Parse(argc, argv);
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (!o.error.empty()) {
    std::fprintf(stderr, "time_server: %s\n%s", o.error.c_str(), kUsage);
    return 2;
  }
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::string error;
  auto listener = net::TcpListener::Listen(o.address, static_cast<uint16_t>(o.port), &error);
  if (!listener) {
    std::fprintf(stderr, "time_server: cannot listen on %s port %d: %s\n", o.address.c_str(),
                 o.port, error.c_str());
    return 1;
  }
  net::StopSignal stop;
  std::thread watcher = WatchSignals(stop, signals);
  std::printf("time_server: listening on %s port %d (offset %lld s)\n", o.address.c_str(), o.port,
              static_cast<long long>(o.offset));
  std::fflush(stdout);
  if (!o.readyFile.empty() && !services::WriteFileAtomically(o.readyFile, "listening\n", &error))
    std::fprintf(stderr, "time_server: %s\n", error.c_str());
  Serve(*listener, o, stop);
  // Serve ends only once the signal thread has set the stop.
  watcher.join();
  return 0;
}
