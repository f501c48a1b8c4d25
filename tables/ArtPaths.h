#pragma once

// The resource paths of the game's art: the one place that says what every sprite is
// called, so that the code asking for a sprite, the art generator (tools/art_synth)
// drawing it and the art coverage test agree. Each path names a frame of the atlas in
// the art folder (tables::ArtFolder()); docs/art.md shows the conventions.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace tables::art {

// A run of frames: "<stem>_0" to "<stem>_<frames - 1>", shown at frameRate a second.
struct FrameRun {
  std::string_view name;
  int frames = 1;
  float frameRate = 10;
  bool loop = true;
};

// The frame of a run: the run's stem, an underscore and the frame number.
std::string Frame(std::string_view stem, int frame);

// The character, by costume row. Art faces the way it is named; "Right" frames
// mirrored by a negative x scale serve for the left as well, with the light mirrored.
enum class Pose { Idle, Walk, Jump, Fall, Dash, Attack, Hit, Die };
enum class Facing { Right, Left };
inline constexpr std::array<Pose, 8> kPoses = {Pose::Idle, Pose::Walk,   Pose::Jump, Pose::Fall,
                                               Pose::Dash, Pose::Attack, Pose::Hit,  Pose::Die};
inline constexpr std::array<Facing, 2> kFacings = {Facing::Right, Facing::Left};
const FrameRun& RunOf(Pose pose);
// "Character/<costume>/<pose>_<r|l>": the stem of a pose's frames.
std::string CharacterRun(int costume, Pose pose, Facing facing);
std::string CharacterFrame(int costume, Pose pose, Facing facing, int frame);
// "Character/Costume_<costume>": the standing figure that panels show.
std::string CostumeFigure(int costume);
// "Costume/<costume>": the costume's icon in a cell.
std::string CostumeIcon(int costume);

// Monsters, by monster row, facing right: idle, walking, hit (the second frame is the
// white flash) and death (fading out).
enum class MonsterPose { Idle, Walk, Hit, Die };
inline constexpr std::array<MonsterPose, 4> kMonsterPoses = {MonsterPose::Idle, MonsterPose::Walk,
                                                             MonsterPose::Hit, MonsterPose::Die};
const FrameRun& RunOf(MonsterPose pose);
std::string MonsterRun(int monster, MonsterPose pose);  // "Monster/<id>/<pose>"
std::string MonsterFrame(int monster, MonsterPose pose, int frame);
// "Monster/<id>": the monster's first idle frame, for lists and stand-ins.
std::string MonsterFigure(int monster);

// The pet: one look per growth stage.
inline constexpr int kPetStages = 5;
// The stage of a pet level: level / 5 up to level 24, the last stage from 25 on.
int PetStage(int level);
enum class PetPose { Idle, Move };
inline constexpr std::array<PetPose, 2> kPetPoses = {PetPose::Idle, PetPose::Move};
const FrameRun& RunOf(PetPose pose);
std::string PetRun(int stage, PetPose pose);  // "Pet/<stage>/<pose>"
std::string PetFrame(int stage, PetPose pose, int frame);
std::string PetFigure(int stage);  // "Pet/<stage>"

// Town NPCs, by the service their object's name selects.
inline constexpr std::array<std::string_view, 3> kNpcNames = {"Potion", "Craft", "Teleport"};
inline constexpr FrameRun kNpcIdle{"idle", 4, 4, true};
std::string NpcFrame(std::string_view name, int frame);  // "NPC/<name>/idle_<n>"
std::string NpcFigure(std::string_view name);            // "NPC/<name>"

// The portraits of the main story's dialogs, by the portrait index of a step's row: the
// village elder, the captain, the sage and the scout.
inline constexpr int kStoryPortraits = 4;
std::string StoryPortrait(int index);  // "Story/Portrait_<index>"

// Maps. A theme is a region's look: "1" to "6" for the field maps and towns of a
// region, "dungeon" for the event maps.
std::string Theme(int mapId);
std::string GroundTop(std::string_view theme);     // "Map/<theme>/ground": the walked edge
std::string GroundFill(std::string_view theme);    // "Map/<theme>/soil": the earth below
std::string PlatformTile(std::string_view theme);  // "Map/<theme>/platform"
// The parallax layers over the sky colour, far to near. The maps name the first two (a
// map file's "sky" and "background"): a cloud strip the size of a background cloud
// renderer (2.4 x 0.7 units) and a backdrop picture the size of a background image
// renderer (3.6 x 1.5 units) that joins its neighbours side by side. The near layer, a
// strip that repeats along its box, follows the same theme.
std::string Sky(std::string_view theme);         // "Background/sky_<theme>"
std::string Backdrop(std::string_view theme);    // "Background/bg_<theme>"
std::string Foreground(std::string_view theme);  // "Background/near_<theme>"
// The sky behind a theme's clouds and backdrop: the map camera's clear colour, which
// the backdrop's far ridges fade into.
engine::Color SkyColour(std::string_view theme);
inline constexpr FrameRun kPortal{"Map/Portal", 6, 10, true};
std::string PortalFigure();  // "Map/Portal": the portal's first frame

// Items and loot.
std::string ItemIcon(int id);  // "Item/<id>"
inline constexpr FrameRun kCoin{"Loot/Coin", 6, 12, true};
std::string LootGlow();  // "Loot/Glow": the light under a drop

