/*
 * Plays at random through scripted pointer, key and window events, so the game meets taps,
 * strokes, second fingers and interruptions in odd mixtures. Turn drives it frame by frame: when
 * the queue in _plan is empty, Plan looks at what is on screen, draws one gesture by weight and
 * queues its actions sorted by frame; Play then turns the due ones into script events. Gesture
 * methods only queue actions and mostly return the first frame after their own. Points are fixed
 * while planning, but an action with an Aim other than Point finds its button when it is played.
 * The draws all come from _random, so an added or removed draw changes the gestures after it for
 * the same seed.
 */
#include "game/autoplay/ChaosPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "game/autoplay/PlayFacts.h"
#include "game/humanoids/Body.h"
#include "game/humanoids/CharacterPrefab.h"
#include "game/humanoids/NPCPrefab.h"
#include "game/level/CharacterContainer.h"
#include "game/level/StaticObstacle.h"
#include "game/level/Wall.h"
#include "game/ui/ButtonContinue.h"
#include "game/ui/ButtonPause.h"
#include "game/ui/ButtonPlay.h"
#include "game/ui/ButtonReplay.h"
#include "game/ui/ButtonSettings.h"
#include "game/ui/DefeatScreen.h"
#include "game/ui/DrawingScreen.h"
#include "game/ui/MenuScreen.h"
#include "game/ui/ScreensInMainScene.h"
#include "game/ui/UITouchArea.h"
#include "game/ui/WinScreen.h"
#include "game/ui/level/ButtonNextLevel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::PointerEvent;

// What is on screen, as far as choosing the next gesture goes.
enum class Shown { Menu, Drawing, Outcome, Paused, Other };

// True when at least one window of type T is up. Finding an object is not enough, since one can
// exist without being shown, so PlayFacts decides for each.
template <class T>
bool AnyUp() {
    std::vector<T*> windows;
    engine::SceneManager::FindObjectsByType<T>(windows);
    return std::any_of(windows.begin(), windows.end(), [](const T* w) { return PlayFacts::WindowUp(*w); });
}

// The component is on a window that is up (a closing one lets touches through at once).
bool OnWindowUp(const engine::Component& part) {
    // The walk starts at the component's own transform and goes up through its parents. The
    // nearest UIWindow decides alone, even if a window further up is in another state; a component
    // with no window above it counts as not up.
    for (const engine::Transform* t = &part.GetTransform(); t; t = t->Parent())
        if (const auto* window = t->GetGameObject().GetComponent<UIWindow>())
            return PlayFacts::WindowUp(*window);
    return false;
}

// Several windows can be up together, so the order of the tests is the priority: a pause window
// over the drawing screen gives Paused, and a win or defeat screen over it gives Outcome. Moving
// the drawing test first would hide both.
Shown WhatIsShown() {
    // The pause window's way out is its continue button.
    std::vector<ButtonContinue*> resume;
    engine::SceneManager::FindObjectsByType<ButtonContinue>(resume);
    if (std::any_of(resume.begin(), resume.end(), [](const ButtonContinue* b) { return OnWindowUp(*b); }))
        return Shown::Paused;
    if (AnyUp<WinScreen>() || AnyUp<DefeatScreen>()) return Shown::Outcome;
    const ScreensInMainScene* screens = ScreensInMainScene::Instance();
    if (screens && screens->DrawingScreen() && PlayFacts::WindowUp(*screens->DrawingScreen()))
        return Shown::Drawing;
    if (screens && screens->MenuScreen() && PlayFacts::WindowUp(*screens->MenuScreen())) return Shown::Menu;
    return Shown::Other;
}

// The centre of the first pressable button of type T, as a finger would aim at it.
template <class T>
std::optional<glm::vec2> ButtonAt() {
    std::vector<T*> buttons;
    engine::SceneManager::FindObjectsByType<T>(buttons);
    for (const T* button : buttons) {
        const auto* control = button->GetGameObject().template GetComponent<engine::Button>();
        const auto* rect = button->GetGameObject().template GetComponent<engine::RectTransform>();
        // A button that can't be pressed is passed over and the search goes on, so a greyed-out
        // one doesn't hide a second one that works. Nothing pressable gives nullopt, which callers
        // use to try something else.
        if (control && rect && control->IsInteractable()) return rect->ScreenRect().Center();
    }
    return std::nullopt;
}

