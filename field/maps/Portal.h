#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

namespace field {

class Player;

// A walk-in exit to a neighbouring map: the player standing in it with the stick
// held up passes when the character's level is high enough; otherwise the portal
// says so and ignores the player for 3 s, so that the message is not repeated
// every physics step. Only an Up that began after the arrival counts.
class Portal : public engine::Component {
 public:
  static constexpr double kRefusalSeconds = 3;
  static constexpr const char* kPlayerName = "Player(Clone)";

  int id = 0;
  int targetMap = 0;
  int targetPortal = 0;
  int level = 0;
  engine::Ref<Player> player;
  bool locked = false;

  int Id() const { return id; }
  void SetId(int value) { id = value; }

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerStay(const engine::Contact& contact) override;

 private:
  static bool StickUp();
  bool MayPass(const engine::Contact& contact);
  engine::Routine Lock();

  // The stick has been held up since this map began: the character arrived holding it
  // (beside the return portal, often), and it takes nobody until it is let go.
  bool upSinceArrival_ = false;
};

}  // namespace field
