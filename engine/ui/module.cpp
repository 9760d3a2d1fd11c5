/*
 * Makes the UI component types known to the application's type registry, and then asks for the
 * canvas system. The result of that last call is dropped, so it is made for its effect alone.
 */
#include "engine/ui/module.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/controls/input_field.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/controls/slider.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/layout/screen_fit.hpp"
#include "engine/ui/mesh_effect.hpp"
#include "engine/ui/text.hpp"

namespace Engine {

void RegisterInterface(Application& application) {
    TypeRegistry& types = application.Types();
    types.Add<RectTransform, Canvas, CanvasScaler, CanvasGroup, GraphicRaycaster, RectMask>();
    types.Add<Graphic, Image, RawImage, Text, Shadow, Outline>();
    types.Add<LayoutElement, ContentSizeFitter, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    // UprightBehaviour is not listed because its Turn is pure virtual and no instance of it can
    // exist; the same holds for MeshEffect above.
    types.Add<ShrinkToFit, UprightRect, UprightGrid, UprightParent>();
    types.Add<ScrollView, Scrollbar, Slider, InputField>();
    application.Service<CanvasSystem>();
}

}  // namespace Engine
