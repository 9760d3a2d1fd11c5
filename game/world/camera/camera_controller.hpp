#pragma once

#include <optional>

#include "engine/math/bounds.hpp"
#include "engine/math/rect.hpp"
#include "engine/tween/tween.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/math/min_max.hpp"
#include "framework/foundation/singleton/component_singleton.hpp"
#include "game/model/fwd.hpp"
#include "game/world/camera/camera_input.hpp"

namespace Nestwell::Camera {

enum class CameraStateFlag {
    // The player pans and zooms.
    UseInput = 1,
    // The camera follows its target position and zoom.
    Update = 2,
    // A tween moves it.
    ExternallyControlled = 4,
    // The view stays inside the world's bounds.
    Restrict = 8,
};
ENGINE_FLAGS(CameraStateFlag);

struct CameraState {
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    float fieldOfView = 0;
    float zoom = 0;
};

// Moves the camera on its object over the ground, which is the plane at height 0. Zoom runs from 0, the nearest, to 1.
class CameraController final : public Kavo::Singleton::WeakComponentSingleton<CameraController> {
public:
    static constexpr CameraStateFlag DefaultFlag =
        CameraStateFlag::UseInput | CameraStateFlag::Update | CameraStateFlag::Restrict;
    // So that the tested view is about as wide at its near edge as at its far one.
    static constexpr Engine::Vector2 DefaultNearOverhang{0.5f, 0.5f};
    // How long after what lies under a finger has changed by itself a tap is still aimed at what lay there before.
    static constexpr float AimTime = 0.35f;

    static void Describe(Engine::Type<CameraController>& type);

    // Puts the scene's camera, if it has one, back where it woke.
    static void Initialize(IPlayer& player);

    Engine::Handle<Engine::Camera> Camera() const { return camera; }
    float InitialZoom() const { return initialZoom; }
    Kavo::General::MinMaxFloat MinMaxZoom() const { return minMaxZoom; }
    // The viewport point that a focus brings its target to unless told another.
    Engine::Vector2 Hotspot() const { return hotspot; }
    const CameraState& InitialState() const { return initialCameraState; }
    CameraStateFlag Flag() const { return flag; }
    // During a move or a smooth focus.
    bool MovesByItself() const { return flagToRestore.has_value(); }
    // While it moves by itself, and a moment after, while a tap would still be aimed at what lay there before.
    bool TakesWorldTaps() const { return !MovesByItself() && !worldInputHeldUntil; }
    // While the player's finger drags the grounds.
    bool IsDragged() const { return input.IsDragging(); }
    // Once it has glided to where it was sent, by the player or by itself.
    bool IsSettled() const;
    void SetFlag(CameraStateFlag value) { flag = value; }

    CameraState GetCameraState() const;
    // At once. The flags, and a move or focus under way, are left alone.
    void SetCameraState(const CameraState& state);
    void CopyFrom(const Engine::Camera& other);
    void SetZoom(float zoom, bool smooth);
    // A point in the world.
    void SetTargetOffset(Engine::Vector3 offset, bool smooth);
    Engine::Vector3 TargetOffset() const { return targetPosition; }

    // Brings a point to a viewport point, or else the hotspot. A smooth focus takes the input away until it arrives.
    // A focus that is replaced still calls back; a move that is replaced does not.
    void FocusPosition(Engine::Vector3 worldPosition, bool smooth, std::optional<float> zoom = {},
                       std::optional<Engine::Vector2> viewportPoint = {}, Engine::Callback<> completed = {});
    void FocusObject(const Engine::Transform& transform, bool smooth, std::optional<float> zoom = {},
                     std::optional<Engine::Vector2> viewportPoint = {}, Engine::Callback<> completed = {});
    // Brings a box to the middle of a rectangle of the viewport, as near as the zoom's range lets it lie within it.
    void FocusInside(const Engine::Bounds& box, const Engine::Rect& viewport, bool smooth,
                     Engine::Callback<> completed = {});
    // Where the camera, turned as it is now, shows the box whole in the middle of a rectangle of the viewport, as near
    // as lets it lie within it, whatever the zoom's range.
    Engine::Vector3 PositionFraming(const Engine::Bounds& box, const Engine::Rect& viewport) const;
    // Flies to a pose, or jumps there when the time is not positive.
    void Move(Engine::Vector3 worldPosition, Engine::Quaternion worldRotation, float time, Engine::Ease easeType,
              Engine::UpdateMode updateType, Engine::Callback<> onFinished = {});

