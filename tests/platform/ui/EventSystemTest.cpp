/*
 * Checks how pointer events find their way to interface elements. Tests build boxes on a canvas,
 * queue events in Input and step the World, which delivers them. PointerProbe components write
 * what they hear to one static list, which Deliver copies and empties after a frame and SetUp
 * empties before each test. The button tests count clicks through a listener instead, and the last
 * one loads its button from a scene file and plays scripted input.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerMoveHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/TestAssets.h"

namespace uitest {

/// Writes down every pointer notification it gets as "Name:kind x,y" (with "#id" for fingers).
class PointerProbe : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerMoveHandler,
                     public engine::IDragHandler {
    INK_OBJECT(uitest::PointerProbe, engine::Component)

public:
    // All probes share this list, so it keeps the order of notifications across elements. It
    // outlives every World, which is why it has to be emptied between tests.
    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void OnPointerDown(const engine::PointerEventData& e) override { Write("down", e); }
    void OnPointerUp(const engine::PointerEventData& e) override { Write("up", e); }
    void OnPointerMove(const engine::PointerEventData& e) override { Write("move", e); }
    void OnDrag(const engine::PointerEventData& e) override { Write("drag", e); }

private:
    // Coordinates are cut to whole numbers. Pointer 0 gets no suffix, while finger 1 at the same
    // place gives "A:down 100,100 #1".
    void Write(const char* kind, const engine::PointerEventData& e) {
        std::string line = GetGameObject().Name() + ":" + kind + " " + std::to_string(int(e.position.x)) +
                           "," + std::to_string(int(e.position.y));
        if (e.pointerId != 0) line += " #" + std::to_string(e.pointerId);
        Log().push_back(line);
    }
};

}  // namespace uitest

INK_REGISTER(uitest::PointerProbe)

namespace engine {
namespace {

using Lines = std::vector<std::string>;
using uitest::MakeBox;
using uitest::MakeCanvas;
using uitest::PointerProbe;

// Makes a box that also reports what it hears. The box is given as position within the parent,
// then size: a Label at 0,0 in a Button at 100,100 covers the point 110,110.
GameObject* Probed(GameObject& parent, const std::string& name, Rect box) {
    GameObject* object = MakeBox(parent, name, box);
    object->AddComponent<PointerProbe>();
    return object;
}

// Only queues the event. No element hears of it until the World is stepped, so several calls can
// share one frame.
void Send(PointerEvent::Kind kind, glm::vec2 at, int pointer = 0) {
    Input::PushPointer({pointer, kind, at});
}

/// Runs one frame, which delivers what was sent, and returns what the probes heard.
Lines Deliver(World& world) {
    world.Step(1);
    Lines lines = PointerProbe::Log();
    PointerProbe::Log().clear();
    return lines;
}

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { PointerProbe::Log().clear(); }

    uitest::ScreenSize screen{1080, 1920};  // the canvas's reference: one pixel per unit
};

// The scene is a function, not ready-made objects, because the elements can be built only once the
// row's World exists.
struct HitCase {
    const char* name;
    std::function<void()> build;
    glm::vec2 at;
    Lines heard;
};

TEST_F(EventSystemTest, DownReachesTheTopMostHitElementsNearestHandler) {
    const HitCase cases[] = {
        {"later sibling is on top",
         [] {
             // A spans 0 to 400 and B 200 to 600 on both axes, so 300,300 lies in both and the
             // order of creation decides.
             GameObject* c = MakeCanvas("C");
             Probed(*c, "A", {0, 0, 400, 400});
             Probed(*c, "B", {200, 200, 400, 400});
         },
         {300, 300},
         {"B:down 300,300"}},
        {"a child is above its parent",
         [] {
             GameObject* c = MakeCanvas("C");
             // Aside is a later sibling of A but does not cover the point, so it must not keep the
             // child from being hit.
             GameObject* a = Probed(*c, "A", {0, 0, 400, 400});
             Probed(*a, "Child", {100, 100, 100, 100});
             Probed(*c, "Aside", {500, 0, 100, 100});
         },
         {150, 150},
         {"Child:down 150,150"}},
        {"an element without a handler passes the down to its parent's",
         [] {
             // Icon is the element hit, but it has no probe, so the down climbs to the nearest
             // ancestor that handles it.
             GameObject* a = Probed(*MakeCanvas("C"), "Parent", {0, 0, 400, 400});
             MakeBox(*a, "Icon", {100, 100, 100, 100});
         },
         {150, 150},
         {"Parent:down 150,150"}},
        {"a graphic with raycast target off is not hit",
         [] {
             // B covers A exactly and was made later, so it would win if its raycast target were
             // still on.
             GameObject* c = MakeCanvas("C");
             Probed(*c, "A", {0, 0, 400, 400});
             Probed(*c, "B", {0, 0, 400, 400})->GetComponent<Image>()->SetRaycastTarget(false);
         },
         {100, 100},
         {"A:down 100,100"}},
        {"an inactive element is not hit",
         [] {
             GameObject* c = MakeCanvas("C");
             Probed(*c, "A", {0, 0, 400, 400});
             Probed(*c, "B", {0, 0, 400, 400})->SetActive(false);
         },
         {100, 100},
         {"A:down 100,100"}},
        {"a higher sorting order wins over activation order",
         [] {
             // Top is created first and would lose on that ground; its sorting order of 5 against
             // 0 puts it in front.
             Probed(*MakeCanvas("Top", {1080, 1920}, 0, 5), "Over", {0, 0, 400, 400});
             Probed(*MakeCanvas("Bottom", {1080, 1920}, 0, 0), "Under", {0, 0, 400, 400});
         },
         {100, 100},
         {"Over:down 100,100"}},
        {"nothing under the pointer",
         [] {
             Probed(*MakeCanvas("C"), "A", {0, 0, 400, 400});
         },
         {700, 700},
         {}},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The World comes before build(), which creates its objects without being handed one.
        World world;
        c.build();
        Send(PointerEvent::Down, c.at);
        EXPECT_EQ(Deliver(world), c.heard);
    }
}

struct GroupCase {
    const char* name;
    std::function<void(GameObject& topParent, GameObject& top)> groups;
    Lines heard;
};

TEST_F(EventSystemTest, GroupsThatDoNotBlockLetThePointerThroughToWhatIsBelow) {
    const GroupCase cases[] = {
        {"a group on the element that does not block",
         [](GameObject&, GameObject& top) { top.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
         {"Below:down 100,100"}},
        {"a non-blocking parent group outranks a blocking one below it",
         [](GameObject& parent, GameObject& top) {
             // The inner group asks to block, but the outer one does not block, and that is enough
             // to let the pointer through.
             parent.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             top.AddComponent<CanvasGroup>()->SetBlocksRaycasts(true);
         },
         {"Below:down 100,100"}},
        {"a disabled group has no effect",
         [](GameObject&, GameObject& top) {
             // Its setting would let the pointer through, so Top hears the down only if a disabled
             // group is ignored.
             auto* group = top.AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(false);
             group->SetEnabled(false);
         },
         {"Top:down 100,100"}},
        {"a fully transparent group still blocks",
         [](GameObject&, GameObject& top) { top.AddComponent<CanvasGroup>()->SetAlpha(0.0f); },
         {"Top:down 100,100"}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject* canvas = MakeCanvas("C");
        Probed(*canvas, "Below", {0, 0, 400, 400});
        GameObject* window = MakeBox(*canvas, "Window", {0, 0, 1080, 1920}, false);
        // Top covers Below exactly and sits in a window made after it, so Below hears the down
        // only when Top lets it through.
        GameObject* top = Probed(*window, "Top", {0, 0, 400, 400});
        c.groups(*window, *top);
        Send(PointerEvent::Down, {100, 100});
        EXPECT_EQ(Deliver(world), c.heard);
    }
}

TEST_F(EventSystemTest, UpGoesToTheElementThatGotTheDownWhereverThePointerIs) {
    World world;
    GameObject* canvas = MakeCanvas("C");
    Probed(*canvas, "A", {0, 0, 400, 400});
    Probed(*canvas, "B", {600, 600, 400, 400});

    Send(PointerEvent::Move, {700, 700});  // hovering reaches no one
    Send(PointerEvent::Down, {100, 100});
    EXPECT_EQ(Deliver(world), (Lines{"A:down 100,100"}));

    Send(PointerEvent::Move, {200, 200});
    // While the pointer is held, the move goes to whatever lies under it and the drag to the
    // element that took the down. At 700,700 those are two elements: B hears the move, then A the
    // drag.
    Send(PointerEvent::Move, {700, 700});
    EXPECT_EQ(Deliver(world),
              (Lines{"A:move 200,200", "A:drag 200,200", "B:move 700,700", "A:drag 700,700"}));

    // The pointer is over B by now, but the up belongs to A, where the press began.
    Send(PointerEvent::Up, {700, 700});
    EXPECT_EQ(Deliver(world), (Lines{"A:up 700,700"}));

    Send(PointerEvent::Up, {100, 100});  // already up: nothing more
    EXPECT_EQ(Deliver(world), Lines{});
}

TEST_F(EventSystemTest, FingersArePointersOfTheirOwn) {
    World world;
    GameObject* canvas = MakeCanvas("C");
    Probed(*canvas, "A", {0, 0, 400, 400});
    Probed(*canvas, "B", {600, 600, 400, 400});

    // All four events arrive in one frame and are heard in the order sent. Each finger remembers
    // its own press: finger 1 lifts over B, yet A gets the up, while finger 2 goes on dragging B.
    Send(PointerEvent::Down, {100, 100}, 1);
    Send(PointerEvent::Down, {700, 700}, 2);
    Send(PointerEvent::Up, {800, 800}, 1);
    Send(PointerEvent::Move, {750, 750}, 2);
    EXPECT_EQ(Deliver(world), (Lines{"A:down 100,100 #1", "B:down 700,700 #2", "A:up 800,800 #1",
                                     "B:move 750,750 #2", "B:drag 750,750 #2"}));
}

// The events are queued together and delivered in a single frame, so a click must not depend on
// down and up falling in different frames.
struct ClickCase {
    const char* name;
    std::vector<PointerEvent> events;
    bool buttonInteractable;
    bool groupInteractable;
    int clicks;
};

TEST_F(EventSystemTest, AButtonClicksOnlyOnDownAndUpOverItWhileInteractable) {
    const glm::vec2 on{150, 150}, off{700, 700};
    // In the last row finger 2 goes down elsewhere and lifts over the button, which must neither
    // click nor spoil the press of finger 1. The one click expected comes from finger 1 alone.
    const ClickCase cases[] = {
        {"down and up on it", {{0, PointerEvent::Down, on}, {0, PointerEvent::Up, on}}, true, true, 1},
        {"up elsewhere", {{0, PointerEvent::Down, on}, {0, PointerEvent::Up, off}}, true, true, 0},
        {"down elsewhere", {{0, PointerEvent::Down, off}, {0, PointerEvent::Up, on}}, true, true, 0},
        {"left and came back",
         {{0, PointerEvent::Down, on},
          {0, PointerEvent::Move, off},
          {0, PointerEvent::Move, on},
          {0, PointerEvent::Up, on}},
         true,
         true,
         1},
        {"up on its label", {{0, PointerEvent::Down, on}, {0, PointerEvent::Up, {110, 110}}}, true, true, 1},
        {"button not interactable", {{0, PointerEvent::Down, on}, {0, PointerEvent::Up, on}}, false, true, 0},
        {"group not interactable", {{0, PointerEvent::Down, on}, {0, PointerEvent::Up, on}}, true, false, 0},
        {"two fingers, one press each",
         {{1, PointerEvent::Down, on},
          {2, PointerEvent::Down, off},
          {2, PointerEvent::Up, on},
          {1, PointerEvent::Up, on}},
         true,
         true,
         1},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject* canvas = MakeCanvas("C");
        GameObject* object = MakeBox(*canvas, "Button", {100, 100, 200, 100});
        MakeBox(*object, "Label", {0, 0, 50, 50});  // a child graphic hit instead of the button's own
        // The group sits on the canvas, not on the button, so its setting has to reach the button
        // from an ancestor.
        canvas->AddComponent<CanvasGroup>()->SetInteractable(c.groupInteractable);
        auto* button = object->AddComponent<Button>();
        button->SetInteractable(c.buttonInteractable);
        int clicks = 0;
        button->AddClickListener([&clicks] { ++clicks; });
        for (const PointerEvent& e : c.events) Input::PushPointer(e);
        world.Step(1);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST_F(EventSystemTest, TellsWhetherAPointerIsOverTheInterface) {
    World world;
    GameObject* canvas = MakeCanvas("C");
    // Solid spans 0 to 400 and Ghost 600 to 1000, so 100,100 is over Solid and 700,700 over Ghost.
    // Ghost differs in having a group that does not block.
    MakeBox(*canvas, "Solid", {0, 0, 400, 400});
    MakeBox(*canvas, "Ghost", {600, 600, 400, 400})->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EventSystem& events = world.GetSystem<EventSystem>();

    EXPECT_FALSE(events.IsPointerOverUI(0));  // not seen yet
    Send(PointerEvent::Move, {100, 100});
    Send(PointerEvent::Down, {700, 700}, 3);
    world.Step(1);
    EXPECT_TRUE(events.IsPointerOverUI(0));
    EXPECT_FALSE(events.IsPointerOverUI(3));  // only over a group that lets pointers through

    // The same finger, still down, slides onto Solid, so the answer must follow the latest
    // position and not the place where it was pressed.
    Send(PointerEvent::Move, {100, 100}, 3);
    world.Step(1);
    EXPECT_TRUE(events.IsPointerOverUI(3));
    Send(PointerEvent::Up, {100, 100}, 3);
    world.Step(1);
    EXPECT_FALSE(events.IsPointerOverUI(3));  // a lifted finger is over nothing
    EXPECT_TRUE(events.IsPointerOverUI(0));   // the mouse stays where it was
}

TEST_F(EventSystemTest, AButtonFromASceneFileClicksOnAScriptedTap) {
    testing_support::TestAssets files;
    files.Write("scenes/Menu.json", R"({"objects": [
      {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"_referenceResolution": [1080, 1920]}}],
       "children": [
         {"name": "Play", "position": [0, 200, 0],
          "components": [
            {"type": "RectTransform", "fields": {"_anchorMin": [0.5, 0], "_anchorMax": [0.5, 0],
                                                 "_pivot": [0.5, 0], "_sizeDelta": [400, 120]}},
            {"type": "Image", "fields": {"_color": [1, 0.5, 0, 1], "_fillMethod": 1, "_fillAmount": 0.5}},
            {"type": "Button"}]}]}]})");
    World world;
    ASSERT_TRUE(world.LoadSceneNow("Menu", false));
    auto* button = SceneManager::FindFirstObjectByType<Button>();
    ASSERT_NE(button, nullptr);
    const Rect rect = button->GetComponent<RectTransform>()->ScreenRect();
    // The anchor lies at half of 1080, which is 540; the pivot takes off half the width, 200,
    // which leaves 340. Vertically anchor and pivot are 0, so the position's 200 stands. The
    // button thus spans 340 to 740 across and 200 to 320 up.
    EXPECT_EQ(rect.Min(), glm::vec2(340, 200));
    EXPECT_EQ(rect.Size(), glm::vec2(400, 120));
    // The scene file stores the fill method as the number 1, which must come back as this enum
    // value.
    EXPECT_EQ(button->GetComponent<Image>()->GetFillMethod(), FillMethod::Horizontal);

    int clicks = 0;
    button->AddClickListener([&clicks] { ++clicks; });
    // The first tap moves from 540,260 to 545,262, both inside the button, and clicks. The second
    // goes down at y 100, outside the range from 200 to 320, so lifting over the button must not
    // count.
    Input::Play(ScriptedInput().Down(1, 540, 260).Up(2, 545, 262).Down(3, 540, 100).Up(3, 540, 260));
    world.Step(4);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
