/*
 * Checks the platform this build reports and the static focus flag, which the second test sets
 * back to true at its end.
 */
#include "platform/device/Device.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DeviceTest, ReportsTheDesktopLinuxBuild) {
    EXPECT_EQ(Device::Platform(), RuntimePlatform::LinuxPlayer);
}

TEST(DeviceTest, StartsFocusedUntilTold) {
    EXPECT_TRUE(Device::IsFocused());
    Device::SetFocused(false);
    EXPECT_FALSE(Device::IsFocused());
    Device::SetFocused(true);
}

}  // namespace
}  // namespace engine
