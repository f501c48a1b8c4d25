/*
 * Builds saved records from any source that offers named field access, so the stored forms share
 * one set of member names. Each reader makes a record with neutral starting values and then
 * overwrites the fields whose members are present. Nested lists go through Records, which calls
 * the matching reader once per entry, so a slot pulls in its skills, story steps and worn items.
 * The names must match those the writer uses, because a misspelt one reads as missing and silently
 * leaves the starting value.
 */
#pragma once

#include <memory>

#include "tables/saved/AchievementList.h"
#include "tables/saved/CardList.h"
#include "tables/saved/ContentList.h"
#include "tables/saved/EquipmentInfo.h"
#include "tables/saved/GuideList.h"
#include "tables/saved/PurchaseList.h"
#include "tables/saved/QuestList.h"
#include "tables/saved/ShopLimit.h"
#include "tables/saved/SlotList.h"

// One reading of each saved record's fields, shared by every stored form (the
// save's JSON and the cloud copy). F reads one map by field name: Int, Text,
// IntArray and Records, where a missing member leaves the field as it was made.
namespace tables::records {

template <class F>
EquipmentOption ReadOption(const F& f) {
  EquipmentOption o(0, 0);
  f.Int("optionId", o.optionId);
  f.Int("optionValue", o.optionValue);
  return o;
}

// Makes a new shared object on each call, ready to go into an EquipmentList. itemDB stays null
// here, so the item has to be linked to its content row afterwards.
template <class F>
std::shared_ptr<EquipmentInfo> ReadEquipment(const F& f) {
  auto e = std::make_shared<EquipmentInfo>(0, "", 0, 0, 0, 0, 0, std::vector<EquipmentOption>{});
  f.Int("id", e->id);
  f.Text("uid", e->uid);
  f.Int("locks", e->locks);
  f.Int("enchant", e->enchant);
  f.Int("upgrade", e->upgrade);
  f.Int("transcendence", e->transcendence);
  f.Int("random", e->random);
  // [], null and a missing member all mean "no options yet".
  f.Records("option", e->option, ReadOption<F>);
  return e;
}

// Serves record types made from an id, a uid and a quantity, such as ConsumeInfo and EtcInfo.
// Their itemDB stays null here too.
template <class Stack, class F>
std::shared_ptr<Stack> ReadStack(const F& f) {
  auto s = std::make_shared<Stack>(0, "", 0);
  f.Int("id", s->id);
  f.Text("uid", s->uid);
  f.Int("quantity", s->quantity);
  return s;
}

template <class F>
SkillList ReadSkill(const F& f) {
  SkillList out(0, 0);
  f.Int("id", out.id);
  f.Int("level", out.level);
  return out;
}

template <class F>
Story_MainList ReadStoryStep(const F& f) {
  Story_MainList out(0, 0, 0);
  f.Int("id", out.id);
  f.Int("count", out.count);
  f.Int("clear", out.clear);
  return out;
}

template <class F>
std::shared_ptr<SlotList> ReadSlot(const F& f) {
  // Starting from the blank slot, rather than from zeros, gives a slot with missing members the
  // blank slot's values for them.
  auto s = std::make_shared<SlotList>(SlotList::Blank());
  f.Int("id", s->id);
  f.Int("lv", s->lv);
  f.Int("hp", s->hp);
  f.Int("mp", s->mp);
  f.Int("exp", s->exp);
  f.Int("map", s->map);
  f.Int("costumeEquip", s->costumeEquip);
  f.Int("hpPotion", s->hpPotion);
  f.Int("mpPotion", s->mpPotion);
  f.Records("skill", s->skill, ReadSkill<F>);
  // A stored array shorter than skillButton replaces only the leading entries; the rest stay as
  // Blank() made them.
  f.IntArray("skillButton", s->skillButton);
  f.Records("story_Main", s->story_Main, ReadStoryStep<F>);
  f.Records("equipInfo", s->equipInfo, ReadEquipment<F>);
  return s;
}

// The caller has to name Record, since it cannot be deduced from f. It needs id and count fields
// and a constructor taking two integers, as ContentList and CardList have.
template <class Record, class F>
Record ReadIdCount(const F& f) {
  Record r(0, 0);
  f.Int("id", r.id);
  f.Int("count", r.count);
  return r;
}

template <class F>
GuideList ReadGuide(const F& f) {
  GuideList out(0, 0, 0);
  f.Int("id", out.id);
  f.Int("count", out.count);
  f.Int("clear", out.clear);
  return out;
}

// QuestList takes clear before count, while GuideList takes count before clear. Filling the fields
// by name after an all-zero construction keeps the two from being swapped.
template <class F>
QuestList ReadQuest(const F& f) {
  QuestList out(0, 0, 0);
  f.Int("id", out.id);
  f.Int("clear", out.clear);
  f.Int("count", out.count);
  return out;
}

template <class F>
AchievementList ReadAchievement(const F& f) {
  AchievementList out(0, 0, 0);
  f.Int("id", out.id);
  f.Int("level", out.level);
  f.Int("count", out.count);
  return out;
}

template <class F>
PurchaseList ReadPurchase(const F& f) {
  PurchaseList out(0);
  f.Int("id", out.id);
  return out;
}

// The key of this record is stored as itemId, not as id.
template <class F>
ShopLimit ReadShopLimit(const F& f) {
  ShopLimit out(0, 0);
  f.Int("itemId", out.itemId);
  f.Int("limit", out.limit);
  return out;
}

}  // namespace tables::records
