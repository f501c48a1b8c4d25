/*
 * Covers loading scenes into a world and finding a single component instance across those loads.
 * The fixture registers three small scenes, each building one root object whose manager carries
 * the scene's name, so a test can tell from the label which one was found. Loads requested from
 * the world take effect when a frame is stepped, so the checks before and after a step differ on
 * purpose. The singleton tests then change what can be found, by loading, hiding, destroying or
 * moving objects, and ask again after each change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessRunner.h"
#include "platform/engine/Singleton.h"

namespace {

class Manager : public engine::Singleton<Manager> {
 public:
  std::string label;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names are string literals, so the pointer captured by the builder stays valid however
    // late the scene is loaded.
    for (const char* name : {"A", "B", "UI"}) {
      world.RegisterScene(name, [name](engine::World& w) {
        w.CreateObject(std::string(name) + "-root")->AddComponent<Manager>()->label = name;
      });
    }
  }
  engine::HeadlessRunner runner;
  engine::World& world = runner.world();
};

TEST_F(SceneTest, SingleReplacesAdditiveAddsBeside) {
  ASSERT_TRUE(runner.Load("A"));
  // The added scene joins the list behind the first one and does not become the active scene.
  world.LoadScene("UI", engine::LoadMode::Additive);
  runner.Step(1);
  EXPECT_EQ(world.LoadedSceneNames(), (std::vector<std::string>{"A", "UI"}));
  EXPECT_EQ(world.ActiveSceneName(), "A");
  world.LoadScene("B");
  EXPECT_TRUE(world.IsSceneLoaded("A")) << "a plain load applies at the end of the frame";
  runner.Step(1);
  EXPECT_EQ(world.LoadedSceneNames(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(world.Find("A-root"), nullptr);
  EXPECT_EQ(world.Find("UI-root"), nullptr);
  EXPECT_NE(world.Find("B-root"), nullptr);
}

TEST_F(SceneTest, KeptObjectsAndTheirChildrenSurviveLoads) {
  runner.Load("A");
  engine::Object* keeper = world.CreateObject("Keeper");
  engine::Object* child = world.CreateObject("Child", keeper);
  // Called on the child on purpose: keeping it alone would not help, as its parent would be
  // unloaded with scene A.
  world.KeepAcrossLoads(child);  // keeps its whole root
  engine::Ref<engine::Object> ref = child->ref();
  // Two loads in a row show that the mark lasts beyond the first one.
  runner.Load("B");
  runner.Load("A");
  EXPECT_TRUE(ref);
  EXPECT_EQ(world.Find("Keeper"), keeper);
}

TEST_F(SceneTest, BackgroundLoadReportsProgressAndWaitsForActivation) {
  runner.Load("A");
  auto load = world.LoadSceneAsync("B");
  // Holds the load just before the switch. Progress then climbs to 0.9 and stays there, and the
  // old scene remains loaded until this is set back to true.
  load->allowSceneActivation = false;
  EXPECT_EQ(load->progress, 0);
  std::vector<float> seen;
  for (int i = 0; i < 5; ++i) {
    runner.Step(1);
    seen.push_back(load->progress);
  }
  // Progress may stand still between frames but must not go back.
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  EXPECT_FLOAT_EQ(seen.back(), 0.9f);
  EXPECT_FALSE(load->isDone);
  EXPECT_TRUE(world.IsSceneLoaded("A"));
  load->allowSceneActivation = true;
  runner.Step(1);
  EXPECT_TRUE(load->isDone);
  EXPECT_FLOAT_EQ(load->progress, 1);
  EXPECT_EQ(world.LoadedSceneNames(), (std::vector<std::string>{"B"}));
}

// A failed load still counts as done, so code waiting on isDone does not hang; the failed flag
// tells the two outcomes apart.
TEST_F(SceneTest, UnknownSceneFailsWithoutUnloading) {
  runner.Load("A");
  auto load = world.LoadSceneAsync("Nowhere");
  runner.Step(4);
  EXPECT_TRUE(load->isDone);
  EXPECT_TRUE(load->failed);
  EXPECT_TRUE(world.IsSceneLoaded("A"));
}

TEST_F(SceneTest, SingletonFindsCachesAndSearchesAgain) {
  EXPECT_EQ(Manager::Instance(), nullptr) << "none when absent";
  runner.Load("A");
  Manager* a = Manager::Instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->label, "A");

  world.LoadScene("B");
  runner.Step(1);
  ASSERT_NE(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance()->label, "B") << "a scene change makes it search again";

  // Fetched while still active, because Find would no longer return it once it is hidden.
  engine::Object* b = world.Find("B-root");
  b->SetActive(false);
  EXPECT_EQ(Manager::Instance()->label, "B") << "the cached object is kept while it exists";
  // Destroying the cached object forces a new search, with no frame needed in between.
  world.Destroy(b);
  EXPECT_EQ(Manager::Instance(), nullptr) << "inactive objects are not found";
}

TEST_F(SceneTest, SingletonKeptAcrossLoadsStaysCached) {
  runner.Load("A");
  engine::Object* kept = world.CreateObject("Kept");
  kept->AddComponent<Manager>()->label = "kept";
  world.KeepAcrossLoads(kept);
  // Scene A's own manager has to go first, or the search could return it instead of the kept one.
  world.Destroy(world.Find("A-root"));
  EXPECT_EQ(Manager::Instance()->label, "kept");
  // Scene B brings a manager of its own, so two exist now. The answer stays with the kept one
  // because it was cached and survived the load.
  runner.Load("B");
  EXPECT_EQ(Manager::Instance()->label, "kept");
}

TEST_F(SceneTest, SingletonSearchSkipsInactiveAndTakesTheFirst) {
  runner.Load("A");
  world.Destroy(world.Find("A-root"));
  // Created before the others, so a search that ignored the active state would return this one.
  engine::Object* hidden = world.CreateObject("Hidden");
  hidden->AddComponent<Manager>()->label = "hidden";
  hidden->SetActive(false);
  engine::Object* first = world.CreateObject("First");
  first->AddComponent<Manager>()->label = "first";
  world.CreateObject("Second")->AddComponent<Manager>()->label = "second";
  EXPECT_EQ(Manager::Instance()->label, "first");
}

// A failed search is remembered; each way an object can become findable afterwards
// must still be seen, in this world and in a newer one.
TEST_F(SceneTest, SingletonFindsWhatBecameFindableAfterAMiss) {
  engine::Object* holder = world.CreateObject("Holder");
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(Manager::Instance(), nullptr) << "a repeated miss stays a miss";
  holder->AddComponent<Manager>()->label = "attached";
  ASSERT_NE(Manager::Instance(), nullptr) << "a component attached after a miss";
  EXPECT_EQ(Manager::Instance()->label, "attached");

  engine::Object* parent = world.CreateObject("Parent");
  parent->SetActive(false);
  engine::Object* child = world.CreateObject("Child", parent);
  child->AddComponent<Manager>()->label = "under an inactive parent";
  // The immediate form removes the old manager without a frame, and the query after it records a
  // miss. That miss must come right before the activation, or the test would not show that it gets
  // forgotten.
  world.DestroyImmediate(holder);
  EXPECT_EQ(Manager::Instance(), nullptr);
  parent->SetActive(true);
  ASSERT_NE(Manager::Instance(), nullptr) << "an ancestor activated after a miss";
  EXPECT_EQ(Manager::Instance()->label, "under an inactive parent");

  engine::Object* crate = world.CreateObject("Crate");
  crate->SetActive(false);
  engine::Object* loose = world.CreateObject("Loose", crate);
  loose->AddComponent<Manager>()->label = "moved out of an inactive parent";
  world.DestroyImmediate(parent);
  EXPECT_EQ(Manager::Instance(), nullptr);
  // Nothing is activated here: the object's own flag was set all along, and leaving the inactive
  // crate is what makes it findable.
  loose->SetParent(nullptr);
  ASSERT_NE(Manager::Instance(), nullptr) << "moved out of an inactive parent after a miss";
  EXPECT_EQ(Manager::Instance()->label, "moved out of an inactive parent");

  world.DestroyImmediate(loose);
  EXPECT_EQ(Manager::Instance(), nullptr);
  // A second world alive beside the fixture's, which still has no manager that can be found. The
  // answer therefore has to come from this one.
  engine::World newer;
  newer.CreateObject("Newer")->AddComponent<Manager>()->label = "newer world";
  ASSERT_NE(Manager::Instance(), nullptr) << "a miss in one world says nothing of another";
  EXPECT_EQ(Manager::Instance()->label, "newer world");
}

}  // namespace
