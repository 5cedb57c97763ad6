#include "platform/app/Application.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/app/RunMode.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"
#include "platform/scene/ProjectSettings.h"

namespace engine {

namespace {

volatile std::sig_atomic_t g_stopRequested = 0;

void OnStopSignal(int) { g_stopRequested = 1; }

// Headless runs use a fixed frame time so a replay gives the same result every run.
constexpr float kHeadlessFrame = 1.0f / 60.0f;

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
    if (!options.dataDir.empty()) FileSystem::SetDataDirectory(options.dataDir);
    Random::Seed(options.seedSet ? options.seed : 0);
    RunMode::Set(options.headless ? RunModeKind::Headless : RunModeKind::Windowed);

    // Ctrl-C and a polite kill end the loop normally, so the player's files are still saved.
    g_stopRequested = 0;
    std::signal(SIGINT, OnStopSignal);
    std::signal(SIGTERM, OnStopSignal);

    World world;
    std::string error;
    if (!world.LoadSceneNow(world.Settings().StartScene(), false, &error)) return 1;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (g_stopRequested || world.QuitRequested()) break;
        float dt = kHeadlessFrame;
        if (!options.headless) {
            // Until the window arrives, a normal run keeps real time at about 60 frames a second.
            std::this_thread::sleep_until(last + std::chrono::microseconds(16667));
            const auto now = Clock::now();
            dt = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        world.Frame(dt);
    }
    world.Shutdown();
    return 0;
}

}  // namespace engine
