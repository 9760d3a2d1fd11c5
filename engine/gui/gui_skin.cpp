/*
 * Describes the skin's values by name to the engine's type system, on top of the DataAsset base; a
 * new field needs its own entry here.
 */
#include "engine/gui/gui_skin.hpp"

#include "engine/core/type.hpp"

namespace Engine {

void GuiSkin::Describe(Type<GuiSkin>& type) {
    type.Base<DataAsset>()
        .Field("fontSize", &GuiSkin::fontSize)
        .Field("padding", &GuiSkin::padding)
        .Field("textColor", &GuiSkin::textColor)
        .Field("windowColor", &GuiSkin::windowColor)
        .Field("boxColor", &GuiSkin::boxColor)
        .Field("controlColor", &GuiSkin::controlColor)
        .Field("accentColor", &GuiSkin::accentColor);
}

}  // namespace Engine
