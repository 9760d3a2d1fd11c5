/*
 * Registers the component types of the interface with the application's type registry, in three
 * groups: windows with their transitions, widgets that react to the pointer, and widgets that
 * display or arrange things. RegisterInterface runs the groups one after another on the same
 * registry. A type that is in none of the lists is not registered by this module.
 */
#include "framework/interface/module.hpp"

#include "engine/core/type_registry.hpp"
#include "framework/interface/transition/transitions.hpp"
#include "framework/interface/widgets/button_feedback.hpp"
#include "framework/interface/widgets/color_effects.hpp"
#include "framework/interface/widgets/drag_drop.hpp"
#include "framework/interface/widgets/hyper_link_text.hpp"
#include "framework/interface/widgets/invisible_graphics.hpp"
#include "framework/interface/widgets/layouts.hpp"
#include "framework/interface/widgets/localize_label.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/widgets/quad_effects.hpp"
#include "framework/interface/widgets/scrolling.hpp"
#include "framework/interface/widgets/shadow_effects.hpp"
#include "framework/interface/widgets/soft_mask.hpp"
#include "framework/interface/widgets/ui_particle_system.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/interface/window/splash_screen.hpp"

namespace Kavo {
namespace {

// Only concrete transitions are listed. Their abstract bases cannot be instantiated and come in
// through the Base entries of the Describe functions.
void AddWindows(Engine::TypeRegistry& types) {
    using namespace UI::Transition;
    types.Add<UI::Window::MenuManager, UI::Window::Menu, UI::Window::SplashScreen>();
    types.Add<PositionTransition, RotationTransition, ScaleTransition, TransformTransition>();
    types.Add<AnchoredPositionTransition, CanvasGroupAlphaTransition, GraphicColorTransition>();
    types.Add<ImageFillAmountTransition, TriggerAnimatorTransition>();
}

// The using directive stays inside the function, so the widget names do not spread to the rest of
// the namespace.
void AddPointerWidgets(Engine::TypeRegistry& types) {
    using namespace UI::Widgets;
    types.Add<PointerEventListener, DragDropItem, DragDropContainer, DragDropRoot>();
    types.Add<ButtonSound, ButtonTweens::TweenButtonColor, ButtonTweens::TweenButtonScale>();
}

// Types outside UI::Widgets, such as LocalizeLabel, UIParticleSystem and DynamicGridLayoutGroup,
// are written with their path from UI. Effects, LayoutGroups and Components are found through the
// using directive, so a new entry needs the path that fits its own namespace.
void AddDisplayWidgets(Engine::TypeRegistry& types) {
    using namespace UI::Widgets;
    types.Add<ReferenceFont, AdvancedText, HyperLinkText, InvisibleGraphics, SoftMask>();
    types.Add<UI::Localization::LocalizeLabel, UI::UIParticleSystem>();
    types.Add<Effects::AdvancedShadow, Effects::AdvancedOutline, Effects::NicerOutline>();
    types.Add<Effects::ColorEffect, Effects::Gradient>();
    types.Add<Effects::Flip, Effects::VertexBendEffect, Effects::CurvedText, Effects::TypewriterText>();
    types.Add<AdvancedContentSizeFitter, LayoutGroups::ParentLayoutElement, LayoutGroups::RadialLayout>();
    types.Add<UI::UIWidgets::LayoutGroups::DynamicGridLayoutGroup>();
    types.Add<Components::FixCanvasBoundsForIOS, Components::ScrollRectNested, Components::ScrollSnap>();
}

}  // namespace

void RegisterInterface(Engine::Application& application) {
    AddWindows(application.Types());
    AddPointerWidgets(application.Types());
    AddDisplayWidgets(application.Types());
}

}  // namespace Kavo
