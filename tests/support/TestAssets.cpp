/*
 * Gives a test its own assets folder under the system's temporary directory and points the
 * engine's asset root at it. The constructor remembers the earlier root, from which shipped files
 * are copied on request.
 */
#include "support/TestAssets.h"

#include <fstream>

#include <unistd.h>

#include "platform/scene/Assets.h"

namespace testing_support {

namespace {
int& Counter() {
    static int c = 0;
    return c;
}
}  // namespace

TestAssets::TestAssets() {
    const auto real = engine::Assets::Root();
    // The process id separates test programs running at once, the counter separates folders within
    // one.
    _dir = std::filesystem::temp_directory_path() /
           ("inkstride-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++Counter()));
    // A folder of this name can only be left over from a dead process that had our pid.
    std::filesystem::remove_all(_dir);
    std::filesystem::create_directories(_dir);
    std::filesystem::copy_file(real / "ProjectSettings.json", _dir / "ProjectSettings.json");
    _previous = real;
    engine::Assets::SetRoot(_dir);
}

TestAssets::~TestAssets() {
    engine::Assets::SetRoot({});
    std::error_code ec;
    // The error code overload reports failure without throwing out of the destructor.
    std::filesystem::remove_all(_dir, ec);
}

void TestAssets::Write(const std::string& relative, const std::string& text) const {
    const auto path = _dir / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void TestAssets::CopyShipped(std::initializer_list<const char*> folders) const {
    const auto options =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing;
    // Files already in the folder win over shipped ones, so a test's replacements survive a later
    // copy.
    if (folders.size() == 0) std::filesystem::copy(_previous, _dir, options);
    for (const char* folder : folders) std::filesystem::copy(_previous / folder, _dir / folder, options);
}

}  // namespace testing_support
