/*
 * Tests that work posted to a world's dispatcher waits for a later Step, then runs in the order
 * posted on the thread that calls Step.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/engine/HeadlessRunner.h"

namespace {

TEST(DispatcherTest, PostsFromAnotherThreadRunOnTheMainThreadNextFrameInOrder) {
  engine::HeadlessRunner runner;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  auto dispatcher = runner.world().dispatcher();
  // The number is captured by value, because the loop is over when the work runs.
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i)
      dispatcher->Post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
  });
  // Joined first, so that all 100 posts are queued before the frame starts.
  worker.join();
  EXPECT_TRUE(order.empty()) << "nothing runs before the frame";
  runner.Step(1);
  ASSERT_EQ(order.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(DispatcherTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
  engine::HeadlessRunner runner;
  auto dispatcher = runner.world().dispatcher();
  int runs = 0;
  dispatcher->Post([&] {
    ++runs;
    dispatcher->Post([&] { ++runs; });
  });
  runner.Step(1);
  EXPECT_EQ(runs, 1);
  runner.Step(1);
  EXPECT_EQ(runs, 2);
}

}  // namespace
