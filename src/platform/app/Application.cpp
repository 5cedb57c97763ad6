#include "platform/app/Application.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/app/GameSession.h"
#include "platform/app/ScriptShrinker.h"
#include "platform/app/Window.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLog.h"
#include "platform/core/FileSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Random.h"
#include "platform/core/RunMode.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/Screen.h"
#include "platform/render/gl/GlRenderer.h"

namespace engine {

namespace {

/// Whether an object called `name`, active or not and at any depth, is in a loaded scene.
bool InTree(const GameObject& object, const std::string& name) {
    if (object.Name() == name) return true;
    for (const Transform* child : object.GetTransform().Children())
        if (InTree(child->GetGameObject(), name)) return true;
    return false;
}

bool InLoadedScenes(const World& world, const std::string& name) {
    for (const auto& scene : world.Scenes())
        for (const GameObject* root : scene->Roots())
            if (InTree(*root, name)) return true;
    return false;
}

/// The first object called `name` at any depth below and including `object`.
const GameObject* FindInTree(const GameObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (const Transform* child : object.GetTransform().Children())
        if (const GameObject* found = FindInTree(child->GetGameObject(), name)) return found;
    return nullptr;
}

/// Where the object at `path` stands: its first part names an object anywhere in the loaded scenes,
/// the rest (after a '/') its children below it; none when there is no such object.
std::optional<glm::vec3> PlacedInLoadedScenes(const World& world, const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const auto& scene : world.Scenes())
        for (const GameObject* root : scene->Roots()) {
            const GameObject* found = FindInTree(*root, first);
            if (!found) continue;
            const Transform* at = &found->GetTransform();
            if (slash != std::string::npos) at = at->Find(path.substr(slash + 1));
            if (at) return at->Position();
        }
    return std::nullopt;
}

volatile std::sig_atomic_t g_stopRequested = 0;
// Saves that failed before this run began (tests run several in one process) are not its own.
int g_failedWritesAtStart = 0;

void OnStopSignal(int) {
    g_stopRequested = 1;
}

// When the program started, for --report-startup: Main's first moment, or Run's when a test runs it.
std::optional<std::chrono::steady_clock::time_point> g_started;

double MsSinceStart() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - *g_started).count();
}

// --report-startup: the first frame that shows the menu, and where the time up to it went. A frame
// shows what its scenes held when it began (a scene that goes live at a frame's end is drawn by the
// next one), so the menu counts from the first frame that began with it up, and, in a window, was
// drawn rather than held back while scenes were still loading.
class StartupReport {
public:
    explicit StartupReport(bool wanted) : _waiting(wanted) {}

    /// A step of the start before the frames begin (the window, the start-up scene, the renderer).
    void Mark(const char* step) {
        if (!_waiting) return;
        const double now = MsSinceStart();
        _steps += std::string(_steps.empty() ? "" : ", ") + step + " " + Format(now - _marked);
        _marked = now;
    }
    void BeforeFrame() {
        if (!_waiting) return;
        GameSession* session = GameSession::Registered();
        _menuWasUp = session && session->MenuUp();
    }
    void AfterFrame(long frame, bool drawn = true) {
        if (!_waiting || !_menuWasUp || !drawn) return;
        _waiting = false;
        const double ms = MsSinceStart();
        std::printf("startup: %.1f ms to the first frame that shows the menu (frame %ld)\n", ms, frame + 1);
        std::printf("startup: %s%s%ld frame%s %s\n", _steps.c_str(), _steps.empty() ? "" : ", ", frame + 1,
                    frame ? "s" : "", Format(ms - _marked).c_str());
        std::fflush(stdout);
    }
    /// The exit status once the run is over: a report asked for and never given is a failure.
    int Status(long frames) const {
        if (!_waiting) return 0;
        std::fprintf(stderr, "inkstride: --report-startup: the menu did not come up in the %ld frame%s run\n",
                     frames, frames == 1 ? "" : "s");
        return 1;
    }

private:
    static std::string Format(double ms) {
        char text[32];
        std::snprintf(text, sizeof text, "%.1f ms", ms);
        return text;
    }

