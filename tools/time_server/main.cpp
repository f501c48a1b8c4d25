// A local daytime server: answers every connection with one line of the current
// UTC time (optionally shifted) and closes it. It listens on loopback only.

#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/CommandLine.h"
#include "platform/net/DaytimeLine.h"
#include "platform/net/HostPort.h"
#include "platform/net/StopSignal.h"
#include "platform/net/TcpListener.h"
#include "platform/services/LocalFile.h"

namespace {

struct Options {
  std::string address = "127.0.0.1";
  int port = 10013;
  int64_t offset = 0;
  std::string readyFile;
};

int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The times a told time may be: years 1 to 9999, which every reader of a time text
// takes (and beyond which adding the offset would overflow).
constexpr int64_t kFirstSecond = -62135596800;  // 0001-01-01T00:00:00Z
constexpr int64_t kLastSecond = 253402300799;   // 9999-12-31T23:59:59Z

// Empty when the server goes on; else how the program ends (--help, --version, or a
// mistake).
std::optional<engine::CommandLineEnd> Parse(int argc, char** argv, Options& o) {
  engine::CommandLine cli("time_server",
                          "A daytime server on loopback: one line of UTC time per connection.");
  cli.set_version_flag("--version", std::string("time_server ") + QUOMB_VERSION,
                       "print the version and exit");
  cli.add_option_function<std::string>(
         "--address",
         [&o](const std::string& address) {
           if (!net::IsLoopbackHost(address) || address == "localhost")
             throw CLI::ValidationError("--address must be a numeric loopback address");
           o.address = address;
         },
         "loopback address to listen on (127.0.0.1, the default, or ::1)")
      ->type_name("A");
  cli.AddWholeNumber("--port", o.port, 1025, 65535, "--port needs a number from 1025 to 65535",
                     "port above 1024 (default 10013)");
  const int64_t now = NowSeconds();
  cli.AddWholeNumber("--offset", o.offset, kFirstSecond - now, kLastSecond - now,
                     "--offset needs a whole number of seconds that keeps the time told "
                     "within the years 1 to 9999",
                     "shift the time told by this many seconds (default 0)")
      ->type_name("SECONDS");
  cli.add_option("--ready-file", o.readyFile,
                 "write FILE once listening, so a script can wait for it")
      ->type_name("FILE");
  return cli.Read(argc, argv, "time_server: ");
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
  Options o;
  if (auto end = Parse(argc, argv, o)) return engine::Finish(*end);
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
