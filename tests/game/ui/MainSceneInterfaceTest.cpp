/*
 * Checks the layout and the touch handling of the main scene, loaded directly without the start-up
 * scene. The helpers collect windows, hidden ones included, and the controls each would show, then
 * compare their screen rectangles. The layout tests repeat this at several screen sizes, while the
 * touch tests ask the event system what lies under a point. No test steps a frame, so everything
 * is seen as it stands right after loading, or right after a window is told to open or close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/ButtonPlay.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/NavigationArrow.h"
#include "game/ui/ScreensInMainScene.h"
#include "game/ui/UITouchArea.h"
#include "game/ui/UIWindow.h"
#include "platform/core/GameObject.h"
#include "platform/core/Rect.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "support/SceneLookup.h"

namespace {

// The scene as the game ships it: these tests guard its interface, at the two screen shapes a phone
// shows it in.

std::vector<UIWindow*> Windows() {
    std::vector<UIWindow*> windows;
    // The flag includes inactive objects, without which every window but the menu would be missed.
    // The list grows from root to root.
    for (const auto& scene : engine::World::Current().Scenes())
        for (engine::GameObject* root : scene->Roots()) root->GetComponentsInChildren(windows, true);
    return windows;
}

/// Shown whenever `window` is: the object and every parent below the window are active themselves.
bool ShownWith(const engine::GameObject& object, const UIWindow& window) {
    // The walk stops at the window before looking at the window's own active flag, so the contents
    // of a closed window still count. An active button under an inactive panel does not.
    for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        if (&t->GetGameObject() == &window.GetGameObject()) return true;
        if (!t->GetGameObject().ActiveSelf()) return false;
    }
    // The walk passed the top of the hierarchy, so the object is not under this window at all.
    return false;
}

// Starts at the parent, so an object is not its own ancestor.
bool IsAncestor(const engine::GameObject& parent, const engine::GameObject& child) {
    for (const engine::Transform* t = child.GetTransform().Parent(); t; t = t->Parent())
        if (&t->GetGameObject() == &parent) return true;
    return false;
}

/// The buttons and labels a player sees on `window` once it is open.
std::vector<engine::GameObject*> Controls(const UIWindow& window) {
    // A button and its label are two entries, buttons first. This relies on the label being on a
    // child object, which the overlap check can recognise and skip.
    std::vector<engine::Button*> buttons;
    std::vector<engine::Text*> texts;
    window.GetGameObject().GetComponentsInChildren(buttons, true);
    window.GetGameObject().GetComponentsInChildren(texts, true);
    std::vector<engine::GameObject*> controls;
    for (engine::Button* b : buttons)
        if (ShownWith(b->GetGameObject(), window)) controls.push_back(&b->GetGameObject());
    for (engine::Text* t : texts)
        if (ShownWith(t->GetGameObject(), window)) controls.push_back(&t->GetGameObject());
    return controls;
}

// The object must have a RectTransform; the pointer is used unchecked.
engine::Rect ScreenRect(const engine::GameObject& object) {
    return object.GetComponent<engine::RectTransform>()->ScreenRect();
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float slack = 0.5f;  // a pixel's rounding
    return inner.XMin() >= outer.XMin() - slack && inner.YMin() >= outer.YMin() - slack &&
           inner.XMax() <= outer.XMax() + slack && inner.YMax() <= outer.YMax() + slack;
}

// Here the slack works the other way and forgives a small intrusion. If a ends at x = 100, b may
// start at 99.6 without overlapping, but not at 99. The rectangles must meet on both axes to
// count.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float slack = 0.5f;
    return a.XMin() < b.XMax() - slack && b.XMin() < a.XMax() - slack && a.YMin() < b.YMax() - slack &&
           b.YMin() < a.YMax() - slack;
}

class MainSceneInterfaceTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use these screens
    // without checking them again.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(world.LoadSceneNow("Main", false, &error)) << error;
        screens = ScreensInMainScene::Instance();
        ASSERT_NE(screens, nullptr);
        ASSERT_NE(screens->MenuScreen(), nullptr);
        ASSERT_NE(screens->DrawingScreen(), nullptr);
    }

    engine::World world;
    // Belongs to the loaded scene, not to the fixture.
    ScreensInMainScene* screens = nullptr;
};

TEST_F(MainSceneInterfaceTest, OnlyTheMenuStartsVisibleAndTheDrawingScreenHasBothTouchAreas) {
    const std::vector<UIWindow*> windows = Windows();
    // A lower limit, since other windows exist too, such as the navigation arrow.
    EXPECT_GE(windows.size(), 7u) << "menu, drawing, path following, win, defeat, pause, settings";
    for (UIWindow* window : windows) {
        SCOPED_TRACE(window->GetGameObject().Name());
        // The menu must be active, opaque and blocking; every other window must be none of the
        // three. A transparent window that still blocked would swallow touches.
        const bool menu = window == screens->MenuScreen();
        auto* group = window->GetComponent<engine::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(window->GetGameObject().ActiveSelf(), menu);
        EXPECT_EQ(group->Alpha(), menu ? 1.0f : 0.0f);
        EXPECT_EQ(group->BlocksRaycasts(), menu);
    }
    const DrawingScreen* drawing = screens->DrawingScreen();
    ASSERT_NE(drawing->InputScreen(), nullptr);
    ASSERT_NE(drawing->InputRange(), nullptr);
    // Two separate areas, both below the drawing screen, so that they are hidden whenever it is.
    EXPECT_NE(drawing->InputScreen(), drawing->InputRange());
    for (const UITouchArea* area : {drawing->InputScreen(), drawing->InputRange()})
        EXPECT_TRUE(IsAncestor(drawing->GetGameObject(), area->GetGameObject()));
}

TEST_F(MainSceneInterfaceTest, EveryWindowsButtonsAndLabelsFitTheScreenWithoutOverlapAtBothShapes) {
    struct Shape {
        int width;
        int height;
    };
    for (const Shape shape : {Shape{1280, 720}, Shape{720, 1280}}) {
        // Has to be in place before any rectangle is read, and lives for one shape's checks.
        uitest::ScreenSize size(shape.width, shape.height);
        const engine::Rect screen{0.0f, 0.0f, float(shape.width), float(shape.height)};
        for (const UIWindow* window : Windows()) {
            // The enemy pointer is a window with an icon alone; NavigationTest keeps it on screen.
            if (dynamic_cast<const NavigationArrow*>(window)) continue;
            const std::vector<engine::GameObject*> controls = Controls(*window);
            SCOPED_TRACE(window->GetGameObject().Name() + " at " + std::to_string(shape.width) + "x" +
                         std::to_string(shape.height));
            // Without this a window that lost its controls would pass, as the loops below would
            // have nothing to check.
            EXPECT_FALSE(controls.empty());
            for (const engine::GameObject* control : controls) {
                EXPECT_TRUE(Inside(ScreenRect(*control), screen)) << control->Name() << " leaves the screen";
                // The check above sees the label's box alone; text larger than its box could still
                // run over a neighbour or off the screen.
                if (const auto* text = control->GetComponent<engine::Text>()) {
                    const glm::vec2 needed = text->PreferredSize();
                    const glm::vec2 room = control->GetComponent<engine::RectTransform>()->LocalRect().Size();
                    EXPECT_LE(needed.x, room.x) << "'" << text->GetText() << "' is wider than its box";
                    EXPECT_LE(needed.y, room.y) << "'" << text->GetText() << "' is taller than its box";
                }
            }
            // Starting j after i compares each pair once and no entry with itself: 5 controls give
            // 10 pairs.
            for (size_t i = 0; i < controls.size(); ++i)
                for (size_t j = i + 1; j < controls.size(); ++j) {
                    const engine::GameObject& a = *controls[i];
                    const engine::GameObject& b = *controls[j];
                    if (IsAncestor(a, b) || IsAncestor(b, a)) continue;  // a button's own label
                    EXPECT_FALSE(Overlap(ScreenRect(a), ScreenRect(b)))
                        << a.Name() << " overlaps " << b.Name();
                }
        }
    }
}

TEST_F(MainSceneInterfaceTest, DialogPanelsAreOpaqueAndTheSettingsPanelLeavesTheMenuTitleWhole) {
    const engine::GameObject* title = testing_support::Named("Title");  // the menu's, the first of the name
    ASSERT_NE(title, nullptr);
    // Proves that the lookup by name found the menu's title and not another object called the
    // same.
    ASSERT_EQ(title->GetComponent<engine::Text>()->GetText(), "INKSTRIDE");
    const char* dialogs[] = {"PauseWindow", "WinScreen", "DefeatScreen", "SettingsWindow"};
    for (const char* name : dialogs) {
        SCOPED_TRACE(name);
        const engine::GameObject* window = testing_support::Named(name);
        ASSERT_NE(window, nullptr);
        // Searched below its window, because each dialog has a panel of this name.
        const engine::GameObject* panel = testing_support::Named(*window, "Panel");
        ASSERT_NE(panel, nullptr);
        // Nothing of the screen under a dialog ghosts through its text.
        EXPECT_EQ(panel->GetComponent<engine::Image>()->Color().a, 1.0f);
    }
    const engine::GameObject* settings =
        testing_support::Named(*testing_support::Named("SettingsWindow"), "Panel");
    // Adds a wider landscape shape to the two used above: 1600 / 720 is about 2.22, against 1.78
    // for 1280 / 720.
    for (const glm::ivec2 shape : {glm::ivec2(1280, 720), glm::ivec2(1600, 720), glm::ivec2(720, 1280)}) {
        uitest::ScreenSize size(shape.x, shape.y);
        // The window need not be open: its rectangle is read while it is still inactive.
        EXPECT_FALSE(Overlap(ScreenRect(*settings), ScreenRect(*title)))
            << "at " << shape.x << "x" << shape.y << " the settings panel, up to y "
            << ScreenRect(*settings).YMax() << ", cuts the title from y " << ScreenRect(*title).YMin();
    }
}

TEST_F(MainSceneInterfaceTest, MenuShowsTheCurrentLevelAndItsPlayButtonTakesTheTouch) {
    std::vector<engine::Text*> texts;
    screens->MenuScreen()->GetGameObject().GetComponentsInChildren(texts);
    bool levelShown = false;
    // rfind from position 0 is a prefix test: "LEVEL 3" matches, "NEXT LEVEL 3" does not.
    for (const engine::Text* text : texts) levelShown = levelShown || text->GetText().rfind("LEVEL ", 0) == 0;
    EXPECT_TRUE(levelShown);

    std::vector<ButtonPlay*> play;
    screens->MenuScreen()->GetGameObject().GetComponentsInChildren(play);
    ASSERT_EQ(play.size(), 1u);
    auto& events = world.GetSystem<engine::EventSystem>();
    const engine::GameObject* hit = events.Raycast(ScreenRect(play[0]->GetGameObject()).Center());
    ASSERT_NE(hit, nullptr);
    // The ray may hit something on the button, such as its label, so the button is looked for
    // upwards from the hit.
    EXPECT_EQ(hit->GetComponentInParent<ButtonPlay>(), play[0]);
}

TEST_F(MainSceneInterfaceTest, TheStartAreaTakesTheTouchUntilThePauseWindowCoversIt) {
    DrawingScreen* drawing = screens->DrawingScreen();
    drawing->Open(3.0f);
    screens->MenuScreen()->Close(3.0f);
    auto& events = world.GetSystem<engine::EventSystem>();
    const glm::vec2 start = ScreenRect(drawing->InputRange()->GetGameObject()).Center();
    const glm::vec2 corner{5.0f, 5.0f};
    // Gives null both when nothing is hit and when the hit belongs to no touch area, as with a
    // part of the pause window.
    const auto areaAt = [&](glm::vec2 p) -> const UITouchArea* {
        const engine::GameObject* hit = events.Raycast(p);
        return hit ? hit->GetComponentInParent<UITouchArea>() : nullptr;
    };
    // Both areas could take this point, and the smaller start area must win. The corner lies
    // outside it and falls to the full screen's area. The touches must be handed over at once,
    // with the fades not yet advanced.
    EXPECT_EQ(areaAt(start), drawing->InputRange());
    EXPECT_EQ(areaAt(corner), drawing->InputScreen());

    UIWindow* pause = nullptr;
    // Found through the list of windows, which includes inactive ones.
    for (UIWindow* window : Windows())
        if (window->GetGameObject().Name() == "PauseWindow") pause = window;
    ASSERT_NE(pause, nullptr);
    pause->Open(5.0f);
    EXPECT_EQ(areaAt(start), nullptr);
    EXPECT_EQ(areaAt(corner), nullptr);
}

}  // namespace
