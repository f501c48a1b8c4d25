// The two boards as the ranking window reads them (level, then combat power, 20
// entries each), over 100,000 rank entries: on the embedded backend's file and on the
// network backend (the server over PostgreSQL, on loopback). Each iteration asks for
// both boards through the game's backend client and waits for both answers; the
// figure is the median iteration (median_ms). An account's calls pass the backends'
// token bucket (20 a second), so the iterations are spaced out of the timing. The
// store's own reading of both boards, with no client around it, comes beside.
// Goal: under 10 ms for both boards.
//   build/release/bench/bench_rankings
// The network backend needs a PostgreSQL cluster (QUOMB_TEST_DATABASE); without one it
// is skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <pqxx/pqxx>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Dispatcher.h"
#include "platform/services/EmbeddedBackend.h"
#include "platform/services/EmbeddedStore.h"
#include "platform/services/NetworkBackend.h"
#include "platform/services/RankEntry.h"
#include "platform/services/ValueCodec.h"
#include "platform/sqlite/Connection.h"
#include "platform/sqlite/Statement.h"
#include "platform/sqlite/Transaction.h"
#include "tests/support/ServerRig.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int kEntries = 100000;
constexpr const char* kTimes[] = {"01/05/2026 09:00:00", "02/01/2026 10:00:00",
                                  "12/31/2025 23:59:59"};

// Entry i: a third of the accounts with three slots; levels, experience and combat
// spread so that a board has ties to break.
struct Seeded {
  std::string id;
  services::RankKeys keys;
  std::string body;
};
Seeded Entry(int i) {
  const std::string uid = "P" + std::to_string(100000 + i / 3);
  const auto mix = static_cast<uint32_t>(i) * 2654435761u;
  const int level = 1 + static_cast<int>(mix % 60);
  const int exp = static_cast<int>((mix >> 8) % 5000);
  const int combat = static_cast<int>((mix >> 4) % 200000);
  const std::string time = kTimes[i % 3];
  services::ValueMap fields{{"time", time},       {"uid", uid},       {"names", "Player " + uid},
                            {"version", "1.0.0"}, {"level", level},   {"exp", exp},
                            {"combat", combat},   {"costume", i % 5}, {"pet", i % 26}};
  return {uid + "_" + std::to_string(i % 3),
          {level, exp, combat, time},
          services::EncodeDocument(fields)};
}

// Both boards through the client, waiting on the main thread's dispatcher.
bool BothBoards(services::Backend& backend, engine::Dispatcher& dispatcher) {
  int answers = 0;
  bool ok = true;
  for (auto board : {services::RankBoard::Level, services::RankBoard::Combat})
    backend.Query(services::kRankCollection, services::BoardOrder(board), 20,
                  [&](const services::TaskResult<std::vector<services::DocumentSnapshot>>& r) {
                    ok = ok && r.succeeded() && r.value.size() == 20;
                    ++answers;
                  });
  while (answers < 2) {
    dispatcher.Drain();
    if (answers < 2) std::this_thread::yield();
  }
  return ok;
}

// Times each iteration by hand and keeps the median; the pause between them keeps
// the account within its rate of calls.
void Measure(benchmark::State& state, services::Backend& backend, engine::Dispatcher& dispatcher) {
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    if (!BothBoards(backend, dispatcher)) {
      state.SkipWithError("a board failed");
      return;
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    ms.push_back(took.count() * 1000);
    std::this_thread::sleep_for(std::chrono::milliseconds(110));
  }
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}

bool SignIn(services::Backend& backend, engine::Dispatcher& dispatcher) {
  bool done = false, ok = false;
  backend.SignInAnonymously([&](const services::TaskResult<services::User>& r) {
    ok = r.succeeded();
    done = true;
  });
  while (!done) {
    dispatcher.Drain();
    std::this_thread::yield();
  }
  return ok;
}

