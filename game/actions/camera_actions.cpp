/*
 * Declares the state machine's camera actions and the functions behind them. RegisterCameraActions
 * ties each action name and its settings to a function. One family works on the scene's
 * CameraController directly; the other passes a CameraMove, which adds easing fields and a choice
 * to wait. The move functions turn an animal, pen, toy or scene object into a pose or a camera
 * point and give it to ToPose or ToPoint, which start the movement.
 */
#include <optional>

#include "engine/core/log.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/rect.hpp"
#include "engine/physics/collider.hpp"
#include "engine/pointer/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderer.hpp"
#include "game/actions/groups.hpp"
#include "game/actions/lookups.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/buildings/interactable_object.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/camera/camerapoint.hpp"

namespace Nestwell::GameActions {

using Camera::CameraState;
using Camera::CameraStateFlag;

namespace {

class AbstractCameraAction : public AbstractSharedAction {
public:
    static void Describe(Engine::Type<AbstractCameraAction>& type) {
        type.Base<AbstractSharedAction>().Named(
            "Nestwell.GameLogic.Shared.Statemachine.Actions.Camera.AbstractCameraAction");
    }

    // Looked up at each call and not stored, so the action keeps no controller of its own between
    // visits.
    Handle<CameraController> Target() const { return CameraController::Instance(); }
};

// Its functions take the action itself as their target, while the scene has a camera.
class CameraMove : public AbstractCameraAction {
public:
    static void Describe(Engine::Type<CameraMove>& type) {
        type.Base<AbstractCameraAction>()
            .Named("Nestwell.GameLogic.Shared.Statemachine.Actions.Camera.CameraMove")
            .Field("easeType", &CameraMove::easeType)
            .Field("updateType", &CameraMove::updateType)
            .Field("waitTillFinished", &CameraMove::waitTillFinished);
    }

    // Hides the base's Target. The null result without a camera is what lets ToPose and the move
    // functions use Camera() untested; code that calls them directly has to make that test first.
    CameraMove* Target() { return Camera() ? this : nullptr; }
    Handle<CameraController> Camera() const { return AbstractCameraAction::Target(); }

    void ToPose(float time, Vector3 position, Quaternion rotation) {
        Camera()->Move(position, rotation, time, easeType, updateType, BeginWork(waitTillFinished));
    }