// Skills, by skill row: the icon, the cast around the character (facing right) and the
// hit on a monster.
inline constexpr FrameRun kSkillCast{"cast", 5, 15, false};
inline constexpr FrameRun kSkillHit{"hit", 4, 15, false};
std::string SkillIcon(int skill);                      // "Skill/<id>/icon"
std::string SkillRun(int skill, const FrameRun& run);  // "Skill/<id>/<run>"
std::string SkillFrame(int skill, const FrameRun& run, int frame);

// Damage numbers: one glyph per digit and the miss word, in four looks.
enum class DamageStyle { Normal, Critical, Heal, Taken };
inline constexpr std::array<DamageStyle, 4> kDamageStyles = {
    DamageStyle::Normal, DamageStyle::Critical, DamageStyle::Heal, DamageStyle::Taken};
inline constexpr std::string_view kDamageDigits = "0123456789";
std::string_view NameOf(DamageStyle style);
std::string DamageGlyph(DamageStyle style, char digit);  // "Damage/<style>/<digit>"
std::string DamageMiss(DamageStyle style);               // "Damage/<style>/miss"

// Effects around the character and the bosses.
inline constexpr FrameRun kLevelUp{"Effect/LevelUp", 8, 12, false};
inline constexpr FrameRun kDash{"Effect/Dash", 5, 20, false};
inline constexpr FrameRun kTeleport{"Effect/Teleport", 6, 15, false};
inline constexpr FrameRun kBossWarning{"Effect/BossWarning", 4, 8, true};
inline constexpr std::array<FrameRun, 5> kEffectRuns = {kLevelUp, kDash, kTeleport, kBossWarning,
                                                        kCoin};

// The world map: the whole world, each region's close view and the two markers.
inline constexpr int kRegions = 6;
std::string WorldMap();                  // "WorldMap/World"
std::string WorldMapRegion(int region);  // "WorldMap/Region_<region>"
std::string WorldMapMarker();            // "WorldMap/Marker": a map's button
std::string WorldMapNow();               // "WorldMap/Now": the current map's button

// The interface.
inline constexpr const char* kPanel = "UI/Panel";            // a window's frame
inline constexpr const char* kPanelInner = "UI/PanelInner";  // a box inside a window
inline constexpr const char* kButton = "UI/Button";
inline constexpr const char* kButtonPressed = "UI/ButtonPressed";
inline constexpr const char* kTab = "UI/Tab";
inline constexpr const char* kTabActive = "UI/TabActive";
inline constexpr const char* kClose = "UI/Close";
inline constexpr const char* kItemCell = "UI/ItemCell";  // white, tinted by the tier
inline constexpr const char* kMapNameBanner = "UI/MapNameBanner";
inline constexpr const char* kRedDot = "UI/RedDot";
inline constexpr const char* kStickBase = "UI/Stick/Base";
inline constexpr const char* kStickKnob = "UI/Stick/Knob";
inline constexpr const char* kJumpButton = "UI/Control/Jump";
inline constexpr const char* kAttackButton = "UI/Control/Attack";
inline constexpr const char* kSkillButton = "UI/Control/Skill";
inline constexpr const char* kPotionButton = "UI/Control/Potion";
inline constexpr const char* kAutoButton = "UI/Control/Auto";
inline constexpr const char* kTeleportUpButton = "UI/Control/TeleportUp";
inline constexpr const char* kTeleportDownButton = "UI/Control/TeleportDown";
inline constexpr const char* kQuestIcon = "UI/Icon/Quest";
inline constexpr const char* kAchievementIcon = "UI/Icon/Achievement";
inline constexpr const char* kGuideIcon = "UI/Icon/Guide";
// The community button's two faces: the lounge page and the chat-server invitation.
inline constexpr const char* kLoungeIcon = "UI/Icon/Lounge";
inline constexpr const char* kChatServerIcon = "UI/Icon/ChatServer";
inline constexpr std::array<const char*, 24> kInterface = {
    kPanel,           kPanelInner, kButton,           kButtonPressed,      kTab,
    kTabActive,       kClose,      kItemCell,         kMapNameBanner,      kRedDot,
    kStickBase,       kStickKnob,  kJumpButton,       kAttackButton,       kSkillButton,
    kPotionButton,    kAutoButton, kTeleportUpButton, kTeleportDownButton, kQuestIcon,
    kAchievementIcon, kGuideIcon,  kLoungeIcon,       kChatServerIcon};
enum class Currency { Cash, Coin, Mileage, Soul };
inline constexpr std::array<Currency, 4> kCurrencies = {Currency::Cash, Currency::Coin,
                                                        Currency::Mileage, Currency::Soul};
std::string CurrencyIcon(Currency currency);  // "UI/Currency/<cash|coin|mileage|soul>"

// Every path that no content row decides: the interface, the effects, the damage
// glyphs, the world map, the portal, the loot, the NPCs and the story's portraits.
std::vector<std::string> FixedPaths();

// Animation controllers the art comes with, as files under the art folder.
std::string ControllerFile(std::string_view name);          // "controllers/<name>.json"
std::string CostumeController(int costume, Facing facing);  // "Costume_<c>", "Costume_<c>_left"
std::string MonsterController(int monster);                 // "Monster_<id>"
std::string PetController(int stage);                       // "Pet_<stage>"
inline constexpr std::string_view kCoinController = "Coin";

}  // namespace tables::art