glm::vec2 ScreenSize() {
    return {static_cast<float>(engine::Screen::Width()), static_cast<float>(engine::Screen::Height())};
}

}  // namespace

ChaosPlayer::ChaosPlayer(std::uint32_t seed) : _random(seed) {}

// Both ends can come up, so picking an index needs size() - 1 as the upper end, and low must not
// exceed high. Int arguments choose this overload and float ones the next; mixing the two kinds in
// one call is ambiguous and won't compile.
int ChaosPlayer::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

float ChaosPlayer::Between(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(_random);
}

// True with probability p, by comparing a draw from 0 to 1 with it. It uses up one draw whatever
// the answer.
bool ChaosPlayer::Chance(float p) {
    return Between(0.0f, 1.0f) < p;
}

// Call it once a frame with a rising frame number. A fresh plan starts at least 2 frames ahead, so
// nothing of it plays in the turn that made it. Actions whose frame has already gone by still
// play, in order, and are entered under the current frame.
void ChaosPlayer::Turn(int frame, engine::ScriptedInput& script) {
    if (_plan.empty()) Plan(frame);
    while (!_plan.empty() && _plan.front().frame <= frame) {
        // Copied, not referenced: pop_front destroys the queued element before Play reads it.
        const Action action = _plan.front();
        _plan.pop_front();
        Play(action, frame, script);
    }
}

// Runs when the queue is empty. Taps and strokes both end by queuing an Up, so no finger is held
// over from one plan into the next. The returned frames are ignored here, because the empty queue
// is what tells that a gesture is over.
void ChaosPlayer::Plan(int frame) {
    // A person looks for a moment before the next gesture, sometimes for long.
    const int at = frame + (Chance(0.1f) ? Between(60, 200) : Between(2, 40));
    // This is the screen now, while the gesture begins 2 to 200 frames later and may meet another
    // one. That is acceptable, as the weights only make fitting gestures likelier.
    const Shown shown = WhatIsShown();
    // Weights of: tap anywhere, tap a button, Play/Replay/next level, stroke from the start area,
    // stroke off it, two fingers, a second finger while drawing, pause or Escape mid-stroke, pause
    // and resume, away from the window and back, the settings window.
    std::array<float, 11> weights{};
    // Each weight's place is the case number in the switch below, so a new gesture needs an entry
    // in every row and a case. Only the proportions count: the Drawing row adds up to 87, so a
    // stroke from the start area comes up 45 times in 87, about half. A weight of 0 rules the
    // gesture out.
    switch (shown) {
    case Shown::Menu:
        weights = {6, 8, 40, 6, 3, 2, 1, 1, 2, 4, 8};
        break;
    case Shown::Drawing:
        weights = {5, 4, 0, 45, 6, 5, 6, 8, 4, 4, 0};
        break;
    case Shown::Outcome:
        weights = {10, 10, 40, 4, 2, 2, 1, 1, 1, 2, 0};
        break;
    case Shown::Paused:
        weights = {8, 10, 30, 4, 2, 2, 1, 1, 4, 3, 0};
        break;
    case Shown::Other:
        weights = {10, 10, 4, 12, 4, 3, 2, 3, 6, 4, 0};
        break;
    }
    std::discrete_distribution<int> choose(weights.begin(), weights.end());
    const int pick = choose(_random);
    switch (pick) {
    case 0:
        Tap(at, Between(0, 3), AnywhereOnScreen());
        break;
    case 1:
        Tap(at, Between(0, 3), {}, Aim::AnyButton);
        break;
    case 2:
        // The first of these that can be pressed wins, so after a win the next level is preferred
        // to a replay. The position is taken now, unlike the last fallback, which looks for a
        // button when the tap is played.
        if (auto play = ButtonAt<ButtonPlay>())
            Tap(at, 0, *play);
        else if (auto next = ButtonAt<ButtonNextLevel>())
            Tap(at, 0, *next);
        else if (auto replay = ButtonAt<ButtonReplay>())
            Tap(at, 0, *replay);
        else if (auto resume = ButtonAt<ButtonContinue>())
            Tap(at, 0, *resume);
        else
            Tap(at, 0, {}, Aim::AnyButton);
        break;
    case 3:
        StrokeFromStart(at, Chance(0.5f) ? 0 : Between(1, 9));
        break;
    case 4:
        StrokeOffStart(at);
        break;
    case 5:
        TwoFingers(at);
        break;
    case 6:
        SecondFingerWhileDrawing(at);
        break;
    case 7:
        InterruptedStroke(at);
        break;
    case 8:
        PauseAndResume(at);
        break;
    case 9:
        WindowAwayAndBack(at);
        break;
    default:
        Settings(at);
        break;
    }
    // Gestures with several fingers queue one finger's whole stroke and then the other's, so the
    // frames are out of order until here. The sort must be stable: actions sharing a frame keep
    // the order they were queued in.
    std::stable_sort(_plan.begin(), _plan.end(),
                     [](const Action& a, const Action& b) { return a.frame < b.frame; });
}

