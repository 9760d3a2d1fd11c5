/*
 * Declares the actions that read and set a camera's masks, depth, clip planes and field of view,
 * and that convert points and cast rays between screen, viewport and world. AbstractCameraAction
 * supplies the camera from its cameraObject setting, and the calls receive it as their first
 * argument. GetMainCamera stands apart in a family without a target, since it finds the camera
 * itself.
 */
#include "engine/render/camera.hpp"
#include "framework/actions/families.hpp"
#include "framework/statemachine/component_lookup.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Camera;
using Engine::Handle;
using Engine::LayerMask;
using Engine::SceneObject;
using Engine::Vector3;

constexpr std::string_view Namespace = "Kavo.StateMachine.Actions.Camera";

class AbstractCameraAction : public GenericAction {
public:
    static void Describe(Engine::Type<AbstractCameraAction>& type) {
        type.Base<GenericAction>().Field("cameraObject", &AbstractCameraAction::cameraObject);
    }

    // Looks the camera up at every use, so a cameraObject that changes while the state is active
    // is followed.
    Handle<Camera> Target() { return camera.Get(cameraObject); }

private:
    SceneObjectParameter cameraObject;
    ComponentLookup<Camera, Lookup::EveryUse> camera;
};

using CameraFamily = Family<AbstractCameraAction>;

// No parameter can hold a mask, so an action that reads one keeps it in a field of its own.
struct KeptMask : Plain<LayerMask> {
    using Plain::Plain;

    // Returning a reference lets the call write into the action's own field; a mask written to a
    // copy would be lost.
    static LayerMask& Argument(LayerMask& field) { return field; }
};

void DeclareProperties(const CameraFamily& camera) {
    camera.Function("GetCullingMask", KeptMask("cullingMask"),
                    [](Camera& target, LayerMask& kept) { kept = target.CullingMask(); });
    camera.Function("GetEventMask", KeptMask("eventMask"),
                    [](Camera& target, LayerMask& kept) { kept = target.EventMask(); });
    camera.Function("SetCullingMask", Plain<LayerMask>("cullingMask", LayerMask::Everything()),
                    &Camera::SetCullingMask);
    camera.Function("SetEventMask", Plain<LayerMask>("eventMask", LayerMask::Everything()), &Camera::SetEventMask);
    // The setting is a whole number and the camera takes a float: 3 becomes 3.0, and this action
    // cannot set a fraction.
    camera.Function("SetDepth", In<int>("depth"),
                    [](Camera& target, int depth) { target.SetDepth(static_cast<float>(depth)); });
    camera.Function("SetFar", In<float>("far"), &Camera::SetFarClipPlane);
    camera.Function("SetFOV", In<float>("fov"), &Camera::SetFieldOfView);
    camera.Function("SetNear", In<float>("near"), &Camera::SetNearClipPlane);
}

void DeclareConversions(const CameraFamily& camera) {
    // The six conversions share one signature, a const member from Vector3 to Vector3, so only the
    // names and the pointer vary.
    const auto point = [&](auto name, auto from, auto to, Vector3 (Camera::*convert)(Vector3) const) {
        camera.Function(name, In<Vector3>(from), Out<Vector3>(to), convert);
    };
    point("ScreenToViewportPoint", "screenPoint", "viewportPoint", &Camera::ScreenToViewportPoint);
    point("ViewportToScreenPoint", "viewportPoint", "screenPoint", &Camera::ViewportToScreenPoint);
    point("ViewportToWorldPoint", "viewportPoint", "worldPoint", &Camera::ViewportToWorldPoint);
    point("WorldToViewportPoint", "worldPoint", "viewportPoint", &Camera::WorldToViewportPoint);
    // Content knows the settings of these two by names that do not say what they hold.
    point("ScreenToWorldPoint", "screenPoint", "viewportPoint", &Camera::ScreenToWorldPoint);
    // Here viewportPoint takes the world point and worldPoint receives the screen point, so go by
    // the action's name and not by its settings.
    point("WorldToScreenPoint", "viewportPoint", "worldPoint", &Camera::WorldToScreenPoint);

    const auto ray = [&](auto name, auto from, Engine::Ray (Camera::*cast)(Engine::Vector2) const) {
        camera.Function(name, In<Vector3>(from), Out<Vector3>("rayOrigin"), Out<Vector3>("rayDirection"),
                        [cast](Camera& target, Vector3 through) {
                            // The Vector3 narrows to a Vector2, so its z does not count: (100, 50,
                            // 7) casts through (100, 50).
                            const Engine::Ray result = (target.*cast)(through);
                            // The pair fills the two Out settings in declared order, origin first.
                            return std::pair(result.origin, result.direction);
                        });
    };
    ray("ScreenPointToRay", "screenPoint", &Camera::ScreenPointToRay);
    ray("ViewportPointToRay", "viewportPoint", &Camera::ViewportPointToRay);
}

// The camera is tested before its object is taken; without a main camera the empty optional says
// that there is no result.
std::optional<Handle<SceneObject>> MainCameraObject() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return {};
    return Handle<SceneObject>(camera->GetSceneObject());
}

}  // namespace

void RegisterCameraActions(Engine::TypeRegistry& types) {
    const CameraFamily camera(types, Namespace);
    DeclareProperties(camera);
    DeclareConversions(camera);
    Family(types, Namespace).Function("GetMainCamera", Out<SceneObject>("mainCamera"), MainCameraObject);
}

}  // namespace Kavo::StateMachine::Actions
