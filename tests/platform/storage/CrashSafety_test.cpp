#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "platform/storage/SqlitePreferences.h"
#include "tests/support/TempDir.h"

namespace {

// A value whose every byte depends on its generation, so a torn write shows.
std::string ValueFor(int generation) {
  std::string out = std::to_string(generation) + ":";
  out.reserve(200000);
  uint32_t x = static_cast<uint32_t>(generation) * 2654435761u + 1;
  while (out.size() < 200000) {
    x = x * 1664525u + 1013904223u;
    out.push_back(static_cast<char>('a' + (x >> 27)));
  }
  return out;
}

int GenerationOf(const std::string& value) {
  auto colon = value.find(':');
  if (colon == std::string::npos) return -1;
  return std::stoi(value.substr(0, colon));
}

[[noreturn]] void WriteForever(const std::filesystem::path& file, int from) {
  auto p = storage::SqlitePreferences::Open(file);
  for (int g = from;; ++g) {
    p->SetString("data", ValueFor(g));
    p->SetInt("generation", g);
    p->Flush();
  }
}

// A child writes in a loop and is killed at a random moment; every time, the store
// opens and holds one whole value that is not older than the last one seen.
TEST(CrashSafetyTest, KilledWriterLeavesPreviousOrNewValue) {
  testing_support::TempDir folder;
  auto file = folder / "prefs.sqlite3";
  std::mt19937 rng(20261230);
  int seen = 0;
  for (int round = 0; round < 100; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) WriteForever(file, seen + 1);
    std::this_thread::sleep_for(std::chrono::microseconds(500 + rng() % 20000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    auto p = storage::SqlitePreferences::Open(file);
    if (!p->HasKey("data")) {
      ASSERT_EQ(seen, 0) << "a value once stored never disappears";
      continue;
    }
    std::string value = p->GetString("data");
    int generation = GenerationOf(value);
    ASSERT_GE(generation, seen) << "round " << round;
    ASSERT_EQ(value, ValueFor(generation)) << "torn value in round " << round;
    seen = generation;
  }
  EXPECT_GT(seen, 0) << "the writer never got a value stored";
}

}  // namespace
