/*
 * Does the file write for the savers and turns a failure into a logged error and a false result.
 */
#include "game/level/SaverData.h"

#include <string>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

bool SaverData::Write(std::string_view text) const {
    std::string error;
    if (engine::FileSystem::WriteAll(_path, text, &error)) return true;
    engine::Log::Error("'" + _path.string() + "' not saved, the previous file is kept: " + error);
    return false;
}
