#pragma once

#include "platform/core/Object.h"
#include "platform/scene/Reflection.h"

namespace engine {

/// Base of data assets: shared objects loaded by resource path, one per path for the whole run.
/// Their name is their file name without extension.
class Asset : public Object {
    INK_OBJECT(Asset, Object)

public:
    /// Resource path the asset was loaded from ("User/UserGameData").
    const std::string& Path() const { return _path; }
    /// Called once after the asset's fields were read.
    virtual void OnLoaded() {}

private:
    friend class Assets;
    std::string _path;
};

}  // namespace engine
