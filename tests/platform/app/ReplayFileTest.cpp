/*
 * Checks how replay files are read, how their expectations are compared with the report of a
 * finished run, and how that report is summed up in one line. Most tests pass JSON text through
 * Read, which parses it under the name r.json, and look at the result; the expectation tests then
 * hand a made-up SessionReport to Check. Bad files go to ReplayFile::Parse directly, since there
 * the error text is what counts. No game is run: the reports are filled in by the small helpers.
 */
#include "platform/app/ReplayFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace engine {
namespace {

// Fills in a level, 240 frames, a hero and some ink; health, present and placed keep their
// defaults unless a helper below sets them.
SessionReport At(glm::vec3 hero, float ink, SessionReport::Outcome outcome = SessionReport::Outcome::None) {
    SessionReport report;
    report.level = "Level_1";
    report.outcome = outcome;
    report.frames = 240;
    report.hero = hero;
    report.ink = ink;
    return report;
}

// On a parse error the test is marked as failed, but an empty replay is returned so that the
// caller can carry on without touching an empty optional.
ReplayFile Read(const std::string& text) {
    std::string error;
    auto replay = ReplayFile::Parse(text, "r.json", error);
    EXPECT_TRUE(replay) << error;
    return replay ? std::move(*replay) : ReplayFile{};
}

TEST(ReplayFileTest, RunsUntilItsFramesOrForAWhileAfterItsLastEvent) {
    // Frames count from 0, so an event in frame 30 needs 31 frames to be played; the settling time
    // comes on top.
    EXPECT_EQ(Read(R"({"events": [{"frame": 30, "type": "down", "x": 1, "y": 1}]})").frames,
              31 + ReplayFile::SettleFrames);
    // A length given in the file is used as it stands, with no settling time added, even when
    // there are no events.
    EXPECT_EQ(Read(R"({"events": [], "frames": 5})").frames, 5);
    // An event may give a world position in place of the screen pixels x and y.
    const ReplayFile replay = Read(R"({"events": [{"frame": 2, "type": "move", "world": [1, 0, 2]}]})");
    ASSERT_EQ(replay.script.Entries().size(), 1u);
    EXPECT_EQ(replay.script.Entries()[0].world, glm::vec3(1, 0, 2));
}

TEST(ReplayFileTest, MayNameItsLevelAndAskForTheRulesOfPlayToHold) {
    const ReplayFile plain = Read(R"({"events": []})");
    EXPECT_EQ(plain.level, "");
    // Without an `expect` object no promise is made, so nothing asks for the rules to hold.
    EXPECT_FALSE(plain.expect.InvariantsHold());
    const ReplayFile chaos = Read(R"({"level": "Level_4", "events": [], "expect": {"invariants": "hold"}})");
    EXPECT_EQ(chaos.level, "Level_4");
    EXPECT_TRUE(chaos.expect.InvariantsHold());
    // The promise is the application's to watch; at the end it leaves the other promises alone.
    EXPECT_EQ(chaos.expect.Check(At({0, 0, 0}, 5)), std::nullopt);
}

// No failure means that Check found every expectation met; otherwise the text must match in full.
struct ExpectCase {
    const char* expect;
    SessionReport report;
    std::optional<std::string> failure;
};

/// A hero at the origin with `health` left.
SessionReport Hurt(float health) {
    SessionReport report = At({0, 0, 0}, 5);
    report.health = health;
    return report;
}

/// A run whose end still had the objects called `present`, of those its replay asked after.
SessionReport Still(std::vector<std::string> present) {
    SessionReport report = At({0, 0, 0}, 5);
    // Names the objects that are left, so a `gone` expectation passes when its names are not in
    // this list.
    report.present = std::move(present);
    return report;
}

/// A run whose end had the objects of `placed` where they are, of those its replay asked after.
SessionReport Placed(std::vector<std::pair<std::string, std::optional<glm::vec3>>> placed) {
    SessionReport report = At({0, 0, 0}, 5);
    // An object without a position stands for one that was not found, which gives a message of its
    // own in place of a distance.
    report.placed = std::move(placed);
    return report;
}

TEST(ReplayFileTest, ExpectationsHoldOrSayWhatDiffers) {
    using Outcome = SessionReport::Outcome;
    // A report without hero, ink or health. Expectations about the hero or his health must then
    // fail with a clear message, while an empty `expect` still holds.
    SessionReport empty;
    empty.frames = 10;
    // Distances decide the `heroNear` cases: a hero at z = 2.4 is 0.4 from z = 2 and passes, one
    // at 2.6 is 0.6 away and fails against 0.50, which is also the limit when `within` is left
    // out. In the first `near` case the object is off by 1 in x and in z, about 1.41, inside its
    // 2.5. Limits include their own value, so health 0.5 satisfies at most 0.5. Several failures
    // are joined by semicolons, with the outcome before the ink even where the file names the ink
    // first.
    const ExpectCase cases[] = {
        {"{}", empty, std::nullopt},
        {R"({"outcome": "none", "level": "Level_1"})", At({0, 0, 0}, 5), std::nullopt},
        {R"({"outcome": "win"})", At({0, 0, 0}, 5, Outcome::Defeat), "outcome defeat, expected win"},
        {R"({"level": "Level_2"})", At({0, 0, 0}, 5), "level Level_1, expected Level_2"},
        {R"({"heroNear": [0, 0, 2], "within": 0.5})", At({0, 0, 2.4f}, 5), std::nullopt},
        {R"({"heroNear": [0, 0, 2]})", At({0, 0, 2.6f}, 5),
         "hero 0.60 from (0.00, 0.00, 2.00), expected within 0.50"},
        {R"({"heroNear": [0, 0, 2]})", empty, "no hero, expected one near the given point"},
        {R"({"inkAtLeast": 2, "inkAtMost": 3})", At({0, 0, 0}, 2.5f), std::nullopt},
        {R"({"inkAtLeast": 2, "inkAtMost": 3})", At({0, 0, 0}, 3.5f), "ink 3.50, expected at most 3.00"},
        {R"({"inkAtLeast": 4, "outcome": "win"})", At({0, 0, 0}, 3.5f),
         "outcome none, expected win; ink 3.50, expected at least 4.00"},
        {R"({"healthAtLeast": 0.1, "healthAtMost": 0.5})", Hurt(0.5f), std::nullopt},
        {R"({"healthAtMost": 0.5})", Hurt(1.0f), "hero's health 1.00, expected at most 0.50"},
        {R"({"healthAtLeast": 0.1})", Hurt(0.0f), "hero's health 0.00, expected at least 0.10"},
        {R"({"healthAtMost": 0.5})", empty, "no health to compare (no hero)"},
        {R"({"gone": ["Box", "Crate"]})", At({0, 0, 0}, 5), std::nullopt},
        {R"({"gone": ["Box", "Crate"]})", Still({"Crate"}), "'Crate' still there, expected it gone"},
        {R"({"near": [{"object": "Foe(Shadow)/Body", "at": [2, 0, 3], "within": 2.5}]})",
         Placed({{"Foe(Shadow)/Body", glm::vec3(3, 0, 4)}}), std::nullopt},
        {R"({"near": [{"object": "Foe(Shadow)/Body", "at": [2, 0, 3], "within": 1}]})",
         Placed({{"Foe(Shadow)/Body", glm::vec3(2, 0, 6)}}),
         "'Foe(Shadow)/Body' 3.00 from (2.00, 0.00, 3.00), expected within 1.00"},
        {R"({"near": [{"object": "Foe(Shadow)/Body", "at": [2, 0, 3], "within": 1}]})",
         Placed({{"Foe(Shadow)/Body", std::nullopt}}),
         "no 'Foe(Shadow)/Body', expected it near (2.00, 0.00, 3.00)"},
    };
    for (const ExpectCase& c : cases) {
        // Wraps the expectation in a replay without events, so that it is read by the same parser
        // as a real file.
        const ReplayFile replay = Read(std::string(R"({"events": [], "expect": )") + c.expect + "}");
        EXPECT_EQ(replay.expect.Check(c.report), c.failure) << c.expect;
    }
}

TEST(ReplayFileTest, BadReplayFilesNameTheFileAndWhatIsWrong) {
    // Each message starts with the file name handed to Parse. In the out-of-range case the
    // number's first digit is the 26th character of the text, so bytes are counted from 1. The
    // frame 2147483600 would still fit a 32-bit int, with 47 to spare, but is over the limit of
    // 1000000000. `within` is refused without `heroNear`, as there would be no point to measure
    // from.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"frames": 3})",
         "r.json: expected {\"events\": [...]}, optionally with \"level\", \"frames\", \"screen\" and "
         "\"expect\""},
        {R"({"events": [], "speed": 2})", "r.json: unknown key 'speed' at the top level"},
        {R"({"events": {}})", "r.json: 'events' must be a list of input events"},
        {R"({"events": [{"frame": 0, "type": "up"}]})",
         "r.json: entry 0: 'x' must be a number (screen pixels)"},
        {R"({"events": [], "frames": 0})", "r.json: 'frames' must be a whole number of at least 1"},
        {R"({"events": [], "screen": [720]})",
         "r.json: 'screen' must be [width, height], each a whole number from 1 to 8192"},
        {R"({"events": [], "screen": [720, 0]})",
         "r.json: 'screen' must be [width, height], each a whole number from 1 to 8192"},
        {R"({"events": [], "expect": []})", "r.json: 'expect' must be an object"},
        {R"({"events": [], "expect": {"outcome": "won"}})",
         "r.json: 'outcome' must be \"none\", \"win\" or \"defeat\""},
        {R"({"events": [], "expect": {"heroNear": [1, 2]}})",
         "r.json: 'heroNear' must be three numbers [x, y, z] (a world position)"},
        {R"({"events": [], "expect": {"within": 1}})", "r.json: 'within' needs 'heroNear'"},
        {R"({"events": [], "expect": {"heroNear": [1, 2, 3], "within": -1}})",
         "r.json: 'within' must be a distance of at least 0"},
        {R"({"events": [], "expect": {"inkAtMost": "lots"}})", "r.json: 'inkAtMost' must be a number"},
        {R"({"events": [], "expect": {"score": 3}})", "r.json: unknown key 'score' in 'expect'"},
        {R"({"events": [], "expect": {"healthAtMost": "half"}})", "r.json: 'healthAtMost' must be a number"},
        {R"({"events": [], "expect": {"gone": "Box"}})", "r.json: 'gone' must be a list of object names"},
        {R"({"events": [], "expect": {"gone": ["Box", ""]}})",
         "r.json: 'gone' must be a list of object names"},
        {R"({"events": [], "frames": 1e400})", "r.json: a number out of range (1e400) at byte 26"},
        {R"({"events": [{"frame": 2147483600, "type": "down", "x": 1, "y": 1}]})",
         "r.json: entry 0: 'frame' must be at most 1000000000"},
        {R"({"events": [], "expect": {"invariants": true}})", "r.json: 'invariants' must be \"hold\""},
        {R"({"events": [], "expect": {"near": [{"object": "Foe", "at": [1, 2]}]}})",
         "r.json: 'near' must be a list of {\"object\": a name or path, \"at\": [x, y, z], \"within\": a "
         "distance of at least 0}"},
        {R"({"events": [], "expect": {"near": [{"object": "", "at": [1, 2, 3], "within": 1}]}})",
         "r.json: 'near' must be a list of {\"object\": a name or path, \"at\": [x, y, z], \"within\": a "
         "distance of at least 0}"},
        {R"({"events": [], "level": ""})", "r.json: 'level' must be a level's name"},
    };
    // Parse must both return nothing and set the message; checking one alone would let a silent
    // failure through.
    for (const auto& [text, message] : cases) {
        std::string error;
        EXPECT_FALSE(ReplayFile::Parse(text, "r.json", error)) << text;
        EXPECT_EQ(error, message);
    }
}

TEST(ReplayFileTest, AReplayMayNameTheScreenItWasMadeOn) {
    EXPECT_FALSE(Read(R"({"events": []})").screen);
    // Width comes first, then height, so this is an upright screen.
    EXPECT_EQ(Read(R"({"events": [], "screen": [720, 1280]})").screen, glm::ivec2(720, 1280));
}

TEST(ReplayFileTest, SummaryLineGivesEveryFactOrADash) {
    // Numbers are rounded to two places: 7.126 becomes 7.13.
    EXPECT_EQ(At({1, 0, -2.5f}, 7.126f, SessionReport::Outcome::Win).SummaryLine(),
              "summary: level Level_1, outcome win, frames 240, hero (1.00, 0.00, -2.50), ink 7.13");
    // In an empty report the level, hero and ink become dashes, while the outcome and the frame
    // count have values to show even then.
    EXPECT_EQ(SessionReport{}.SummaryLine(), "summary: level -, outcome none, frames 0, hero -, ink -");
}

}  // namespace
}  // namespace engine
