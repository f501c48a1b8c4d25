/*
 * Shows the pet panel and pays for the pet's growth. While the canvas is enabled, Update reads the
 * current level's needs into shared fields, from which the texts are written. PetExpEvo has
 * Refused read the same fields again and check them, then takes coins and items, raises the level,
 * and saves.
 */
#include "field/pet/Pet.h"

#include <algorithm>

#include "core/ProblemLog.h"
#include "core/save/Database.h"
#include "core/screens/PanelManager.h"
#include "core/sound/SFX.h"
#include "core/terms/LocTerms.h"
#include "field/stats/Stat.h"
#include "items/store/ItemDatabase.h"
#include "items/store/ItemStacks.h"
#include "online/Online_Log.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Format.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "tables/CopyTable.h"

namespace field {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

int HeldEtc(int id) {
  const items::ItemDatabase* store = items::ItemDatabase::Instance();
  // With no item store, nothing counts as held.
  return store ? items::ItemStacks::Held(store->etcInfo, id) : 0;
}

void Say(const char* key) {
  if (core::PanelManager* panels = core::PanelManager::Instance()) panels->Panel(key);
}

// The colour is set on each call, so a red count turns white again once there is enough.
void Show(const engine::Ref<ui::Text>& ref, const std::string& text, engine::Color color = kWhite) {
  if (ui::Text* t = ref.Get()) {
    t->SetText(text);
    t->color = color;
  }
}

}  // namespace

void Pet::Awake() {
  petDB = tables::CopyTable<tables::PetTable>();
}

bool Pet::Owned() {
  const core::Database* db = core::Database::Instance();
  if (!db) return false;
  return std::any_of(db->purchase.begin(), db->purchase.end(),
                     [](const auto& p) { return p.id == Stat::kPetPass; });
}

int Pet::Level() {
  const core::Database* db = core::Database::Instance();
  return db ? std::clamp(db->petLv, 0, kTopLevel) : 0;
}

int Pet::Stage(int level) {
  // Levels 0 to 4 give stage 0, 5 gives 1, and 20 to 25 give 4.
  return std::clamp(level, 0, kTopLevel) >= kTopLevel ? kStages - 1
                                                      : std::clamp(level / 5, 0, kStages - 1);
}

void Pet::Open() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(true);
}

void Pet::Back() {
  if (auto* canvas = object().GetComponent<ui::Canvas>()) canvas->SetEnabled(false);
}

// When no row matches, the three fields keep their former values, so the result must be checked
// before they are used for a payment.
bool Pet::ReadNeeds() {
  const int level = Level();
  const auto row = petDB.Find([level](const tables::PetTable& r) { return r.level == level; });
  if (!row) return false;
  foodNeed_ = row->exp;
  evoNeed_ = row->evolution;
  price_ = row->price;
  return true;
}

void Pet::Update() {
  const auto* canvas = object().GetComponent<ui::Canvas>();
  if (!canvas || !canvas->enabled()) return;
  if (engine::Object* cover = panel.Get()) cover->SetActive(!Owned());
  // Level 0 skips the read, so the texts show the needs last read, or zeros if none were.
  if (Level() != 0) ReadNeeds();
  RefreshText();
  if (anim::Animator* picture = animator.Get())
    if (const auto& look = animators[static_cast<size_t>(Stage(Level()))];
        look && picture->controller() != look)
      picture->SetController(look);
  if (engine::Object* grow = button.Get()) grow->SetActive(Level() < kTopLevel);
}

void Pet::RefreshText() {
  const int level = Level();
  Show(lv, "Lv." + engine::FormatInt(level) + (level >= kTopLevel ? " (Max)" : ""));
  Show(optionOld, engine::FormatInt(level) + "%");
  Show(optionNew, engine::FormatInt(level + 1) + "% (+1%)");
  const int food = HeldEtc(kFood), evo = HeldEtc(kEvolution);
  Show(foodCount, engine::FormatInt(food) + "/" + engine::FormatInt(foodNeed_),
       food < foodNeed_ ? kRed : kWhite);
  Show(evoCount, engine::FormatInt(evo) + "/" + engine::FormatInt(evoNeed_),
       evo < evoNeed_ ? kRed : kWhite);
  const core::Database* db = core::Database::Instance();
  // The price turns red only when a database exists and holds too few coins.
  Show(priceText, engine::FormatGrouped(price_), db && db->coin < price_ ? kRed : kWhite);
  // A level that needs evolution items labels the button as an evolution, the same split PetExpEvo
  // makes for its log.
  Show(buttonText,
       evoNeed_ != 0 ? core::LocTerms::Pet::pet_Evo() : core::LocTerms::Pet::pet_Growth());
}

// A pet not owned, or a level of 0 (no pet given yet), grows for nothing if its needs
// are read as zero; a level without a row has no needs to read.
bool Pet::Refused() {
  if (!Owned() || Level() < 1) {
    Say("etc_Locked");
    return true;
  }
  if (Level() >= kTopLevel) {
    Say("max_Level");
    return true;
  }
  // This must come before the stock and coin checks, which compare against the fields it fills. It
  // also means that a payment does not rely on what Update last read.
  if (!ReadNeeds()) {
    core::LogProblem("content", "the pet table has no row " + std::to_string(Level()));
    Say("etc_Locked");
    return true;
  }
  if (HeldEtc(kFood) < foodNeed_ || HeldEtc(kEvolution) < evoNeed_) {
    Say("notEnough_Item");
    return true;
  }
  const core::Database* db = core::Database::Instance();
  if (!db || db->coin < price_) {
    Say("notEnough_Coin");
    return true;
  }
  return false;
}

void Pet::PetExpEvo() {
  core::Database* db = core::Database::Instance();
  items::ItemDatabase* store = items::ItemDatabase::Instance();
  // Refused comes last in the test because it shows a message; with no database or store the
  // method ends silently. Past this line the needs are current and covered by the stock and coins.
  if (!db || !store || Refused()) return;
  // Kept because petLv is overwritten below, while the log needs both levels. Refused has turned
  // away level 25, so before + 1 is at most 25.
  const int before = Level();
  const int64_t coinBefore = db->coin;
  db->Coin_Minus(price_);
  store->EtcRemove(std::to_string(kFood), foodNeed_);
  // The whole need is added at once: with petExp at 0 and a need of 30, it reaches 30 and passes
  // the check below, so one payment gives one level.
  db->petExp += foodNeed_;
  std::string result = "growth";
  if (evoNeed_ > 0) {
    store->EtcRemove(std::to_string(kEvolution), evoNeed_);
    result = "evolution";
  }
  auto* log = world().FindObjectOfType<online::Online_Log>(true);
  if (db->petExp >= foodNeed_) {
    // Any experience beyond the need is dropped, not carried to the next level.
    db->petExp = 0;
    db->petLv = before + 1;
    Say("success_PetLevelUp");
    if (log) log->Pet(before, db->petLv, result);
    if (achievePlus) achievePlus(kGrowthEvent);
  }
  if (core::SFX* sfx = core::SFX::Instance()) sfx->Play_Ok();
  // Saved after coins, items, experience and level have all changed, so the save holds the
  // complete exchange.
  db->Save();
  if (log) log->SpendVirtualCurrency("coin", coinBefore, db->coin, price_, "pet", "pet");
}

}  // namespace field
