#pragma once

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"

namespace engine {

/// Base of data assets: shared objects loaded by resource path, one per path for the whole run.
/// Their name is their file name without extension.
class Asset : public Object {
    INK_OBJECT(Asset, Object)

public:
    /// Resource path the asset was loaded from ("User/UserGameData").
    const std::string& Path() const { return _path; }
    /// Called once after the asset's fields were read and validated.
    virtual void OnLoaded() {}
    /// Checks the fields as a whole once all were read (names one field uses that another declares);
    /// returning false with `error` refuses the asset, so its load fails with that message.
    virtual bool Validate(std::string& /*error*/) { return true; }

private:
    friend class Assets;
    std::string _path;
};

}  // namespace engine
