/*
 * Checks that an indicator passes its filling on to the Image on the same object and limits it to
 * the range 0 to 1.
 */
#include "game/ui/UIIndicator.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"

namespace {

TEST(UIIndicatorTest, FillingIsTheImagesFillKeptBetweenEmptyAndFull) {
    struct Case {
        float written;
        float read;
    };
    const Case cases[] = {{0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {-0.5f, 0.0f}, {1.7f, 1.0f}};
    engine::World world;
    engine::GameObject* gauge = engine::GameObject::Create("Gauge");
    auto* image = gauge->AddComponent<engine::Image>();
    image->SetFillMethod(engine::FillMethod::Horizontal);
    auto* indicator = gauge->AddComponent<UIIndicator>();
    // One indicator takes the cases in turn, so each write has to replace the last: after 1.0,
    // writing -0.5 must read 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.written);
        indicator->SetFilling(c.written);
        EXPECT_EQ(indicator->Filling(), c.read);
        EXPECT_EQ(image->FillAmount(), c.read);
    }
}

}  // namespace
