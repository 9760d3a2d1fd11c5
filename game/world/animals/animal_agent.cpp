/*
 * Runs an animal's object in the scene: its skin, animations, sounds, highlight and pointer
 * events. Setting a controller leads through the record to the settings, whose behaviour supplies
 * the texture. Awake finds the animator and adds the relay that raises the agent's pointer events,
 * and Update adds the move event. The idle sound follows the life of the component: started or
 * continued in OnEnable, paused in OnDisable, stopped in OnDestroy.
 */
#include "game/world/animals/animal_agent.hpp"

#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/pointer/pointer_handlers.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "framework/media/input/advanced_input_module.hpp"
#include "framework/media/input/input_helper.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_manager.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/animals/skin.hpp"
#include "game/world/camera/camerapoint.hpp"
#include "game/world/camera/shadow_controller.hpp"
#include "game/world/shared/own_collider.hpp"

namespace Nestwell::GameLogic::Animals {
namespace {

using Engine::PointerEventData;
using Kavo::Audio::AudioManager;
using Kavo::UI::Widgets::PointerEventListener;

// Hands the pointer's events to the agent on its object. It takes drags too, or the enclosure would take them and
// with them the click.
class PointerRelay final : public Engine::Component,
                           public Engine::IPointerClickHandler,
                           public Engine::IPointerEnterHandler,
                           public Engine::IPointerExitHandler,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IDragHandler,
                           public Engine::IDropHandler {
public:
    void OnPointerClick(PointerEventData& pointer) override { Raise(&AbstractAnimalAgent::OnPointerClick, pointer); }
    void OnPointerEnter(PointerEventData& pointer) override { Raise(&AbstractAnimalAgent::OnPointerEnter, pointer); }
    void OnPointerExit(PointerEventData& pointer) override { Raise(&AbstractAnimalAgent::OnPointerExit, pointer); }
    void OnPointerDown(PointerEventData& pointer) override { Raise(&AbstractAnimalAgent::OnPointerDown, pointer); }
    void OnPointerUp(PointerEventData& pointer) override { Raise(&AbstractAnimalAgent::OnPointerUp, pointer); }
    void OnDrop(PointerEventData& pointer) override { Raise(&AbstractAnimalAgent::OnDrop, pointer); }
    void OnDrag(PointerEventData&) override {}

private:
    // The event comes as a pointer to member, so one body serves all the handlers. The agent is
    // looked up afresh each time, and is also passed along as the sender.
    void Raise(AbstractAnimalAgent::PointerEvent AbstractAnimalAgent::*event, PointerEventData& pointer) const {
        if (const auto agent = GetComponent<AbstractAnimalAgent>()) (*agent.*event)(agent, pointer);
    }
};

}  // namespace

void AbstractAnimalAgent::Describe(Engine::Type<AbstractAnimalAgent>& type) {
    type.Base<CachedComponent>()
        .Field("treatTrigger", &AbstractAnimalAgent::treatTrigger)
        .Field("reactTrigger", &AbstractAnimalAgent::reactTrigger)
        .Field("idleAudio", &AbstractAnimalAgent::idleAudio)
        .Field("treatAudio", &AbstractAnimalAgent::treatAudio)
        .Field("reactAudio", &AbstractAnimalAgent::reactAudio)
        .Field("closeUpCamera", &AbstractAnimalAgent::closeUpCamera)
        .Field("highlightFX", &AbstractAnimalAgent::highlightFX)
        .Field("highlightOffset", &AbstractAnimalAgent::highlightOffset);
}

void AbstractAnimalAgent::SetController(const std::shared_ptr<IAgentController>& value) {
    // Has to come first, as Settings finds the record through the stored controller. When the link
    // is cleared with null there are no settings, and the animal keeps the skin it has.
    AbstractAgent::SetController(value);
    if (const auto settings = Settings()) ApplySkin(*settings);
}

Engine::Handle<AnimalSettings> AbstractAnimalAgent::Settings() const {
    // The cast gives null for a record of another kind, just as for a missing one.
    const auto record = std::dynamic_pointer_cast<AnimalRecord>(Record());
    return record ? record->Settings() : nullptr;
}

Engine::Handle<Behaviour::AbstractAnimalBehaviour> AbstractAnimalAgent::AnimalBehaviour() const {
    const auto settings = Settings();
    return settings ? settings->GetBehaviour<Behaviour::AbstractAnimalBehaviour>() : nullptr;
}

void AbstractAnimalAgent::ApplySkin(const AnimalSettings& settings) {
    const auto skin = settings.GetBehaviour<Behaviour::AbstractAnimalBehaviour>();
    // Without a behaviour or a texture the renderer keeps what it shows.
    if (skin && skin->MainTexture()) SetMainTexture(skin->MainTexture());
}

Engine::Handle<Engine::Renderer> AbstractAnimalAgent::BodyRenderer() const {
    return GetComponentInChildren<Engine::SkinnedMeshRenderer>();
}

Engine::Handle<Engine::Texture> AbstractAnimalAgent::MainTexture() const {
    // Until a texture has been set here, the answer is read from the renderer.
    return mainTexture ? mainTexture : Skin::Read(BodyRenderer());
}

void AbstractAnimalAgent::SetMainTexture(Engine::Handle<Engine::Texture> texture) {
    mainTexture = texture;
    Skin::Show(texture, BodyRenderer());
}

bool AbstractAnimalAgent::IsInteractable() const {
    const auto collider = GetComponent<Engine::Collider>();
    // An object without a collider passes the first test. A disabled collider means no, whatever
    // the listener says.
    return (!collider || collider->IsEnabled()) && PointerEventListener::Get(GetSceneObject())->Interactable();
}

void AbstractAnimalAgent::SetInteractable(bool value) {
    World::EnableOwnCollider(GetSceneObject(), value);
    // Only the collider follows value. The listener is switched on either way, so after a call
    // with false it is the collider that makes IsInteractable answer no.
    PointerEventListener::Get(GetSceneObject())->SetInteractable(true);
}

Engine::Handle<ShadowController> AbstractAnimalAgent::BlobShadow() const {
    return GetComponentInChildren<ShadowController>(true);
}

// The item is not looked at, so any treat gives the same reaction.
void AbstractAnimalAgent::GiveTreat(const std::shared_ptr<ItemRecord>&) { Perform(treatTrigger, treatAudio); }

void AbstractAnimalAgent::React() { Perform(reactTrigger, reactAudio); }

void AbstractAnimalAgent::Perform(const std::string& trigger, Engine::Handle<Kavo::Audio::AudioObject> sound) {
    // No animator means no sound either. An empty trigger, by contrast, skips only the animation,
    // and the sound still plays.
    if (!animator) return;
    TriggerAnimation(trigger);
    if (sound) AudioManager::Play(sound);
}

void AbstractAnimalAgent::TriggerAnimation(const std::string& trigger, int) {
    if (animator && !trigger.empty()) animator->SetTrigger(trigger);
}

void AbstractAnimalAgent::PlayAnimation(const std::string& name, int) {
    if (animator) animator->Play(name);
}

void AbstractAnimalAgent::MovePosition(Engine::Vector3 position) {
    if (const auto shadow = BlobShadow()) {
        Engine::SceneObject& object = shadow->GetSceneObject();
        // The shadow is hidden while the animal jumps to its new place, and comes back at the end
        // of the frame. Its earlier state is not remembered: it ends up active even if it was not
        // before.
        object.SetActive(false);
        Kavo::General::Routine::WaitForEndOfFrame(Engine::Bind(&object, &Engine::SceneObject::SetActive, true));
    }
    AbstractAgent::MovePosition(position);
}

void AbstractAnimalAgent::ShowHighlight(bool show) {
    show ? highlight.Show(highlightFX, GetSceneObject(), highlightOffset) : highlight.Hide();
}

void AbstractAnimalAgent::Awake() {
    animator = GetComponent<Engine::Animator>();
    // Each animal draws its own value, so that they need not all idle in step.
    if (animator) animator->SetFloat("IdleOffset", Engine::Random::Value());
    // Adds a relay only if there is none, as a second one would raise each event twice.
    GetSceneObject().GetOrAddComponent<PointerRelay>();
}

void AbstractAnimalAgent::OnEnable() {
    // A player that is still this animal's own was paused by OnDisable and is continued. If it is
    // gone or serves someone else, a new one is started on this transform.
    if (HasIdlePlayer()) {
        idleInstance->Continue();
    } else if (idleAudio) {
        idleInstance = AudioManager::Play(idleAudio, GetTransform());
    }
}

void AbstractAnimalAgent::Update() {
    if (!Kavo::Input::InputHelper::IsInputAvailable()) return;
    const auto pointer = Kavo::Input::AdvancedInputModule::PrimaryPointer();
    // The relay has no handler for moves, so they are polled here, and a pointer at rest raises
    // nothing.
    if (!pointer || !pointer->IsPointerMoving()) return;
    const Engine::Handle<Engine::SceneObject> self = GetSceneObject();
    // Only this very object counts; a child among the hovered ones is not enough.
    if (std::ranges::find(pointer->hovered, self) != pointer->hovered.end()) OnPointerMove(this, *pointer);
}

void AbstractAnimalAgent::OnDisable() {
    // Paused and not stopped, so that OnEnable can pick up the same player.
    if (HasIdlePlayer()) idleInstance->Pause();
}

void AbstractAnimalAgent::OnDestroy() {
    if (HasIdlePlayer() && !IsApplicationShuttingDown()) idleInstance->Stop(true);
    // Must come before the base's OnDestroy, which drops the link that Controller reads.
    AnimalManager::RemoveAnimal(std::dynamic_pointer_cast<AnimalController>(Controller()));
    AbstractAgent::OnDestroy();
}

// A player whose sound has ended goes back to the pool, and may be playing for someone else by now.
bool AbstractAnimalAgent::HasIdlePlayer() const {
    // The sound alone would not tell, as two animals may share one: a player that now serves a
    // neighbour passes that test and fails the one for the parent.
    return idleInstance && idleInstance->CurrentAudioObject() == idleAudio && idleInstance->Parent() == &GetTransform();
}

}  // namespace Nestwell::GameLogic::Animals