// Turns one due action into a script event and keeps track of the fingers: _down holds those
// pressed, _skipped those whose gesture is being left out, _lastAt where each was last reported.
// This keeps a Move or Up without its Down out of the script.
void ChaosPlayer::Play(const Action& action, int frame, engine::ScriptedInput& script) {
    switch (action.kind) {
    case Action::KeyPress:
        script.Add(frame, engine::KeyEvent{action.key, action.down});
        return;
    case Action::Window:
        script.Add(frame, engine::WindowEvent{action.window});
        return;
    case Action::Pointer:
        break;
    }
    if (action.pointer == PointerEvent::Down) {
        std::optional<glm::vec2> at =
            action.aim == Aim::Point ? std::optional<glm::vec2>(action.at) : Resolve(action.aim);
        // Nothing to press, or the finger is somehow down already: this finger's gesture is left out.
        if (!at || _down.count(action.id)) {
            _skipped.insert(action.id);
            return;
        }
        // A new Down that finds its target ends the skipping left from an earlier gesture of the
        // same finger.
        _skipped.erase(action.id);
        _down.insert(action.id);
        // Windows report whole pixels.
        const glm::vec2 pixel = glm::round(*at);
        _lastAt[action.id] = pixel;
        script.Add(frame, PointerEvent{action.id, PointerEvent::Down, pixel});
        return;
    }
    // The rest of a gesture whose Down was left out goes with it. For example, a tap aimed at the
    // continue button when none can be pressed loses its Up as well.
    if (_skipped.count(action.id) || !_down.count(action.id)) return;
    // Taps aimed at a button lift where they went down.
    const glm::vec2 at = action.aim == Aim::Point ? glm::round(action.at) : _lastAt[action.id];
    if (action.pointer == PointerEvent::Up) _down.erase(action.id);
    _lastAt[action.id] = at;
    script.Add(frame, PointerEvent{action.id, action.pointer, at});
}

void ChaosPlayer::Pointer(int frame, PointerEvent::Kind kind, int id, glm::vec2 at, Aim aim) {
    Action action;
    action.frame = frame;
    action.kind = Action::Pointer;
    action.pointer = kind;
    action.id = id;
    action.at = at;
    action.aim = aim;
    _plan.push_back(action);
}

void ChaosPlayer::Key(int frame, engine::Key key, bool down) {
    Action action;
    action.frame = frame;
    action.kind = Action::KeyPress;
    action.key = key;
    action.down = down;
    _plan.push_back(action);
}

void ChaosPlayer::Window(int frame, engine::WindowEvent::Kind kind) {
    Action action;
    action.frame = frame;
    action.kind = Action::Window;
    action.window = kind;
    _plan.push_back(action);
}

