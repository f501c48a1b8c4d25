/*
 * Builds the one kept object that carries the services shared by the scenes, filling empty options
 * with harmless defaults. The order is the point: content is opened and updated before any service
 * copies a table, the services are then created and configured within one construction scope, and
 * the stored save is read last, when everything it fills exists. Music and effects live on child
 * objects of the root.
 */
#include "scenes/GameSession.h"

#include "core/OutsideLinks.h"
#include "core/SystemManager.h"
#include "core/save/Database.h"
#include "core/sound/AudioSource.h"
#include "core/sound/BGM.h"
#include "core/sound/SFX.h"
#include "items/store/ItemDatabase.h"
#include "online/lounge/LoungeLink.h"
#include "platform/audio/NullAudio.h"
#include "platform/engine/World.h"
#include "platform/loc/Localization.h"
#include "platform/logging/Log.h"
#include "platform/storage/MemoryPreferences.h"
#include "scenes/SaveNotice.h"
#include "tables/Content.h"
#include "tables/GameContent.h"

namespace scenes {
namespace {

// Music and effects each get an object with its own AudioSource, while both play into the same
// output; the music flag tells this source from the other.
void AddMusic(engine::World& world, engine::Object* root,
              const std::shared_ptr<audio::AudioBackend>& output,
              const std::shared_ptr<storage::Preferences>& prefs) {
  engine::Object* o = world.CreateObject("BGM", root);
  auto* source = o->AddComponent<core::AudioSource>();
  source->output = output;
  source->music = true;
  auto* bgm = o->AddComponent<core::BGM>();
  bgm->preferences = prefs;
  bgm->bgm = {"BGM/title"};
}

void AddEffects(engine::World& world, engine::Object* root,
                const std::shared_ptr<audio::AudioBackend>& output,
                const std::shared_ptr<storage::Preferences>& prefs) {
  engine::Object* o = world.CreateObject("SFX", root);
  o->AddComponent<core::AudioSource>()->output = output;
  auto* sfx = o->AddComponent<core::SFX>();
  sfx->preferences = prefs;
  sfx->item = "SFX/item";
  sfx->potion = "SFX/potion";
  sfx->box = "SFX/box";
  sfx->lv = "SFX/lv";
  sfx->ok = "SFX/ok";
  sfx->jump = "SFX/jump";
  sfx->dash = "SFX/dash";
  sfx->teleport = "SFX/teleport";
  sfx->portal = "SFX/portal";
  sfx->monster_Die = "SFX/monster_Die";
  sfx->enchant = "SFX/enchant";
  sfx->enchant_success = "SFX/enchant_success";
  sfx->enchant_fail = "SFX/enchant_fail";
  // Both clip lists share the skill index: skill 0 uses "SFX/skill_0" and "SFX/skillDamage_0".
  for (size_t i = 0; i < core::SFX::kSkillClips; ++i) {
    sfx->skill[i] = "SFX/skill_" + std::to_string(i);
    sfx->skill_Damage[i] = "SFX/skillDamage_" + std::to_string(i);
  }
}

// A table passed in the options is used as it is. Otherwise the shipped file is read and its
// issues are logged.
std::shared_ptr<const loc::TermTable> Terms(const GameSessionOptions& options) {
  if (options.terms) return options.terms;
  auto table =
      std::make_shared<const loc::TermTable>(loc::TermTable::FromFile(tables::TermsFile()));
  table->LogIssues();
  return table;
}

}  // namespace

engine::Object* InstallGameRoot(engine::World& world, const GameSessionOptions& options) {
  // Must come first: the term table's file and the item store's tables are both taken from the
  // content below.
  tables::EnsureContentOpen();
  // The item store copies its tables when it is made, here and long before the boot
  // scene's start-up manager would ask for the live update: it runs before them.
  if (options.liveUpdate) core::SystemManager::LiveUpdate(options.liveUpdate);
  auto output = options.audio ? options.audio : std::make_shared<audio::NullAudio>();
  auto prefs =
      options.preferences ? options.preferences : std::make_shared<storage::MemoryPreferences>();
  engine::Object* root = nullptr;
  core::Database* db = nullptr;
  {
    engine::ConstructionScope scope(world);
    root = world.CreateObject("GameRoot");
    auto* loc = root->AddComponent<loc::Localization>();
    // The table goes in before the language, because the language is chosen by its name in that
    // table.
    loc->SetTable(Terms(options));
    loc->SetLanguage(options.language);
    db = root->AddComponent<core::Database>();
    db->storage.preferences = prefs;
    db->storage.cipher = options.cipher;
    db->storage.dataFolder = options.dataFolder;
    root->AddComponent<items::ItemDatabase>();
    // Follows the creation of the item store, since it connects Database to that store.
    db->WireItemStore();
    // A session made without a cipher writes no save by design (tests, the demo):
    // only one that saves tells the player when it cannot.
    if (options.cipher) InstallSaveNotice(*root, *db);
    AddMusic(world, root, output, prefs);
    AddEffects(world, root, output, prefs);
    auto* links = root->AddComponent<core::OutsideLinks>();
    // Without a device in the options, the links keep the one they already have.
    if (options.device) links->device = options.device;
    links->storeAddress = options.storeAddress;
    links->loungeAddress = options.loungeAddress;
    links->chatInviteAddress = options.chatInviteAddress;
    root->AddComponent<online::LoungeLink>();
    links->developmentRun = options.developmentRun;
  }
  // Reading the save needs both loadSave and a cipher: with no cipher, a stored save stays unread
  // even though loadSave is true by default.
  world.KeepAcrossLoads(root);
  // A save that cannot be read is logged by Database and never written over.
  if (options.loadSave && options.cipher) db->Load();
  return root;
}

}  // namespace scenes
