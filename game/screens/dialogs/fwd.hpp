/*
 * Declares engine and framework classes by name, so that dialog headers can hold handles to them
 * without their full headers, and names two shared handle types.
 */
#pragma once

#include <memory>

#include "engine/core/handle.hpp"
#include "game/model/fwd.hpp"

namespace Engine {
class Animator;
class Graphic;
class Image;
class LayoutGroup;
class ParticleSystem;
class Rigidbody2D;
class Slider;
class Text;
class Tween;
}  // namespace Engine

namespace Kavo::Audio {
class AudioObjectComponent;
}

namespace Kavo::General {
class Routine;
}

namespace Nestwell::UI::Dialogs {

using Job = std::shared_ptr<Kavo::General::Routine>;
using Sound = Engine::Handle<Kavo::Audio::AudioObject>;

}  // namespace Nestwell::UI::Dialogs
