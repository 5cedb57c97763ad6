#include "FuzzEntries.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "game/level/LoadDataHeroes.h"
#include "game/level/LoadDataLevels.h"
#include "game/level/LoadDataSettings.h"
#include "game/level/UserProgress.h"
#include "platform/app/CommandLine.h"
#include "platform/app/ReplayFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/JsonText.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/scene/Assets.h"
#include "platform/scene/SceneLoader.h"

namespace {

namespace fs = std::filesystem;

// One world for the whole run, as in the game: references to shipped assets and prefabs are loaded
// once and cached, so memory stays flat however many inputs come.
struct FuzzWorld {
    FuzzWorld() {
        engine::Log::SetEcho(false);
        dir = fs::temp_directory_path() / ("inkstride-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "resources" / "Fuzz");
        // The shipped assets are read where they are; the input's own asset lives in a folder that
        // shadows nothing.
        for (const char* folder : {"prefabs", "scenes"})
            fs::create_directory_symlink(fs::absolute(shipped / folder), dir / folder);
        for (const auto& entry : fs::directory_iterator(shipped / "resources"))
            fs::create_directory_symlink(fs::absolute(entry.path()),
                                         dir / "resources" / entry.path().filename());
        fs::copy_file(shipped / "ProjectSettings.json", dir / "ProjectSettings.json");
        engine::Assets::SetRoot(dir);
        world = std::make_unique<engine::World>();
        std::string error;
        progress = static_cast<UserProgress*>(world->GetAssets().LoadObject("User/UserProgress", error));
    }
    ~FuzzWorld() {
        world.reset();
        engine::Assets::SetRoot({});
        engine::Log::SetEcho(true);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path Write(const std::string& relative, std::string_view input) const {
        const fs::path file = dir / relative;
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(input.data(), static_cast<long>(input.size()));
        return file;
    }

    fs::path shipped = engine::Assets::Root();
    fs::path dir;
    std::unique_ptr<engine::World> world;
    UserProgress* progress = nullptr;
};

std::unique_ptr<FuzzWorld>& EnvStorage() {
    static std::unique_ptr<FuzzWorld> environment;
    return environment;
}

FuzzWorld& Env() {
    if (!EnvStorage()) {
        EnvStorage() = std::make_unique<FuzzWorld>();
        // The storage above was made before the world's first object, so left to the static
        // destructors it would be ended after the object table is gone, and every object's end
        // would write into freed memory. A handler registered now runs before that table ends.
        static const bool endsBeforeTheObjectTable = std::atexit([] { EnvStorage().reset(); }) == 0;
        (void)endsBeforeTheObjectTable;
    }
    return *EnvStorage();
}

}  // namespace

void FuzzEntries::Reset() {
    EnvStorage().reset();
}

const std::vector<std::string>& FuzzEntries::Targets() {
    static const std::vector<std::string> names{"scene",  "prefab", "asset",    "animation", "controller",
                                                "levels", "heroes", "settings", "replay",    "commandline"};
    return names;
}

bool FuzzEntries::Run(std::string_view target, std::string_view input) {
    if (target == "scene")
        Scene(input);
    else if (target == "prefab")
        Prefab(input);
    else if (target == "asset" || target == "animation" || target == "controller")
        DataAsset(input);
    else if (target == "levels")
        LevelsFile(input);
    else if (target == "heroes")
        HeroesFile(input);
    else if (target == "settings")
        SettingsFile(input);
    else if (target == "replay")
        Replay(input);
    else if (target == "commandline")
        CommandLine(input);
    else
        return false;
    return true;
}

void FuzzEntries::Scene(std::string_view input) {
    Env();
    nlohmann::json document;
    std::string error;
    if (!engine::JsonText::Parse(input, document, error)) return;
    std::vector<engine::GameObject*> roots;
    if (engine::SceneLoader::BuildScene(document, "Fuzz.json", roots, error))
        for (engine::GameObject* root : roots) delete root;
}

void FuzzEntries::Prefab(std::string_view input) {
    Env();
    nlohmann::json document;
    std::string error;
    if (!engine::JsonText::Parse(input, document, error)) return;
    engine::LoadContext ctx;
    delete engine::SceneLoader::BuildPrefab(document, "Fuzz.json", ctx, error);
}

void FuzzEntries::DataAsset(std::string_view input) {
    FuzzWorld& env = Env();
    env.Write("resources/Fuzz/Input.json", input);
    // A cache of its own, dropped after the input, so every input is read afresh; what it refers to
    // is found in the world's cache.
    engine::Assets assets;
    std::string error;
    assets.LoadObject("Fuzz/Input", error);
}

void FuzzEntries::LevelsFile(std::string_view input) {
    FuzzWorld& env = Env();
    if (!env.progress) return;
    LoadDataLevels(env.Write("LevelsData.json", input), *env.progress).Load();
}

void FuzzEntries::HeroesFile(std::string_view input) {
    FuzzWorld& env = Env();
    if (!env.progress) return;
    LoadDataHeroes(env.Write("CharactersData.json", input), *env.progress).Load();
}

void FuzzEntries::SettingsFile(std::string_view input) {
    FuzzWorld& env = Env();
    LoadDataSettings(env.Write("SettingsData.json", input)).Load();
}

void FuzzEntries::Replay(std::string_view input) {
    std::string error;
    engine::ReplayFile::Parse(input, "Fuzz.json", error);
}

void FuzzEntries::CommandLine(std::string_view input) {
    std::vector<std::string> parts{"inkstride"};
    for (size_t start = 0; start <= input.size();) {
        const size_t end = std::min(input.find('\0', start), input.size());
        parts.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    std::vector<const char*> argv;
    for (const std::string& part : parts) argv.push_back(part.c_str());
    engine::CommandLineOptions options;
    std::string error;
    engine::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options, error);
}