// Queues Down, perhaps one Move, and Up, and returns the frame after the Up. With at = 100 and a
// hold of 5 the Up is at 105 and the result 106; a wobble takes frame 105 for itself and pushes
// both one later.
int ChaosPlayer::Tap(int at, int id, glm::vec2 where, Aim aim) {
    Pointer(at, PointerEvent::Down, id, where, aim);
    int frame = at + Between(1, 8);
    // A finger wobbles a pixel or two; a button tap lifts where it pressed.
    if (aim == Aim::Point && Chance(0.3f))
        Pointer(frame++, PointerEvent::Move, id,
                where + glm::vec2(Between(-3.0f, 3.0f), Between(-3.0f, 3.0f)));
    // The zero position for a button tap is never used: Play lifts such a finger at its _lastAt.
    Pointer(frame, PointerEvent::Up, id, aim == Aim::Point ? where : glm::vec2(0.0f), aim);
    return frame + 1;
}

// Lays out a whole stroke in advance: Down at `at`, Moves towards one random target after another
// until the length is used up, an optional slide to the release place, then Up. Targets are turned
// into screen points while planning, so a camera that moves later doesn't bend the stroke. A
// length of 0 gives a Down and an Up with no Move between them, unless the release adds a slide.
int ChaosPlayer::Stroke(int at, int id, glm::vec2 from, float worldLength, Release release,
                        bool throughWalls) {
    Pointer(at, PointerEvent::Down, id, from);
    int frame = at + 1;
    glm::vec2 point = from;
    // The length is spent in pixels. At 40 pixels a unit, 6 units make 240 pixels, or about 15
    // moves at the average step of 16.
    float left = worldLength * PixelsPerUnit();
    glm::vec2 target = StrokeTarget(throughWalls);
    // One report a frame, 2 to 30 pixels apart, as a mouse or a finger gives them.
    while (left > 0.0f) {
        if (Chance(0.08f)) {
            ++frame;  // the finger rests a frame
            continue;
        }
        glm::vec2 towards = target - point;
        // Close enough, so another target is chosen without using a frame. This also keeps
        // normalize below from getting a vector of zero length. A stroke through walls heads for a
        // wall again only about half the time.
        if (glm::length(towards) < 4.0f) {
            target = StrokeTarget(throughWalls && Chance(0.5f));
            continue;
        }
        // The smallest of the three wins, so a step overshoots neither the remaining length nor
        // the target. With 12 pixels left, a draw of 25 and the target 100 away, the step is 12
        // and the loop ends.
        const float step = std::min({Between(2.0f, 30.0f), left, glm::length(towards)});
        const glm::vec2 direction = glm::normalize(towards);
        // The sideways shake of up to 1.5 pixels is not taken off the length, so the drawn line
        // can be slightly longer than asked for.
        point += direction * step + glm::vec2(-direction.y, direction.x) * Between(-1.5f, 1.5f);
        left -= step;
        Pointer(frame++, PointerEvent::Move, id, point);
        if (frame - at > 900) break;  // no hand draws for fifteen seconds
    }
    // Stays empty for WhereItEnds, which lifts the finger at the last point. The slide to any
    // other place comes on top of worldLength.
    std::optional<glm::vec2> end;
    switch (release) {
    case Release::WhereItEnds:
        break;
    case Release::OverWall:
        end = StrokeTarget(true);
        break;
    case Release::OverEmptySpace:
        end = glm::vec2(Between(0.0f, ScreenSize().x), ScreenSize().y - Between(1.0f, 30.0f));
        break;
    case Release::OutsideWindow: {
        const glm::vec2 size = ScreenSize();
        const int side = Between(0, 3);
        // Goes 5 to 80 pixels beyond one of the four sides and keeps the other coordinate, so the
        // finger leaves straight across that edge.
        end = side == 0   ? glm::vec2(-Between(5.0f, 80.0f), point.y)
              : side == 1 ? glm::vec2(size.x + Between(5.0f, 80.0f), point.y)
              : side == 2 ? glm::vec2(point.x, -Between(5.0f, 80.0f))
                          : glm::vec2(point.x, size.y + Between(5.0f, 80.0f));
        break;
    }
    }
    if (end) {
        // The finger slides on to where it is lifted.
        while (glm::distance(point, *end) > 1.0f) {
            const glm::vec2 towards = *end - point;
            // The last step is cut to the remaining distance, so the slide lands on the end and
            // stops. The loop's limit of 1 pixel keeps normalize away from a zero vector.
            point += glm::normalize(towards) * std::min(Between(8.0f, 40.0f), glm::length(towards));
            Pointer(frame++, PointerEvent::Move, id, point);
        }
    }
    // In about three strokes out of ten the finger rests 1 to 20 frames before it lifts.
    frame += Chance(0.3f) ? Between(1, 20) : 0;
    Pointer(frame, PointerEvent::Up, id, point);
    return frame + 1;
}

