#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"

namespace online {

class Online_Auth;

// The document read of one start-up step. The backend's answer is kept for the
// step's per-frame decision; a read that faults or is cancelled is kept as a failure,
// which the step shows with a panel that offers to try again, so that the chain
// never waits without a word.
class StartupRead {
 public:
  enum class Outcome { None, Succeeded, Failed };

  // Starts the read for the owner; an earlier answer still on its way is dropped.
  void Begin(engine::Component& owner, services::Backend& backend, const std::string& collection,
             const std::string& id);
  // The answer once, in the per-frame step: None while none has come.
  Outcome Take();
  const services::DocumentSnapshot& document() const { return document_; }
  const std::string& error() const { return error_; }

 private:
  struct Answer {
    Outcome outcome = Outcome::None;
    services::DocumentSnapshot document;
    std::string error;
  };
  std::shared_ptr<Answer> answer_;
  services::DocumentSnapshot document_;
  std::string error_;
};

// The signed-in account under SystemManager, kept in `auth` once found.
Online_Auth* FindAuthUnderSystem(engine::Ref<Online_Auth>& auth);
// The test-build switch of SystemManager.
bool ApkMode();

}  // namespace online
