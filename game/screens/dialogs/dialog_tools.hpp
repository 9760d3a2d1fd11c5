#pragma once

#include "engine/core/type.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "game/screens/dialogs/fwd.hpp"
#include "game/screens/extensions.hpp"

// What the dialogs' bodies have in common. No header includes this.
namespace Nestwell::UI::Dialogs {

using Engine::Bind;
using Engine::Callback;
using Engine::Handle;
using Engine::Required;
using Engine::SceneObject;
using Engine::Vector3;
using Extensions::IntExtension::ToCredits;
using Kavo::Audio::AudioManager;
using Kavo::Extensions::ImageExtension::ApplySprite;
using Kavo::General::Routine;
using Kavo::Localization::Localizer;
using Kavo::Pooling::SceneObjectPool;
using Kavo::UI::Widgets::PointerEventListener;

inline PointerEventListener::VoidDelegate& OnClick(Handle<SceneObject> button) {
    return PointerEventListener::Get(button)->onPointerClick;
}

// For objects that a dialog may do without.
inline void SetActive(Handle<SceneObject> object, bool active) {
    if (object) object->SetActive(active);
}

// Shows the sprite at its own size, or hides the image when there is none.
inline void ShowPicture(Engine::Image& image, Handle<Engine::Sprite> sprite) {
    image.GetSceneObject().SetActive(static_cast<bool>(sprite));
    ApplySprite(image, sprite);
}

inline void SetBackground(const SceneObject& button, Handle<Engine::Sprite> sprite) {
    button.GetComponent<Engine::Image>()->SetSprite(sprite);
}

// An active instance from the pool, also of a template that is switched off.
inline Handle<SceneObject> TakeFromPool(Handle<SceneObject> objectTemplate, Handle<SceneObject> parent) {
    const Handle<SceneObject> instance = SceneObjectPool::Instantiate(objectTemplate, parent);
    instance->SetActive(true);
    return instance;
}

inline void KillAndForget(Job& job) {
    if (job) std::exchange(job, nullptr)->KillRoutine();
}

inline Engine::Quaternion AboutViewAxis(float degrees) { return Engine::AngleAxis(degrees, Engine::Axis::Forward); }

}  // namespace Nestwell::UI::Dialogs