int ChaosPlayer::StrokeFromStart(int at, int id) {
    // Lengths in world units: none, too short to keep, just long enough, a path, more than the ink.
    float length = 0.0f;
    // Ten equal draws: one each for the three shortest kinds, three for 1 to 6 units, two for 6 to
    // 15 and two for 15 to 50.
    switch (Between(0, 9)) {
    case 0:
        length = 0.0f;
        break;
    case 1:
        length = Between(0.02f, 0.15f);
        break;
    case 2:
        length = Between(0.21f, 0.4f);
        break;
    case 3:
    case 4:
    case 5:
        length = Between(1.0f, 6.0f);
        break;
    case 6:
    case 7:
        length = Between(6.0f, 15.0f);
        break;
    default:
        length = Between(15.0f, 50.0f);
        break;
    }
    // WhereItEnds is listed three times out of six to give it half the chances; the others get a
    // sixth each.
    static constexpr std::array kReleases{Release::WhereItEnds,    Release::WhereItEnds,
                                          Release::WhereItEnds,    Release::OverWall,
                                          Release::OverEmptySpace, Release::OutsideWindow};
    const Release release =
        kReleases[static_cast<size_t>(Between(0, static_cast<int>(kReleases.size()) - 1))];
    return Stroke(at, id, StartAreaPoint(), length, release, Chance(0.3f));
}

int ChaosPlayer::StrokeOffStart(int at) {
    return Stroke(at, Between(0, 4), AnywhereOnScreen(), Between(0.0f, 10.0f), Release::WhereItEnds,
                  Chance(0.3f));
}

// Each stroke is queued whole under its own finger id, and the sort in Plan weaves the two
// together. The lengths are drawn separately, so either finger may lift first.
int ChaosPlayer::TwoFingers(int at) {
    // Both land in the same frame: one on the start area, one anywhere (or on it as well).
    const glm::vec2 second = Chance(0.5f) ? StartAreaPoint() : AnywhereOnScreen();
    const int end1 = Stroke(at, 1, StartAreaPoint(), Between(0.0f, 8.0f), Release::WhereItEnds, false);
    // The second finger's actions go in after the first's, so at a shared frame it moves second.
    const int end2 = Stroke(at, 2, second, Between(0.0f, 8.0f), Release::WhereItEnds, Chance(0.5f));
    return std::max(end1, end2);
}

int ChaosPlayer::SecondFingerWhileDrawing(int at) {
    const int end = StrokeFromStart(at, 1);
    // Lands between the frame after the first finger's Down and the frame after its Up, so it can
    // also come just too late. The max keeps the range valid for Between. The second finger may
    // still be busy at the returned frame, which belongs to the first.
    const int into = at + Between(1, std::max(2, end - at));
    if (Chance(0.5f))
        Tap(into, 2, Chance(0.5f) ? StartAreaPoint() : AnywhereOnScreen());
    else
        Stroke(into, 2, Chance(0.5f) ? StartAreaPoint() : AnywhereOnScreen(), Between(0.5f, 6.0f),
               Release::WhereItEnds, false);
    return end;
}

// Queues an ordinary stroke and drops a pause into it without shortening it, so the finger goes on
// moving and lifts while the game may be paused.
int ChaosPlayer::InterruptedStroke(int at) {
    const int id = Chance(0.5f) ? 0 : 1;
    const int end =
        Stroke(at, id, StartAreaPoint(), Between(1.0f, 12.0f), Release::WhereItEnds, Chance(0.3f));
    const int into = at + Between(1, std::max(2, end - at));
    if (Chance(0.5f)) {
        Key(into, engine::Key::Escape, true);
        Key(into + Between(1, 6), engine::Key::Escape, false);
    } else {
        // Another finger on the pause button (with the mouse this can't happen, with a hand it can).
        Tap(into, 3, {}, Aim::Pause);
    }
    // Resumed later, or left for the next gestures to find paused.
    if (Chance(0.7f)) return Tap(std::max(end, into + 10) + Between(10, 80), 0, {}, Aim::Continue);
    return end;
}

