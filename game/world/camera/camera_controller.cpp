/*
 * Drives the world camera by easing a damped position and zoom towards target values. Update reads
 * the input and LateUpdate applies it, moves the camera and then brings it back inside the world's
 * bounds. A focus sets new targets and lets the same easing carry the camera there, while a move
 * hands the transform to a tween and takes the targets from where it ended. Both borrow the state
 * flag and hold back taps on the world meanwhile, and starting either one first cancels the other
 * and gives the flag back.
 */
#include "game/world/camera/camera_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/time.hpp"
#include "engine/math/bounds.hpp"
#include "engine/math/scalar.hpp"
#include "engine/pointer/physics_raycaster.hpp"
#include "engine/render/camera.hpp"
#include "game/world/camera/ground.hpp"
#include "game/world/camera/world_bounds.hpp"

namespace Nestwell::Camera {
namespace {

using Engine::Vector2;
using Engine::Vector3;

constexpr Vector2 ViewportCentre{0.5f, 0.5f};

// Compared with a squared length, so the position counts as settled within 0.1 units of its
// target.
constexpr float SettledSquaredDistance = 0.01f;
constexpr float SettledZoom = 0.001f;

template <class Value>
Value Damp(Value current, Value target, Value& velocity, float smoothTime) {
    using Engine::SmoothDamp, Engine::Math::SmoothDamp;
    // Unscaled time keeps the camera easing while game time is slowed or stopped. The velocity
    // carries over between calls, so each damped value needs one of its own.
    return SmoothDamp(current, target, velocity, smoothTime, Engine::Math::Infinity, Engine::Time::UnscaledDeltaTime());
}

// What brings the range from `low` to `high` inside the limits. The two sides add up when it is too wide.
float Correction(float low, float high, float lowLimit, float highLimit) {
    // A range of 2 to 8 within limits of 3 to 10 gives 1, a shift upwards. For -2 to 12 within 0
    // to 10 the sides give 2 and -2, so the range stays where it is.
    return std::max(lowLimit - low, 0.0f) + std::min(highLimit - high, 0.0f);
}

}  // namespace

void CameraController::Describe(Engine::Type<CameraController>& type) {
    type.Base<CachedComponent>()
        .Requires<Engine::Camera>()
        .Field("minMaxZoom", &CameraController::minMaxZoom)
        .Field("positionSmoothTime", &CameraController::positionSmoothTime)
        .Field("clampPositionTime", &CameraController::clampPositionTime)
        .Field("zoomSmoothTime", &CameraController::zoomSmoothTime)
        .Field("pinchModifier", &CameraController::pinchModifier)
        .Field("wheelModifier", &CameraController::wheelModifier)
        .Field("initialZoom", &CameraController::initialZoom)
        .Field("hotspot", &CameraController::hotspot)
        .Field("keptAspect", &CameraController::keptAspect)
        .Field("nearOverhang", &CameraController::nearOverhang)
        .Field("uprightNearGround", &CameraController::uprightNearGround)
        .Field("wideNearGround", &CameraController::wideNearGround)
        .Field("eventReceiverMask", &CameraController::eventReceiverMask);
}

void CameraController::Initialize(IPlayer&) {
    if (const auto controller = Instance()) controller->SetCameraState(controller->initialCameraState);
}

// The state is recorded last because Initialize returns to it, first view included. Keeping the
// aspect here stops the first LateUpdate from taking it for a turn of the screen.
void CameraController::OnAwake() {
    camera = GetComponent<Engine::Camera>();
    targetZoom = dampedZoom = initialZoom;
    SetTargetOffset(GetTransform().Position(), false);
    UpdatePosition();
    TakeFirstView();
    initialCameraState = GetCameraState();
    lastAspect = camera->Aspect();
}

// The camera slides over the ground, which moves the picture of the ground as a whole.
void CameraController::TakeFirstView() {
    // The first number is how far in front of the picture's middle a ground point lies, the second
    // the viewport height at which it should appear. A distance of 0 leaves the view alone.
    const Vector2 nearGround = camera->Aspect() >= 1 ? wideNearGround : uprightNearGround;
    if (nearGround.x == 0) return;
    const Vector3 middle = GroundPoint(camera->ViewportPointToRay(ViewportCentre));
    const Vector3 forward = GetTransform().Forward();
    const Vector3 nearer = -glm::normalize(Vector3(forward.x, 0, forward.z)) * nearGround.x;
    const Vector3 shown = GroundPoint(camera->ViewportPointToRay({0.5f, nearGround.y}));
    // Looking along z with the middle at 10 and a distance of 4, the wanted point is at 6. If the
    // ground at 3 shows at that height now, the camera slides 3 forward.
    SetTargetOffset(GetTransform().Position() + middle + nearer - shown, false);
    GetTransform().SetPosition(targetPosition);
}

// Holds the zoom's target, not its damped value, so a state taken in the middle of a zoom restores
// to where the zoom was heading.
CameraState CameraController::GetCameraState() const {
    return {GetTransform().Position(), GetTransform().Rotation(), camera->FieldOfView(), targetZoom};
}

void CameraController::SetCameraState(const CameraState& state) {
    // Otherwise KeepToShownPoint could pull the camera back to the old point at the next change of
    // aspect.
    shownPoint = nullptr;
    SetTargetOffset(state.position, false);
    targetZoom = dampedZoom = state.zoom;
    GetTransform().SetPosition(state.position);
    GetTransform().SetRotation(state.rotation);
    camera->SetFieldOfView(state.fieldOfView);
}

// The zoom target is kept, as the other camera only supplies a pose and a field of view.
void CameraController::CopyFrom(const Engine::Camera& other) {
    const Engine::Transform& pose = other.GetTransform();
    SetCameraState({pose.Position(), pose.Rotation(), other.FieldOfView(), targetZoom});
}

void CameraController::SetZoom(float zoom, bool smooth) {
    targetZoom = Engine::Math::Clamp01(zoom);
    if (!smooth) dampedZoom = targetZoom;
}

// Changes only the values; the transform follows at the next UpdatePosition unless the caller
// moves it too.
void CameraController::SetTargetOffset(Vector3 offset, bool smooth) {
    targetPosition = offset;
    if (!smooth) dampedPosition = offset;
}

void CameraController::Update() {
    ReleaseWorldInputOnceAimed();
    if (Engine::HasAny(flag, CameraStateFlag::UseInput)) frameInput = input.Read(*camera, eventReceiverMask);
}

void CameraController::LateUpdate() {
    // Taken out so that a step counts once, and is dropped if input was switched off after Update
    // had read it.
    const CameraInput::Step step = std::exchange(frameInput, {});
    if (Engine::HasAny(flag, CameraStateFlag::UseInput)) {
        targetPosition -= step.drag;
        // Zoom 0 stands for minMaxZoom.min, so coming closer lowers it: 2 wheel steps at a
        // modifier of 0.1 take 0.5 to 0.3.
        const float closer = step.wheelSteps * wheelModifier + step.pinchPixels * pinchModifier;
        if (closer != 0) SetZoom(targetZoom - closer, true);
    }
    const float aspect = camera->Aspect();
    // A new aspect changes the framing distance and the visible ground, so the steps below then
    // jump instead of easing.
    const bool hasTurned = std::exchange(lastAspect, aspect) != aspect;
    if (Engine::HasAny(flag, CameraStateFlag::Update)) UpdatePosition(hasTurned);
    KeepToShownPoint();
    if (const auto world = WorldBounds::Instance(); world && Engine::HasAny(flag, CameraStateFlag::Restrict)) {
        ClampPosition(world->LocalBounds(), hasTurned);
    }
}

// The target slides along the line of sight to the zoom's distance from the ground, and the camera follows it.
void CameraController::UpdatePosition(bool atOnce) {
    dampedZoom = Damp(dampedZoom, targetZoom, zoomDampingVelocity, zoomSmoothTime);

    // The camera is put at its target for a moment because the line of sight has to start there,
    // not at the damped position. The last line of the method sets the real position.
    GetTransform().SetPosition(targetPosition);
    const Engine::Ray sight = camera->ViewportPointToRay(ViewportCentre);
    if (const auto toGround = Engine::Plane().Raycast(sight)) {
        // With the ground 30 away and a zoom distance of 20 the target moves 10 forward; with the
        // ground 15 away it moves 5 back.
        targetPosition = sight.GetPoint(*toGround - DistanceAt(dampedZoom));
    }

    // Speed left over from earlier easing would otherwise carry the camera past its new place.
    if (atOnce) positionDampingVelocity = Vector3();
    dampedPosition =
        atOnce ? targetPosition : Damp(dampedPosition, targetPosition, positionDampingVelocity, positionSmoothTime);
    GetTransform().SetPosition(dampedPosition);
}

void CameraController::ClampPosition(const Engine::Rect& bounds, bool atOnce) {
    const Vector3 offset = CheckBounds(*camera, bounds, nearOverhang);
    if (offset == Vector3()) return;

    const Vector3 position = GetTransform().Position();
    if (atOnce) clampDampingVelocity = Vector3();
    const Vector3 clamped =
        atOnce ? position + offset : Damp(position, position + offset, clampDampingVelocity, clampPositionTime);
    GetTransform().SetPosition(clamped);
    // Only a corrected axis is written back, so the other keeps easing freely. Without this the
    // next UpdatePosition would pull the camera out of bounds again.
    if (offset.x != 0) targetPosition.x = dampedPosition.x = clamped.x;
    if (offset.z != 0) targetPosition.z = dampedPosition.z = clamped.z;
}

Vector3 CameraController::CheckBounds(const Engine::Camera& camera, const Engine::Rect& bounds, Vector2 nearOverhang) {
    // Only the two near corners are widened: an overhang of 0.1 and 0.2 puts them at (-0.1, -0.2)
    // and (1.1, -0.2).
    const std::array<Vector2, 4> footprintCorners{
        {-nearOverhang, {0, 1}, {1, 1}, {1 + nearOverhang.x, -nearOverhang.y}}};
    std::array<Vector3, footprintCorners.size()> corners;
    std::ranges::transform(footprintCorners, corners.begin(),
                           [&](Vector2 corner) { return GroundPoint(camera.ViewportPointToRay(corner)); });
    const Engine::Bounds footprint = Engine::Bounds::Around(corners);
    // The rectangle's y axis is the world's z axis, and height is never corrected.
    return {Correction(footprint.Min().x, footprint.Max().x, bounds.XMin(), bounds.XMax()), 0,
            Correction(footprint.Min().z, footprint.Max().z, bounds.YMin(), bounds.YMax())};
}

void CameraController::FocusPosition(Vector3 worldPosition, bool smooth, std::optional<float> zoom,
                                     std::optional<Vector2> viewportPoint, Engine::Callback<> completed) {
    // Must come before BorrowFlag, which would otherwise save the flag borrowed by the earlier
    // move or focus as the one to restore.
    CancelMoveAndFocus();
    input.CancelDrag();
    SetTargetOffset(PositionShowing(worldPosition, zoom.value_or(dampedZoom), viewportPoint.value_or(hotspot)), smooth);
    if (zoom) SetZoom(*zoom, smooth);
    // The callback runs here before the transform has moved, which happens at the next
    // UpdatePosition.
    if (!smooth) return completed();

    // Only input is taken away, since LateUpdate still has to ease the camera to the new target.
    BorrowFlag(flag & ~CameraStateFlag::UseInput);
    const auto wait = Kavo::General::Routine::Create(
        WaitUntilSettled(), false, Engine::Bind(this, &CameraController::HandleFocusEndedEvent, std::move(completed)));
    // Stored before the start, so that a routine that ended within Start would not leave a stale
    // handle behind.
    focusRoutine = wait;
    wait->Start();
}

void CameraController::FocusObject(const Engine::Transform& transform, bool smooth, std::optional<float> zoom,
                                   std::optional<Vector2> viewportPoint, Engine::Callback<> completed) {
    FocusPosition(transform.Position(), smooth, zoom, viewportPoint, std::move(completed));
}

namespace {

// Where the corners of the box fall in the viewport, in the camera's present turn, with the box's middle straight ahead
// at this distance.
Engine::Rect ViewOf(const Engine::Camera& camera, const Engine::Bounds& box, float distance) {
    const Engine::Transform& view = camera.GetTransform();
    const float halfHigh = std::tan(camera.LensFieldOfView() / 2 * Engine::Math::DegToRad);
    const Vector2 halfView(halfHigh * camera.Aspect(), halfHigh);
    Vector2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the signs: corner 5 is binary 101 and gives (1, -1,
        // 1).
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 offset = side * box.extents;
        const float depth = distance + glm::dot(offset, view.Forward());
        const Vector2 across(glm::dot(offset, view.Right()), glm::dot(offset, view.Up()));
        // With half the view at 0.5 and a depth of 10, a corner 5 to the right lands at 0.5 + 5 /
        // 10 = 1, the right edge. This holds only for corners ahead of the camera.
        const Vector2 point = 0.5f + across / (2 * depth * halfView);
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    return Engine::Rect::FromMinMax(least, most);
}

}  // namespace

// What the box takes of the picture shrinks about as the distance grows, so a few steps find the distance at which it
// fills the rectangle.
float CameraController::DistanceFilling(const Engine::Bounds& box, const Engine::Rect& viewport) const {
    constexpr int Steps = 4;
    float distance = DistanceAt(0.5f);
    for (int step = 0; step < Steps; ++step) {
        const Engine::Rect seen = ViewOf(*camera, box, distance);
        // A box that takes the full width where only half is wanted gives a factor of 2 and
        // doubles the distance. The larger ratio decides, so that the box fits both ways.
        distance *= std::max(seen.width / viewport.width, seen.height / viewport.height);
    }
    return distance;
}

void CameraController::FocusInside(const Engine::Bounds& box, const Engine::Rect& viewport, bool smooth,
                                   Engine::Callback<> completed) {
    // DistanceAt multiplies by this scale, so it is divided out before comparing with minMaxZoom.
    const float wanted = DistanceFilling(box, viewport) / camera->FramingDistanceScale(keptAspect);
    // With limits of 10 and 30, a wanted 25 gives 0.75. A wanted 50 is held at 1, and the box then
    // overfills the rectangle.
    const float zoom = std::clamp((wanted - minMaxZoom.min) / (minMaxZoom.max - minMaxZoom.min), 0.0f, 1.0f);
    // Perspective draws the near half larger, so the box's picture is not centred on its middle.
    // If it is centred 0.04 too low, the middle is aimed 0.04 higher.
    const Vector2 drawnFromMiddle = ViewOf(*camera, box, DistanceAt(zoom)).Center() - 0.5f;
    FocusPosition(box.center, smooth, zoom, viewport.Center() - drawnFromMiddle, std::move(completed));
}

// Only computes a position and leaves the camera alone. Unlike FocusInside it does not hold the
// distance within minMaxZoom.
Vector3 CameraController::PositionFraming(const Engine::Bounds& box, const Engine::Rect& viewport) const {
    const float distance = DistanceFilling(box, viewport);
    const Vector2 drawnFromMiddle = ViewOf(*camera, box, distance).Center() - 0.5f;
    return PositionAtDistance(box.center, distance, viewport.Center() - drawnFromMiddle);
}

Vector3 CameraController::PositionShowing(Vector3 worldPosition, float zoom, Vector2 viewportPoint) const {
    return PositionAtDistance(worldPosition, DistanceAt(zoom), viewportPoint);
}

// The present position cancels out, so the result depends on the camera's present rotation and
// lens, and holds only while those stay.
Vector3 CameraController::PositionAtDistance(Vector3 worldPosition, float distance, Vector2 viewportPoint) const {
    const Vector3 cameraToPoint = camera->ViewportToWorldPoint({viewportPoint, distance}) - GetTransform().Position();
    return worldPosition - cameraToPoint;
}

bool CameraController::IsSettled() const {
    return Engine::SqrMagnitude(dampedPosition - targetPosition) <= SettledSquaredDistance &&
           std::abs(dampedZoom - targetZoom) <= SettledZoom;
}

Engine::Coroutine CameraController::WaitUntilSettled() {
    while (!IsSettled()) co_yield Engine::NextFrame();
}

// A focus that was replaced ends a frame later, when the flags belong to its successor.
void CameraController::HandleFocusEndedEvent(Engine::Callback<> completed, bool wasKilled) {
    // A killed focus still calls its callback, but leaves the flag and the routine to whoever
    // replaced it.
    if (!wasKilled) {
        focusRoutine.reset();
        RestoreFlag();
    }
    completed();
}

void CameraController::Move(Vector3 worldPosition, Engine::Quaternion worldRotation, float time, Engine::Ease easeType,
                            Engine::UpdateMode updateType, Engine::Callback<> onFinished) {
    CancelMoveAndFocus();
    Engine::Transform& transform = GetTransform();
    // Also ends tweens on this transform that were started elsewhere, which would fight over the
    // pose.
    Engine::Tween::KillAll(transform);
    if (time <= 0) {
        SetCameraState({worldPosition, worldRotation, camera->FieldOfView(), targetZoom});
        return onFinished();
    }

    BorrowFlag(CameraStateFlag::ExternallyControlled);
    currentMoveTween =
        Engine::Tween::Start(transform, time, {.ease = easeType, .updateMode = updateType})
            .Add(Engine::Tweened::Position(transform, worldPosition))
            .Add(Engine::Tweened::Rotation(transform, worldRotation))
            .OnComplete(Engine::Bind(this, &CameraController::HandleMoveCompletedEvent, worldPosition, onFinished));
}

void CameraController::MoveToPoint(Engine::Transform& point, float time, Engine::Ease easeType,
                                   Engine::UpdateMode updateType, Engine::Callback<> onFinished) {
    Move(point.Position(), point.Rotation(), time, easeType, updateType, std::move(onFinished));
    // Set after Move, because Move clears it while cancelling and again when the time is 0.
    shownPoint = point;
    // Taken at the start, so a turn of the screen during the tween is noticed and made good once
    // it has ended.
    shownPointAspect = camera->Aspect();
}

// Reads the point's pose again after a change of aspect. It keeps out while a tween runs or while
// UpdatePosition sets the camera's place.
void CameraController::KeepToShownPoint() {
    if (!shownPoint || currentMoveTween || Engine::HasAny(flag, CameraStateFlag::Update)) return;
    if (camera->Aspect() == shownPointAspect) return;
    shownPointAspect = camera->Aspect();
    SetTargetOffset(shownPoint->Position(), false);
    GetTransform().SetPosition(shownPoint->Position());
    GetTransform().SetRotation(shownPoint->Rotation());
}

void CameraController::HandleMoveCompletedEvent(Vector3 worldPosition, Engine::Callback<> onFinished) {
    RestoreFlag();
    currentMoveTween = nullptr;
    SetTargetOffset(worldPosition, false);
    // The zoom is derived from where the tween ended, so that UpdatePosition does not slide the
    // camera to an old zoom's distance.
    SetZoom(ZoomAtPresentDistance(), false);
    onFinished();
}

float CameraController::ZoomAtPresentDistance() const {
    const auto toGround = Engine::Plane().Raycast({GetTransform().Position(), GetTransform().Forward()});
    // With distances of 10 and 30 for the two ends, ground 15 away gives 0.25. A view that misses
    // the ground gives 0.
    return toGround ? Engine::Math::InverseLerp(DistanceAt(0), DistanceAt(1), *toGround) : 0;
}

float CameraController::DistanceAt(float zoom) const {
    // Zoom 0.5 between 10 and 30 is 20, and a scale of 1.5 makes it 30.
    return minMaxZoom.Lerp(zoom) * camera->FramingDistanceScale(keptAspect);
}

// While the camera moves by itself, what lies under a finger changes beneath it, so no tap reaches the world; nor one
// that comes just as it stops, which was aimed at what lay there before.
void CameraController::BorrowFlag(CameraStateFlag meanwhile) {
    flagToRestore = std::exchange(flag, meanwhile);
    // A release still pending from an earlier move would otherwise lift the hold in the middle of
    // this one.
    worldInputHeldUntil.reset();
    HoldWorldInput(true);
}

void CameraController::RestoreFlag() {
    // Nothing was borrowed, so callers may cancel without checking first.
    if (!flagToRestore) return;
    flag = *std::exchange(flagToRestore, std::nullopt);
    // The hold outlasts the movement by AimTime, and Update lifts it once that has passed.
    worldInputHeldUntil = Engine::Time::UnscaledNow() + AimTime;
}

void CameraController::ReleaseWorldInputOnceAimed() {
    if (!worldInputHeldUntil || Engine::Time::UnscaledNow() < *worldInputHeldUntil) return;
    worldInputHeldUntil.reset();
    HoldWorldInput(false);
}

void CameraController::HoldWorldInput(bool hold) const {
    if (const auto raycaster = GetComponent<Engine::PhysicsRaycaster>()) raycaster->SetHeld(hold);
}

void CameraController::CancelMoveAndFocus() {
    // The members are emptied before the kill, so that a callback run by it finds no current move
    // or focus.
    if (const auto tween = std::exchange(currentMoveTween, nullptr)) tween->Kill();
    if (const auto wait = std::exchange(focusRoutine, nullptr)) wait->KillRoutine();
    shownPoint = nullptr;
    // Needed here because a killed focus does not give the flag back itself.
    RestoreFlag();
}

}  // namespace Nestwell::Camera
