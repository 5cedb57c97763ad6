#include "game/level/LoadingProgressBar.h"

void LoadingProgressBar::OnFrame() {
    _fill->SetFillAmount(_loadingScreen->Progress());
}

INK_REGISTER(LoadingProgressBar)
