/*
 * Prepares the sheets of costumed characters, town NPCs and story portraits. A costume id, NPC
 * name or speaker index selects a FigureLook, which holds colours and gear, while CharacterPose
 * turns a pose and frame number into a FigurePose; DrawFigure combines the two on a cairo context.
 * The sheet functions hand each frame to a SheetJob with its names, its size and a lambda that
 * draws it. Those lambdas capture looks and indices by value, because the job outlives the loop
 * variables they come from.
 */
#include "tools/art_synth/Characters.h"

#include <cmath>
#include <string>

#include "tools/art_synth/Icons.h"
#include "tools/art_synth/Palette.h"

namespace art_synth {
namespace {

namespace art = tables::art;
using art::Facing;
using art::Pose;

// The character's frame: 1.7 x 1.6 units, the foot 14 pixels above the bottom edge.
constexpr int kFrameW = 218, kFrameH = 205;
constexpr double kFootX = 109, kFootY = 191;
// At 128 pixels to the unit, the frame's 1.7 by 1.6 units come to 217.6 by 204.8 pixels, rounded
// up to 218 by 205.
constexpr double kHeight = 128;  // the collider's 1.0 unit

// Each case changes only what differs from FigureLook's defaults, so case 0 is those defaults at
// this height. CostumeLook passes 0 to 4, which leaves 4 for the default branch.
FigureLook Designed(int look) {
  FigureLook l;
  l.height = kHeight;
  switch (look) {
    case 0:  // the adventurer
      break;
    case 1:  // the knight
      l.top = Hex(0x8fa3b8), l.bottom = Hex(0x4a5568), l.boots = Hex(0x2f3540);
      l.hair = Hex(0xd9b36a), l.hat = Headgear::Helmet, l.hatColour = Hex(0xc5ced8);
      l.cape = true, l.capeColour = Hex(0xb83240), l.blade = Hex(0xeef3f8);
      break;
    case 2:  // the mage
      l.top = Hex(0x6b4fb3), l.bottom = Hex(0x45347a), l.boots = Hex(0x2e2450);
      l.hair = Hex(0xe8e0f0), l.hat = Headgear::Wizard, l.hatColour = Hex(0x4a3590);
      l.robe = true, l.held = Held::Staff, l.blade = Hex(0x9fe8ff), l.hilt = Hex(0x6a4a2a);
      l.trim = Hex(0xf2c14e);
      break;
    case 3:  // the ranger
      l.top = Hex(0x3f7f5a), l.bottom = Hex(0x8a6a45), l.boots = Hex(0x4a3322);
      l.hair = Hex(0x3a2a1a), l.hat = Headgear::Hood, l.hatColour = Hex(0x2f5f43);
      l.cape = true, l.capeColour = Hex(0x2f5f43), l.trim = Hex(0xc9a86a);
      break;
    default:  // the royal
      l.top = Hex(0xb8323b), l.bottom = Hex(0xf0e6d0), l.boots = Hex(0x5a2a1a);
      l.hair = Hex(0xf0d070), l.hat = Headgear::Crown, l.hatColour = Hex(0xf2c14e);
      l.cape = true, l.capeColour = Hex(0x5a2a8a), l.trim = Hex(0xf2c14e);
      l.blade = Hex(0xffe89a), l.hilt = Hex(0x5a2a8a);
      break;
  }
  return l;
}

// Moves the origin to the foot, the same point CharacterSheets gives as the pivot, so the figure
// is drawn relative to where it stands. The shadow goes first to lie beneath the figure. It is
// left out for the three poses that CharacterPose marks as not grounded; a new airborne pose has
// to be added in both places.
void DrawCharacter(cairo_t* cr, const FigureLook& look, Pose pose, int frame, Facing facing) {
  cairo_translate(cr, kFootX, kFootY);
  const bool airborne = pose == Pose::Jump || pose == Pose::Fall || pose == Pose::Dash;
  if (!airborne) GroundShadow(cr, 0, 2, 30, 7);
  FigurePose p = CharacterPose(pose, frame);
  DrawFigure(cr, look, p, facing == Facing::Left);
}

void DrawNpc(cairo_t* cr, const FigureLook& look, int frame) {
  // This point must match the pivot in NpcSheet, or the NPC would stand off its place.
  cairo_translate(cr, 83, 210);
  GroundShadow(cr, 0, 2, 36, 8);
  // One full turn is spread over the run, so the sway after the last frame leads back into frame
  // 0.
  const double w = 2 * kPi * frame / art::kNpcIdle.frames;
  FigurePose p;
  p.bob = 1.5 * std::sin(w);
  p.legFront = 0.05, p.legBack = -0.05;
  p.armFront = 0.5 + 0.12 * std::sin(w), p.elbowFront = 0.9, p.held = 0.6;
  p.armBack = -0.15;
  p.eyes = frame == 2 ? Eyes::Shut : Eyes::Open;
  DrawFigure(cr, look, p, false);
}

// Any name other than "Potion" or "Craft" gets the last look, so a new NPC name works at once but
// shares that look until it has a branch.
FigureLook NpcLook(std::string_view name) {
  FigureLook l;
  // 1.2 units at 128 pixels each is 153.6, rounded up.
  l.height = 154;  // the NPC's 1.2-unit collider
  if (name == "Potion") {
    l.top = Hex(0xd9574f), l.bottom = Hex(0x8a3a34), l.boots = Hex(0x5a2a22);
    l.robe = true, l.apron = true, l.trim = Hex(0xf4ead8);
    l.hat = Headgear::Bandana, l.hatColour = Hex(0xf4ead8), l.hair = Hex(0x8a4a2a);
    l.held = Held::Flask, l.blade = Hex(0xe83b3b);
  } else if (name == "Craft") {
    l.top = Hex(0x6f5a48), l.bottom = Hex(0x4a3a2e), l.boots = Hex(0x2e241c), l.bulk = 1.15;
    l.apron = true, l.trim = Hex(0xa0703f);
    l.hat = Headgear::Bandana, l.hatColour = Hex(0x3f6f9f), l.hair = Hex(0x2a2a2a);
    l.held = Held::Hammer, l.blade = Hex(0x8f959f), l.hilt = Hex(0x7a4a2a);
  } else {
    l.top = Hex(0x3f4fb0), l.bottom = Hex(0x2f3a8f), l.boots = Hex(0x1f2450), l.robe = true;
    l.hat = Headgear::Wizard, l.hatColour = Hex(0x2f3a8f), l.trim = Hex(0xf2c14e);
    l.hair = Hex(0xe8e8f0), l.held = Held::Staff, l.blade = Hex(0x9fe8ff);
  }
  return l;
}

// The story's speakers: the village elder, the captain, the sage and the scout.
FigureLook SpeakerLook(int index) {
  FigureLook l;
  l.height = 300;
  // Index 3 and anything beyond it take the default branch, so more portraits would repeat that
  // speaker.
  switch (index) {
    case 0:
      l.top = Hex(0x7a6a4a), l.bottom = Hex(0x5a4a32), l.robe = true, l.trim = Hex(0xd9c89a);
      l.hair = Hex(0xe6e6e6), l.hat = Headgear::Hood, l.hatColour = Hex(0x6a5a3a);
      l.held = Held::Staff, l.blade = Hex(0x9fd88a), l.hilt = Hex(0x6a4a2a);
      break;
    case 1:
      l.top = Hex(0x8fa3b8), l.bottom = Hex(0x4a5568), l.hair = Hex(0x6a3f22);
      l.hat = Headgear::Helmet, l.hatColour = Hex(0xc5ced8), l.cape = true;
      l.capeColour = Hex(0x2f5fa8);
      break;
    case 2:
      l.top = Hex(0x6b4fb3), l.bottom = Hex(0x45347a), l.robe = true, l.trim = Hex(0xf2c14e);
      l.hair = Hex(0xe8e0f0), l.hat = Headgear::Wizard, l.hatColour = Hex(0x4a3590);
      l.held = Held::Staff, l.blade = Hex(0x9fe8ff), l.hilt = Hex(0x6a4a2a);
      break;
    default:
      l.top = Hex(0x3f7f5a), l.bottom = Hex(0x8a6a45), l.hair = Hex(0xb5652a);
      l.hat = Headgear::Hood, l.hatColour = Hex(0x2f5f43), l.cape = true;
      l.capeColour = Hex(0x2f5f43), l.held = Held::Spear;
      break;
  }
  return l;
}

// A bust: the figure's head and shoulders over a round backdrop in its own colour.
void DrawPortrait(cairo_t* cr, int index, double w, double h) {
  const FigureLook look = SpeakerLook(index);
  RoundRect(cr, 4, 4, w - 8, h - 8, 18);
  VerticalFill(cr, 4, h - 4, HueShift(look.top, 20), look.bottom);
  cairo_save(cr);
  RoundRect(cr, 4, 4, w - 8, h - 8, 18);
  cairo_clip(cr);
  // Puts the foot well below the picture, so that only the upper body shows. With h = 240 and a
  // height of 300 the foot lies at y = 366, 126 pixels under the bottom edge, and the clip cuts
  // off the rest.
  cairo_translate(cr, w * 0.45, h + look.height * 0.42);
  DrawFigure(cr, look, CharacterPose(Pose::Idle, 0), false);
  cairo_restore(cr);
  // The outline comes last, after the clip is lifted, so it covers the figure's cut edges and
  // keeps its full width. The path is built again because cairo_clip clears it.
  RoundRect(cr, 4, 4, w - 8, h - 8, 18);
  Inked(cr, look.ink, 4);
}

}  // namespace

// The designed looks repeat every five rows, and each further round turns the clothes, cape and
// hat by another 47 degrees of hue. Costume 7 is look 2 in round 1, so it is the mage turned by
// 47; hair, boots, trim and blade keep their colours. Adding 5 before the second remainder keeps a
// negative id in range: -1 gives 4.
FigureLook CostumeLook(int costume) {
  const int designed = 5;
  FigureLook l = Designed(((costume % designed) + designed) % designed);
  if (const int round = costume / designed; round > 0) {
    const double turn = 47.0 * round;
    l.top = HueShift(l.top, turn), l.bottom = HueShift(l.bottom, turn);
    l.capeColour = HueShift(l.capeColour, turn), l.hatColour = HueShift(l.hatColour, turn);
  }
  return l;
}

FigurePose CharacterPose(Pose pose, int frame) {
  // t is the part of the run that has passed, from 0 up to but not including 1, so a looping pose
  // does not show its first frame twice.
  const double t = static_cast<double>(frame) / art::RunOf(pose).frames, w = 2 * kPi * t;
  FigurePose p;
  p.held = 2.0;
  switch (pose) {
    case Pose::Idle:
      p.bob = 1.5 * std::sin(w);
      p.legFront = 0.08, p.legBack = -0.08;
      p.armFront = 0.25 + 0.05 * std::sin(w), p.armBack = -0.3 - 0.05 * std::sin(w);
      p.elbowFront = 0.6;
      break;
    case Pose::Walk:
      // Replaces the whole pose, including the `held` value set above.
      p = Stride(t);
      break;
    case Pose::Jump:
      // The knees straighten as the jump goes on: kneeFront is 1.6 in frame 0 and 1.0 in frame 1,
      // while bob goes from 8 to 11.
      p.grounded = false, p.bob = 8 + 3 * frame;
      p.legFront = 0.9 - 0.3 * frame, p.kneeFront = 1.6 - 0.6 * frame;
      p.legBack = 0.2 - 0.3 * frame, p.kneeBack = 1.3 - 0.4 * frame;
      p.armFront = 2.5 + 0.3 * frame, p.armBack = -1.0 - 0.4 * frame, p.elbowFront = 0.2;
      p.held = 0.8, p.flutter = 0.3;
      break;
    case Pose::Fall:
      p.grounded = false, p.bob = 4;
      p.legFront = 0.35, p.kneeFront = 0.4, p.legBack = -0.35, p.kneeBack = 0.6;
      p.armFront = 2.2 + 0.15 * frame, p.armBack = -2.1 - 0.15 * frame;
      p.held = 0.9, p.flutter = 0.2;
      break;
    case Pose::Dash:
      p.grounded = false, p.bob = 4 + frame;
      p.lean = 0.45;
      p.legFront = 1.0, p.kneeFront = 0.7, p.legBack = -0.9 - 0.1 * frame, p.kneeBack = 0.5;
      p.armFront = 1.3, p.armBack = -1.4, p.held = 1.6, p.flutter = 1.0;
      break;
    case Pose::Attack: {
      // Both tables are indexed by frame and have four entries, so the attack's run must not be
      // longer than four frames without more entries here.
      static constexpr double kArm[] = {3.5, 2.3, 1.0, 0.6};
      static constexpr double kSlash[] = {-1, 0.35, 0.8, 1.0};
      p.armFront = kArm[frame], p.elbowFront = 0.2, p.held = 0.15;
      p.slash = kSlash[frame];
      // The body leans back slightly in frame 0 while the arm is highest, then forward by 0.15,
      // 0.2 and 0.25 as the arm comes down.
      p.lean = frame == 0 ? -0.05 : 0.1 + 0.05 * frame;
      p.legFront = 0.4, p.kneeFront = 0.3, p.legBack = -0.4, p.kneeBack = 0.1;
      p.armBack = -0.5;
      break;
    }
    case Pose::Hit:
      p.lean = -0.3 - 0.06 * frame, p.bob = 2;
      p.armFront = 2.0, p.elbowFront = 1.2, p.armBack = -0.6, p.held = 1.0;
      p.legFront = 0.25, p.legBack = -0.3, p.kneeBack = 0.3, p.flutter = 0.5;
      p.eyes = Eyes::Hurt;
      break;
    case Pose::Die: {
      // One entry for each of four frames; a longer run needs more of them.
      static constexpr double kLean[] = {-0.15, -0.45, -1.0, -1.5};
      p.lean = kLean[frame];
      p.eyes = frame == 0 ? Eyes::Shut : Eyes::Out;
      // The first frame bends the knees under a body that is still nearly upright; from the next
      // one the legs swing out and the arms spread further with each frame.
      if (frame == 0) {
        p.legFront = 0.45, p.kneeFront = 1.1, p.legBack = 0.1, p.kneeBack = 1.2;
        p.armFront = 0.6, p.armBack = -0.3;
      } else {
        p.legFront = 1.35 + 0.05 * frame, p.kneeFront = 0.3, p.legBack = 1.2 + 0.08 * frame;
        p.kneeBack = 0.5;
        p.armFront = 0.5 + 0.7 * frame, p.armBack = -0.3 - 0.7 * frame;
      }
      p.bob = frame == 3 ? 6 : 0;
      // The figure slides 7.68 pixels further each frame, 23.04 by frame 3. The step comes from
      // kHeight, not from the height of the look being drawn.
      p.shiftX = 0.06 * kHeight * frame;
      break;
    }
  }
  return p;
}

std::vector<SheetJob> CharacterSheets(const Content& content) {
  std::vector<SheetJob> jobs;
  for (const auto& row : content.costumes) {
    SheetJob job = WorldJob("character_" + std::to_string(row.id));
    const FigureLook look = CostumeLook(row.id);
    // Each pose is drawn separately for both facings rather than mirrored later, so a costume has
    // twice as many frames as its poses have together.
    for (Facing facing : art::kFacings)
      for (Pose pose : art::kPoses)
        for (int i = 0; i < art::RunOf(pose).frames; ++i)
          job.AddPivot(
              {art::CharacterFrame(row.id, pose, facing, i)}, kFrameW, kFrameH, kFootX, kFootY,
              [look, pose, i, facing](cairo_t* cr) { DrawCharacter(cr, look, pose, i, facing); });
    jobs.push_back(std::move(job));
  }
  return jobs;
}

SheetJob CostumeSheet(const Content& content) {
  SheetJob job{"costumes", 1, {}};
  for (const auto& row : content.costumes) {
    const FigureLook look = CostumeLook(row.id);
    job.AddFill({art::CostumeFigure(row.id)}, 120, 200, [look](cairo_t* cr) {
      // The move comes before the scaling, so the foot's place is in frame pixels. The figure's
      // height of 128 becomes 166.4, which fits above the foot at 190.
      cairo_translate(cr, 60, 190);
      cairo_scale(cr, 1.3, 1.3);
      GroundShadow(cr, 0, 2, 30, 6);
      DrawFigure(cr, look, CharacterPose(Pose::Idle, 0), false);
    });
    job.AddFill({art::CostumeIcon(row.id)}, kIconSize, kIconSize, [look](cairo_t* cr) {
      IconBackground(cr, TierColour(0));
      cairo_save(cr);
      RoundRect(cr, 10, 10, 108, 108, 14);
      cairo_clip(cr);
      // The foot lies at y = 208, far below the clip's lower edge at 118. Scaled to 185.6 pixels,
      // the figure starts near y = 22, so the icon shows roughly its upper half.
      cairo_translate(cr, 56, 208);
      cairo_scale(cr, 1.45, 1.45);
      DrawFigure(cr, look, CharacterPose(Pose::Idle, 0), false);
      cairo_restore(cr);
    });
  }
  return job;
}

SheetJob NpcSheet() {
  SheetJob job = WorldJob("npc");
  for (std::string_view name : art::kNpcNames) {
    const FigureLook look = NpcLook(name);
    for (int i = 0; i < art::kNpcIdle.frames; ++i) {
      std::vector<std::string> names = {art::NpcFrame(name, i)};
      // The first idle frame carries a second name and so doubles as the NPC's still figure,
      // without being drawn again.
      if (i == 0) names.push_back(art::NpcFigure(name));
      job.AddPivot(std::move(names), 166, 224, 83, 210,
                   [look, i](cairo_t* cr) { DrawNpc(cr, look, i); });
    }
  }
  return job;
}

}  // namespace art_synth

namespace art_synth {

// The size appears twice, for the frame and for the drawing, and both must agree for the backdrop
// and outline to fit.
SheetJob PortraitSheet() {
  SheetJob job{"portraits", 1, {}};
  for (int i = 0; i < art::kStoryPortraits; ++i)
    job.AddFill({art::StoryPortrait(i)}, 200, 240,
                [i](cairo_t* cr) { DrawPortrait(cr, i, 200, 240); });
  return job;
}

}  // namespace art_synth