    bool _waiting;
    bool _menuWasUp = false;
    double _marked = 0.0;
    std::string _steps;
};

// Headless runs use a fixed frame time so a replay gives the same result every run.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// Checked before anything is loaded, so a mistyped name costs nothing and saves nothing.
std::optional<std::string> CheckLevel(const std::string& level) {
    GameSession* session = GameSession::Registered();
    const std::vector<std::string> names = session ? session->LevelNames() : std::vector<std::string>{};
    for (const std::string& name : names)
        if (name == level) return std::nullopt;
    if (names.empty()) return "--level: this program has no levels to start in";
    std::string known;
    for (const std::string& name : names) known += (known.empty() ? "" : ", ") + name;
    return "--level expects one of the game's levels (" + known + "), got '" + level + "'";
}

// The level a run starts in: the command line's, else the replay file's, else the usual one.
std::string StartLevel(const CommandLineOptions& options, const std::optional<ReplayFile>& replay) {
    if (!options.level.empty()) return options.level;
    return replay ? replay->level : std::string();
}

// A player data directory nobody else uses, removed when the run is over.
class FreshDataDirectory {
public:
    FreshDataDirectory() {
        static int made = 0;
        _path = std::filesystem::temp_directory_path() /
                ("inkstride-chaos-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
        std::filesystem::create_directories(_path, ignored);
        FileSystem::SetDataDirectory(_path);
    }
    ~FreshDataDirectory() {
        FileSystem::SetDataDirectory({});
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    FreshDataDirectory(const FreshDataDirectory&) = delete;
    FreshDataDirectory& operator=(const FreshDataDirectory&) = delete;

private:
    std::filesystem::path _path;
};

}  // namespace

int Application::Main(int argc, const char* const* argv) {
    g_started = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
    // glibc gives every thread that allocates a heap of its own, whose free room no other thread
    // takes: the GL driver's shading threads, the font atlas bakes and the sound device's opening
    // each kept one, about 4 MB of the windowed peak together. Those threads allocate rarely (a
    // steady frame allocates nothing at all), so sharing the one heap costs no speed.
    mallopt(M_ARENA_MAX, 1);
#endif
    CommandLineOptions options;
    std::string error;
    if (!CommandLine::Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "inkstride: %s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(CommandLine::HelpText().c_str(), stdout);
        return 0;
    }
    return Run(options);
}

int Application::Run(const CommandLineOptions& given) {
    if (!g_started) g_started = std::chrono::steady_clock::now();
    // A replay file is read before anything starts, so a bad one costs the player nothing.
    std::optional<ReplayFile> replay;
    CommandLineOptions options = given;
    if (!options.replay.empty()) {
        std::string why;
        replay = ReplayFile::Load(options.replay, why);
        if (!replay) {
            std::fprintf(stderr, "inkstride: %s\n", why.c_str());
            return 2;
        }
        // Screen positions only mean the same thing on a screen of the same size.
        if (replay->screen && !options.sizeSet) {
            options.width = replay->screen->x;
            options.height = replay->screen->y;
        }
    }
    if (!options.record.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.record, ec);
        if (!std::filesystem::is_directory(options.record, ec)) {
            std::fprintf(stderr, "inkstride: --record: can't make the directory '%s'\n",
                         options.record.c_str());
            return 2;
        }
    }
    if (!options.soundLog.empty()) {
        std::string why;
        if (!SoundLog::Open(options.soundLog, why)) {
            std::fprintf(stderr, "inkstride: %s\n", why.c_str());
            return 2;
        }
    }
    g_failedWritesAtStart = FileSystem::FailedWrites();
    if (!options.dataDir.empty()) FileSystem::SetDataDirectory(options.dataDir);
    // Saves killed half-way leave their temporary file behind; nothing else ever removes them.
    if (const int removed = FileSystem::RemoveStaleTemporaries(FileSystem::DataDirectory()))
        Log::Info("removed " + std::to_string(removed) + " temporary file" + (removed == 1 ? "" : "s") +
                  " left by interrupted saves");
    Random::Seed(options.seedSet ? options.seed : 0);

