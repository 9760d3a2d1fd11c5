#pragma once

#include "game/model/fwd.hpp"
#include "game/world/agents/agent.hpp"
#include "game/world/animals/animal_behaviours.hpp"
#include "game/world/buildings/drag_target.hpp"
#include "game/world/shared/pooled_models.hpp"

namespace Engine {
class Animator;
class Renderer;
struct PointerEventData;
}  // namespace Engine

namespace Kavo::Audio {
class AudioObject;
class AudioObjectComponent;
}  // namespace Kavo::Audio

namespace Nestwell::GameLogic::Animals {

// The component at the root of an animal's model.
class AbstractAnimalAgent : public Agent::AbstractAgent, public IEnclosureDragTarget {
public:
    using PointerEvent = Engine::Multicast<Engine::Handle<AbstractAnimalAgent>, Engine::PointerEventData&>;

    static void Describe(Engine::Type<AbstractAnimalAgent>& type);

    // A controller also brings its variant's skin.
    void SetController(const std::shared_ptr<IAgentController>& value) override;
    // Both are empty without a controller.
    Engine::Handle<AnimalSettings> Settings() const;
    Engine::Handle<Behaviour::AbstractAnimalBehaviour> AnimalBehaviour() const;

    Engine::Handle<Engine::Texture> MainTexture() const;
    void SetMainTexture(Engine::Handle<Engine::Texture> texture);

    // Its collider decides whether the pointer reaches it.
    bool IsInteractable() const;
    void SetInteractable(bool value);
    Engine::Handle<Camerapoint> CloseUpCamera() const { return closeUpCamera; }
    Engine::Handle<ShadowController> BlobShadow() const;

    void GiveTreat(const std::shared_ptr<ItemRecord>& treatItem);
    void React();
    void TriggerAnimation(const std::string& trigger, int index = Agent::AnyIndex) override;
    void PlayAnimation(const std::string& name, int index = Agent::AnyIndex) override;
    // Its shadow, which lags a frame behind, is hidden for the rest of this one.
    void MovePosition(Engine::Vector3 position) override;

    DragTargetType DragTarget() const override { return DragTargetType::Animal; }
    void ShowHighlight(bool show) override;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    PointerEvent OnPointerDown;
    PointerEvent OnPointerUp;
    PointerEvent OnPointerEnter;
    PointerEvent OnPointerExit;
    PointerEvent OnPointerClick;
    // In each frame in which a held pointer moves over it.
    PointerEvent OnPointerMove;
    PointerEvent OnDrop;

protected:
    AbstractAnimalAgent() = default;

    // A species adds its own parts after the body.
    virtual void ApplySkin(const AnimalSettings& settings);
    Engine::Handle<Engine::Renderer> BodyRenderer() const;

private:
    void Perform(const std::string& trigger, Engine::Handle<Kavo::Audio::AudioObject> sound);
    bool HasIdlePlayer() const;

    std::string treatTrigger;
    std::string reactTrigger;
    Engine::Handle<Kavo::Audio::AudioObject> idleAudio;
    Engine::Handle<Kavo::Audio::AudioObject> treatAudio;
    Engine::Handle<Kavo::Audio::AudioObject> reactAudio;
    Engine::Handle<Camerapoint> closeUpCamera;
    Engine::Handle<Engine::SceneObject> highlightFX;
    Engine::Vector3 highlightOffset;

    Engine::Handle<Engine::Texture> mainTexture;
    Engine::Handle<Engine::Animator> animator;
    World::Highlight highlight;
    Engine::Handle<Kavo::Audio::AudioObjectComponent> idleInstance;
};

}  // namespace Nestwell::GameLogic::Animals
