#include "platform/app/Application.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "platform/app/RunMode.h"
#include "platform/app/Window.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/scene/ProjectSettings.h"

namespace engine {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int) {
    g_stopRequested = 1;
}

// Headless runs use a fixed frame time so a replay gives the same result every run.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

// The script's frame 0 is the first frame after the start-up scene is live.
void StartReplay(std::optional<ScriptedInput>& replay) {
    if (replay) Input::Play(std::move(*replay));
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
    std::optional<ScriptedInput> replay;
    if (!options.replay.empty()) {
        std::string why;
        replay = ScriptedInput::Load(options.replay, why);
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

int Application::RunHeadless(const CommandLineOptions& options, std::optional<ScriptedInput> replay) {
    RunMode::Set(RunModeKind::Headless);
    World world;
    std::string error;
    if (!world.LoadSceneNow(world.Settings().StartScene(), false, &error)) return 1;
    StartReplay(replay);
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (g_stopRequested || world.QuitRequested()) break;
        world.Frame(kHeadlessFrame);
    }
    world.Shutdown();
    return 0;
}

int Application::RunWindowed(const CommandLineOptions& options, Window& window,
                             std::optional<ScriptedInput> replay) {
    RunMode::Set(window.Offscreen() ? RunModeKind::Offscreen : RunModeKind::Windowed);
    World world;
    std::string error;
    if (!world.LoadSceneNow(world.Settings().StartScene(), false, &error)) return 1;
    StartReplay(replay);
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(world, error);
    if (!renderer) {
        std::fprintf(stderr, "inkstride: can't draw with this OpenGL driver: %s\n", error.c_str());
        world.Shutdown();
        return 1;
    }

    int status = 0;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        window.PollEvents(world);
        if (g_stopRequested || world.QuitRequested()) break;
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
    world.Shutdown();
    return status;
}

}  // namespace engine
