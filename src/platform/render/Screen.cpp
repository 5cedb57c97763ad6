/*
 * Keeps one process-wide surface size in two globals, both held at one or more so a ratio of them
 * never divides by zero.
 */
#include "platform/render/Screen.h"

#include <algorithm>

namespace engine {

namespace {
int g_width = 1280;
int g_height = 720;
}  // namespace

int Screen::Width() {
    return g_width;
}

int Screen::Height() {
    return g_height;
}

void Screen::SetResolution(int width, int height) {
    g_width = std::max(width, 1);
    g_height = std::max(height, 1);
}

}  // namespace engine
