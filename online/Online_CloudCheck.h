#pragma once

#include <memory>
#include <string>

#include "online/StartupRead.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"
#include "platform/services/Device.h"

namespace ui {
class Text;
}

namespace online {

class Online_Auth;
class Online_Cloud;

// The last step of the start-up chain: it loads the local save and decides, from the
// signed-in account, the account id in the save and the account's cloud copy, how
// the run goes on: as a new player, as the owner of the local save, by restoring the
// cloud copy, or not at all. Its flag leads to "Slots" only once the save is loaded.
class Online_CloudCheck : public engine::Component {
 public:
  static constexpr int32_t kLevelAchievement = 101;  // counts the character's levels
  static constexpr int32_t kFirstCostume = 500;      // owns costume 0

  // Scene data and wiring.
  engine::Ref<engine::Object> uidPanel;  // its button calls Quit
  engine::Ref<::ui::Text> uidPanelText;
  engine::Ref<engine::Object> loadErrorPanel;  // the save cannot be read; its button calls Quit
  engine::Ref<engine::Object> retryPanel;      // a failed read or delete; its button calls Retry
  engine::Ref<Online_Auth> auth;               // found under SystemManager when not set
  engine::Ref<Online_Cloud> cloud;             // found under SystemManager when not set
  std::shared_ptr<services::Backend> backend;
  std::shared_ptr<services::Device> device;
  bool developmentRun = false;
  bool cloud_Test = false;  // a development run acts as if a cloud copy existed

  void Awake() override;
  void Start() override;
  void Update() override;

  void CheckCloud();
  void OnCheckTask(const services::DocumentSnapshot& document);
  void Retry();
  void Quit();

 private:
  void Decide();
  void DecideLocal();
  void DecideWithCopy();
  void DeleteSameCopy();
  void SeedNewPlayer();
  void Pass();
  std::string Uid();

  std::string cloudUid;
  std::string cloudTransferId;
  bool ready = false;
  bool handled = false;
  bool deleteFailed_ = false;
  bool deleted_ = false;
  bool deleting_ = false;     // one delete of the same copy at a time
  bool seedUnsaved_ = false;  // the new player's first save has not been written yet
  StartupRead read_;
};

}  // namespace online
