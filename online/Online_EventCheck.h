#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "online/StartupRead.h"
#include "platform/engine/Component.h"
#include "platform/engine/Format.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"

namespace online {

// The server-event step of the start-up chain: while the "event" document's end
// (its date + 9 hours) lies ahead of server time, its number becomes the running
// event (GameManager.eventNum). The step always passes once the document is read.
class Online_EventCheck : public engine::Component {
 public:
  // Scene data and wiring.
  engine::Ref<engine::Object> retryPanel;  // a failed read; its button calls Retry
  std::shared_ptr<services::Backend> backend;
  bool developmentRun = false;
  // The server time; empty means TimeServer.ServerTime.
  std::function<engine::DateTime()> serverTime;

  void Start() override;
  void Update() override;

  void CheckEvent();
  void OnEventCheckTask(const services::DocumentSnapshot& document);
  void Retry();

 private:
  void Decide();
  engine::DateTime Now() const;

  engine::DateTime eventEnd;  // the smallest date
  int32_t eventNumber = 0;
  bool resultReady = false;
  StartupRead read_;
};

}  // namespace online
