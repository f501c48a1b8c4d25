#pragma once

#include <string>

#include "field/monsters/MonsterOverhead.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

namespace field {

// The label over a normal monster, shown from its first hit: "Lv." with its level and
// its name, coloured by how far its level is from the character's.
class MonsterName : public MonsterOverhead {
 public:
  int lv = 0;
  engine::Ref<ui::Text> label;

  void Start() override;

  // The text the label shows.
  std::string Text() const;

 protected:
  void Refresh(const Monster& monster) override;

 private:
  std::string monsterName_;
  // What the label shows now: it is written again only when a level changes.
  int shownLevel_ = -1, shownCharacter_ = -1;
};

}  // namespace field