    // Ctrl-C and a polite kill end the loop normally, so the player's files are still saved.
    g_stopRequested = 0;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    if (options.chaos) return RunChaos(options);
    if (options.headless) return RunHeadless(options, std::move(replay));

    std::string error;
    std::unique_ptr<Window> window = Window::Open({options.width, options.height, "Inkstride"}, error);
    if (!window) {
        // A machine without any display still plays, unseen, as a headless run does.
        if (!Window::DisplayAvailable() && options.screenshot.empty()) {
            Log::Warning("no display to open a window on (" + error + "); running headless");
            return RunHeadless(options, std::move(replay));
        }
        std::fprintf(stderr, "inkstride: can't open the window: %s\n", error.c_str());
        return 1;
    }
    return RunWindowed(options, *window, std::move(replay));
}

int Application::Begin(World& world, const CommandLineOptions& options, std::optional<ReplayFile>& replay) {
    const std::string level = StartLevel(options, replay);
    if (!level.empty()) {
        if (auto problem = CheckLevel(level)) {
            std::fprintf(stderr, "inkstride: %s\n", problem->c_str());
            return 2;
        }
    }
    std::string error;
    if (!world.LoadSceneNow(world.Settings().StartScene(), false, &error)) return 1;
    // The start-up scene has read the player's files by now, so the choice is made over them.
    if (!level.empty()) GameSession::Registered()->StartInLevel(level);
    // The script's frame 0 is the first frame after the start-up scene is live.
    if (replay) Input::Play(replay->script);
    if (!options.writeReplay.empty()) {
        GameSession* session = options.worldStrokes ? GameSession::Registered() : nullptr;
        Input::Record(session ? ScriptedInput::WorldPlacement([session](const PointerEvent& event) {
            return session->StrokePoint(event);
        })
                              : ScriptedInput::WorldPlacement());
    }
    if (replay && replay->expect.InvariantsHold())
        if (GameSession* session = GameSession::Registered()) session->StartWatch();
    return 0;
}

std::optional<InvariantBreak> Application::WatchFrame(const std::optional<ReplayFile>& replay, long frame) {
    if (!replay || !replay->expect.InvariantsHold()) return std::nullopt;
    GameSession* session = GameSession::Registered();
    return session ? session->Watch(frame) : std::nullopt;
}

long Application::FrameLimit(const CommandLineOptions& options, const std::optional<ReplayFile>& replay) {
    if (options.frames >= 0) return options.frames;
    if (replay) return replay->frames;
    if (options.autoplay) return AutoplayFrameCap;
    return -1;
}

bool Application::BeforeFrame(const CommandLineOptions& options, long& decidedFrames) {
    if (!options.autoplay) return true;
    GameSession* session = GameSession::Registered();
    if (!session) return true;
    if (options.frames < 0 && session->Report().outcome != SessionReport::Outcome::None &&
        ++decidedFrames > AutoplaySettleFrames)
        return false;
    session->Autoplay();
    return true;
}

