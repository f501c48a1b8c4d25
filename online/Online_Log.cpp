/*
 * Turns game actions into analytics events for the signed-in account. Each public event method
 * builds its own parameters and passes them to Send, which puts the common ones in front and logs
 * the whole. Start takes the account id once, so the id must be known by then: while it is empty,
 * or with no analytics, events are dropped.
 */
#include "online/Online_Log.h"

#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/time/TimeServer.h"
#include "online/Online_Auth.h"
#include "platform/engine/Object.h"

namespace online {
namespace {

using services::EventParameter;
namespace names = services::analytics;

// The int64_t parameter widens the callers' int arguments, so numbers of either width go in as one
// type.
EventParameter Int(const char* name, int64_t value) {
  return {name, value};
}
EventParameter Text(const char* name, std::string value) {
  return {name, std::move(value)};
}

}  // namespace

Online_Auth* Online_Log::FindAuth() {
  // A found component is kept in auth; while none is found, each call searches again.
  if (!auth)
    if (core::SystemManager* system = core::SystemManager::Instance())
      if (auto* a = system->object().GetComponentInChildren<Online_Auth>(true))
        auth = a->ref<Online_Auth>();
  return auth.Get();
}

void Online_Log::Start() {
  Online_Auth* a = FindAuth();
  // A copy, not a live view: a later change of the account id does not reach the events unless
  // Start runs again.
  userId_ = a ? a->uid : std::string();
  if (analytics) analytics->SetAnalyticsUserId(userId_);
}

void Online_Log::Send(std::string name, std::vector<EventParameter> parameters) {
  // Dropped events are not queued, so what happens before Start has read an id is not sent later.
  if (userId_.empty() || !analytics) return;
  core::TimeServer* time = core::TimeServer::Instance();
  core::Database* database = core::Database::Instance();
  std::vector<EventParameter> all;
  // Room for the caller's parameters plus time and playtime: the three of LevelUp make five.
  all.reserve(parameters.size() + 2);
  // A missing TimeServer gives an empty time and a missing Database a playtime of 0; the event is
  // still sent.
  all.push_back(Text("time", time ? time->timestamp() : std::string()));
  all.push_back(Int("playtime", database ? database->userPlaytime : 0));
  for (auto& p : parameters) all.push_back(std::move(p));
  analytics->LogEvent({std::move(name), std::move(all)});
}

void Online_Log::Login() {
  Send(names::kEventLogin, {});
}

void Online_Log::LevelUp() {
  core::Database* database = core::Database::Instance();
  int64_t slot = database ? database->slotNum : 0;
  // The level is read from the save at the time of the call, so the slot must already hold the new
  // level for it to be the one logged. With no database or no slot it is 0.
  int64_t level = database && database->slot ? database->slot->lv : 0;
  int64_t map = currentMap ? currentMap() : 0;
  Send(names::kEventLevelUp,
       {Int("slot", slot), Int(names::kParameterLevel, level), Int("map", map)});
}

// The amounts are logged as given: with before 100, after 150 and value 50, nothing here checks
// that they agree, so the caller must pass matching numbers.
void Online_Log::EarnVirtualCurrency(const std::string& currency, int64_t before, int64_t after,
                                     int64_t value, const std::string& where) {
  Send(names::kEventEarnVirtualCurrency,
       {Text(names::kParameterVirtualCurrencyName, currency), Int("before", before),
        Int("after", after), Int(names::kParameterValue, value), Text("where", where)});
}

void Online_Log::SpendVirtualCurrency(const std::string& currency, int64_t before, int64_t after,
                                      int64_t value, const std::string& item,
                                      const std::string& where) {
  Send(names::kEventSpendVirtualCurrency,
       {Text(names::kParameterVirtualCurrencyName, currency), Int("before", before),
        Int("after", after), Int(names::kParameterValue, value),
        Text(names::kParameterItemName, item), Text("where", where)});
}

void Online_Log::AdLog(const std::string& type) {
  Send("ad", {Text("type", type)});
}

// Shares the event name with the overload above; there the currency parameter is absent, not 0.
void Online_Log::AdLog(const std::string& type, int64_t currency) {
  Send("ad", {Text("type", type), Int("currency", currency)});
}

// The result text tells the outcomes apart, since a failed and a successful try share one event
// name. The same holds for the two methods below.
void Online_Log::Equip_Upgrade(int item, int before, int after, const std::string& result) {
  Send("upgrade",
       {Int("item", item), Int("before", before), Int("after", after), Text("result", result)});
}

void Online_Log::Equip_Enchant(int item, int before, int after, const std::string& result) {
  Send("enchant",
       {Int("item", item), Int("before", before), Int("after", after), Text("result", result)});
}

void Online_Log::Equip_Transcendence(int item, int before, int after, const std::string& result) {
  Send("transcendence",
       {Int("item", item), Int("before", before), Int("after", after), Text("result", result)});
}

void Online_Log::Refining(int item, int before, int after) {
  Send("refining", {Int("item", item), Int("before", before), Int("after", after)});
}

void Online_Log::Skill_Enchant(int skill, int before, int after) {
  Send("skill", {Int("skill", skill), Int("before", before), Int("after", after)});
}

void Online_Log::EquipmentRandom(int number, int item, int tier) {
  Send("equipment_random", {Int("number", number), Int("item", item), Int("tier", tier)});
}

void Online_Log::Pet(int before, int after, const std::string& result) {
  Send("pet", {Int("before", before), Int("after", after), Text("result", result)});
}

void Online_Log::Artifact(int item, int tier) {
  Send("artifact", {Int("item", item), Int("tier", tier)});
}

// Only the two ids are sent, with no price or amount.
void Online_Log::Purchase(const std::string& productId, const std::string& transactionId) {
  Send(names::kEventPurchase,
       {Text("product_id", productId), Text("transaction_id", transactionId)});
}

}  // namespace online
