// The network backend: accounts, sessions, documents, the two boards and analytics
// for many players, over HTTP (HTTPS with a certificate and key) and PostgreSQL. It
// keeps nothing of its own between requests, so several can serve one database.

#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/CommandLine.h"
#include "platform/services/LocalFile.h"
#include "platform/services/NameCheck.h"
#include "server/Api.h"
#include "server/Database.h"
#include "server/Migrations.h"

namespace {

struct Options {
  std::string database;
  std::string address = "127.0.0.1";
  int port = 8765;
  std::string certificate, key;
  std::string readyFile;
  int threads = 64;
  int connections = 16;
  int signInsPerMinute = 30;
  int accessLifetime = 3600;
};

std::optional<engine::CommandLineEnd> Parse(int argc, char** argv, Options& o) {
  engine::CommandLine cli("quomb-server",
                          "The network backend of Quomb RPG: HTTP (or HTTPS) and PostgreSQL.");
  cli.add_option("--database", o.database,
                 "PostgreSQL connection string, e.g. \"host=/run/quomb dbname=quomb\"")
      ->type_name("CONNINFO")
      ->required();
  cli.add_option("--address", o.address, "address to listen on (default 127.0.0.1)")
      ->type_name("A");
  cli.AddWholeNumber("--port", o.port, 0, 65535, "--port needs a number from 0 to 65535",
                     "port to listen on (default 8765; 0 takes a free one)");
  cli.add_option("--certificate", o.certificate, "PEM certificate chain: serve HTTPS")
      ->type_name("FILE");
  cli.add_option("--key", o.key, "PEM private key of the certificate")->type_name("FILE");
  cli.add_option("--ready-file", o.readyFile,
                 "once listening, write the port to FILE, so a script can wait for it")
      ->type_name("FILE");
  cli.AddWholeNumber("--threads", o.threads, 1, 1024, "--threads needs a number from 1 to 1024",
                     "requests served at once (default 64)");
  cli.AddWholeNumber("--connections", o.connections, 1, 512,
                     "--connections needs a number from 1 to 512",
                     "database connections at most (default 16)");
  cli.AddWholeNumber("--sign-ins-per-minute", o.signInsPerMinute, 1, 1000000,
                     "--sign-ins-per-minute needs a number from 1 to 1000000",
                     "sign-ins one address may make a minute, as many at once (default 30)");
  cli.AddWholeNumber("--access-lifetime", o.accessLifetime, 1, 86400,
                     "--access-lifetime needs a number of seconds from 1 to 86400",
                     "seconds an access token lives (default 3600)")
      ->type_name("SECONDS");
  auto end = cli.Read(argc, argv, "quomb-server: ");
  if (!end && o.certificate.empty() != o.key.empty())
    return engine::CommandLineEnd{2, "quomb-server: --certificate and --key go together\n"};
  return end;
}

// httplib listens with a queue of 5 connections; players who connect in a burst past
// it wait a second for their connection to be tried again. Once bound, the socket
// listens again with room for them.
template <class Base>
class Listener : public Base {
 public:
  using Base::Base;
  void Widen(int backlog) { ::listen(this->svr_sock_, backlog); }
};

struct Made {
  std::unique_ptr<httplib::Server> http;
  std::function<void()> widen;
};

Made MakeServer(const Options& o) {
  if (o.certificate.empty()) {
    auto plain = std::make_unique<Listener<httplib::Server>>();
    auto* p = plain.get();
    return {std::move(plain), [p] { p->Widen(SOMAXCONN); }};
  }
  auto tls = std::make_unique<Listener<httplib::SSLServer>>(o.certificate.c_str(), o.key.c_str());
  if (!tls->is_valid()) return {};
  auto* t = tls.get();
  return {std::move(tls), [t] { t->Widen(SOMAXCONN); }};
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (auto end = Parse(argc, argv, o)) return engine::Finish(*end);

  // SIGINT and SIGTERM are taken by one thread, which stops the server.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  signal(SIGPIPE, SIG_IGN);

  server::ConnectionPool pool(o.database, static_cast<size_t>(o.connections));
  try {
    int version = pool.Run([](pqxx::connection& c) { return server::Migrate(c); });
    std::fprintf(stderr, "quomb-server: the database is at schema version %d\n", version);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "quomb-server: cannot set up the database: %s\n", e.what());
    return 1;
  }

  // Named members, not a structured binding: clang 14 cannot capture one in the stopper.
  Made made = MakeServer(o);
  std::unique_ptr<httplib::Server>& http = made.http;
  std::function<void()>& widen = made.widen;
  if (!http) {
    std::fprintf(stderr, "quomb-server: the certificate or key cannot be used\n");
    return 1;
  }
  size_t threads = static_cast<size_t>(o.threads);
  http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  http->set_payload_max_length(services::kMaxBodyBytes);
  http->set_read_timeout(5, 0);
  http->set_write_timeout(5, 0);
  http->set_keep_alive_timeout(2);
  server::ApiOptions api{std::chrono::seconds(o.accessLifetime),
                         static_cast<double>(o.signInsPerMinute)};
  server::Api routes(pool, api);
  routes.Register(*http);

  int port = o.port == 0 ? http->bind_to_any_port(o.address) : o.port;
  if (o.port != 0 && !http->bind_to_port(o.address, o.port)) port = -1;
  if (port < 0) {
    std::fprintf(stderr, "quomb-server: cannot listen on %s port %d\n", o.address.c_str(), o.port);
    return 1;
  }
  widen();
  // A signal may come before the server runs, when stop() would find nothing to
  // stop: it is asked again until listening has ended.
  std::atomic<bool> ended{false};
  std::thread stopper([&] {
    int taken = 0;
    sigwait(&signals, &taken);
    while (!ended) {
      http->stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  std::fprintf(stderr, "quomb-server: listening on %s%s:%d\n",
               o.certificate.empty() ? "http://" : "https://", o.address.c_str(), port);
  if (!o.readyFile.empty() && !services::WriteFileAtomically(o.readyFile, std::to_string(port)))
    std::fprintf(stderr, "quomb-server: cannot write %s\n", o.readyFile.c_str());
  http->listen_after_bind();
  ended = true;
  if (stopper.joinable()) {
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
  }
  return 0;
}
