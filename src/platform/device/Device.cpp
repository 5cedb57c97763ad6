#include "platform/device/Device.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

namespace {
// A program starts in front of the player; the window code reports when that stops being true.
bool focused = true;
}  // namespace

RuntimePlatform Device::Platform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#else
    return RuntimePlatform::OSXPlayer;
#endif
#elif defined(_WIN32)
    return RuntimePlatform::WindowsPlayer;
#else
    return RuntimePlatform::LinuxPlayer;
#endif
}

bool Device::IsFocused() {
    return focused;
}

void Device::SetFocused(bool value) {
    focused = value;
}

}  // namespace engine
