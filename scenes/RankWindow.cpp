/*
 * Builds the ranking window and the template for the rows of its two boards. AddRankWindow puts
 * two components on one window object: progression::Rank receives the list contents, the looks and
 * the empty-cell sprites, and online::Online_Rank receives the loading indicator and a function
 * that describes the current character. No row is made while the window is built: the boards hold
 * the key kRankSlot, and RegisterRankTemplates ties that key to MakeRankRow. The template
 * therefore has to be registered with the world before a row is asked for.
 */
#include "scenes/RankWindow.h"

#include <memory>
#include <string>

#include "core/OutsideLinks.h"
#include "core/save/Database.h"
#include "core/terms/ScreenTerms.h"
#include "field/stats/Stat.h"
#include "online/rank/Online_Rank.h"
#include "platform/anim/AnimatedImage.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "progression/rank/Rank.h"
#include "scenes/FigureLooks.h"
#include "scenes/ItemCell.h"
#include "scenes/SceneParts.h"
#include "tables/ArtPaths.h"

namespace scenes {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;
using RankTerm = core::ScreenTerms::Rank;

constexpr const char* kRankSlot = "UI/RankSlot";
constexpr Color kPanel{0.07f, 0.09f, 0.14f, 1};
constexpr Color kRow{0.16f, 0.2f, 0.28f, 1};
constexpr Color kButton{0.25f, 0.4f, 0.6f, 1};
constexpr Color kEmptyCell{0.35f, 0.38f, 0.45f, 1};
constexpr Vec2 kWindow{1240, 690};
constexpr Vec2 kRowSize{570, 100};
constexpr Vec2 kListSize{590, 560};
constexpr float kCellSize = 34;
// Two units more than a cell, so the 34-unit cells stand 2 units apart.
constexpr float kCellPitch = 36;
// The close button's mark: a sign, the same in every language.
constexpr const char* kCloseMark = "\u00d7";

ui::Text* RowText(Object* row, std::string name, Vec2 at, Vec2 size, float fontSize,
                  video::HAlign align) {
  ui::Text* text = ui::CreateText(row, std::move(name), "", at, size, fontSize);
  text->hAlign = align;
  return text;
}

// An image that shows the frames of the look its animator plays.
// Children in the order the boards read them: rank, name, level, combat power, the
// character, the pet and the twelve equipment cells.
Object* MakeRankRow(engine::World& world) {
  Object* row = world.CreateObject("RankSlot");
  auto* rect = row->AddComponent<ui::RectTransform>();
  rect->sizeDelta = kRowSize;
  row->AddComponent<ui::Image>()->color = kRow;
  RowText(row, "Rank", {-150, 33}, {110, 30}, 20, video::HAlign::Left);
  // Rich text is off so that markup characters in a name show as written.
  RowText(row, "Name", {30, 33}, {220, 30}, 20, video::HAlign::Left)->richText = false;
  RowText(row, "Level", {215, 33}, {120, 30}, 20, video::HAlign::Right);
  RowText(row, "Combat", {60, 3}, {420, 28}, 18, video::HAlign::Left);
  AnimatedFigure(row, "Character", {-248, 4}, {50, 88}, tables::art::CostumeFigure(0));
  AnimatedFigure(row, "Pet", {-206, -31}, {30, 30}, tables::art::PetFigure(0));
  Object* cells = ui::CreateRect(row, "Equipment", {60, -31}, {kCellPitch * 12, kCellSize});
  // Subtracting 5.5 centres the twelve cells: cell 0 lies at -5.5 * 36 = -198 and cell 11 at 198.
  // With the strip's centre at 60, the last cell ends at 275, inside the row's half width of 285.
  for (int k = 0; k < 12; ++k)
    CreateItemCell(cells, "Cell" + std::to_string(k),
                   {(static_cast<float>(k) - 5.5f) * kCellPitch, 0}, kCellSize);
  return row;
}

// What the current character puts on the boards: its saved slot entry, the derived
// stats' combat power and the pet's level.
online::RankCharacter CurrentCharacter() {
  online::RankCharacter c;
  const core::Database* db = core::Database::Instance();
  // Without a database the character keeps its default values.
  if (!db) return c;
  c.slot = db->slotNum;
  c.pet = db->petLv;
  std::shared_ptr<tables::SlotList> slot = db->slot;
  // The entry whose id is the current slot number replaces db->slot, which stays the source when
  // no id matches. The loop does not stop at a match, so among duplicates the last one wins.
  for (const auto& saved : db->slots)
    if (saved && saved->id == db->slotNum) slot = saved;
  if (slot) {
    c.level = slot->lv;
    c.exp = slot->exp;
    c.costume = slot->costumeEquip;
    c.equipInfo = slot->equipInfo;
  }
  if (const field::Stat* stat = field::Stat::Instance()) c.combat = stat->combat;
  return c;
}

// The title term also names both objects. Centred at -305 and 305, the 590-wide lists cover -600
// to -10 and 10 to 600. The result is the scrolling content, the parent for rows, not the list
// itself.
Object* Board(Object* window, const char* title, float x) {
  TermText(window, std::string("Title_") + title, title, {x, 262}, {kListSize.x, 40}, 26);
  ui::ScrollList* list = ui::CreateScrollList(window, std::string("List_") + title, {x, -42},
                                              kListSize, {0, 0, 0, 0.2f});
  list->spacing = 6;
  return &list->content->object();
}

void AddBoards(progression::Rank* rank, Object* window) {
  rank->rankSlot = kRankSlot;
  rank->content_Lv = Board(window, RankTerm::rank_Level, -305)->ref();
  rank->content_Combat = Board(window, RankTerm::rank_Combat, 305)->ref();
  // Filled in order, so part 1 lands at index 0 of equipNull and part 12 at index 11.
  for (int part = 1; part <= 12; ++part) {
    video::Sprite empty =
        video::Sprite::FromPath("UI/EquipNull/" + std::to_string(part), kEmptyCell);
    empty.label = " ";
    rank->equipNull.push_back(empty);
  }
  rank->animators_Costume = CostumeLooks();
  rank->animators_Pet = PetLooks();
}

Object* LoadingIndicator(Object* window) {
  ui::Image* back = ui::CreateImage(window, "RankProcess", {0, 0}, {560, 90}, {0, 0, 0, 0.85f});
  TermText(&back->object(), "Text", RankTerm::rank_Loading, {}, {540, 80}, 28);
  back->object().SetActive(false);
  return &back->object();
}

}  // namespace

