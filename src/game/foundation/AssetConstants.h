#pragma once

/// Resource paths of the shared data assets that code loads by path rather than through scene data.
struct AssetConstants {
    static constexpr const char* RenderPipeline = "Settings/RenderPipeline";
    static constexpr const char* UserGameData = "User/UserGameData";
    static constexpr const char* UserProgress = "User/UserProgress";
    static constexpr const char* MaterialAfterDeath = "Material/Gray";
    static constexpr const char* MaterialCommonOpaque = "Material/CommonOpaque";
    static constexpr const char* MaterialCommonTransparent = "Material/CommonTransparent";
};
