#include "framework/interface/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/interface/widgets/color_effects.hpp"
#include "framework/interface/widgets/hyper_link_text.hpp"
#include "framework/interface/widgets/invisible_graphics.hpp"
#include "framework/interface/widgets/layouts.hpp"
#include "framework/interface/widgets/quad_effects.hpp"
#include "framework/interface/widgets/scrolling.hpp"
#include "framework/interface/widgets/shadow_effects.hpp"
#include "framework/interface/widgets/soft_mask.hpp"

namespace Kavo {
namespace {

void AddDisplayWidgets(Engine::TypeRegistry& types) {
    using namespace UI::Widgets;
    types.Add<ReferenceFont, AdvancedText, HyperLinkText, InvisibleGraphics, SoftMask>();
    types.Add<Effects::AdvancedShadow, Effects::AdvancedOutline, Effects::NicerOutline>();
    types.Add<Effects::ColorEffect, Effects::Gradient>();
    types.Add<Effects::Flip, Effects::VertexBendEffect, Effects::CurvedText, Effects::TypewriterText>();
    types.Add<AdvancedContentSizeFitter, LayoutGroups::ParentLayoutElement, LayoutGroups::RadialLayout>();
    types.Add<UI::UIWidgets::LayoutGroups::DynamicGridLayoutGroup>();
    types.Add<Components::FixCanvasBoundsForIOS, Components::ScrollRectNested, Components::ScrollSnap>();
}

}  // namespace

void RegisterInterface(Engine::Application& application) { AddDisplayWidgets(application.Types()); }

}  // namespace Kavo
