/*
 * Builds the tables, windows and listeners that the growth tests run on. GrowthTables writes small
 * tables into a fixture and opens them as the current content, and GrowthRig then lays out the
 * growth windows by hand and wires their fields. GrowthTables is the first base of GrowthRig, so
 * its content is open before the ClaimRig part is built and is replaced only after that part is
 * gone. Select puts an item on the panel for a window to act on, and the counters, the save hook
 * and the event readers show what the window did.
 */
#include "tests/items/growth/GrowthRig.h"

#include "items/store/ItemDatabase.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "tables/Content.h"

namespace testing_support {

std::string GrowthTables::Enchant() {
  // Every level 60 / 30 / 10; protection stones from the row of level 3 on. The row of
  // level 1 leaves a share for a drop, which the shipped content never does.
  std::string rows;
  for (int level = 1; level <= 20; ++level) {
    const int protect = level < 3 ? 0 : 3;
    // Row 2 reads 2,60,30,10,1,0,300 and row 3 reads 3,60,30,10,2,3,300. A try reads the row of
    // the level it aims at, so an item at level 3 pays by row 4.
    rows += std::to_string(level) + ",60,30,10," + std::to_string(level < 3 ? 1 : 2) + "," +
            std::to_string(protect) + ",300\n";
  }
  return rows;
}

// The second and third columns follow the level, as in 3,3,3000, so a value read from the wrong
// row is easy to spot.
std::string GrowthTables::SkillEnchant() {
  std::string rows;
  for (int level = 1; level <= 24; ++level)
    rows += std::to_string(level) + "," + std::to_string(level) + "," +
            std::to_string(1000 * level) + "\n";
  return rows;
}

GrowthTables::GrowthTables() {
  fixture.Rows("slot", "40,5,100\n")
      .Rows("equipment", kEquipment)
      .Rows("upgrade", kUpgrade)
      .Rows("enchant", Enchant())
      .Rows("transcendence", kTranscendence)
      .Rows("skillenchant", SkillEnchant());
  // Opened once all the rows are in, since Build takes the fixture as it stands.
  tables::OpenContent(fixture.Build());
}

// Opens the default content again, so a later test does not read these small tables.
GrowthTables::~GrowthTables() {
  tables::OpenContent();
}

engine::Object* GrowthRig::GrowthWindow(const std::string& name) {
  return Window(name);
}

// Laid out as the growth window finds its parts.
items::Reinforce* GrowthRig::View(engine::Object* parent) {
  engine::Object* view = world().CreateObject("Reinforce", parent);
  engine::Object* message = world().CreateObject("Message", view);
  world().CreateObject("Text", message)->AddComponent<ui::Text>();
  engine::Object* cell = world().CreateObject("Item", view);
  world().CreateObject("Slot", cell)->AddComponent<items::Slot>();
  engine::Object* columns = world().CreateObject("Columns", view);
  // The names and their order match the label, before, arrow and after of Reinforce::Columns.
  for (const char* n : {"Label", "Old", "Arrow", "New"})
    world().CreateObject(n, columns)->AddComponent<ui::Text>();
  // The component comes last, when the parts it looks for by name are in place.
  return view->AddComponent<items::Reinforce>();
}

GrowthRig::GrowthRig() {
  engine::Object* itemPanel = Window("ItemPanel");
  panel = itemPanel->AddComponent<items::ItemPanel>();

  engine::Object* ui = &panels->object();
  effect = world().CreateObject("Panel_EnchantEffect", ui);
  // The order of these two children matters: tests reach Glow as child 1.
  world().CreateObject("Slot", effect)->AddComponent<items::Slot>();
  world().CreateObject("Glow", effect);
  // Starts hidden, so a test that finds it active knows that a growth try showed it.
  effect->SetActive(false);
  panels->Panel_EnchantEffect = effect->ref();
  effectText = Panel("Panel_Effect", ui);
  effectText->SetActive(false);
  panels->Panel_Effect = effectText->ref();

  // Makes a callback that appends to one of the rig's own vectors. It holds a reference, so the
  // rig must outlive the windows' use of it and must not be moved.
  auto heard = [](std::vector<int>& into) { return [&into](int id) { into.push_back(id); }; };
  // The windows share this one set, so what is heard from two of them ends up in the same vectors
  // in the order it happened; ClearHeard separates the steps.
  const items::growth::Counters counters{heard(quests), heard(achievements), heard(guides)};
  auto text = [&](engine::Object* w, const char* n) {
    return world().CreateObject(n, w)->AddComponent<ui::Text>()->ref<ui::Text>();
  };
  // The view is created as the first child of the result window, which is where ResultView looks
  // for it.
  auto result = [&](const std::string& n) {
    engine::Object* w = Window(n);
    View(w);
    return w->ref();
  };

  engine::Object* w = GrowthWindow("Upgrade");
  upgrade = w->AddComponent<items::Upgrade>();
  upgrade->preview = View(w)->ref<items::Reinforce>();
  upgrade->upgradeCount = text(w, "Count");
  upgrade->priceText = text(w, "Price");
  upgrade->enchantResult = result("UpgradeResult");
  upgrade->counters = counters;

  w = GrowthWindow("Enchant");
  enchant = w->AddComponent<items::Enchant>();
  enchant->preview = View(w)->ref<items::Reinforce>();
  enchant->enchantName = text(w, "Name");
  enchant->enchantCount = text(w, "Count");
  enchant->advanceCount = text(w, "Advance");
  enchant->priceText = text(w, "Price");
  enchant->enchantIcon =
      world().CreateObject("Icon", w)->AddComponent<ui::Image>()->ref<ui::Image>();
  enchant->enchantResult = result("EnchantResult");
  enchant->counters = counters;

  w = GrowthWindow("Transcendence");
  transcendence = w->AddComponent<items::Transcendence>();
  transcendence->preview = View(w)->ref<items::Reinforce>();
  transcendence->expText = text(w, "Exp");
  transcendence->costText = text(w, "Cost");
  transcendence->enchantName = text(w, "Name");
  transcendence->counters = counters;

  w = GrowthWindow("Refining");
  refining = w->AddComponent<items::Refining>();
  refining->priceText = text(w, "Price");
  refining->enchantResult = result("RefiningResult");
  refining->counters = counters;

  // A plain object with a confirm box inside, unlike the windows above; the box starts closed.
  w = world().CreateObject("SkillEnchant");
  skill = w->AddComponent<items::SkillEnchant>();
  engine::Object* box = world().CreateObject("ConfirmPanel", w);
  box->SetActive(false);
  skill->confirmPanel = box->ref();
  skill->skillEnchant = text(box, "Books");
  skill->skillPrice = text(box, "Price");
  skill->skillBookImage =
      world().CreateObject("Book", box)->AddComponent<ui::Image>()->ref<ui::Image>();
  // Each sprite gets its own path, Book0, Book1 and so on, so a test can tell which picture was
  // chosen.
  for (size_t i = 0; i < skill->skillBookSprite.size(); ++i)
    skill->skillBookSprite[i].path = "Book" + std::to_string(i);
  skill->counters = counters;

  // Runs at each save and notes how many events had been sent by then, which lets a test check the
  // order of saving and reporting. Returning false lets the save go ahead.
  db->dontSave = [this] {
    eventsAtSave.push_back(backend->events.size());
    return false;
  };
  // Gives the new components one frame before a test touches them.
  Step();
}

// Sets up an item at exact levels and selects it without going through a tap. The returned pointer
// is the item the windows change, so a test reads the outcome of a try from it.
std::shared_ptr<tables::EquipmentInfo> GrowthRig::Select(int id, int enchantLevel, int grade,
                                                         int transcendenceLevel) {
  std::shared_ptr<tables::EquipmentInfo> item = items->EquipmentAdd(id);
  // Clears the drawn quality, so the item's numbers are the same on every run.
  item->random = 0;
  item->enchant = enchantLevel;
  item->upgrade = grade;
  item->transcendence = transcendenceLevel;
  // Comes after the levels are written, so the link is made for the item as it now is.
  items->LinkTable(*item);
  panel->equipmentInfo = item;
  // The panel holds one kind of selection at a time; a leftover of another kind would compete with
  // the equipment.
  panel->consumeInfo.reset();
  panel->etcInfo.reset();
  return item;
}

// Needs a window built by the rig's result helper, whose first child is the view.
items::Reinforce* GrowthRig::ResultView(const engine::Ref<engine::Object>& window) {
  return window->children()[0]->GetComponent<items::Reinforce>();
}

std::vector<std::string> GrowthRig::EventNames() const {
  std::vector<std::string> names;
  for (const auto& e : backend->events) names.push_back(e.name);
  return names;
}

// Searches from the newest event back and gives null when none has the name. The pointer leads
// into the backend's own list, so read it before more events are sent.
const services::AnalyticsEvent* GrowthRig::Last(const std::string& name) const {
  for (auto it = backend->events.rbegin(); it != backend->events.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

// A parameter with the right name but another type is passed over and ends in the failure below,
// so a number sent as text does not go unnoticed.
int64_t GrowthRig::IntOf(const services::AnalyticsEvent& e, const std::string& parameter) {
  for (const auto& p : e.parameters)
    if (p.name == parameter)
      if (const auto* v = std::get_if<int64_t>(&p.value)) return *v;
  // Marks the test as failed but lets it run on, as the fatal macros cannot be used in a function
  // that returns a value.
  ADD_FAILURE() << "no number " << parameter << " in " << e.name;
  return 0;
}

std::string GrowthRig::TextOf(const services::AnalyticsEvent& e, const std::string& parameter) {
  for (const auto& p : e.parameters)
    if (p.name == parameter)
      if (const auto* v = std::get_if<std::string>(&p.value)) return *v;
  ADD_FAILURE() << "no text " << parameter << " in " << e.name;
  return "";
}

}  // namespace testing_support
