#pragma once

#include "game/level/LoadingScreen.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

/// Shows how far the loading screen's load has got as the fill of an image.
class LoadingProgressBar : public engine::Component {
    INK_OBJECT(LoadingProgressBar, engine::Component)

public:
    static void Reflect(engine::FieldList<LoadingProgressBar>& f);

protected:
    void OnFrame() override;

private:
    engine::Ref<LoadingScreen> _loadingScreen;
    engine::Ref<engine::Image> _fill;
};
