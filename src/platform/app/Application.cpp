#include "platform/app/Application.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/GameSession.h"
#include "platform/app/Window.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/Random.h"
#include "platform/core/RunMode.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/gl/GlRenderer.h"

namespace engine {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int) {
    g_stopRequested = 1;
}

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

}  // namespace

int Application::Main(int argc, const char* const* argv) {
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

int Application::Run(const CommandLineOptions& options) {
    // A replay file is read before anything starts, so a bad one costs the player nothing.
    std::optional<ReplayFile> replay;
    if (!options.replay.empty()) {
        std::string why;
        replay = ReplayFile::Load(options.replay, why);
        if (!replay) {
            std::fprintf(stderr, "inkstride: %s\n", why.c_str());
            return 2;
        }
    }
    if (!options.dataDir.empty()) FileSystem::SetDataDirectory(options.dataDir);
    Random::Seed(options.seedSet ? options.seed : 0);

    // Ctrl-C and a polite kill end the loop normally, so the player's files are still saved.
    g_stopRequested = 0;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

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
    if (!options.level.empty()) {
        if (auto problem = CheckLevel(options.level)) {
            std::fprintf(stderr, "inkstride: %s\n", problem->c_str());
            return 2;
        }
    }
    std::string error;
    if (!world.LoadSceneNow(world.Settings().StartScene(), false, &error)) return 1;
    // The start-up scene has read the player's files by now, so the choice is made over them.
    if (!options.level.empty()) GameSession::Registered()->StartInLevel(options.level);
    // The script's frame 0 is the first frame after the start-up scene is live.
    if (replay) Input::Play(replay->script);
    return 0;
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
                     long frames, int status) {
    GameSession* session = GameSession::Registered();
    std::optional<SessionReport> report;
    if (replay || options.autoplay) {
        report = session ? session->Report() : SessionReport{};
        report->frames = frames;
    }
    // Whatever --level changed is put back before the shutdown saves the player's files.
    if (session) session->Finish();
    world.Shutdown();
    if (!report) return status;
    std::printf("%s\n", report->SummaryLine().c_str());
    std::fflush(stdout);
    if (replay) {
        if (auto failure = replay->expect.Check(*report)) {
            std::fprintf(stderr, "inkstride: %s: expectation not met: %s\n", options.replay.c_str(),
                         failure->c_str());
            return 1;
        }
    }
    return status;
}

int Application::RunHeadless(const CommandLineOptions& options, std::optional<ReplayFile> replay) {
    RunMode::Set(RunModeKind::Headless);
    World world;
    if (const int status = Begin(world, options, replay)) return status;
    const long limit = FrameLimit(options, replay);
    long frame = 0;
    long decided = 0;
    for (; limit < 0 || frame < limit; ++frame) {
        if (g_stopRequested || world.QuitRequested() || !BeforeFrame(options, decided)) break;
        world.Frame(kHeadlessFrame);
    }
    return End(world, options, replay, frame, 0);
}

int Application::RunWindowed(const CommandLineOptions& options, Window& window,
                             std::optional<ReplayFile> replay) {
    RunMode::Set(window.Offscreen() ? RunModeKind::Offscreen : RunModeKind::Windowed);
    World world;
    if (const int status = Begin(world, options, replay)) return status;
    std::string error;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(world, error);
    if (!renderer) {
        std::fprintf(stderr, "inkstride: can't draw with this OpenGL driver: %s\n", error.c_str());
        if (GameSession* session = GameSession::Registered()) session->Finish();
        world.Shutdown();
        return 1;
    }

    int status = 0;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    const long limit = FrameLimit(options, replay);
    long frame = 0;
    long decided = 0;
    for (; limit < 0 || frame < limit; ++frame) {
        window.PollEvents(world);
        if (g_stopRequested || world.QuitRequested() || !BeforeFrame(options, decided)) break;
        const auto now = Clock::now();
        // The world caps a long frame (a stall, a debugger) at its maximum delta time.
        const float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        world.Frame(dt);  // the renderer draws in the frame's drawing step
        if (!options.screenshot.empty() && frame + 1 == options.frames) {
            if (!renderer->ReadPixels().WritePng(options.screenshot, error)) {
                std::fprintf(stderr, "inkstride: %s\n", error.c_str());
                status = 1;
            }
        }
        window.Swap();
    }
    renderer.reset();
    return End(world, options, replay, frame, status);
}

}  // namespace engine