int Application::End(World& world, const CommandLineOptions& options, const std::optional<ReplayFile>& replay,
                     long frames, int status, std::optional<InvariantBreak> broken) {
    GameSession* session = GameSession::Registered();
    std::optional<SessionReport> report;
    const bool writing = !options.writeReplay.empty();
    if (replay || options.autoplay || writing) {
        report = session ? session->Report() : SessionReport{};
        report->frames = frames;
        if (replay)
            for (const std::string& name : replay->expect.Gone())
                if (InLoadedScenes(world, name)) report->present.push_back(name);
        if (replay)
            for (const ReplayExpectation::Near& near : replay->expect.NearPoints())
                report->placed.emplace_back(near.object, PlacedInLoadedScenes(world, near.object));
    }
    // The world goes with the shutdown, and its input with it.
    const ScriptedInput recorded = writing ? Input::Recorded() : ScriptedInput();
    // Whatever --level changed is put back before the shutdown saves the player's files.
    if (session) session->Finish();
    world.Shutdown();
    if (session && replay && replay->expect.InvariantsHold()) {
        // The files the shutdown saved are judged even when a frame already broke a rule.
        auto atEnd = session->EndWatch(frames);
        if (!broken) broken = std::move(atEnd);
    }
    if (const int failed = FileSystem::FailedWrites() - g_failedWritesAtStart; failed > 0) {
        // Each failure has been logged with its file; the status must not claim that all went well.
        std::fprintf(stderr, "inkstride: %d save%s of the player's files failed in this run\n", failed,
                     failed == 1 ? "" : "s");
        status = status ? status : 1;
    }
    if (writing) {
        // The replay starts where this run started and expects what this run ended with. Written
        // after the player's saves are counted: it is not one of them.
        std::string error;
        const nlohmann::ordered_json expect = {
            {"outcome", std::string(SessionReport::OutcomeName(report->outcome))}};
        if (!WriteReplay(options.writeReplay, options, StartLevel(options, replay), recorded, frames, expect,
                         error)) {
            std::fprintf(stderr, "inkstride: --write-replay: can't write '%s': %s\n",
                         options.writeReplay.c_str(), error.c_str());
            status = status ? status : 1;
        }
    }
    if (!report) return status;
    std::printf("%s\n", report->SummaryLine().c_str());
    std::fflush(stdout);
    if (broken) {
        std::fprintf(stderr, "inkstride: %s: %s\n", options.replay.c_str(), broken->Line().c_str());
        return 1;
    }
    if (replay) {
        if (auto failure = replay->expect.Check(*report)) {
            std::fprintf(stderr, "inkstride: %s: expectation not met: %s\n", options.replay.c_str(),
                         failure->c_str());
            return 1;
        }
    }
    return status;
}

Application::WatchedRun Application::Watched(const CommandLineOptions& options, long frames,
                                             const ScriptedInput* script, ScriptedInput* made) {
    WatchedRun run;
    GameSession* session = GameSession::Registered();
    if (!session) return run;
    const FreshDataDirectory data;
    Random::Seed(options.seedSet ? options.seed : 0);
    Screen::SetResolution(options.width, options.height);
    World world;
    std::string error;
    if (!world.LoadSceneNow(world.Settings().StartScene(), false, &error)) {
        run.broken = InvariantBreak{"game-starts", 0, "the start-up scene can't be loaded: " + error};
        world.Shutdown();
        return run;
    }
    run.level = options.level.empty() && !session->LevelNames().empty() ? session->LevelNames().front()
                                                                        : options.level;
    if (!options.level.empty()) session->StartInLevel(options.level);
    if (script)
        Input::Play(*script);
    else
        session->StartChaos(options.chaosSeed);
    session->StartWatch();
    long frame = 0;
    for (; frame < frames; ++frame) {
        if (g_stopRequested || world.QuitRequested()) break;
        if (made) {
            // The random player's input is played as a replay's would be: what it adds is the replay.
            const size_t before = made->Entries().size();
            session->ChaosTurn(static_cast<int>(frame), *made);
            for (size_t i = before; i < made->Entries().size(); ++i) {
                const auto& event = made->Entries()[i].event;
                if (const auto* pointer = std::get_if<PointerEvent>(&event))
                    Input::PushPointer(*pointer);
                else if (const auto* key = std::get_if<KeyEvent>(&event))
                    Input::PushKey(key->key, key->down);
                else
                    Input::PushWindow(std::get<WindowEvent>(event).kind);
            }
        }
        world.Frame(kHeadlessFrame);
        if (!world.RefusedScenes().empty())
            run.broken = InvariantBreak{"scenes-load", frame, world.RefusedScenes().front()};
        else
            run.broken = session->Watch(frame);
        if (run.broken) {
            ++frame;
            break;
        }
    }
    run.report = session->Report();
    run.report.frames = frame;
    session->Finish();
    world.Shutdown();
    auto atEnd = session->EndWatch(frame);
    if (!run.broken) run.broken = std::move(atEnd);
    return run;
}

