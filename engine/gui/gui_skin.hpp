/*
 * Holds the sizes and colours that controls fall back on where a Style leaves them open.
 */
#pragma once

#include "engine/core/data_asset.hpp"
#include "engine/math/color.hpp"

namespace Engine {

// The look of the immediate-mode interface.
class GuiSkin final : public DataAsset {
public:
    static void Describe(Type<GuiSkin>& type);

    float fontSize = 18;
    float padding = 5;
    Color textColor = Color::White;
    Color windowColor{0.09f, 0.1f, 0.13f, 0.94f};
    // Almost transparent white, so a box lightens whatever lies beneath it.
    Color boxColor{1, 1, 1, 0.07f};
    Color controlColor{0.24f, 0.28f, 0.36f};
    Color accentColor{0.22f, 0.5f, 0.78f};
};

}  // namespace Engine