int ChaosPlayer::PauseAndResume(int at) {
    if (Chance(0.5f)) {
        Key(at, engine::Key::Escape, true);
        Key(at + Between(1, 6), engine::Key::Escape, false);
    } else {
        Tap(at, 0, {}, Aim::Pause);
    }
    // Finger 0 may have tapped the pause button, and that tap lifts at most 8 frames after `at`,
    // so 15 frames leave it free again. The button is looked for when the tap is played; if the
    // pause didn't take, the tap is left out.
    return Tap(at + Between(15, 120), 0, {}, Aim::Continue);
}

int ChaosPlayer::WindowAwayAndBack(int at) {
    const bool minimise = Chance(0.3f);
    Window(at, minimise ? engine::WindowEvent::Minimised : engine::WindowEvent::FocusLost);
    int back = at + Between(1, 120);
    // Sometimes a stroke is under way when the window goes.
    if (Chance(0.3f)) back = std::max(back, StrokeFromStart(at + Between(-10, 10) + 10, 0));
    // The focus loss takes a frame of its own, and the restoring follows one frame later.
    if (minimise && Chance(0.5f)) Window(back++, engine::WindowEvent::FocusLost);
    Window(back, minimise ? engine::WindowEvent::Restored : engine::WindowEvent::FocusGained);
    return back + 1;
}

int ChaosPlayer::Settings(int at) {
    // The button is looked up while planning, because the rest depends on it: without one the
    // gesture becomes a single tap anywhere. The taps that follow look for theirs when played, as
    // the window's buttons may not exist yet.
    const std::optional<glm::vec2> button = ButtonAt<ButtonSettings>();
    if (!button) return Tap(at, 0, AnywhereOnScreen());
    int frame = Tap(at, 0, *button);
    // Inside the window: a few taps on whatever can be pressed (the toggles, and its close button).
    for (int i = Between(1, 4); i > 0; --i) frame = Tap(frame + Between(20, 60), 0, {}, Aim::AnyButton);
    return frame;
}

// A random point in the drawing screen's input area. Without a screen, area or rectangle it falls
// back to a fixed point, halfway across and a tenth of the way along y, so strokes can still be
// planned.
glm::vec2 ChaosPlayer::StartAreaPoint() {
    const ScreensInMainScene* screens = ScreensInMainScene::Instance();
    const UITouchArea* range =
        screens && screens->DrawingScreen() ? screens->DrawingScreen()->InputRange() : nullptr;
    const auto* rect = range ? range->GetGameObject().GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return {ScreenSize().x * 0.5f, ScreenSize().y * 0.1f};
    const engine::Rect area = rect->ScreenRect();
    // Mostly near the middle, as people aim; sometimes at the very edge of the circle.
    const float reach = Chance(0.2f) ? 0.5f : 0.25f;
    return area.Center() +
           glm::vec2(Between(-reach, reach) * area.width, Between(-reach, reach) * area.height);
}

glm::vec2 ChaosPlayer::AnywhereOnScreen() {
    const glm::vec2 size = ScreenSize();
    // Now and then just outside the window, where a mouse may be pressed and dragged in.
    const float margin = Chance(0.1f) ? 20.0f : 0.0f;
    return {Between(-margin, size.x + margin), Between(-margin, size.y + margin)};
}