    // As Move, to the pose of a camera point, which it takes again whenever the picture changes shape until the next
    // move, focus or state: a camera point stands by the picture's shape.
    void MoveToPoint(Engine::Transform& point, float time, Engine::Ease easeType, Engine::UpdateMode updateType,
                     Engine::Callback<> onFinished = {});

    // How far the camera must move for its view of the ground to lie inside the bounds, whose y is the world's z. The
    // view's near corners are taken that far beyond the picture's sides and below its bottom, in pictures.
    static Engine::Vector3 CheckBounds(const Engine::Camera& camera, const Engine::Rect& bounds,
                                       Engine::Vector2 nearOverhang = DefaultNearOverhang);

    void Update() override;
    void LateUpdate() override;

private:
    void OnAwake() override;

    // With `atOnce` the camera stands where it would glide to, as it must once the picture has changed shape.
    void UpdatePosition(bool atOnce = false);
    void TakeFirstView();
    void KeepToShownPoint();
    void ClampPosition(const Engine::Rect& bounds, bool atOnce);
    Engine::Vector3 PositionShowing(Engine::Vector3 worldPosition, float zoom, Engine::Vector2 viewportPoint) const;
    // From the camera to the world position, along the line of sight.
    Engine::Vector3 PositionAtDistance(Engine::Vector3 worldPosition, float distance,
                                       Engine::Vector2 viewportPoint) const;
    // From the box's middle, at which it fills the rectangle of the viewport.
    float DistanceFilling(const Engine::Bounds& box, const Engine::Rect& viewport) const;
    float ZoomAtPresentDistance() const;
    // From the ground, along the line of sight.
    float DistanceAt(float zoom) const;
    Engine::Coroutine WaitUntilSettled();

    void BorrowFlag(CameraStateFlag meanwhile);
    void RestoreFlag();
    void HoldWorldInput(bool hold) const;
    void ReleaseWorldInputOnceAimed();
    void CancelMoveAndFocus();
    void HandleFocusEndedEvent(Engine::Callback<> completed, bool wasKilled);
    void HandleMoveCompletedEvent(Engine::Vector3 worldPosition, Engine::Callback<> onFinished);

    Kavo::General::MinMaxFloat minMaxZoom{14, 32};
    float positionSmoothTime = 0.4f;
    float clampPositionTime = 0.2f;
    float zoomSmoothTime = 0.2f;
    float pinchModifier = 0.00125f;
    float wheelModifier = 0.05f;
    float initialZoom = 0.25f;
    Engine::Vector2 hotspot{0.5f, 0.5f};
    // On a picture narrower than this the zoom's distances grow, so that the camera sees as far to the sides as at
    // this aspect. 0 keeps them on every shape.
    float keptAspect = 0;
    // How far beyond the picture the bounds test takes the view's near corners. A tall picture sees far below its
    // middle, so an overhang below keeps what lies near the bounds' near edge down among the controls at the bottom.
    Engine::Vector2 nearOverhang = DefaultNearOverhang;
    // An upright picture sees far below its middle, down among the controls at its foot. Its first view shows the
    // ground that lies x nearer than the middle of the wake's view at the height y of the picture; 0 leaves the middle
    // alone.
    Engine::Vector2 uprightNearGround{0, 0};
    // The same for a picture at least as wide as it is high, which sees farther to the sides, and so the far corners'
    // plots just under the controls at its top.
    Engine::Vector2 wideNearGround{0, 0};
    Engine::LayerMask eventReceiverMask = Engine::LayerMask::Everything();

    Engine::Handle<Engine::Camera> camera;
    CameraState initialCameraState;
    CameraInput input;
    CameraInput::Step frameInput;

    Engine::Vector3 targetPosition;
    Engine::Vector3 dampedPosition;
    Engine::Vector3 positionDampingVelocity;
    Engine::Vector3 clampDampingVelocity;
    float targetZoom = 0;
    float dampedZoom = 0;
    float zoomDampingVelocity = 0;

    CameraStateFlag flag = DefaultFlag;
    // The flags from before the move or focus that is under way.
    std::optional<CameraStateFlag> flagToRestore;
    // Unscaled time until which the world takes no tap after the camera has moved by itself.
    std::optional<float> worldInputHeldUntil;
    Engine::Handle<Engine::Tween> currentMoveTween;
    Engine::Handle<Engine::Transform> shownPoint;
    float shownPointAspect = 0;
    // The picture's aspect at the last late update. A turned screen is seen from the camera's place for its new shape
    // from the first frame.
    float lastAspect = 0;
    Kavo::General::Routine::Pointer focusRoutine;
};

}  // namespace Nestwell::Camera
