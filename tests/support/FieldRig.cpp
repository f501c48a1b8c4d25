#include "tests/support/FieldRig.h"

#include <memory>
#include <vector>

#include "field/controls/Controller.h"
#include "field/controls/JoyStick.h"
#include "field/monsters/MonsterDatabase.h"
#include "field/pet/Pet_Potion.h"
#include "field/player/Player.h"
#include "field/player/PlayerCalc.h"
#include "field/player/PlayerJump.h"
#include "field/stats/Stat.h"
#include "field/stats/StatInputs.h"
#include "items/store/ItemDatabase.h"
#include "platform/engine/FrameOrder.h"
#include "platform/engine/Object.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/FieldTemplates.h"

namespace testing_support {

MapSpec FieldRig::FlatMap() {
  return MapSpec()
      .Bounds(20, 12)
      .Ground(0, 20, kGround)
      .Platform(kPlatformLeft, kPlatformRight, kPlatform)
      .Spawn(3, 1.5f);
}

FieldRig::FieldRig(const MapSpec& map, const CharacterSpec& who) {
  // The automatic potions off, so that the HP and MP a test sets stay as it set them;
  // the tests of the automatic potions set their thresholds themselves.
  prefs->SetFloat(field::Pet_Potion::kKeys[0], 0);
  prefs->SetFloat(field::Pet_Potion::kKeys[1], 0);
  AddMap(map);
  CharacterSpec character = who;
  character.map = map.id;
  playerObject_ = EnterMap(character);
  // Bare, so that the stats are the level's and what the test wears; the stats follow
  // at once, before the next physics step reads them.
  slot().equipInfo.clear();
  inputs().equipment.clear();
  if (playerObject_) stat().Recalculate();
  if (playerObject_) Settle();
}

void FieldRig::Steps(int n) {
  runner.Step(n, engine::kFixedDeltaTime);
}

bool FieldRig::Settle() {
  return runner.StepUntil([&] { return jump().stand && jump().jumpCount == 0; }, 100,
                          engine::kFixedDeltaTime);
}

void FieldRig::PutAt(float x, float y) {
  object().SetPosition({x, y, 0});
  body().SetVelocity({});
}

field::Player& FieldRig::hero() {
  return *object().GetComponent<field::Player>();
}
field::PlayerJump& FieldRig::jump() {
  return *object().GetComponent<field::PlayerJump>();
}
field::PlayerCalc& FieldRig::calc() {
  return *object().GetComponent<field::PlayerCalc>();
}
physics::Rigidbody& FieldRig::body() {
  return *object().GetComponent<physics::Rigidbody>();
}
field::JoyStick& FieldRig::stick() {
  return *field::JoyStick::Instance();
}
field::Controller& FieldRig::controls() {
  return *field::Controller::Instance();
}
field::Stat& FieldRig::stat() {
  return *field::Stat::Instance();
}
field::StatInputs& FieldRig::inputs() {
  return *field::StatInputs::Instance();
}

void FieldRig::WearBonus(int optionId, int value) {
  // An item whose own row adds no percent bonus, so that the option's is the only one.
  items::ItemDatabase& store = items();
  auto row = store.equipmentDB.Find([](const tables::EquipmentTable& r) {
    return r.critRate == 0 && r.critDamage == 0 && r.speed == 0 && r.jump == 0 && r.evasion == 0 &&
           r.damage == 0;
  });
  auto item = std::make_shared<tables::EquipmentInfo>(
      row ? row->id : 0, store.NewUid(), 0, 0, 0, 0, 0,
      std::vector<tables::EquipmentOption>{{optionId, value}});
  slot().equipInfo.push_back(item);
  inputs().equipment = slot().equipInfo;
}

engine::Object* FieldRig::FixtureMonster(const tables::MonsterTable& row, float x, float y) {
  if (auto* table = field::MonsterDatabase::Instance()) {
    std::vector<tables::MonsterTable> rows{row};
    rows.insert(rows.end(), table->monsterDB.begin(), table->monsterDB.end());
    table->monsterDB = tables::RowList<tables::MonsterTable>(std::move(rows));
  }
  return scenes::BuildMonster(world(), nullptr, "Monster_" + std::to_string(row.id), {x, y});
}

}  // namespace testing_support