bool Application::WriteReplay(const std::filesystem::path& file, const CommandLineOptions& options,
                              const std::string& level, const ScriptedInput& script, long frames,
                              const nlohmann::ordered_json& expect, std::string& error) {
    nlohmann::ordered_json document;
    if (!level.empty()) document["level"] = level;
    document["frames"] = frames;
    document["screen"] = {options.width, options.height};
    document["expect"] = expect;
    // One event a line: the file is read, and cut by hand, by people.
    std::string text = document.dump();
    text.pop_back();
    text += ",\n \"events\": [\n";
    const nlohmann::json events = script.ToEvents();
    for (size_t i = 0; i < events.size(); ++i)
        text += "  " + events[i].dump() + (i + 1 < events.size() ? ",\n" : "\n");
    text += " ]}\n";
    return FileSystem::WriteAll(file, text, &error);
}

int Application::RunChaos(const CommandLineOptions& options) {
    RunMode::Set(RunModeKind::Headless);
    if (!options.level.empty()) {
        // The game's levels are read from its assets, which belong to a world.
        const World probe;
        if (auto problem = CheckLevel(options.level)) {
            std::fprintf(stderr, "inkstride: %s\n", problem->c_str());
            return 2;
        }
    }
    const long frames = options.frames >= 0 ? options.frames : ChaosFrames;
    ScriptedInput made;
    const WatchedRun run = Watched(options, frames, nullptr, &made);
    if (!run.broken) {
        std::printf("%s\n", run.report.SummaryLine().c_str());
        return 0;
    }

    // The trials are quiet: only the line of the run itself is worth reading.
    Log::SetEcho(false);
    const InvariantBreak& broken = *run.broken;
    long lastFrames = run.report.frames;
    const ScriptedInput shrunk = ScriptShrinker::Shrink(
        made,
        [&](const ScriptedInput& script) {
            // A shorter script may break the rule later, but not after the whole run's end.
            const WatchedRun trial = Watched(options, frames, &script, nullptr);
            if (!trial.broken || trial.broken->name != broken.name) return false;
            lastFrames = trial.report.frames;
            return true;
        },
        ChaosShrinkChecks);
    // The last accepted trial may not be the shrunk script's own; run it once more for its frame.
    const WatchedRun check = Watched(options, frames, &shrunk, nullptr);
    Log::SetEcho(true);
    const bool reproduced = check.broken && check.broken->name == broken.name;
    // Should the shrunk script not break the rule again (it always should: runs are repeatable),
    // the whole run's script is written instead.
    const ScriptedInput& written = reproduced ? shrunk : made;
    lastFrames = reproduced ? check.report.frames : run.report.frames;

    const std::string file = "chaos-" + run.level + "-" + std::to_string(options.chaosSeed) + ".json";
    std::string error;
    const bool saved =
        WriteReplay(file, options, run.level, written, lastFrames, {{"invariants", "hold"}}, error);
    std::string replay = "the replay can't be written: " + error;
    if (saved)
        replay = "its replay (" + std::to_string(ScriptShrinker::Gestures(written).size()) +
                 " gestures) breaks it at frame " +
                 std::to_string(reproduced ? check.broken->frame : broken.frame) +
                 ": inkstride --headless --replay " + file;
    std::printf("chaos: seed %u, level %s: %s; %s\n", options.chaosSeed,
                run.report.level.empty() ? "-" : run.report.level.c_str(), broken.Line().c_str(),
                replay.c_str());
    std::fflush(stdout);
    return 1;
}

int Application::RunHeadless(const CommandLineOptions& options, std::optional<ReplayFile> replay) {
    RunMode::Set(RunModeKind::Headless);
    // Nothing is drawn, but the game lays out its interface and casts its rays for a screen of the
    // size asked for, so a headless run plays a portrait screen as the window would.
    Screen::SetResolution(options.width, options.height);
    StartupReport startup(options.reportStartup);
    World world;
    if (const int status = Begin(world, options, replay)) return status;
    startup.Mark("start-up scene");
    const long limit = FrameLimit(options, replay);
    long frame = 0;
    long decided = 0;
    int status = 0;
    std::optional<InvariantBreak> broken;
    for (; limit < 0 || frame < limit; ++frame) {
        if (g_stopRequested || world.QuitRequested() || !BeforeFrame(options, decided)) break;
        startup.BeforeFrame();
        world.Frame(kHeadlessFrame);
        startup.AfterFrame(frame);
        // Nobody is there to pick another level: a refused one ends the run as a failure.
        if (!world.RefusedScenes().empty()) {
            std::fprintf(stderr, "inkstride: the run ends: %s\n", world.RefusedScenes().front().c_str());
            status = 1;
            ++frame;
            break;
        }
        if ((broken = WatchFrame(replay, frame))) {
            ++frame;
            break;
        }
    }
    if (!status) status = startup.Status(frame);
    return End(world, options, replay, frame, status, std::move(broken));
}

