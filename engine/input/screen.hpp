#pragma once

#include "engine/math/vector.hpp"

namespace Engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

// The surface that the game draws on, in pixels. With no window it is 1280 by 720 at 96 dots per inch.
class Screen {
public:
    static int Width();
    static int Height();
    static Vector2 Size();
    // Never less than 1 by 1.
    static void SetSize(int width, int height);

    // Never 0: a display that does not know its density gets the usual one.
    static float Dpi();
    static void SetDpi(float dpi);

    // The whole display that the window is on.
    static Resolution CurrentResolution();
    static void SetCurrentResolution(Resolution resolution);

    // A limit below the display's own rate, in frames a second. 0 or less sets none.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);
};

}  // namespace Engine
