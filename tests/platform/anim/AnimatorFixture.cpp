/*
 * Writes two animation clips and one controller as JSON assets, which the animator tests then load
 * by name. The controller refers to the clips by asset path, so the three files belong together.
 * Lengths, speeds, thresholds and the order of the transitions reappear as expected results in the
 * tests, so a change here has to be carried over there.
 */
#include "platform/anim/AnimatorFixture.h"

namespace anim_test {

// Has to run before "Test/Graph" is loaded; the fixture sees to that by declaring `written` ahead
// of `animator`, since members are initialized in declaration order.
void WriteTestGraph(const testing_support::TestAssets& files) {
    files.Write("resources/Test/Loop.json", R"({"type": "AnimationClip", "fields": {
        "_length": 1,
        "_events": [{"time": 0.5, "name": "Tick"}],
        "_rotations": [{"bone": "upperArmLeft", "keys": [[0, 0, 0, 0], [1, -90, 0, 0]]}],
        "_positions": [{"bone": "pelvis", "keys": [[0, 0, 1, 0], [1, 0, 0.5, 0]]}]}})");
    // Event times are fractions of the clip, while key times are seconds: Middle at 0.5 falls 0.25
    // s into this clip, and the key at 0.5 is its end.
    files.Write("resources/Test/Once.json", R"({"type": "AnimationClip", "fields": {
        "_length": 0.5,
        "_events": [{"time": 1, "name": "End", "int": 7}, {"time": 0.5, "name": "Middle", "float": 2.5},
                    {"time": 0, "name": "Begin"}, {"time": 0.75, "name": "Say", "string": "hi"}],
        "_rotations": [{"bone": "head", "keys": [[0, 0, 0, 0], [0.5, 0, 90, 0]]}]}})");
    // The order of the transitions decides ties: from Idle, Walk is listed before High. Both
    // layers have a state called Idle, so a short name alone can be ambiguous. Upper has no
    // transitions, so its state changes through Play alone.
    files.Write("resources/Test/Graph.json", R"({"type": "AnimatorController", "fields": {
        "_parameters": [{"name": "Go", "type": "Bool"}, {"name": "Hit", "type": "Trigger"},
                        {"name": "Pick", "type": "Int", "default": 0},
                        {"name": "Level", "type": "Float", "default": 0.25}],
        "_layers": [
          {"name": "Base", "defaultState": "Idle",
           "states": [
             {"name": "Idle", "clip": {"asset": "Test/Loop"}, "loop": true},
             {"name": "Walk", "clip": {"asset": "Test/Loop"}, "loop": true, "speed": 2},
             {"name": "Strike", "tag": "Attack", "clip": {"asset": "Test/Once"}},
             {"name": "Two", "clip": {"asset": "Test/Once"}, "loop": true},
             {"name": "High", "clip": {"asset": "Test/Once"}, "loop": true},
             {"name": "Hold", "tag": "Pose", "clip": {"asset": "Test/Once"}}],
           "transitions": [
             {"from": "Any State", "to": "Strike", "conditions": [{"parameter": "Hit", "mode": "If"}]},
             {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Go", "mode": "If"}]},
             {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Go", "mode": "IfNot"}]},
             {"from": "Idle", "to": "Two", "conditions": [{"parameter": "Pick", "mode": "Equals", "threshold": 2}]},
             {"from": "Two", "to": "Idle", "conditions": [{"parameter": "Pick", "mode": "NotEqual", "threshold": 2}]},
             {"from": "Idle", "to": "High", "conditions": [{"parameter": "Level", "mode": "Greater", "threshold": 0.5}]},
             {"from": "High", "to": "Idle", "conditions": [{"parameter": "Level", "mode": "Less", "threshold": 0.5}]},
             {"from": "Strike", "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.25}]},
          {"name": "Upper", "defaultState": "Rest",
           "states": [{"name": "Rest"}, {"name": "Idle", "clip": {"asset": "Test/Once"}},
                      {"name": "Wave", "clip": {"asset": "Test/Loop"}, "loop": true}]}]}})");
}

}  // namespace anim_test
