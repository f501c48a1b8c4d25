/*
 * Writes the level and name over a monster. Start resolves the name once from the parent object's
 * name, and Refresh rewrites the text and colour only when the monster's or the character's level
 * changes.
 */
#include "field/monsters/MonsterName.h"

#include "core/save/Database.h"
#include "core/terms/TermKeys.h"
#include "field/monsters/LevelBands.h"
#include "field/monsters/Monster.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace field {

void MonsterName::Start() {
  if (ui::Text* text = object().GetComponentInChildren<ui::Text>(true); text && !label)
    label = text->ref<ui::Text>();
  const engine::Object* parent = object().parent();
  // With no parent, or a name that yields no id, the name stays empty.
  const auto id = parent ? Monster::IdOf(parent->name) : std::nullopt;
  monsterName_ = id ? loc::Localization::Translate(core::TermKeys::Monster(*id)) : std::string();
  MonsterOverhead::Start();
}

std::string MonsterName::Text() const {
  return "Lv." + std::to_string(lv) + " " + monsterName_;
}

void MonsterName::Refresh(const Monster&) {
  ui::Text* text = label.Get();
  const core::Database* db = core::Database::Instance();
  const int character = db && db->slot ? db->slot->lv : 0;
  // Without a save slot the character counts as 0, which still differs from the initial -1, so the
  // first refresh writes.
  if (!text || (shownLevel_ == lv && shownCharacter_ == character)) return;
  shownLevel_ = lv;
  shownCharacter_ = character;
  text->SetText(Text());
  if (auto colour = ui::ParseColorValue(LabelLevelColor(character - lv))) text->SetColor(*colour);
}

}  // namespace field
