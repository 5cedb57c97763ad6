/*
 * Copies the loading screen's progress into the image's fill on each frame; the bar stays at 0
 * until the load exists.
 */
#include "game/level/LoadingProgressBar.h"

void LoadingProgressBar::OnFrame() {
    _fill->SetFillAmount(_loadingScreen->Progress());
}

INK_REGISTER(LoadingProgressBar)

void LoadingProgressBar::Reflect(engine::FieldList<LoadingProgressBar>& f) {
    f.Add("_loadingScreen", &LoadingProgressBar::_loadingScreen, engine::Required)
        .Add("_fill", &LoadingProgressBar::_fill, engine::Required);
}
