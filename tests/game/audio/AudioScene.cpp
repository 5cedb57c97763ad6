/*
 * Builds a small project on disk from two real assets and generated sound clips, and offers short
 * queries on what is playing and how the mixer stands. The constructor has to finish writing files
 * before Load reads a scene.
 */
#include "game/audio/AudioScene.h"

#include "game/level/UserSettings.h"
#include "platform/audio/AudioMixer.h"

namespace audio_scene {

AudioScene::AudioScene() {
    // _realAssets is declared before _files, so it holds the asset root as it was before the
    // throw-away project was made.
    for (const char* asset : {"Audio/Mixer.json", "User/UserSettings.json"}) {
        std::filesystem::create_directories((_files.Dir() / "resources" / asset).parent_path());
        std::filesystem::copy_file(_realAssets / "resources" / asset, _files.Dir() / "resources" / asset);
    }
    const std::pair<const char*, std::uint32_t> clips[] = {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 1}};
    // At 1000 samples a second, clip B gets 2 * 1000 samples and lasts 2 s.
    for (const auto& [name, seconds] : clips)
        _files.Write(std::string("resources/Audio/") + name + ".wav",
                     audio_tests::WavBytes(seconds * 1000, 1000));
}

void AudioScene::Load(const std::string& objects) {
    _files.Write("scenes/Test.json", R"({"objects": )" + objects + "}");
    std::string error;
    // A failed ASSERT leaves only Load; the calling test carries on unless it checks for the
    // failure.
    ASSERT_TRUE(world.LoadSceneNow("Test", false, &error)) << error;
}

std::vector<std::string> SoundingOn(const std::string& name) {
    std::vector<std::string> clips;
    const engine::AudioSource* source = On<engine::AudioSource>(name);
    engine::AudioSystem& system = engine::AudioSystem::Current();
    for (const engine::AudioSystem::Voice& voice : system.Voices())
        if (voice.source.Get() == source && system.IsPlaying(voice)) clips.push_back(voice.clip->Name());
    return clips;
}

engine::AudioMixer& Mixer() {
    return *engine::Assets::Load<engine::AudioMixer>("Audio/Mixer");
}

UserSettings& Settings() {
    return *engine::Assets::Load<UserSettings>("User/UserSettings");
}

float Level(const char* parameter) {
    float value = 1.0f;
    EXPECT_TRUE(Mixer().GetFloat(parameter, value)) << parameter;
    return value;
}

}  // namespace audio_scene
