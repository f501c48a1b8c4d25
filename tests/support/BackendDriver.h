#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/engine/HeadlessRunner.h"
#include "platform/services/Backend.h"

namespace testing_support {

// Steps a world until an asynchronous call has answered; the answer must come on
// the main thread, through the dispatcher.
// The 30 s bound only keeps a broken build from hanging; answers come within milliseconds.
template <class T, class Start>
services::TaskResult<T> Await(engine::HeadlessRunner& runner, Start start) {
  std::optional<services::TaskResult<T>> got;
  start([&](const services::TaskResult<T>& r) { got = r; });
  EXPECT_FALSE(got) << "answered before a frame ran";
  auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!got && std::chrono::steady_clock::now() < giveUp) {
    runner.Step(1);
    if (!got) std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  EXPECT_TRUE(got) << "no answer";
  return got ? *got : services::TaskResult<T>::Fault("no answer");
}

}  // namespace testing_support
