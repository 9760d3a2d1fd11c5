/*
 * Turns a request for an effect into a running pooled player. Both forms of Play go through
 * Instance, which loads or creates the asset and makes sure that the root object and the player
 * template exist. The form that takes a name looks up the settings and hands over to the other,
 * which checks the limit, takes a player from the pool, counts it and starts it.
 */
#include "framework/media/effects/effect_manager.hpp"

#include "engine/assets/content.hpp"
#include "engine/scene/scenes.hpp"
#include "framework/foundation/general/exceptions.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Kavo::Effects {
namespace {

using Engine::Handle;
using Pooling::SceneObjectPool;

struct LoadedManager {
    Handle<EffectManager> instance;
};

}  // namespace

void EffectManager::Describe(Engine::Type<EffectManager>& type) {
    type.Base<DataAsset>()
        .Field("effects", &EffectManager::effects)
        .Field("debug", &EffectManager::debug)
        .Field("defaultTemplate", &EffectManager::defaultTemplate);
}

EffectManager& EffectManager::Instance() {
    Exceptions::RequirePlaying();
    // A reference, so that what is loaded or created below is kept in the service for later calls.
    Handle<EffectManager>& instance = Engine::Service<LoadedManager>().instance;
    if (!instance) instance = Engine::LoadResource<EffectManager>(fileName);
    if (!instance) instance = Engine::CreateAsset<EffectManager>();
    // Runs on each call and costs little once the root and the template exist.
    instance->Initialize();
    return *instance;
}

// The root and the template are guarded separately, because content can supply `defaultTemplate`.
// A supplied one is used as it is: nothing is built or registered for it here.
void EffectManager::Initialize() {
    if (!effectManagerInstance) {
        effectManagerInstance = Engine::SceneObject::Create("_EffectManager");
        effectManagerInstance->SetHideFlags(debug ? Engine::HideFlags::NotEditable : Playback::Hidden);
        Engine::Service<Engine::Scenes>().KeepAcrossLoads(*effectManagerInstance);
    }
    if (defaultTemplate) return;
    // Made beneath the root, which is kept across scene loads, so the template outlives a scene
    // change too.
    defaultTemplate = Engine::SceneObject::Create("_EffectInstance", effectManagerInstance);
    defaultTemplate->AddComponent<EffectComponent>();
    SceneObjectPool::RegisterObject(defaultTemplate, Playback::ReadyPlayers);
}

Handle<EffectSettings> EffectManager::FindAsset(std::string_view effectName) const {
    // Searched from the back, which lets the later of two equal names win: in A, B, A the third is
    // found. Empty slots are skipped.
    const auto found = std::find_if(effects.rbegin(), effects.rend(),
                                    [&](const auto& effect) { return effect && effect->Name() == effectName; });
    return found == effects.rend() ? nullptr : *found;
}

EffectManager::Player EffectManager::Play(std::string_view effectName, Handle<Engine::Transform> parent,
                                          std::optional<Engine::Vector3> worldPosition,
                                          std::optional<Engine::Quaternion> worldRotation,
                                          std::optional<Engine::Vector3> localScale) {
    // An unknown name arrives in the other Play as a null handle, and the result is then an empty
    // player.
    return Play(Instance().FindAsset(effectName), parent, worldPosition, worldRotation, localScale);
}

EffectManager::Player EffectManager::Play(Handle<EffectSettings> effectSettings, Handle<Engine::Transform> parent,
                                          std::optional<Engine::Vector3> worldPosition,
                                          std::optional<Engine::Quaternion> worldRotation,
                                          std::optional<Engine::Vector3> localScale) {
    EffectManager& manager = Instance();
    // The null test comes first, so the limit is only asked about real settings.
    if (!effectSettings || !manager.activeEffects.HasRoomFor(effectSettings)) return {};
    // Without a parent the effect goes beneath the root, and its missing position and rotation
    // come from there.
    if (!parent) parent = manager.effectManagerInstance->GetTransform();

    // Position and rotation are in world space, while the scale is local: the default of 1 leaves
    // the parent's scale as it is.
    const Handle<Engine::SceneObject> object = SceneObjectPool::Instantiate(
        manager.defaultTemplate, parent->GetSceneObject(), worldPosition.value_or(parent->Position()),
        worldRotation.value_or(parent->Rotation()), localScale.value_or(Engine::Vector3(1)));
    const Player player = object->GetComponent<EffectComponent>();
    // Added before it starts, so the player already counts towards the limit while Play runs.
    manager.activeEffects.Add(effectSettings, player);
    // Recycle is the completion handler, so it runs when the effect ends or a frame after it is
    // stopped.
    player->Play(effectSettings, &Playback::Recycle);
    return player;
}

}  // namespace Kavo::Effects
