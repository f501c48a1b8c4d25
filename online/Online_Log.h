#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/services/Backend.h"

namespace online {

class Online_Auth;

// The one place through which the game reports what players do to the backend's
// analytics. Every event starts with "time" (the server timestamp) and "playtime";
// nothing is sent for a player without an account id. Fire and forget.
class Online_Log : public engine::Component {
 public:
  // Wiring, set by the scene.
  std::shared_ptr<services::Backend> analytics;
  engine::Ref<Online_Auth> auth;  // found under SystemManager when not set
  // The current map id for level-up events, set by the scene (empty: 0).
  std::function<int32_t()> currentMap;

  void Start() override;
  const std::string& userId() const { return userId_; }

  void Login();
  void LevelUp();
  void EarnVirtualCurrency(const std::string& currency, int64_t before, int64_t after,
                           int64_t value, const std::string& where);
  void SpendVirtualCurrency(const std::string& currency, int64_t before, int64_t after,
                            int64_t value, const std::string& item, const std::string& where);
  void AdLog(const std::string& type);
  void AdLog(const std::string& type, int64_t currency);
  void Equip_Upgrade(int item, int before, int after, const std::string& result);
  void Equip_Enchant(int item, int before, int after, const std::string& result);
  void Equip_Transcendence(int item, int before, int after, const std::string& result);
  void Refining(int item, int before, int after);
  void Skill_Enchant(int skill, int before, int after);
  void EquipmentRandom(int number, int item, int tier);
  void Pet(int before, int after, const std::string& result);
  void Artifact(int item, int tier);
  void Purchase(const std::string& productId, const std::string& transactionId);
  // These report nothing.
  void Content() {}
  void Costume() {}
  void Card() {}

 private:
  void Send(std::string name, std::vector<services::EventParameter> parameters);
  Online_Auth* FindAuth();

  std::string userId_;
};

}  // namespace online
