/*
 * Connects an enclosure's scene object with its controller: taps go out to it, and its updates
 * come back as changes to bowls, toys and dirt. Awake collects the building and the toys and has
 * to run before a controller is created, because binding reads that toy list. A refresh of the
 * lock state passes from the controller through UpdateUnlocked and back to the controller for the
 * bowls, whose state lives in the record.
 */
#include "game/world/buildings/enclosure.hpp"

#include "engine/animation/animator.hpp"
#include "framework/foundation/attributes/verify_attributes.hpp"
#include "game/model/screens.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_controller.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/furniture.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/camera/camerapoint.hpp"
#include "game/world/shared/own_collider.hpp"

namespace Nestwell::GameLogic::World::Buildings {
namespace {

// A drag shorter than this many pixels still counts as a tap.
constexpr float TapTolerance = 10;

}  // namespace

void Enclosure::Describe(Engine::Type<Enclosure>& type) {
    type.Base<CachedComponent>()
        .Field("foodBowl", &Enclosure::foodBowl, Engine::Required)
        .Field("waterBowl", &Enclosure::waterBowl, Engine::Required)
        .Field("dirt", &Enclosure::dirt)
        .Field("dirtState", &Enclosure::dirtState)
        .Field("cleanState", &Enclosure::cleanState)
        .Field("dirtTrigger", &Enclosure::dirtTrigger)
        .Field("cleanTrigger", &Enclosure::cleanTrigger)
        .Field("enclosureCamera", &Enclosure::enclosureCamera, Engine::Required)
        .Field("settings", &Enclosure::settings, Engine::Required)
        .Field("spawnpoints", &Enclosure::spawnpoints, Kavo::AssetVerifier::Attributes::VerifyNotEmptyAttribute());
}

std::shared_ptr<EnclosureRecord> Enclosure::Record() const {
    const auto bound = Controller();
    return bound ? bound->Record() : nullptr;
}

std::vector<Engine::Handle<IEnclosureDragTarget>> Enclosure::DragTargets() const {
    return GetComponentsInChildren<IEnclosureDragTarget>();
}

const Spawnpoint* Enclosure::GetSpawnpointByGuid(std::string_view spawnpointGuid) const {
    return FindSpawnpoint(spawnpoints, spawnpointGuid);
}

const Spawnpoint* Enclosure::FindFirst(const std::function<bool(const Spawnpoint&)>& predicate) const {
    const auto found = std::ranges::find_if(spawnpoints, std::cref(predicate));
    // Points into the enclosure's own list, so the result must not outlive the enclosure or a
    // change to that list.
    return found != spawnpoints.end() ? &*found : nullptr;
}

bool Enclosure::IsInteractable() const { return IsOwnColliderEnabled(GetSceneObject()); }

void Enclosure::SetInteractable(bool value) { EnableOwnCollider(GetSceneObject(), value); }

void Enclosure::EnableInteractableObjects(bool enable) {
    for (const auto& object : interactableObjects) {
        if (object) object->SetInteractable(enable);
    }
}

// Calls the controller's bowl updates one by one. Its UpdateUnlocked must not be called from here,
// since that calls this method and the two would never end.
void Enclosure::UpdateUnlocked(bool immediately) {
    if (const auto bound = Controller()) {
        bound->UpdateFoodBowl(immediately);
        bound->UpdateWaterBowl(immediately);
    }
    for (const auto& object : interactableObjects) {
        // BindInteractableObjects makes no controller for a toy without settings, so a missing one
        // is normal here.
        if (object && object->Controller()) object->Controller()->UpdateUnlocked(immediately);
    }
}

void Enclosure::UpdateDirt(bool isDirty, bool immediately) {
    const auto animator = dirt ? dirt->GetComponent<Engine::Animator>() : nullptr;
    // The order matters, as `isDirty` picks the index: clean has to stay at 0 and dirty at 1.
    const Look looks[] = {{cleanState, cleanTrigger}, {dirtState, dirtTrigger}};
    if (animator) ShowLook(*animator, looks, isDirty ? 1 : 0, immediately);
}

void Enclosure::Awake() {
    building = GetComponentInParent<AbstractBuilding>(true);
    // Read once: a toy put below the enclosure later is neither switched nor refreshed by it.
    interactableObjects = GetComponentsInChildren<InteractableObject>(true);
    SetInteractable(true);
}

void Enclosure::OnDestroy() {
    if (building && building->Controller()) building->Controller()->RemoveEnclosure(Controller());
}

// The taps on its bowls come here too, so a pen that is locked turns those away as well.
void Enclosure::OnPointerClick(Engine::PointerEventData& pointer) {
    if (!IsInteractable() || Screens().IsPendingTransition()) return;
    // Squared lengths are compared, which spares the root: a move of 6 by 7 pixels gives 85, below
    // 100, and is a tap, while 6 by 8 gives exactly 100 and is a drag. The click has to arrive
    // before OnEndDrag clears the start, or there is nothing to measure from.
    if (dragStart && Engine::SqrMagnitude(pointer.position - *dragStart) >= TapTolerance * TapTolerance) return;
    if (const auto bound = Controller()) bound->TryInteraction();
}

void Enclosure::OnBeginDrag(Engine::PointerEventData& pointer) { dragStart = pointer.position; }

}  // namespace Nestwell::GameLogic::World::Buildings
