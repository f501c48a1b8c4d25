/*
 * Builds a headless game world with fake services, forces its canvases visible, and flattens what
 * their text widgets can show into a list of path, widget and string. The constructor does the
 * building; Use() then picks a language and Walk() reads the world under it, so several languages
 * are covered by calling the two in turn. Walk() takes a widget's present text unless Dynamic()
 * names that widget, in which case the strings from Dynamic() are listed instead. Dynamic() finds
 * many widgets by child index, so a change in the shape of a panel's object tree has to be matched
 * here.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/SystemManager.h"
#include "core/save/SaveCipher.h"
#include "core/screens/FpsMeter.h"
#include "core/screens/InfoText.h"
#include "core/screens/PanelManager.h"
#include "core/screens/SleepMode.h"
#include "core/screens/Slots.h"
#include "core/screens/Tip.h"
#include "core/terms/LocTerms.h"
#include "core/terms/ScreenTerms.h"
#include "core/terms/TermKeys.h"
#include "core/terms/TermRegistry.h"
#include "field/controls/Controller.h"
#include "field/maps/MapName.h"
#include "field/maps/MapRules.h"
#include "field/maps/WorldMap.h"
#include "field/monsters/MonsterName.h"
#include "items/inventory/Inventory.h"
#include "items/inventory/ItemPanel.h"
#include "items/inventory/ItemTexts.h"
#include "items/inventory/SlotBuy.h"
#include "online/Legal.h"
#include "online/Online_BannedCheck.h"
#include "online/Online_CloudCheck.h"
#include "online/Setting.h"
#include "online/rank/Online_Rank.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Object.h"
#include "platform/loc/Localization.h"
#include "platform/loc/LocalizedText.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Device.h"
#include "platform/services/LocalPage.h"
#include "platform/services/NullDeviceSystem.h"
#include "platform/services/Reachability.h"
#include "platform/storage/MemoryPreferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasTree.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "progression/collections/Card.h"
#include "progression/collections/Costume.h"
#include "progression/community/Cafe.h"
#include "progression/rank/Rank.h"
#include "progression/rewards/Playtime.h"
#include "scenes/BootScene.h"
#include "scenes/FieldTemplates.h"
#include "scenes/GameScenes.h"
#include "scenes/GameSession.h"
#include "scenes/OnlineServices.h"
#include "scenes/OnlineSteps.h"
#include "scenes/SceneNames.h"
#include "tables/CopyTable.h"
#include "tests/support/FakeBackend.h"
#include "tests/support/FakeGamesPlatform.h"
#include "tests/support/FixedReachability.h"

namespace testing_support {

// One text a panel can show, in the widget that shows it.
struct Shown {
  std::string where;  // the widget's object path
  // Not owned: it points into the walk's world, so an entry must not be used once its PanelWalk is
  // gone. Several entries can carry the same widget, one for each text it can take.
  ui::Text* widget;
  std::string text;
};

// Every panel the game has built so far, all in one world and all shown at once: the
// start-up screen with the online steps' panels and the guards' covers, the games
// platform's sign-in screen, the slots, the loading screen, the interface with its
// windows (the inventory, the expansion window and the item panel among them), and a
// town with its NPCs. Walk() lists what each text widget can show in
// the current language: its own term, or each text its panel is given at run time.
class PanelWalk {
 public:
  // The members at the end of the class are initialised before this body runs, so prefs, device
  // and signIn can be handed out here. Scenes are registered before the loads that name them, and
  // ShowEverything() comes last because it reaches only the canvases that exist when it runs.
  PanelWalk() {
    engine::World& w = world();
    scenes::GameSessionOptions session;
    session.audio = std::make_shared<audio::NullAudio>();
    // The online steps below get the same store, so what one side writes there the other can read.
    session.preferences = prefs;
    session.loadSave = false;
    scenes::InstallGameRoot(w, session);
    scenes::RegisterGameScenes(w);
    scenes::OnlineStepsOptions online;
    online.services.backend = std::make_shared<testing_support::FakeBackend>(w.dispatcher());
    online.services.gamesPlatform =
        std::make_shared<testing_support::FakeGamesPlatform>(w.dispatcher());
    online.services.reachability = std::make_shared<testing_support::FixedReachability>(true);
    online.preferences = prefs;
    online.device = device;
    scenes::BootOptions boot;
    boot.attachSteps = scenes::OnlineStepsAttacher(online);
    scenes::RegisterBootScene(w, boot);
    // The scenes after this one are loaded with Additive so that all of them stay in the world
    // together. Dynamic() looks up widgets of several scenes in one pass and would miss some if a
    // later load took the place of an earlier one.
    runner.Load(scenes::kBootScene);
    for (const char* scene : {scenes::kSlotsScene, scenes::kLoadingScene, scenes::kUiScene})
      runner.Load(scene, engine::LoadMode::Additive);
    runner.Load(field::MapRules::SceneName(100), engine::LoadMode::Additive);
    monster_ = scenes::BuildMonster(w, nullptr, "Monster_100", {5, 2});
    // The callback drops the answer, as nothing here presses a button. The name asked with is the
    // one Dynamic() lists for the sign-in screen.
    signIn->Ask(kDisplayName, [](bool) {});
    ShowEverything();
  }

  static constexpr const char* kDisplayName = "Player0042";
  static constexpr const char* kUid = "Q7mR2xTfA9bLc4VnZ0pW8sKe1HyD";  // 28 letters and digits

  engine::World& world() { return runner.world(); }

  // The language is switched first, and only then is each localized text handed its own term
  // again, so that the terms are set under the new language. The lists in dynamic_ are left as
  // they were; the next Walk() rebuilds them.
  void Use(const char* language) {
    loc::Localization::Instance()->SetLanguage(language);
    for (auto* text : world().FindObjectsOfType<loc::LocalizedText>(true))
      text->SetTerm(text->term);
  }

  // The addresses the field's links can show to be opened by hand.
  static std::vector<std::string> LinkAddresses() {
    return {"https://lounge.example.org/quomb", "https://chat.example.org/invite/quomb"};
  }

  // The addresses the consent step can show to be opened by hand.
  static std::vector<std::string> LegalAddresses() {
    // The result of LocalPageUrl is dereferenced at once, so it must hold a value for this path.
    // Both entries use the Korean page, whatever language Use() has set.
    return {*services::LocalPageUrl(online::Legal::DefaultPagesFolder() /
                                    online::Legal::PrivacyPage("Korean")),
            "https://example.org/legal/" + online::Legal::PrivacyPage("Korean")};
  }

  // Fixed texts come first, in the order the canvases are visited, and then the run-time texts in
  // the order of Dynamic(). A widget with three possible texts gives three entries with the same
  // path, and its text of the moment is not listed unless it is one of the three.
  std::vector<Shown> Walk() {
    std::vector<Shown> shown;
    for (ui::Canvas* canvas : RootCanvases())
      ui::VisitCanvas(*canvas, [&](ui::Graphic& g, const ui::Clips&) {
        auto* text = dynamic_cast<ui::Text*>(&g);
        // A widget that is empty now is skipped here, but if Dynamic() names it, AddVariants()
        // still lists its texts.
        if (text && !text->text.empty() && !Variants(text)) shown.push_back(Of(text, text->text));
      });
    AddVariants(shown);
    return shown;
  }

 private:
  // Every canvas enabled and every object under one active, so that every panel,
  // window and cover is laid out at once.
  void ShowEverything() {
    for (ui::Canvas* canvas : world().FindObjectsOfType<ui::Canvas>(true)) {
      canvas->SetEnabled(true);
      ActivateTree(canvas->object());
    }
  }
  // Goes down from the parent to the children, so by the time a child is switched on, the objects
  // above it in this tree already are.
  static void ActivateTree(engine::Object& o) {
    o.SetActive(true);
    for (auto& child : o.children()) ActivateTree(*child);
  }
  std::vector<ui::Canvas*> RootCanvases() {
    // The function gives 0 for every canvas, so it puts none of them ahead of another.
    return ui::RootCanvasesInDrawOrder(world(), [](const ui::Canvas&) { return 0; });
  }

  // Climbs to the topmost parent and joins the names on the way back: an object Text in Frame in
  // UI gives "UI/Frame/Text". Siblings of the same name share a path, so the widget pointer is
  // what tells them apart.
  static std::string PathOf(const engine::Object& o) {
    return o.parent() ? PathOf(*o.parent()) + "/" + o.name : o.name;
  }
  static Shown Of(ui::Text* widget, std::string text) {
    return {PathOf(widget->object()), widget, std::move(text)};
  }
  // Translates into the language set at the moment of the call, so any list built with it goes
  // stale when Use() changes the language.
  static std::string T(const std::string& key) { return loc::Localization::Translate(key); }
  // Relies on the message panels' shape: the text sits on the first child of the panel's first
  // child.
  static ui::Text* MessageTextOf(const engine::Ref<engine::Object>& panel) {
    return panel->children()[0]->children()[0]->GetComponent<ui::Text>();
  }

  // The widgets whose texts their panels set at run time, each with what it can show.
  std::vector<std::pair<ui::Text*, std::vector<std::string>>> Dynamic() {
    std::vector<std::pair<ui::Text*, std::vector<std::string>>> d;
    auto* system = core::SystemManager::Instance();
    std::vector<std::string> statuses;
    // A search with rfind from position 0 can match only at the very start, so this is a prefix
    // test: "Process/a" passes and "a/Process/" does not.
    for (const auto& key : core::LocTerms::AllKeys())
      if (key.rfind("Process/", 0) == 0) statuses.push_back(T(key));
    d.push_back({system->processText.Get(), statuses});
    auto* panels = core::PanelManager::Instance();
    std::vector<std::string> messages;
    // Each key is written out with both 0 and 60, so ten keys would make twenty messages. The
    // three panels below all get the whole list, since each is taken to be able to show any
    // message.
    for (const auto& key : core::TermRegistry::MessageKeys()) {
      messages.push_back(core::PanelManager::MessageText(key, 0));
      messages.push_back(core::PanelManager::MessageText(key, 60));
    }
    for (const auto* panel :
         {&panels->Panel_Message, &panels->Panel_MessageIngame, &panels->Panel_Effect})
      d.push_back({MessageTextOf(*panel), messages});
    d.push_back({LogText(), LogLines()});
    std::vector<std::string> maps, tips, talks;
    for (const auto& row : tables::CopyTable<tables::MapTable>())
      maps.push_back(T(core::TermKeys::Map(row.id)));
    d.push_back({field::MapName::Instance()->text(), maps});
    d.push_back({field::WorldMap::Instance()->statusMapName.Get(), maps});
    for (int n = 0; n < core::TermRegistry::kTipCount; ++n)
      tips.push_back(T(core::TermKeys::Tip(n)));
    d.push_back(
        {world().FindObjectOfType<core::Tip>(true)->object().GetComponent<ui::Text>(), tips});
    for (const auto& npc : core::TermRegistry::NpcNames())
      talks.push_back(T(core::TermKeys::Talk(npc)));
    // Bubbles are recognised by their term's prefix, which Use() keeps as it is. Each bubble is
    // paired with the talk of every NPC, not just its own, so two bubbles and five NPCs would add
    // ten entries.
    for (auto* bubble : world().FindObjectsOfType<loc::LocalizedText>(true))
      if (bubble->term.rfind("Talk/", 0) == 0)
        d.push_back({bubble->object().GetComponent<ui::Text>(), talks});
    auto* banned = world().FindObjectOfType<online::Online_BannedCheck>(true);
    std::vector<std::string> bans;
    // Each ban text is the common heading, a line break and the translated reason, so the widget
    // is listed with two parts in one string.
    for (const char* reason : {"", "Refund", "Cheat"})
      bans.push_back(core::LocTerms::banned_Text() + "\n" + T(core::TermKeys::Banned(reason)));
    d.push_back({banned->bannedText.Get(), bans});
    d.push_back({banned->uidText.Get(), {std::string("UID : ") + kUid}});
    auto* cloud = world().FindObjectOfType<online::Online_CloudCheck>(true);
    d.push_back({cloud->uidPanelText.Get(),
                 {core::LocTerms::Cloud::cloud_Check_0(), core::LocTerms::Cloud::cloud_Check_1()}});
    for (const auto& cell : world().FindObjectOfType<core::Slots>(true)->slots)
      d.push_back({cell->children()[1]->GetComponent<ui::Text>(), {"Lv.60"}});
    std::vector<std::string> labels;
    // Only one monster is built, and its label stands in for all of them: it is listed with the
    // name of every row in the monster table.
    for (const auto& row : tables::CopyTable<tables::MonsterTable>())
      labels.push_back("Lv.60 " + T(core::TermKeys::Monster(row.id)));
    d.push_back({monster_->GetComponentInChildren<field::MonsterName>(true)->label.Get(), labels});
    for (const auto& button : field::Controller::Instance()->skillButton)
      d.push_back({button->children()[2]->GetComponent<ui::Text>(), {"24", "9", "1.0", "0.9"}});
    d.push_back({signIn->screen()->FindChild("Panel")->FindChild("Name")->GetComponent<ui::Text>(),
                 {kDisplayName}});
    d.push_back(
        {world().FindObjectOfType<online::Legal>(true)->addressText.Get(), LegalAddresses()});
    AddRewardTexts(d);
    AddFieldScreens(d);
    AddInventoryTexts(d);
    return d;
  }
  // Follows child indices from the given object: {1} is its second child, and {3, 0} is the first
  // child of its fourth. Every index must exist, and an empty path gives the text on the object
  // itself.
  static ui::Text* TextAt(const engine::Object* o, std::initializer_list<size_t> path) {
    for (size_t i : path) o = o->children()[i].get();
    return o->GetComponent<ui::Text>();
  }
  // The texts the calendar, play-time, costume and card windows set as they run, at
  // their longest.
  void AddRewardTexts(std::vector<std::pair<ui::Text*, std::vector<std::string>>>& d) {
    auto* costume = world().FindObjectOfType<progression::Costume>(true);
    d.push_back({costume->effect.Get(),
                 {progression::Costume::SetText(0), progression::Costume::SetText(5)}});
    const auto& cells = costume->content->children();
    // There can be more cells than costume rows. A cell for which Row() gives nothing is listed
    // with the stats of a default row, so it still has an entry. Captions count from one, so the
    // cell at index 0 ends in " 1".
    for (size_t i = 0; i < cells.size(); ++i) {
      auto row = costume->Row(static_cast<int>(i));
      d.push_back({TextAt(cells[i].get(), {1}),
                   {core::LocTerms::Costume::costume() + " " + std::to_string(i + 1)}});
      d.push_back({TextAt(cells[i].get(), {2}),
                   {progression::Costume::StatsText(row ? *row : tables::CostumeTable{})}});
      d.push_back(
          {TextAt(cells[i].get(), {3, 0}),
           {core::LocTerms::Costume::costume_Equip(), core::LocTerms::Costume::costume_Equiped()}});
    }
    auto* card = world().FindObjectOfType<progression::Card>(true);
    // The number of cards is used as the percentage, one for each card: with 30 cards the text
    // ends in "+30%", inside the colour tags.
    d.push_back({card->effectText.Get(),
                 {core::LocTerms::Card::card_Text_0() + " <color=Yellow>+" +
                  std::to_string(card->cards.size()) + "%</color>"}});
    // The cards lie two levels down, in groups. A child with fewer than two children has no text
    // at index 1 and is passed over, which keeps TextAt() from reaching past the end.
    for (const auto& group : card->content->children())
      for (const auto& cell : group->children())
        if (cell->children().size() > 1) d.push_back({TextAt(cell.get(), {1}), {"500/500"}});
    auto* playtime = world().FindObjectOfType<progression::Playtime>(true);
    d.push_back({playtime->timer.Get(),
                 {progression::Playtime::TimerText(0), progression::Playtime::TimerText(1440)}});
    for (const auto& row : playtime->list)
      d.push_back({TextAt(row.Get(), {0}), {"1440" + core::LocTerms::Playtime::playtime_Min()}});
  }
  // The account id, the battery saver's clock and battery and the frame meter's rate.
  void AddFieldScreens(std::vector<std::pair<ui::Text*, std::vector<std::string>>>& d) {
    d.push_back({world().FindObjectOfType<online::Setting>(true)->uid.Get(), {kUid}});
    auto* sleep = world().FindObjectOfType<core::SleepMode>(true);
    d.push_back({sleep->timeH.Get(), {"00", "23"}});
    d.push_back({sleep->timeM.Get(), {"00", "59"}});
    d.push_back({sleep->battery.Get(), {"0%", "100%"}});
    auto* meter = world().FindObjectOfType<core::FpsMeter>(true);
    d.push_back({meter->object().GetComponent<ui::Text>(), {"60 fps", "1000 fps"}});
    AddRankings(d);
  }
  // A board's row at its widest: the last rank, a full name, level 60 and the largest
  // combat power; the community button's two captions; the links' addresses.
  void AddRankings(std::vector<std::pair<ui::Text*, std::vector<std::string>>>& d) {
    auto* rank = world().FindObjectOfType<progression::Rank>(true);
    // Only the first row of each board is taken, to stand for the rest, so each board must already
    // have one. The row's first four children are read as rank, name, level and combat power, in
    // that order.
    for (const auto& board : {rank->content_Lv, rank->content_Combat}) {
      engine::Object& row = *board->children()[0];
      auto text = [&](size_t child) { return row.children()[child]->GetComponent<ui::Text>(); };
      d.push_back({text(0), {T("Rank/rank_Rank") + " 20"}});
      d.push_back({text(1), {kDisplayName}});
      d.push_back({text(2), {"Lv. 60"}});
      d.push_back({text(3), {T("Rank/rank_FinalDamage") + " 2147483647"}});
    }
    auto* cafe = world().FindObjectOfType<progression::Cafe>(true);
    d.push_back({cafe->object().GetComponentInChildren<ui::Text>(true),
                 {T("Menu/menu_Lounge"), T("Menu/menu_ChatServer")}});
    engine::Object* address = world().Find("LinkAddress");
    d.push_back({address->FindChild("Address")->GetComponent<ui::Text>(), LinkAddresses()});
  }
  // The inventory's counter, the expansion window's figures, and the item panel's texts
  // for every item at its longest: enchant 20, grade 4, the lowest quality and three
  // options of the longest name; and the labels its toggling buttons take.
  void AddInventoryTexts(std::vector<std::pair<ui::Text*, std::vector<std::string>>>& d) {
    using Buttons = core::ScreenTerms::ItemButton;
    auto* inventory = world().FindObjectOfType<items::Inventory>(true);
    d.push_back({inventory->slotCount.Get(), {"1000 / 1000"}});
    auto* buy = world().FindObjectOfType<items::SlotBuy>(true);
    d.push_back({buy->sizeText.Get(), {"1000 -> 1000"}});
    d.push_back({buy->costText.Get(), {"100000"}});
    auto* panel = world().FindObjectOfType<items::ItemPanel>(true);
    // The three lists do not end up equally long. Names and types get an entry for each equipment,
    // consumable and other item, while stats are added for equipment alone: with 5, 3 and 2 rows
    // there are ten names, ten types and five stats.
    std::vector<std::string> names, types, stats;
    const tables::EquipmentOption longest{7, 100};
    for (const auto& row : tables::CopyTable<tables::EquipmentTable>()) {
      tables::EquipmentInfo item(row.id, "", 1, 20, 4, 0, -10, {longest, longest, longest});
      // The item gets its own copy of the table row, set before Type() and Stats() are asked about
      // it. The consumables below are treated the same way.
      item.itemDB = std::make_shared<const tables::EquipmentTable>(row);
      names.push_back(items::ItemTexts::Name(row.id, item.enchant));
      types.push_back(items::ItemTexts::Type(item));
      stats.push_back(items::ItemTexts::Stats(item));
    }
    for (const auto& row : tables::CopyTable<tables::ConsumeTable>()) {
      tables::ConsumeInfo stack(row.id, "", 200);
      stack.itemDB = std::make_shared<const tables::ConsumeTable>(row);
      names.push_back(items::ItemTexts::Name(row.id));
      types.push_back(items::ItemTexts::Type(stack));
    }
    for (const auto& row : tables::CopyTable<tables::EtcTable>()) {
      tables::EtcInfo stack(row.id, "", 200);
      names.push_back(items::ItemTexts::Name(row.id));
      types.push_back(items::ItemTexts::Type(stack));
    }
    d.push_back({panel->names.Get(), names});
    d.push_back({panel->info_0.Get(), types});
    d.push_back({panel->info_1.Get(), stats});
    d.push_back({panel->price.Get(), {"1000000"}});
    // Holds pointers to the panel's references and the bare term keys. The keys are translated in
    // the loop below, so the captions follow the current language.
    const std::pair<engine::Ref<engine::Object>*, std::vector<const char*>> toggles[] = {
        {&panel->buttonLock, {Buttons::itemButton_Lock, Buttons::itemButton_Unlock}},
        {&panel->buttonEquipUnequip, {Buttons::itemButton_Equip, Buttons::itemButton_Unequip}},
        {&panel->buttonPotionEquip,
         {Buttons::itemButton_PotionEquip, Buttons::itemButton_PotionUnequip}},
    };
    for (const auto& [button, terms] : toggles) {
      std::vector<std::string> labels;
      for (const char* term : terms) labels.push_back(T(term));
      d.push_back({(*button)->children()[0]->GetComponent<ui::Text>(), labels});
    }
  }
  // As with the message panels, the text is on the first child of the first child, here counted
  // from the object that carries the log.
  ui::Text* LogText() {
    auto* log = world().FindObjectOfType<core::InfoText>(true);
    return log->object().children()[0]->children()[0]->GetComponent<ui::Text>();
  }
  // Each line of the log on its own: the log keeps twenty and lets the oldest rise
  // out of its box, but no line may be wider than the box.
  std::vector<std::string> LogLines() {
    std::string longestItem;
    for (const auto& row : tables::CopyTable<tables::EquipmentTable>()) {
      // Names are compared by std::string::size, which counts bytes and not letters, and on a tie
      // the earlier row is kept. The choice is made anew in each language, as the longest name may
      // differ.
      std::string name = T(core::TermKeys::ItemName(row.id));
      if (name.size() > longestItem.size()) longestItem = name;
    }
    std::vector<std::string> lines;
    for (const auto& key : core::TermRegistry::InfoKeys()) {
      // Each line begins with a line break. Coin and experience lines also get an amount, and an
      // item line gets the longest equipment name; the other keys are listed as translated.
      std::string line = "\n" + T(core::TermKeys::Info(key));
      if (key == "coin" || key == "exp") line += " +1,234,567";
      if (key == "item") line += " " + longestItem;
      lines.push_back(line);
    }
    return lines;
  }

  bool Variants(const ui::Text* text) {
    // Filled on first use. Only the widget pointers matter for this question, so it does no harm
    // here that the strings may still be in the language of an earlier walk.
    if (dynamic_.empty()) dynamic_ = Dynamic();
    for (const auto& [widget, texts] : dynamic_)
      if (widget == text) return true;
    return false;
  }
  void AddVariants(std::vector<Shown>& shown) {
    // Must be rebuilt even when already filled: without this, a walk after Use() would list the
    // run-time texts in the previous language.
    dynamic_ = Dynamic();  // in the current language
    for (const auto& [widget, texts] : dynamic_)
      for (const auto& text : texts) shown.push_back(Of(widget, text));
  }

 public:
  // Has to stay the first member: physics and events are initialised from its world, and members
  // are set up in the order they are declared. They are destroyed in reverse, so the world also
  // outlasts physics.
  engine::HeadlessRunner runner;
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(runner.world());
  engine::Object* events = ui::InstallEventSystem(runner.world());
  std::shared_ptr<storage::MemoryPreferences> prefs =
      std::make_shared<storage::MemoryPreferences>();
  std::shared_ptr<services::Device> device =
      std::make_shared<services::Device>(std::make_shared<services::NullDeviceSystem>());
  std::shared_ptr<services::SignInScreen> signIn = scenes::OnlineServices::MakeSignInScreen();

 private:
  // Each run-time widget with its texts, as of the last call of Dynamic(). Empty means that it has
  // not been built yet.
  std::vector<std::pair<ui::Text*, std::vector<std::string>>> dynamic_;
  engine::Object* monster_ = nullptr;
};

}  // namespace testing_support
