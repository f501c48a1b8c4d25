/*
 * Carries a backend answer from its callback to the step that polls for it, and holds the look-ups
 * the start-up steps share. Begin and the callback meet in a shared Answer, which Take empties
 * into document_ and error_.
 */
#include "online/StartupRead.h"

#include "core/SystemManager.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"

namespace online {

void StartupRead::Begin(engine::Component& owner, services::Backend& backend,
                        const std::string& collection, const std::string& id) {
  auto answer = std::make_shared<Answer>();
  // Each read gets its own Answer. A callback of an earlier read still writes to the old one,
  // which Take no longer looks at.
  answer_ = answer;
  backend.GetDocument(collection, id, [answer, alive = owner.ref()](const auto& result) {
    if (!alive) return;
    answer->outcome = result.succeeded() ? Outcome::Succeeded : Outcome::Failed;
    answer->document = result.value;
    answer->error = result.error;
  });
}

StartupRead::Outcome StartupRead::Take() {
  if (!answer_ || answer_->outcome == Outcome::None) return Outcome::None;
  Outcome outcome = answer_->outcome;
  document_ = std::move(answer_->document);
  error_ = std::move(answer_->error);
  // Dropped once taken, so the next Take returns None until another Begin.
  answer_.reset();
  return outcome;
}

Online_Auth* FindAuthUnderSystem(engine::Ref<Online_Auth>& auth) {
  if (!auth)
    if (core::SystemManager* system = core::SystemManager::Instance())
      if (auto* a = system->object().GetComponentInChildren<Online_Auth>(true))
        auth = a->ref<Online_Auth>();
  return auth.Get();
}

bool ApkMode() {
  core::SystemManager* system = core::SystemManager::Instance();
  return system && system->apk_Mode;
}

}  // namespace online