void RegisterRankTemplates(engine::World& world) {
  world.RegisterTemplate(kRankSlot, MakeRankRow);
}

online::Online_Rank* AddRankWindow(engine::World& world, Object* root) {
  Object* window = ModalWindow(world, root, "Rank");
  // Closing disables the canvas only; the window object that carries the components below is not
  // deactivated.
  window->GetComponent<ui::Canvas>()->SetEnabled(false);
  ui::CreateImage(window, "Back", {}, kWindow, kPanel);
  TermText(window, "Title", RankTerm::rank_Title, {0, 310}, {600, 60}, 36);
  auto* rank = window->AddComponent<progression::Rank>();
  AddBoards(rank, window);
  auto* online = window->AddComponent<online::Online_Rank>();
  online->rankProcess = LoadingIndicator(window)->ref();
  // The function is stored, not its result, so slot, pet and combat power are read anew at each
  // call.
  online->character = CurrentCharacter;
  if (const core::OutsideLinks* links = core::OutsideLinks::Instance())
    online->developmentRun = links->developmentRun;
  ui::Button* close =
      ui::CreateButton(window, "Back", kCloseMark, {kWindow.x / 2 - 40, 312}, {56, 56}, kButton);
  close->onClick.AddListener(Call(online, &online::Online_Rank::Back));
  return online;
}

}  // namespace scenes