// The file made by the store, its entries written in one transaction past the rules.
void SeedFile(const std::filesystem::path& file) {
  { services::EmbeddedStore schema(file); }
  sqlite::Connection db(file, sqlite::Open::Create, sqlite::Threads::One);
  sqlite::Transaction tx(db);
  sqlite::Statement insert(db,
                           "INSERT INTO rank_entries (id, level, exp, combat, time, body, updated)"
                           " VALUES (?1, ?2, ?3, ?4, ?5, ?6, 0)",
                           sqlite::Reuse::Often);
  for (int i = 0; i < kEntries; ++i) {
    Seeded e = Entry(i);
    insert.Bind(1, e.id).Bind(2, e.keys.level).Bind(3, e.keys.exp).Bind(4, e.keys.combat);
    insert.Bind(5, e.keys.time).Bind(6, e.body);
    insert.Run();
    insert.Reset();
  }
  tx.Commit();
}

void BM_BothBoardsEmbedded(benchmark::State& state) {
  testing_support::TempDir dir("quomb-bench-rank");
  SeedFile(dir / "backend.sqlite");
  auto dispatcher = std::make_shared<engine::Dispatcher>();
  services::EmbeddedBackend backend(dispatcher,
                                    {dir / "backend.sqlite", dir / "backend-session.json"});
  if (!SignIn(backend, *dispatcher)) {
    state.SkipWithError("no account");
    return;
  }
  Measure(state, backend, *dispatcher);
}
BENCHMARK(BM_BothBoardsEmbedded)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(41);

// The file's two indexed reads alone.
void BM_BothBoardsEmbeddedStore(benchmark::State& state) {
  testing_support::TempDir dir("quomb-bench-rank");
  SeedFile(dir / "backend.sqlite");
  services::EmbeddedStore store(dir / "backend.sqlite");
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.Board(services::RankBoard::Level, 20));
    benchmark::DoNotOptimize(store.Board(services::RankBoard::Combat, 20));
  }
}
BENCHMARK(BM_BothBoardsEmbeddedStore)->Unit(benchmark::kMillisecond);

void SeedDatabase(const std::string& conninfo) {
  pqxx::connection db(conninfo);
  pqxx::work tx(db);
  for (int first = 0; first < kEntries; first += 1000) {
    std::string sql = "INSERT INTO rank_entries (id, level, exp, combat, time, body) VALUES ";
    for (int i = first; i < first + 1000 && i < kEntries; ++i) {
      Seeded e = Entry(i);
      if (i != first) sql += ",";
      sql += "(" + tx.quote(e.id) + "," + std::to_string(e.keys.level) + "," +
             std::to_string(e.keys.exp) + "," + std::to_string(e.keys.combat) + "," +
             tx.quote(e.keys.time) + "," + tx.quote(e.body) + ")";
    }
    tx.exec(sql);
  }
  tx.exec("ANALYZE rank_entries");
  tx.commit();
}

void BM_BothBoardsNetwork(benchmark::State& state) {
  auto cluster = testing_support::SharedCluster();
  if (!cluster) {
    state.SkipWithError("no PostgreSQL: set QUOMB_TEST_DATABASE (scripts/database.sh)");
    return;
  }
  testing_support::TestDatabase database(*cluster);
  testing_support::ServerProcess server(database.conninfo());
  if (!server.Start()) {
    state.SkipWithError("the server did not start");
    return;
  }
  SeedDatabase(database.conninfo());
  testing_support::TempDir dir("quomb-bench-rank");
  auto dispatcher = std::make_shared<engine::Dispatcher>();
  services::NetworkBackend backend(dispatcher,
                                   {server.address(), "", dir / "backend-session.json"});
  if (!SignIn(backend, *dispatcher)) {
    state.SkipWithError("no account");
    return;
  }
  Measure(state, backend, *dispatcher);
}
BENCHMARK(BM_BothBoardsNetwork)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(41);

}  // namespace

BENCHMARK_MAIN();