    void ToPoint(float time, Handle<Camerapoint> point) {
        // BeginWork is called only together with a movement. Without a point neither begins, so
        // nothing is left waiting for an end.
        if (point)
            Camera()->MoveToPoint(point->GetTransform(), time, easeType, updateType, BeginWork(waitTillFinished));
    }

private:
    Engine::Ease easeType = Engine::Ease::QuadInOut;
    Engine::UpdateMode updateType = Engine::UpdateMode::Unscaled;
    bool waitTillFinished = false;
};

void MoveToAnimal(CameraMove& move, float time, const AnyInstance& animal) {
    if (const auto agent = AgentOf(animal.Exactly<AnimalRecord>())) move.ToPoint(time, agent->CloseUpCamera());
}

void MoveToEnclosure(CameraMove& move, float time, const AnyInstance& value) {
    // The record is tested before it is asked for its enclosure, so a value of another type leaves
    // the camera where it is.
    const auto record = value.Exactly<EnclosureRecord>();
    if (const auto enclosure = record ? record->GetEnclosure() : nullptr) move.ToPoint(time, enclosure->Camera());
}

// Both pens whole, in the camera's present turn: what a build-up brought to one, and the guests of the other, whom a
// close-up of the one would cut at its edge. The box of a pen holds its guests and toys.
void MoveToEnclosures(CameraMove& move, float time, const AnyInstance& first, const AnyInstance& second,
                      Engine::Rect fitInside) {
    // Stays empty until the first pen supplies a box. Growing a box that began at the origin would
    // draw the origin into the picture: pens at x 10 to 14 and 20 to 26 should give 10 to 26, not
    // 0 to 26.
    std::optional<Engine::Bounds> box;
    for (const auto& value : {first, second}) {
        const auto record = value.Exactly<EnclosureRecord>();
        const auto enclosure = record ? record->GetEnclosure() : nullptr;
        const auto collider = enclosure ? enclosure->GetComponent<Engine::Collider>() : nullptr;
        // A pen without a record, enclosure or collider is left out, and the other is framed
        // alone.
        if (!collider) continue;
        if (box) {
            box->Encapsulate(collider->GetBounds());
        } else {
            box = collider->GetBounds();
        }
    }
    // Without a box, or with a rectangle that has no area, there is nothing to frame and the
    // camera does not move.
    if (!box || fitInside.width <= 0 || fitInside.height <= 0) return;
    move.ToPose(time, move.Camera()->PositionFraming(*box, fitInside), move.Camera()->GetTransform().Rotation());
}

void MoveToInteractableObject(CameraMove& move, float time, const AnyInstance& record) {
    if (const auto toy = ToyOf(record.Exactly<InteractableObjectRecord>())) move.ToPoint(time, toy->Camera());
}

void MoveToSceneObject(CameraMove& move, float time, Handle<SceneObject> object, float distance) {
    if (!object) return;
    // Takes the turn from the initial state, not the present one, so the view of an object does
    // not depend on earlier moves.
    const Quaternion rotation = move.Camera()->InitialState().rotation;
    // Steps back from the object along the line of sight. Unturned, with distance 5 and the object
    // at (2, 0, 10), the camera goes to (2, 0, 5).
    move.ToPose(time, object->GetTransform().Position() + rotation * Vector3(0, 0, -distance), rotation);
}

void MoveToInitialPosition(CameraMove& move, float time) {
    const CameraState& initial = move.Camera()->InitialState();
    move.ToPose(time, initial.position, initial.rotation);
}

void SetCameraState(CameraMove& move, const AnyInstance& value, bool smooth, float time) {
    const auto state = value.Exactly<CameraState>();
    // A value of another type is reported and the camera left alone. The jump without `smooth`
    // uses neither `time` nor BeginWork, so `waitTillFinished` has no effect on it.
    if (!state) {
        Engine::Log::Warning("Instance parameter is not a camera state");
    } else if (smooth) {
        move.ToPose(time, state->position, state->rotation);
    } else {
        move.Camera()->SetCameraState(*state);
    }
}

// The world box around the models below an object, if it has any.
std::optional<Engine::Bounds> ModelsOf(const SceneObject& object) {
    // With no renderer the result stays empty, which FocusObject takes as a sign to fall back on
    // the object and its zoom.
    std::optional<Engine::Bounds> box;
    for (const auto& renderer : object.GetComponentsInChildren<Engine::Renderer>()) {
        if (box) {
            box->Encapsulate(renderer->GetBounds());
        } else {
            box = renderer->GetBounds();
        }
    }
    return box;
}

// The offset moves the object from the hotspot, in viewports, its y upwards: a lesson keeps what lies below the object
// clear of the controls at the bottom. With `fit`, the models below that object are brought instead to the middle of
// the viewport's rectangle `fitInside`, or `uprightFitInside` when it is set and the picture is taller than wide, as
// near as lets them lie within it, so that they show as large on a tall screen as on a wide one.
void FocusObject(CameraController& camera, AbstractCameraAction& action, Handle<SceneObject> object, float zoom,
                 Vector2 viewportOffset, Handle<SceneObject> fit, Engine::Rect fitInside, Engine::Rect uprightFitInside,
                 bool smooth, bool wait) {
    const std::optional<Engine::Bounds> models = fit ? ModelsOf(*fit) : std::nullopt;
    // An aspect below 1 is a picture taller than wide, such as 1080 by 1920 with 0.5625. An
    // upright rectangle without area leaves `fitInside` in force.
    if (camera.Camera()->Aspect() < 1 && uprightFitInside.width > 0 && uprightFitInside.height > 0)
        fitInside = uprightFitInside;
    // Framing the models takes precedence; `object`, `zoom` and `viewportOffset` then play no
    // part.
    if (models && fitInside.width > 0 && fitInside.height > 0) {
        return camera.FocusInside(*models, fitInside, smooth, action.BeginWork(wait));
    }
    // With neither models to frame nor an object, no work is begun and the action does not wait.
    if (object)
        camera.FocusObject(object->GetTransform(), smooth, zoom, camera.Hotspot() + viewportOffset,
                           action.BeginWork(wait));
}

void EnableWorldInput(const CameraController& camera, bool enable) {
    // Switches only the raycaster beside the controller; without one the call changes nothing.
    if (const auto raycaster = camera.GetComponent<Engine::PhysicsRaycaster>()) raycaster->SetEnabled(enable);
}

}  // namespace

void RegisterCameraActions(Engine::TypeRegistry& types) {
    constexpr std::string_view Namespace = "Nestwell.GameLogic.Shared.Statemachine.Actions.Camera";

    const Family<AbstractCameraAction> camera(types, Namespace);
    camera.Function("EnableWorldInput", Plain<bool>("enable", true), &EnableWorldInput);
    camera.Function("SetFlag", Plain<CameraStateFlag>("flag", CameraStateFlag{-1}), &CameraController::SetFlag);
    // Settings stand in the order of the function's parameters after its target. Self fills the
    // `action` parameter, through which FocusObject reaches BeginWork.
    camera.Function("FocusObject", Self, In<SceneObject>("sceneObject"), Plain<float>("zoom", 5),
                    Plain<Vector2>("viewportOffset"), In<SceneObject>("fit"), Plain<Engine::Rect>("fitInside"),
                    Plain<Engine::Rect>("uprightFitInside"), Plain<bool>("smooth", true),
                    Plain<bool>("waitTillFinished"), &FocusObject);
    // Stores a CameraState, the exact type that SetCameraState asks for, so a view can be saved in
    // one state and restored in another.
    camera.Function("GetCameraState", Out<AnyInstance>("state"),
                    [](const CameraController& controller) { return AnyInstance::Of(controller.GetCameraState()); });

    const Family<CameraMove> move(types, Namespace);
    const In<float> time("time");
    move.Function("Move", time, In<Vector3>("worldPosition"), In<Quaternion>("worldRotation"), &CameraMove::ToPose);
    move.Function("MoveToAnimal", time, In<AnyInstance>("animal"), &MoveToAnimal);
    move.Function("MoveToEnclosure", time, In<AnyInstance>("enclosure"), &MoveToEnclosure);
    // The default rectangle runs from 0.05 to 0.95 both ways, which leaves a margin of a twentieth
    // on each side.
    move.Function("MoveToEnclosures", time, In<AnyInstance>("enclosure"), In<AnyInstance>("otherEnclosure"),
                  Plain<Engine::Rect>("fitInside", Engine::Rect{0.05f, 0.05f, 0.9f, 0.9f}), &MoveToEnclosures);
    move.Function("MoveToInteractableObject", time, In<AnyInstance>("interactableRecord"), &MoveToInteractableObject);
    move.Function("MoveToSceneObject", time, In<SceneObject>("sceneObject"), Plain<float>("distance", 5),
                  &MoveToSceneObject);
    // Here and in SetCameraState `time` is a plain field, so it cannot be bound to a parameter as
    // the shared slot above can.
    move.Function("MoveToInitialPosition", Plain<float>("time"), &MoveToInitialPosition);
    move.Function("SetCameraState", In<AnyInstance>("state"), Plain<bool>("smooth"), Plain<float>("time"),
                  &SetCameraState);
}

}  // namespace Nestwell::GameActions
