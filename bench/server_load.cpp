// The network backend under load: players on loopback play through the game's client
// (NetworkBackend) against one server over a durable private PostgreSQL. Each signs in
// and makes the start-up reads, then sends an analytics event each second, refreshes
// the rankings every 10 s (ban read, both boards, its own entry, both boards again) and
// every 30 s creates, reads and deletes an 87 KB cloud copy. A call's latency counts
// from the moment it was due, so a slow server cannot hide its queue. Afterwards the
// rows are counted: every acknowledged write must be there. Not a test: run by hand,
//   build/release/bench/bench_server_load [--players 200] [--seconds 60]
// Goals: p99 under 20 ms for every kind, no lost write.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "online/CloudDocument.h"
#include "platform/engine/CommandLine.h"
#include "platform/engine/Dispatcher.h"
#include "platform/services/NetworkBackend.h"
#include "platform/services/RankEntry.h"
#include "platform/services/ValueCodec.h"
#include "tests/support/LateGameState.h"
#include "tests/support/SaveFixture.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;
using services::TaskResult;

struct Tally {
  std::mutex mutex;
  std::map<std::string, std::vector<double>> latencies;  // milliseconds, by kind
  std::map<std::string, int> errors;
  std::map<std::string, std::string> firstError;
  void Add(const std::string& kind, double ms, bool ok, const std::string& why) {
    std::lock_guard lock(mutex);
    latencies[kind].push_back(ms);
    if (!ok) {
      ++errors[kind];
      firstError.emplace(kind, why);
    }
  }
};

services::ValueMap RankEntry(const std::string& uid, int level, int exp, int combat) {
  return {{"time", "03/07/2025 23:05:09"},
          {"uid", uid},
          {"names", "Name"},
          {"version", "1.0.0"},
          {"level", level},
          {"exp", exp},
          {"combat", combat},
          {"costume", 0},
          {"pet", 1}};
}

// One player: a NetworkBackend whose results come to the player's own dispatcher,
// drained by the player's thread, as a game's frames would.
class Player {
 public:
  Player(int n, const std::string& address, const std::filesystem::path& folder, Tally& tally,
         const services::ValueMap& cloud)
      : n_(n),
        tally_(tally),
        cloud_(cloud),
        dispatcher_(std::make_shared<engine::Dispatcher>()),
        backend_(dispatcher_, services::NetworkBackendOptions{
                                  address, "", folder / ("p" + std::to_string(n)) / "s.json"}) {}

  void Play(Clock::time_point start, Clock::time_point end) {
    std::mt19937 draws(static_cast<unsigned>(n_));
    auto offset = [&](int ms) { return std::chrono::milliseconds(draws() % ms); };
    auto due = start + offset(2000);
    std::this_thread::sleep_until(due);
    Call<services::User>("sign-in", due, [&](auto done) {
      backend_.SignInWithCredential({"load-" + std::to_string(n_), "P", "code"}, done);
    });
    uid_ = backend_.CurrentUser() ? backend_.CurrentUser()->uid : "";
    for (auto [c, id] :
         {std::pair{"banned", uid_}, {"version", "version"}, {"event", "event"}, {"cloud", uid_}})
      Read("start-up read", due, c, id);
    Clock::time_point event = due + offset(1000), rank = due + offset(10000),
                      cloud = due + offset(30000);
    while (true) {
      Clock::time_point next = std::min({event, rank, cloud});
      if (next >= end) break;
      std::this_thread::sleep_until(next);
      Clock::time_point chain = next;
      if (next == event) {
        Event(chain);
        event += std::chrono::seconds(1);
      } else if (next == rank) {
        Ranks(chain);
        rank += std::chrono::seconds(10);
      } else {
        Cloud(chain);
        cloud += std::chrono::seconds(30);
      }
    }
  }

  std::string uid_;
  int eventsAcknowledged = 0;
  int lastRankExp = -1;  // the exp of the last acknowledged rank write
  int cloudLeft = 0;     // a created copy whose delete was not acknowledged

