/*
 * Checks two things about NPCs: which taps open a service, and when a talk bubble shows. For taps,
 * pointer events go through the interface and the physics world, and the service callbacks record
 * their name when called. For bubbles, the random draw is scripted and the canvas is sampled at
 * chosen times, so the delays can be checked exactly.
 */
#include "field/npc/Npc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/npc/Talk.h"
#include "platform/engine/Random.h"
#include "platform/loc/LocalizedText.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetFactory.h"
#include "platform/video/Camera.h"
#include "tests/platform/ui/UiWorld.h"

namespace {

using Type = input::PointerEvent::Type;

// A camera, an NPC named `name` at the world's centre and another beside it, the
// services counting what they open, and an interface button in the screen's top left.
struct NpcRig : testing_support::UiWorld {
  // Attached while the members are initialised, so the physics world is there before the
  // constructor's body creates the NPCs and their box colliders.
  std::unique_ptr<physics::PhysicsWorld> physics = physics::PhysicsWorld::Attach(world());
  std::vector<std::string> opened;
  engine::Object* npc = nullptr;
  engine::Vec2 onNpc, elsewhere, onButton;
  engine::Vec2 potionCovered, potionBare;  // under a small button on the potion NPC, beside it

  explicit NpcRig(const std::string& name = "Craft") {
    engine::Object* cam = world().CreateObject("Camera");
    cam->tag = "MainCamera";
    cam->SetPosition({0, 0, -10});
    video::Camera* camera = cam->AddComponent<video::Camera>();
    auto* services = world().CreateObject("Services")->AddComponent<field::NpcServices>();
    services->craft = [this] { opened.push_back("Craft"); };
    services->potion = [this] { opened.push_back("Potion"); };
    npc = Npc(name, 0);
    Npc("Potion", 2);
    engine::Object* hud = ui::CreateCanvas(world(), "HUD", ui::RenderMode::ScreenOverlay);
    ui::CreateImage(hud, "Button", {-500, 250}, {200, 200}, {1, 1, 1, 1});
    onNpc = camera->WorldToScreenPoint({0, 0, 0}).xy();
    elsewhere = camera->WorldToScreenPoint({-1.5f, 0, 0}).xy();
    // The canvas places things from its centre and the screen from its corner, so half of 1280 x
    // 720 is added: (-500, 250) becomes (140, 610), the middle of the 200 x 200 button.
    onButton = {1280 / 2.0f - 500, 720 / 2.0f + 250};
    // The NPC's box is 1.2 high and so reaches 0.6 up and down from its centre. Both points, 0.35
    // above and 0.35 below, are on the same NPC, and only the upper one gets a button over it.
    potionCovered = camera->WorldToScreenPoint({2, 0.35f, 0}).xy();
    potionBare = camera->WorldToScreenPoint({2, -0.35f, 0}).xy();
    // The reverse conversion, from screen back to canvas coordinates, so the cover sits exactly on
    // the upper point.
    ui::CreateImage(hud, "Cover", {potionCovered.x - 640, potionCovered.y - 360}, {40, 40},
                    {1, 1, 1, 1});
    runner.Step(1);
  }
  engine::Object* Npc(const std::string& name, float x) {
    engine::Object* o = world().CreateObject(name);
    o->layer = field::Npc::kLayer;
    o->SetPosition({x, 0, 0});
    auto* box = o->AddComponent<physics::BoxCollider>();
    box->isTrigger = true;
    box->size = {0.8f, 1.2f};
    o->AddComponent<field::Npc>();
    return o;
  }
  // Press, move and release each get a frame of their own. The pointer moves to each place before
  // the button changes there, as a real one would.
  void Tap(engine::Vec2 down, engine::Vec2 up) {
    Pointer(Type::Move, down);
    Pointer(Type::Down, down);
    runner.Step(1);
    Pointer(Type::Move, up);
    runner.Step(1);
    Pointer(Type::Up, up);
    runner.Step(1);
  }
};

TEST(Npc, AServiceOpensOnlyForAPressAndReleaseOnTheSameNpcOutsideTheInterface) {
  struct Case {
    const char* what;
    // 0 on the NPC, 1 elsewhere, 2 on an interface button, 3 on the potion NPC under a
    // button, 4 on the potion NPC beside it
    int down, up;
    std::vector<std::string> opened;
  };
  const Case cases[] = {
      {"press and release on it", 0, 0, {"Craft"}},
      {"on it, then elsewhere", 0, 1, {}},
      {"elsewhere, then on it", 1, 0, {}},
      {"pressed over the interface", 2, 0, {}},
      {"released over the interface", 0, 2, {}},
      {"the potion NPC", 4, 4, {"Potion"}},
      {"a button over the NPC", 3, 3, {}},
      {"pressed on a button over the NPC", 3, 4, {}},
      {"released on a button over the NPC", 4, 3, {}},
  };
  for (const Case& c : cases) {
    NpcRig rig;
    // The order must match the numbers explained in Case, since down and up index this array.
    const engine::Vec2 at[] = {rig.onNpc, rig.elsewhere, rig.onButton, rig.potionCovered,
                               rig.potionBare};
    // Without this check the cases that tap the interface would also pass if the button were
    // missing, because no NPC lies behind it.
    ASSERT_TRUE(rig.events()->RaycastAll(rig.onButton).size() > 0) << "the button is there";
    rig.Tap(at[c.down], at[c.up]);
    EXPECT_EQ(rig.opened, c.opened) << c.what;
    // The remembered press must be gone after every release, whether a service opened or not;
    // otherwise a later release could pair with an old press.
    EXPECT_EQ(rig.npc->GetComponent<field::Npc>()->pressed(), "") << c.what;
  }
}

TEST(Npc, AnUnknownNameOpensNothing) {
  NpcRig rig("Villager");
  // The same tap opens a service in the first case of the test above, so here only the name makes
  // the difference.
  rig.Tap(rig.onNpc, rig.onNpc);
  EXPECT_TRUE(rig.opened.empty());
}

// A bubble laid out as the map builder lays it out: the canvas, a frame, the text.
engine::Object* Bubble(engine::World& world, const std::string& term) {
  engine::Object* bubble = ui::CreateCanvas(world, "Talk", ui::RenderMode::WorldSpace);
  engine::Object* frame = ui::CreateRect(bubble, "Frame", {}, {400, 70});
  ui::Text* text = ui::CreateText(frame, "Text", "", {}, {400, 70}, 22);
  text->object().AddComponent<loc::LocalizedText>()->term = term;
  // Added last, when the text and its term are already in place beneath the canvas.
  bubble->AddComponent<field::Talk>();
  return bubble;
}

// Each call to shownAt goes on from the last, so the times add up. With a draw of 0 the samples
// fall at 0.1, 4.9, 5.2, 8.8 and 9.1 s, around a showing from 5 to 9 s. A draw of 8.1 moves the
// showing to 13.1 to 17.1 s.
TEST(Talk, TheBubbleHidesForFiveSecondsAndTheDrawThenShowsForFour) {
  for (float draw : {0.0f, 8.1f}) {
    SCOPED_TRACE(draw);
    testing_support::UiWorld w;
    // Scripted before the bubble exists, so the value is waiting whenever the bubble makes its
    // first draw.
    w.world().random().Script(engine::RandomConcern::Field).PushFloat(draw);
    engine::Object* bubble = Bubble(w.world(), "Talk/talk_Craft");
    auto* canvas = bubble->GetComponent<ui::Canvas>();
    auto shownAt = [&](double seconds) {
      // The world runs 60 steps a second; adding 0.5 rounds to the nearest step, where a plain
      // cast could lose one.
      w.runner.Step(static_cast<int>(seconds * 60 + 0.5));
      return canvas->enabled();
    };
    EXPECT_FALSE(shownAt(0.1));
    EXPECT_FALSE(shownAt(4.8 + draw));
    EXPECT_TRUE(shownAt(0.3)) << "shown after 5 s and the draw";
    EXPECT_TRUE(shownAt(3.6));
    EXPECT_FALSE(shownAt(0.3)) << "hidden again after 4 s";
  }
}

TEST(Talk, ABubbleWithoutATermKeepsItsLook) {
  testing_support::UiWorld w;
  engine::Object* bubble = Bubble(w.world(), "");
  // 1200 steps are 20 s, past the 17.1 s at which the longest run above hides again.
  w.runner.Step(60 * 20);
  EXPECT_TRUE(bubble->GetComponent<ui::Canvas>()->enabled());
}

}  // namespace
