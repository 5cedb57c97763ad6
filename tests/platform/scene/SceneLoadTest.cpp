/*
 * Drives scene loading end to end. Tests write JSON scenes, prefabs and assets through the
 * fixture's TestAssets, load a scene by name into a World of their own, then inspect the objects
 * built or the error text returned. Tuning, Holder and Guard are types that the JSON can name, and
 * their Reflect functions supply the field names it may use. Components from the JSON leave lines
 * such as "level:Created" in the shared Calls() list, which SetUp empties so that no test sees
 * another's calls. Loads that should fail run with the log echo off and are judged by the error
 * string.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/World.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneManager.h"
#include "support/Recorder.h"
#include "support/TestAssets.h"

using namespace engine;
using testing_support::Calls;
using testing_support::Recorder;
using testing_support::TestAssets;

namespace {

// An asset that can refer to another of its own type, so loading one file can pull in a second:
// Tuning/Fast names Tuning/Slow as its fallback.
class Tuning : public Asset {
    INK_OBJECT(Tuning, Asset)

public:
    float speed = 0.0f;
    Ref<Tuning> fallback;
    static void Reflect(FieldList<Tuning>& f) {
        f.Add("speed", &Tuning::speed).Add("fallback", &Tuning::fallback);
    }
};

// Carries four kinds of field for the JSON to fill: an asset reference, a component reference, a
// vector and a list of ints.
class Holder : public Component {
    INK_OBJECT(Holder, Component)

public:
    Ref<Tuning> tuning;
    Ref<Recorder> inner;
    glm::vec3 offset{0.0f};
    std::vector<int> numbers;
    // The strings are the keys that a "fields" object may use. A key not added here fails the
    // load, as the "speedd" row further down expects.
    static void Reflect(FieldList<Holder>& f) {
        f.Add("tuning", &Holder::tuning)
            .Add("inner", &Holder::inner)
            .Add("offset", &Holder::offset)
            .Add("numbers", &Holder::numbers);
    }
};

// A component that can't work without its target: the field is declared required.
class Guard : public Component {
    INK_OBJECT(Guard, Component)

public:
    Ref<GameObject> target;
    Ref<Tuning> tuning;
    static void Reflect(FieldList<Guard>& f) {
        // Only target is Required. A Guard whose tuning is left out still loads, which the row
        // that sets nothing but target relies on.
        f.Add("target", &Guard::target, Required).Add("tuning", &Guard::tuning);
    }
};

}  // namespace

// Registration is what lets the JSON name these classes under "type"; a name with no class behind
// it, like "Nope" below, is refused. The macros sit at global scope, so the anonymous namespace is
// closed before them and opened again after.
INK_REGISTER(Tuning)
INK_REGISTER(Holder)
INK_REGISTER(Guard)

namespace {

// The weapon's peer refers to "rec", an id inside the prefab, so every instance has to bind it to
// its own copy of the root's Recorder. One type is spelled with its namespace and the other
// without, and both must resolve.
const char* kEnemyPrefab = R"({"root": {"id": "root", "name": "Enemy", "tag": "NPC", "components": [
    {"type": "testing_support::Recorder", "id": "rec", "fields": {"label": "enemy"}}],
  "children": [{"id": "weapon", "name": "Weapon", "components": [
    {"type": "Recorder", "id": "weaponRec", "fields": {"label": "weapon", "peer": {"ref": "rec"}}}]}]}})";

struct SceneLoadTest : ::testing::Test {
    // Runs before each test. Fast refers to Slow, so both files are in place before a test can
    // load either.
    void SetUp() override {
        Calls().clear();
        files.Write("prefabs/Enemy.json", kEnemyPrefab);
        files.Write("resources/Tuning/Fast.json",
                    R"({"type": "Tuning", "fields": {"speed": 4, "fallback": {"asset": "Tuning/Slow"}}})");
        files.Write("resources/Tuning/Slow.json", R"({"type": "Tuning", "fields": {"speed": 1}})");
    }
    // GoogleTest builds a new fixture object for each test, so this is made anew each time as
    // well.
    TestAssets files;
};

// Hub stands first in the file yet refers to "e1/weaponRec", part of a prefab instance listed
// after it, so a reference must be able to point forward. The path is the instance's id, then the
// id within the prefab. Overrides use the same inner ids: "weapon" for an object, "rec" for a
// component.
TEST_F(SceneLoadTest, ObjectsComponentsReferencesAssetsAndPrefabOverrides) {
    files.Write("scenes/Arena.json", R"({"objects": [
      {"id": "hub", "name": "Hub", "layer": "Character", "position": [1, 2, 3], "rotation": [0, 90, 0],
       "components": [{"type": "Holder", "fields": {"tuning": {"asset": "Tuning/Fast"},
                        "inner": {"ref": "e1/weaponRec"}, "offset": [0, 1, 0], "numbers": [3, 4]}}]},
      {"prefab": "Enemy", "id": "e1", "name": "Enemy 1", "position": [5, 0, 0],
       "overrides": {"weapon": {"active": false}, "rec": {"fields": {"label": "boss"}}}},
      {"prefab": "Enemy", "id": "e2"}
    ]})");
    World world;
    ASSERT_TRUE(world.LoadSceneNow("Arena", false));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Arena");
    auto* holder = SceneManager::FindFirstObjectByType<Holder>();
    ASSERT_NE(holder, nullptr);
    GameObject& hub = holder->GetGameObject();
    EXPECT_EQ(hub.Layer(), world.Settings().NameToLayer("Character"));
    EXPECT_FLOAT_EQ(hub.GetTransform().Position().z, 3.0f);
    ASSERT_TRUE(holder->tuning);
    EXPECT_FLOAT_EQ(holder->tuning->speed, 4.0f);
    EXPECT_EQ(holder->tuning->Name(), "Fast");
    // Compares addresses, not values: the fallback reached through Fast and a separate Load of the
    // same path must be the very same object.
    EXPECT_EQ(holder->tuning->fallback.Get(), Assets::Load<Tuning>("Tuning/Slow")) << "one object per path";
    EXPECT_EQ(holder->numbers, (std::vector<int>{3, 4}));

    const auto& roots = world.ActiveScene()->Roots();
    // Roots follow the order of the file: hub is 0, e1 is 1 and e2 is 2. The assertion ends the
    // test before a shorter list could be indexed out of range.
    ASSERT_EQ(roots.size(), 3u);
    GameObject* e1 = roots[1];
    EXPECT_EQ(e1->Name(), "Enemy 1");
    // Neither the scene entry nor its overrides mention a tag, so "NPC" can only have come from
    // the prefab. The label does change, from "enemy" to "boss".
    EXPECT_TRUE(e1->CompareTag("NPC"));
    EXPECT_EQ(e1->GetComponent<Recorder>()->label, "boss");
    GameObject& weapon = e1->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_FALSE(weapon.ActiveSelf());
    ASSERT_TRUE(holder->inner);
    EXPECT_EQ(&holder->inner->GetGameObject(), &weapon);
    EXPECT_EQ(holder->inner->peer.Get(), e1->GetComponent<Recorder>())
        << "prefab-internal refs follow the copy";
    EXPECT_EQ(roots[2]->GetComponent<Recorder>()->label, "enemy") << "overrides touch their instance only";
    EXPECT_TRUE(roots[2]->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
}

// Both references lead to the same child of e1, one by its object id and one by its component id.
// The type of the field being filled decides whether the object or the component is stored.
TEST_F(SceneLoadTest, AReferenceTakesWhatTheFieldWantsFromTheObjectOrComponentNamed) {
    files.Write("scenes/Arena.json", R"({"objects": [
      {"id": "hub", "name": "Hub", "components": [
        {"type": "Holder", "fields": {"inner": {"ref": "e1/weapon"}}},
        {"type": "Recorder", "fields": {"label": "hub", "other": {"ref": "e1/weaponRec"}}}]},
      {"prefab": "Enemy", "id": "e1"}
    ]})");
    World world;
    ASSERT_TRUE(world.LoadSceneNow("Arena", false));
    GameObject& hub = *world.ActiveScene()->Roots()[0];
    GameObject& weapon = world.ActiveScene()->Roots()[1]->GetTransform().GetChild(0)->GetGameObject();
    EXPECT_EQ(hub.GetComponent<Holder>()->inner.Get(), weapon.GetComponent<Recorder>())
        << "an object named for a component field gives the component it carries";
    EXPECT_EQ(hub.GetComponent<Recorder>()->other.Get(), &weapon)
        << "a component named for an object field gives its object";
}

TEST_F(SceneLoadTest, TheGeneratorNamedAtTheTopOfSceneFilesPrefabsAndAssetsIsReadPast) {
    // Files written by the tools in tools/ name their generator in a top-level key.
    files.Write(
        "prefabs/Stamped.json",
        R"({"generator": "tools/b.py", "root": {"name": "Stamped", "components": [{"type": "Recorder"}]}})");
    files.Write("resources/Tuning/Stamped.json",
                R"({"generator": "tools/c.py", "type": "Tuning", "fields": {"speed": 7}})");
    files.Write("scenes/Arena.json", R"({"generator": "tools/a.py", "objects": [
      {"name": "Hub", "components": [{"type": "Holder", "fields": {"tuning": {"asset": "Tuning/Stamped"}}}]},
      {"prefab": "Stamped"}]})");
    std::vector<std::string> complaints;
    // Gathers warnings and worse. The lambda holds a reference to complaints, so it has to be
    // removed before that vector goes out of scope.
    const int id = Log::AddCallback([&](LogLevel level, std::string_view message) {
        if (level >= LogLevel::Warning) complaints.emplace_back(message);
    });
    World world;
    // The result is kept instead of asserted on the spot. A failing ASSERT returns from the test
    // at once and would skip RemoveCallback, leaving a callback that refers to a dead vector.
    const bool loaded = world.LoadSceneNow("Arena", false);
    Log::RemoveCallback(id);
    ASSERT_TRUE(loaded);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(complaints.empty()) << complaints.front();
    const auto& roots = world.ActiveScene()->Roots();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_FLOAT_EQ(roots[0]->GetComponent<Holder>()->tuning->speed, 7.0f);
    EXPECT_NE(roots[1]->GetComponent<Recorder>(), nullptr);
}

TEST_F(SceneLoadTest, BadDataFailsWithOneMessageAndLoadsNothing) {
    // One faulty scene and the fragments its error must contain. Each fragment is searched for by
    // itself, so their order in the message does not matter.
    struct Case {
        std::string scene;
        std::vector<std::string> mentions;
    };
    // Objects nested 30,000 deep, each the only child of the one before.
    std::string deep;
    // Every turn opens an object and an array, two levels of JSON, so the text nests about 60,000
    // levels deep, far beyond the 256 named in the expected message. The second loop closes them
    // in the reverse order.
    for (int i = 0; i < 30000; ++i) deep += R"({"children": [)";
    deep += "{}";
    for (int i = 0; i < 30000; ++i) deep += "]}";
    // 1e400 is larger than the largest double, about 1.8e308, so it can be parsed as a number but
    // not held as one.
    files.Write("prefabs/Overflow.json", R"({"root": {"name": "O", "scale": [1, 1e400, 1]}})");
    files.Write("prefabs/Stamped.json", R"({"generator": ["tools/a.py"], "root": {"name": "S"}})");
    // Quoted fragments such as 'A' check that the message names the object at fault, and file
    // names check which file is blamed. The rows that use the Overflow and Stamped prefabs expect
    // the prefab's file there, although the scene being loaded is Bad.json.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         {"Bad.json", "'A'", "Nope", "no component class"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"speedd": 1}}]}]})",
         {"'A'", "Holder", "speedd", "no such field"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"offset": "up"}}]}]})",
         {"Holder", "offset", "numbers"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"inner": {"ref": "ghost"}}}]}]})",
         {"inner", "ghost"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"tuning": {"asset": "Tuning/Missing"}}}]}]})",
         {"tuning", "Tuning/Missing"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Holder", "fields": {"tuning": {"asset": "../../etc/passwd"}}}]}]})",
         {"tuning", "not a resource path"}},
        {R"({"objects": [{"name": "A", "id": 1}, {"name": "B", "components": [{"type": "Holder", "fields": {"tuning": {"ref": 1}}}]}]})",
         {"'B'", "tuning", "not"}},
        {R"({"objects": [{"name": "A", "tag": "Hero"}]})", {"'A'", "unknown tag", "Hero"}},
        {R"({"objects": [{"name": "A", "layer": "Sky"}]})", {"'A'", "unknown layer"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Recorder", "fields": {"copiedCounter": 2}}]}]})",
         {"copiedCounter", "run time"}},
        {R"({"objects": [{"name": "A", "colour": 1}]})", {"'A'", "colour"}},
        {R"({"objects": [{"prefab": "Ghost"}]})", {"Ghost"}},
        {R"({"objects": [{"name": "A",]})", {"Bad.json", "not valid JSON"}},
        {R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})", {"Bad.json", "number out of range"}},
        {R"({"objects": [{"prefab": "Overflow"}]})", {"Overflow.json", "number out of range"}},
        {R"({"objects": [)" + deep + "]}", {"Bad.json", "nested more than 256 levels deep"}},
        {R"({"generator": 3, "objects": []})", {"Bad.json", "generator", "string"}},
        {R"({"objects": [{"prefab": "Stamped"}]})", {"Stamped.json", "generator", "string"}},
    };
    for (const Case& c : cases) {
        // Every row overwrites the same file and loads it into a new World, so no objects carry
        // over from the row before.
        files.Write("scenes/Bad.json", c.scene);
        World world;
        // This object gives the world the one scene that is counted after the failed load. In the
        // required-reference test, where nothing is created first, the count is 0 instead.
        GameObject::Create("Survivor");
        Log::SetEcho(false);
        std::string error;
        // The nested text alone has 480,002 characters (30,000 × 14 to open, 2 in the middle,
        // 30,000 × 2 to close), so the message prints just the first 200. EXPECT lets the run go
        // on to turn the echo back on even when this check fails.
        EXPECT_FALSE(world.LoadSceneNow("Bad", true, &error)) << c.scene.substr(0, 200);
        Log::SetEcho(true);
        for (const auto& m : c.mentions)
            EXPECT_NE(error.find(m), std::string::npos) << error << "\n  lacks: " << m;
        EXPECT_EQ(world.Scenes().size(), 1u) << "nothing half-loaded: " << c.scene;
        // No Recorder may have been called, not even in the row whose scene contains one.
        EXPECT_TRUE(Calls().empty());
    }
}

// The expected messages give file, object, component and field in one line. The file is the one
// where the reference was left unset, which is not necessarily the scene.
TEST_F(SceneLoadTest, ASceneThatLeavesARequiredReferenceUnsetIsRefusedNamingTheField) {
    // The guard's target is a sibling within the prefab, so an instance is complete without help
    // from the scene. The row that overrides the target with null takes that away again, and the
    // blame then falls on Bad.json.
    files.Write("prefabs/Post.json", R"({"root": {"id": "post", "name": "Post", "children": [
        {"id": "spot", "name": "Spot"},
        {"name": "Watch", "components": [{"type": "Guard", "id": "guard", "fields": {"target": {"ref": "spot"}}}]}]}})");
    // Here the prefab itself never sets the target, so the error must name Unwatched.json even
    // though a scene asked for it.
    files.Write("prefabs/Unwatched.json",
                R"({"root": {"name": "Unwatched", "components": [{"type": "Guard"}]}})");
    struct Case {
        const char* scene;
        const char* message;  // empty: the scene loads
    };
    // An explicit null counts the same as leaving the field out. The second row also sets tuning,
    // which must not make up for the missing target.
    const Case cases[] = {
        {R"({"objects": [{"name": "Gate", "components": [{"type": "Guard"}]}]})",
         "Bad.json: object 'Gate', component Guard, field target: a required reference is not set"},
        {R"({"objects": [{"name": "Gate", "components": [{"type": "Guard", "fields": {"target": null,
            "tuning": {"asset": "Tuning/Fast"}}}]}]})",
         "Bad.json: object 'Gate', component Guard, field target: a required reference is not set"},
        {R"({"objects": [{"id": "hall", "name": "Hall"},
            {"name": "Gate", "components": [{"type": "Guard", "fields": {"target": {"ref": "hall"}}}]}]})",
         ""},
        {R"({"objects": [{"prefab": "Post", "id": "p"}]})", ""},
        {R"({"objects": [{"prefab": "Post", "id": "p", "overrides": {"guard": {"fields": {"target": null}}}}]})",
         "Bad.json: object 'Post', component Guard, field target: a required reference is not set"},
        {R"({"objects": [{"prefab": "Unwatched"}]})", "Unwatched.json: object 'Unwatched', component Guard, "
                                                      "field target: a required reference is not set"},
    };
    for (const Case& c : cases) {
        files.Write("scenes/Bad.json", c.scene);
        World world;
        Log::SetEcho(false);
        std::string error;
        const bool loaded = world.LoadSceneNow("Bad", false, &error);
        Log::SetEcho(true);
        // Looks at the first character of the message: a terminating zero there means an empty
        // string, the mark of a row whose scene is expected to load.
        if (!*c.message) {
            EXPECT_TRUE(loaded) << error;
            continue;
        }
        EXPECT_FALSE(loaded) << c.scene;
        EXPECT_NE(error.find(c.message), std::string::npos) << error << "\n  lacks: " << c.message;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
        // Nothing was created in this World beforehand, so a refused load must leave it with no
        // scene at all.
        EXPECT_TRUE(world.Scenes().empty()) << "nothing half-loaded: " << c.scene;
    }
}

TEST_F(SceneLoadTest, AsyncAdditiveLoadIsPolledPerFrame) {
    files.Write(
        "scenes/Main.json",
        R"({"objects": [{"name": "Main", "components": [{"type": "Recorder", "fields": {"label": "main"}}]}]})");
    files.Write(
        "scenes/Level.json",
        R"({"objects": [{"name": "Level", "components": [{"type": "Recorder", "fields": {"label": "level"}}]}]})");
    World world;
    ASSERT_TRUE(world.LoadSceneNow("Main", false));
    // The call only starts the load: the operation is not done until World::Step has run twice.
    auto op = SceneManager::LoadSceneAsync("Level", LoadSceneMode::Additive);
    EXPECT_FALSE(op->IsDone());
    // The first frame moves the progress above 0 without creating the level's objects. The second
    // creates them and completes the operation.
    world.Step();
    EXPECT_FALSE(op->IsDone());
    EXPECT_GT(op->Progress(), 0.0f);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "level:Created"), 0);
    world.Step();
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    // An exact count also catches a level that is created twice, which a plain search for the line
    // would miss.
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "level:Created"), 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main") << "an additive scene does not become active";
    EXPECT_EQ(world.Scenes().size(), 2u);
}

TEST_F(SceneLoadTest, SingleLoadReplacesAllButPersistentObjects) {
    files.Write("scenes/Main.json", R"({"objects": [{"name": "Main"}]})");
    World world;
    ASSERT_TRUE(world.LoadSceneNow("Main", false));
    // A Ref turns false once its object is destroyed, so it can be tested after the load, when a
    // raw pointer would dangle.
    Ref<GameObject> old(world.ActiveScene()->Roots()[0]);
    GameObject* keeper = GameObject::Create("Keeper");
    SceneManager::DontDestroyOnLoad(*keeper);
    Ref<GameObject> kept(keeper);
    // The scene that replaces Main is Main again, so its name cannot show that a replacement took
    // place; the two Refs do.
    SceneManager::LoadScene("Main");
    EXPECT_TRUE(old) << "a load completes at the end of the frame";
    world.Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept);
    EXPECT_TRUE(kept->ActiveInHierarchy());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Main");
    // One root is the newly loaded Main object. The keeper lives on but is not among the roots of
    // the active scene.
    ASSERT_EQ(world.ActiveScene()->Roots().size(), 1u);
}

// SetUp has written prefabs/Enemy.json, so the name leads to a file that exists. The refusal must
// therefore come from the shape of the name, which the expected text confirms, and not from a
// missing file.
TEST_F(SceneLoadTest, SceneNamesCannotLeaveTheScenesFolder) {
    World world;
    Log::SetEcho(false);
    std::string error;
    EXPECT_FALSE(world.LoadSceneNow("../prefabs/Enemy", false, &error));
    Log::SetEcho(true);
    EXPECT_NE(error.find("not a scene name"), std::string::npos) << error;
}

}  // namespace
