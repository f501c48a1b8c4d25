#pragma once

#include "tables/RowRecords.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MapBuilder.h"

namespace field {
class Controller;
class JoyStick;
class Player;
class PlayerCalc;
class PlayerJump;
class Stat;
class StatInputs;
}  // namespace field
namespace physics {
class Rigidbody;
}

namespace testing_support {

// The game entered in a map described by the test, the character standing and wearing
// nothing (its starter kit taken off), with its parts at hand. Steps are physics steps: one frame
// of 0.02 s each.
struct FieldRig : GameHarness {
  static constexpr float kGround = 1;       // the floor of FlatMap
  static constexpr float kPlatform = 3.4f;  // its platform, 2.4 above the floor
  static constexpr float kPlatformLeft = 6, kPlatformRight = 12;

  // 20 by 12 units: the floor at 1 from wall to wall, a platform 2.4 above it from 6
  // to 12, the spawn at (3, 1.5).
  static MapSpec FlatMap();

  engine::Object* playerObject_ = nullptr;

  explicit FieldRig(const MapSpec& map = FlatMap(), const CharacterSpec& who = {});

  void Steps(int n);
  // Steps until the character stands; false when it did not within two seconds.
  bool Settle();
  void PutAt(float x, float y);

  engine::Object& object() { return *playerObject_; }
  field::Player& hero();
  field::PlayerJump& jump();
  field::PlayerCalc& calc();
  physics::Rigidbody& body();
  field::JoyStick& stick();
  field::Controller& controls();
  field::Stat& stat();
  field::StatInputs& inputs();
  tables::SlotList& slot() { return *db().slot; }

  // Puts on equipment that adds exactly these percent bonuses through its options
  // (option ids 6 to 11: critical chance and damage, speed, jump, evasion, damage).
  void WearBonus(int optionId, int value);

  // A monster made for the test: on the monster layer, its trigger over (x, y), its
  // level, attack and type from the row.
  engine::Object* FixtureMonster(const tables::MonsterTable& row, float x, float y);
};

}  // namespace testing_support
