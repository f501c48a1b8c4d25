#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "tables/saved/EquipmentInfo.h"
#include "tables/saved/SkillList.h"
#include "tables/saved/Story_MainList.h"

namespace tables {

// One character slot. The current character and its entry in the saved list are
// one object held by shared ownership.
struct SlotList {
  static constexpr size_t kSkillButtons = 9;
  using SkillButtons = std::array<int32_t, kSkillButtons>;

  int32_t id = 0;  // slot number; also selects the character's skill set
  int32_t lv = 0;
  int32_t hp = 0;
  int32_t mp = 0;
  int32_t exp = 0;  // inside the current level
  int32_t map = 0;
  int32_t costumeEquip = 0;
  int32_t hpPotion = 0;
  int32_t mpPotion = 0;
  std::vector<SkillList> skill;
  SkillButtons skillButton{};  // 0 = empty, n = skill index n - 1
  std::vector<Story_MainList> story_Main;
  EquipmentList equipInfo;  // worn items

  SlotList(int32_t id, int32_t lv, int32_t hp, int32_t mp, int32_t exp, int32_t map,
           int32_t costumeEquip, int32_t hpPotion, int32_t mpPotion, std::vector<SkillList> skill,
           SkillButtons skillButton, std::vector<Story_MainList> story_Main,
           EquipmentList equipInfo)
      : id(id),
        lv(lv),
        hp(hp),
        mp(mp),
        exp(exp),
        map(map),
        costumeEquip(costumeEquip),
        hpPotion(hpPotion),
        mpPotion(mpPotion),
        skill(std::move(skill)),
        skillButton(skillButton),
        story_Main(std::move(story_Main)),
        equipInfo(std::move(equipInfo)) {}

  // The blank character: every number 0, empty lists, nine empty buttons.
  static SlotList Blank() { return SlotList(0, 0, 0, 0, 0, 0, 0, 0, 0, {}, {}, {}, {}); }
};

}  // namespace tables