int Application::RunWindowed(const CommandLineOptions& options, Window& window,
                             std::optional<ReplayFile> replay) {
    RunMode::Set(window.Offscreen() ? RunModeKind::Offscreen : RunModeKind::Windowed);
    StartupReport startup(options.reportStartup);
    startup.Mark("window");
    World world;
    // The sound device opens beside the rest of the start rather than when the menu's music first
    // plays.
    AudioSystem::Current();
    // The renderer comes before the start-up scene: the driver's threads clear the first frame's
    // pictures while the scene loads.
    std::string error;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(world, error);
    if (!renderer) {
        std::fprintf(stderr, "inkstride: can't draw with this OpenGL driver: %s\n", error.c_str());
        return 1;
    }
    startup.Mark("renderer");
    if (const int status = Begin(world, options, replay)) return status;
    startup.Mark("start-up scene");

    int status = 0;
    size_t refusalsShown = 0;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const long limit = FrameLimit(options, replay);
    long frame = 0;
    long decided = 0;
    std::optional<InvariantBreak> broken;
    // The last picture shown, for the frames held back while scenes load, when pictures are kept.
    const bool keepingPictures = !options.record.empty() || !options.screenshot.empty();
    PixelBuffer shown;
    for (; limit < 0 || frame < limit; ++frame) {
        window.PollEvents(world);
        if (g_stopRequested || world.QuitRequested() || !BeforeFrame(options, decided)) break;
        startup.BeforeFrame();
        const auto now = Clock::now();
        // The world caps a long frame (a stall, a debugger) at its maximum delta time. A replay
        // counts frames, and an offscreen picture is a record of a run, so both step by the same
        // fixed frame as a headless run and show what it does, however slowly the frames draw.
        const float dt =
            replay || window.Offscreen() ? kHeadlessFrame : std::chrono::duration<float>(now - last).count();
        last = now;
        world.Frame(dt);  // the renderer draws in the frame's drawing step
        if (world.RefusedScenes().size() > refusalsShown) {
            const std::string& refusal = world.RefusedScenes()[refusalsShown++];
            // A replay or the bot has nobody to tell; a player sees the message and is left at the
            // menu, which stays up when the level it was to show is refused.
            if (replay || options.autoplay || window.Offscreen()) {
                std::fprintf(stderr, "inkstride: the run ends: %s\n", refusal.c_str());
                status = 1;
                ++frame;
                break;
            }
            window.ShowError("This level could not be loaded:\n" + refusal);
        }
        const bool drawn = !renderer->Held();
        if (keepingPictures && drawn) shown = renderer->ReadPixels();
        if (!options.record.empty()) {
            char name[32];
            std::snprintf(name, sizeof name, "frame_%05ld.png", frame);
            if (!shown.WritePng((std::filesystem::path(options.record) / name).string(), error)) {
                std::fprintf(stderr, "inkstride: --record: %s\n", error.c_str());
                status = 1;
                ++frame;
                break;
            }
        }
        if (!options.screenshot.empty() && frame + 1 == options.frames) {
            if (!shown.WritePng(options.screenshot, error)) {
                std::fprintf(stderr, "inkstride: %s\n", error.c_str());
                status = 1;
            }
        }
        if (drawn) window.Swap();
        startup.AfterFrame(frame, drawn);
        if ((broken = WatchFrame(replay, frame))) {
            ++frame;
            break;
        }
    }
    if (!status) status = startup.Status(frame);
    renderer.reset();
    return End(world, options, replay, frame, status, std::move(broken));
}

}  // namespace engine