 private:
  // A call due at `due`; `due` becomes its answer's time, when the next call of its
  // chain (a refresh, a transfer) is due.
  template <class T, class Start>
  TaskResult<T> Call(const std::string& kind, Clock::time_point& due, Start start) {
    std::optional<TaskResult<T>> got;
    start([&](const TaskResult<T>& r) { got = r; });
    while (!got) {
      dispatcher_->Drain();
      if (!got) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    Clock::time_point answered = Clock::now();
    double ms = std::chrono::duration<double, std::milli>(answered - due).count();
    tally_.Add(kind, ms, got->succeeded(), got->error);
    due = answered;
    return *got;
  }
  void Read(const std::string& kind, Clock::time_point& due, const std::string& c,
            const std::string& id) {
    Call<services::DocumentSnapshot>(kind, due,
                                     [&](auto done) { backend_.GetDocument(c, id, done); });
  }
  void Event(Clock::time_point& due) {
    auto r = Call<services::Done>("analytics", due, [&](auto done) {
      backend_.LogEvent({"ad", {{"time", "t"}, {"playtime", int64_t{n_}}, {"type", "ticket"}}},
                        done);
    });
    eventsAcknowledged += r.succeeded();
  }
  void Boards(Clock::time_point& due) {
    for (auto board : {services::RankBoard::Level, services::RankBoard::Combat})
      Call<std::vector<services::DocumentSnapshot>>("board", due, [&](auto done) {
        backend_.Query("rank", services::BoardOrder(board), 20, done);
      });
  }
  void Ranks(Clock::time_point& due) {
    Read("ban read", due, "banned", uid_);
    Boards(due);
    int exp = ++writes_;
    auto r = Call<services::Done>("rank write", due, [&](auto done) {
      backend_.SetDocument("rank", uid_ + "_" + std::to_string(n_ % 3),
                           RankEntry(uid_, 1 + n_ % 60, exp, n_ * 10), done);
    });
    if (r.succeeded()) lastRankExp = exp;
    Boards(due);
  }
  void Cloud(Clock::time_point& due) {
    auto made = Call<services::Done>("cloud create", due, [&](auto done) {
      backend_.CreateDocument("cloud", uid_, cloud_, done);
    });
    Read("cloud read", due, "cloud", uid_);
    auto gone = Call<services::Done>(
        "cloud delete", due, [&](auto done) { backend_.DeleteDocument("cloud", uid_, done); });
    cloudLeft = made.succeeded() && !gone.succeeded();
  }

  int n_;
  Tally& tally_;
  const services::ValueMap& cloud_;
  std::shared_ptr<engine::Dispatcher> dispatcher_;
  services::NetworkBackend backend_;
  int writes_ = 0;
};

services::ValueMap LateGameCopy() {
  testing_support::SaveRig rig;
  testing_support::FillLateGame(*rig.db, *rig.items, 1);
  rig.db->Save();
  return online::CloudDocument::Build(rig.db->saveData, "03/07/2025 23:05:09", "1.0.0");
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  int players = 200, seconds = 60;
  bool noSync = false;
  engine::CommandLine cli("bench_server_load", "Players on loopback against the network backend.");
  cli.AddWholeNumber("--players", players, 1, 2000, "--players needs 1 to 2000", "players (200)");
  cli.AddWholeNumber("--seconds", seconds, 5, 3600, "--seconds needs 5 to 3600", "seconds (60)");
  cli.add_flag("--no-sync", noSync,
               "a PostgreSQL that never waits for the disk: the server's own share of a write");
  if (auto end = cli.Read(argc, argv, "bench_server_load: ")) return engine::Finish(*end);

  std::fprintf(stderr, "starting a %s PostgreSQL and the server...\n",
               noSync ? "never-syncing" : "durable");
  testing_support::PrivateCluster cluster(noSync);
  testing_support::TestDatabase database(cluster.conninfo());
  testing_support::ServerProcess server(
      database.conninfo(),
      {"--threads", "64", "--connections", "16", "--sign-ins-per-minute", "1000000"});
  if (!server.Start()) {
    std::fprintf(stderr, "the server did not start:\n%s\n", server.log().c_str());
    return 1;
  }
  services::ValueMap cloud = LateGameCopy();
  std::fprintf(stderr, "cloud copy: %zu bytes\n", services::EncodeDocument(cloud).size());
  testing_support::TempDir folder("quomb-load");
  Tally tally;
  std::vector<std::unique_ptr<Player>> all;
  for (int i = 0; i < players; ++i)
    all.push_back(std::make_unique<Player>(i, server.address(), folder.path(), tally, cloud));
  auto start = Clock::now() + std::chrono::milliseconds(500);
  auto end = start + std::chrono::seconds(seconds);
  std::vector<std::thread> threads;
  for (auto& p : all) threads.emplace_back([&, player = p.get()] { player->Play(start, end); });
  for (auto& t : threads) t.join();
  double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  size_t calls = 0;
  int errors = 0;
  std::printf("%-14s %8s %9s %9s %9s %7s\n", "kind", "calls", "p50 ms", "p99 ms", "max ms",
              "errors");
  for (const auto& [kind, ms] : tally.latencies) {
    calls += ms.size();
    errors += tally.errors[kind];
    std::printf("%-14s %8zu %9.2f %9.2f %9.2f %7d\n", kind.c_str(), ms.size(), Percentile(ms, 0.5),
                Percentile(ms, 0.99), *std::max_element(ms.begin(), ms.end()), tally.errors[kind]);
  }
  for (const auto& [kind, why] : tally.firstError)
    std::printf("first %s error: %s\n", kind.c_str(), why.c_str());
  std::printf("%zu calls in %.1f s: %.0f calls/s; %d errors\n", calls, elapsed,
              static_cast<double>(calls) / elapsed, errors);

  // Lost writes, from the rows: acknowledged events missing, rank entries older than
  // their last acknowledged write, copies whose acknowledged delete did not happen.
  int64_t acknowledged = 0, lost = 0;
  for (auto& p : all) acknowledged += p->eventsAcknowledged;
  int64_t events = database.Count("SELECT count(*) FROM analytics_events");
  lost += std::max<int64_t>(0, acknowledged - events);
  int64_t rankLost = 0;
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i]->lastRankExp < 0) continue;
    auto rows = database.Query("SELECT exp FROM rank_entries WHERE id = '" + all[i]->uid_ + "_" +
                               std::to_string(i % 3) + "'");
    if (rows.empty() || rows[0][0].as<int>() < all[i]->lastRankExp) ++rankLost;
  }
  int64_t copies = database.Count("SELECT count(*) FROM documents WHERE collection = 'cloud'");
  int64_t expectedCopies = 0;
  for (auto& p : all) expectedCopies += p->cloudLeft;
  int64_t cloudLost = std::max<int64_t>(0, copies - expectedCopies);
  lost += rankLost + cloudLost;
  std::printf("lost writes: %lld (events %lld acknowledged, %lld rows; rank %lld; cloud %lld)\n",
              static_cast<long long>(lost), static_cast<long long>(acknowledged),
              static_cast<long long>(events), static_cast<long long>(rankLost),
              static_cast<long long>(cloudLost));
  return 0;
}
