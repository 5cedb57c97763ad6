#include "game/ui/StandartUIAnimation.h"

#include "platform/core/Time.h"

// A group that is gone counts as having reached the end value: the window's follow-up (its event,
// or hiding itself) must still happen, or a half-faded window would be stuck forever.

engine::Routine StandartUIAnimation::Appear(engine::Ref<engine::CanvasGroup> canvasGroup, float speedFade,
                                            std::function<void()> done) {
    float alpha = canvasGroup ? canvasGroup->Alpha() : 1.0f;
    while (alpha < 1.0f && canvasGroup) {
        canvasGroup->SetAlpha(alpha);
        co_await engine::NextFrame{};
        alpha += engine::Time::DeltaTime() * speedFade;
    }
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    if (done) done();
}

engine::Routine StandartUIAnimation::Fade(engine::Ref<engine::CanvasGroup> canvasGroup, float speedFade,
                                          std::function<void()> done) {
    float alpha = canvasGroup ? canvasGroup->Alpha() : 0.0f;
    while (alpha > 0.0f && canvasGroup) {
        canvasGroup->SetAlpha(alpha);
        co_await engine::NextFrame{};
        alpha -= engine::Time::DeltaTime() * speedFade;
    }
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
    if (done) done();
}