std::optional<glm::vec2> ChaosPlayer::OnScreen(const glm::vec3& world) const {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const glm::vec3 p = camera->WorldToScreenPoint(world);
    // Written as a negated comparison so that a z that is not a number is refused too, along with
    // points not in front of the camera. The result is not limited to the window: a point in front
    // but out of view gives coordinates beyond its edges.
    if (!(p.z > 0.0f) || !std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    return glm::vec2(p.x, p.y);
}

// Measures how far apart a point at the hero and one a unit along x appear on screen. With a
// perspective camera this holds near the hero and is an estimate elsewhere. With no camera, or a
// result of a pixel or less, it gives 40, so that a stroke's length in pixels stays sensible.
float ChaosPlayer::PixelsPerUnit() const {
    const CharacterContainer* heroes = CharacterContainer::Instance();
    const CharacterPrefab* hero = heroes ? heroes->Character() : nullptr;
    const glm::vec3 at = hero && hero->Body() ? hero->Body()->GetTransform().Position() : glm::vec3(0.0f);
    const auto a = OnScreen(at);
    const auto b = OnScreen(at + glm::vec3(1.0f, 0.0f, 0.0f));
    const float pixels = a && b ? glm::distance(*a, *b) : 0.0f;
    return std::isfinite(pixels) && pixels > 1.0f ? pixels : 40.0f;
}

// Gathers candidate world points, picks one with equal chances and projects it. If there are none,
// or the chosen one can't be projected, any place on the screen does, so a caller always gets a
// target.
glm::vec2 ChaosPlayer::StrokeTarget(bool wall) {
    std::vector<glm::vec3> points;
    if (wall) {
        std::vector<Environment::Level::Wall*> walls;
        engine::SceneManager::FindObjectsByType<Environment::Level::Wall>(walls);
        std::vector<Environment::Level::Obstacle::StaticObstacle*> blocks;
        engine::SceneManager::FindObjectsByType<Environment::Level::Obstacle::StaticObstacle>(blocks);
        const auto top = [&points](const engine::Component& part) {
            if (const auto* collider = part.GetGameObject().GetComponent<engine::Collider>()) {
                const engine::Bounds b = collider->Bounds();
                // The middle of the top face, not the centre of the block.
                points.push_back({b.Center().x, b.max.y, b.Center().z});
            }
        };
        for (const auto* w : walls) top(*w);
        for (const auto* b : blocks) top(*b);
    } else {
        const CharacterContainer* heroes = CharacterContainer::Instance();
        const CharacterPrefab* hero = heroes ? heroes->Character() : nullptr;
        const glm::vec3 at = hero && hero->Body() ? hero->Body()->GetTransform().Position() : glm::vec3(0.0f);
        std::vector<NPCPrefab*> enemies;
        engine::SceneManager::FindObjectsByType<NPCPrefab>(enemies);
        // An enemy is added beside the floor point, not instead of it, so the pick below still
        // chooses between the two: 0.4 times a half makes about one target in five an enemy.
        if (!enemies.empty() && Chance(0.4f)) {
            const NPCPrefab* enemy =
                enemies[static_cast<size_t>(Between(0, static_cast<int>(enemies.size()) - 1))];
            if (enemy->Body()) points.push_back(enemy->Body()->GetTransform().Position());
        }
        // Somewhere on the floor round the hero.
        points.push_back(at + glm::vec3(Between(-6.0f, 6.0f), 0.0f, Between(-2.0f, 10.0f)));
    }
    if (!points.empty()) {
        if (auto screen =
                OnScreen(points[static_cast<size_t>(Between(0, static_cast<int>(points.size()) - 1))]))
            return *screen;
    }
    return AnywhereOnScreen();
}

// Called by Play at the moment of the press, so it sees the buttons as they are then. Point has no
// button to find and Play uses its stored position instead; nullopt makes Play leave the gesture
// out.
std::optional<glm::vec2> ChaosPlayer::Resolve(Aim aim) {
    switch (aim) {
    case Aim::Point:
        return std::nullopt;
    case Aim::Pause:
        return ButtonAt<ButtonPause>();
    case Aim::Continue:
        return ButtonAt<ButtonContinue>();
    case Aim::AnyButton: {
        std::vector<engine::Button*> buttons;
        engine::SceneManager::FindObjectsByType<engine::Button>(buttons);
        std::vector<glm::vec2> pressable;
        for (const engine::Button* button : buttons) {
            const auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>();
            if (rect && button->IsInteractable()) pressable.push_back(rect->ScreenRect().Center());
        }
        if (pressable.empty()) return std::nullopt;
        return pressable[static_cast<size_t>(Between(0, static_cast<int>(pressable.size()) - 1))];
    }
    }
    return std::nullopt;
}
