/*
 * Gathers a canvas's graphics with the matrix, alpha and clip that each inherits, and builds
 * batches from them when something differs from the last build. The same walk serves drawing and
 * raycasts, so pointer depth follows drawing order. The outermost canvas is fitted to the screen
 * or its camera's view first, since its scale factor goes into the graphics' meshes and pixel
 * snapping. Batches stay in canvas space, and Submit adds the canvas's own matrix.
 */
#include "engine/ui/canvas.hpp"

#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/input/screen.hpp"
#include "engine/math/bounds.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/graphic.hpp"

namespace Engine {
namespace {

// What an object takes over from the objects between it and its canvas.
struct Surroundings {
    Matrix4 toCanvas;
    GroupState group;
    std::optional<Rect> clip;

    // The clip is a box along the canvas's axes, so a rotated mask clips to the box around it.
    // Nested masks leave only what they have in common.
    void ClipTo(const Rect& rect) {
        const Bounds bounds = Bounds::FromMinMax({rect.Min(), 0}, {rect.Max(), 0}).Transformed(toCanvas);
        const Rect area = Rect::FromMinMax(bounds.Min(), bounds.Max());
        clip = clip ? Intersection(*clip, area) : area;
    }
};

// Placements are multiplied up from the canvas, so they stay exactly the same while the canvas follows its camera.
template <class Visit>
void WalkGraphics(const SceneObject& object, const Canvas& canvas, Surroundings around, const Visit& visit) {
    // The graphic is visited only after the loop, so that a group or mask on the same object
    // affects it whatever the order of the components. Only the first active one counts.
    Graphic* graphic = nullptr;
    for (Component* component : object.Components()) {
        if (component == &object.GetTransform()) continue;
        // Another canvas ends the walk here with all that lies below it. The test comes before the
        // one for being enabled, so a disabled inner canvas hides its graphics rather than passing
        // them to the outer one.
        if (component != &canvas && dynamic_cast<Canvas*>(component)) return;
        if (!component->IsActiveAndEnabled()) continue;
        if (auto* found = dynamic_cast<Graphic*>(component)) {
            if (!graphic) graphic = found;
        } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
            around.group = group->Within(around.group);
        } else if (const auto* mask = dynamic_cast<RectMask*>(component)) {
            around.ClipTo(mask->ClipRect());
        }
    }
    if (graphic) visit(*graphic, around);

    // Kept aside because the loop overwrites the matrix for each child, and every child must start
    // from the parent's.
    const Matrix4 parentToCanvas = around.toCanvas;
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Transform& transform = child->GetTransform();
        around.toCanvas =
            parentToCanvas * Trs(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
        WalkGraphics(*child, canvas, around, visit);
    }
}

// From back to front. `visit` must leave the hierarchy as it is.
template <class Visit>
void ForEachGraphic(const Canvas& canvas, const Visit& visit) {
    const SceneObject& object = canvas.GetSceneObject();
    // Groups above the canvas still count, while those on its own object are added by the walk and
    // must not be included here. The clip starts empty, so masks outside an inner canvas do not
    // reach into it.
    WalkGraphics(object, canvas, {.group = GroupState::Of(object.Parent())}, visit);
}

float ViewHeightAt(const Camera& camera, float distance) {
    if (camera.Orthographic()) return 2 * camera.OrthographicSize();
    return 2 * distance * std::tan(camera.FieldOfView() / 2 * Math::DegToRad);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Base<UIBehaviour>()
        .Requires<RectTransform>()
        .Requires<GraphicRaycaster>()
        .Field("camera", &Canvas::camera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingLayer", &Canvas::sortingLayer)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

const Canvas& Canvas::RootCanvas() const {
    const SceneObject* parent = GetSceneObject().Parent();
    const Handle<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

Handle<Camera> Canvas::WorldCamera() const { return RootCanvas().camera.Get(); }

void Canvas::SetWorldCamera(Handle<Camera> value) {
    camera = value;
    FitToScreen();
}

void Canvas::OnEnable() {
    Service<CanvasSystem>().Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() { Service<CanvasSystem>().Remove(*this); }

void Canvas::OnDestroy() { Destroy(mesh); }

void Canvas::FitToScreen() {
    // An inner canvas keeps the rectangle it was given and reads its scale factor from the
    // outermost one.
    if (&RootCanvas() != this) return;
    // At least one pixel each way keeps the divisions below from dividing by zero.
    const Vector2 pixels = glm::max(camera ? camera->PixelRect().Size() : Screen::Size(), 1.0f);
    const Handle<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    scaleFactor = scaler && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;

    RectTransform& rect = GetRectTransform();
    rect.SetPivot(Vector2(0.5f));
    // 1920 x 1080 pixels at a factor of 1.5 make a canvas of 1280 x 720 units.
    rect.SetSize(pixels / scaleFactor);
    if (camera) {
        const Transform& eye = camera->GetTransform();
        rect.SetPosition(eye.Position() + eye.Forward() * planeDistance);
        rect.SetRotation(eye.Rotation());
        // Makes the canvas as high as the view at its distance. With a field of view of 60 degrees
        // and a distance of 10 the view is about 11.55 high; 720 units times 1.5 * 11.55 / 1080
        // come to the same.
        rect.SetLocalScale(Vector3(scaleFactor * ViewHeightAt(*camera, planeDistance) / pixels.y));
    } else {
        // With the pivot in the middle, this puts the bottom left corner at the world's origin.
        rect.SetPosition({pixels / 2.0f, 0});
        rect.SetRotation({});
        rect.SetLocalScale(Vector3(scaleFactor));
    }
}

// Comparing with the last frame finds every change of place, order, activity or alpha, with no one having to report it.
void Canvas::UpdateBatches() {
    items.clear();
    ForEachGraphic(*this, [this](Graphic& graphic, const Surroundings& around) {
        items.push_back({graphic, {around.toCanvas, around.group.alpha * graphic.Fade(), around.clip}});
    });
    const float pixelsPerUnit = ScaleFactor();
    // Meshes are updated after the walk, which needs the hierarchy to hold still. The revision is
    // read after the update, so that a rebuilt mesh makes its item differ below.
    for (Item& item : items) {
        Graphic* graphic = item.graphic.Get();
        if (!graphic) continue;
        graphic->UpdateMesh(pixelsPerUnit);
        if (graphic->SnapsToPixels()) SnapToPixels(item.placement.toCanvas, pixelsPerUnit);
        item.texture = graphic->MainTexture();
        item.material = graphic->GetMaterial();
        item.meshRevision = graphic->MeshRevision();
    }
    // Invisible graphics go before the comparison, so changes to them cause no rebuild.
    std::erase_if(items, [](const Item& item) { return !item.graphic || item.placement.alpha <= 0; });
    if (items == batchedItems) return;

    Batcher batcher;
    for (const Item& item : items) batcher.Add(item.graphic->GetMesh(), item.placement, {item.texture, item.material});
    if (!mesh) mesh = Mesh::Create();
    batches = std::move(batcher).WriteTo(*mesh);
    // The swap keeps the storage of both lists for later frames; the old items are cleared at the
    // next call.
    batchedItems.swap(items);
    ++batchRevision;
}

void Canvas::SnapToPixels(Matrix4& toCanvas, float pixelsPerUnit) const {
    const Vector2 corner = GetRectTransform().GetRect().Min();
    // Pixels are counted from the canvas's corner. With the corner at -640 and 1.5 pixels to a
    // unit, an origin at 10.3 is 975.45 pixels in, rounds to 975 and lands at 10.
    const Vector2 pixel = glm::floor((Vector2(toCanvas[3]) - corner) * pixelsPerUnit + 0.5f);
    toCanvas[3] = Vector4(corner + pixel / pixelsPerUnit, toCanvas[3].z, 1);
}

void Canvas::Submit(const Camera* viewer, std::vector<BatchGroup>& groups) const {
    // A canvas without a camera is submitted only for a null viewer.
    if (batches.empty() || WorldCamera().Get() != viewer) return;
    groups.push_back(
        {mesh, batches, GetTransform().LocalToWorld(), GetSceneObject().Layer(), sortingLayer, sortingOrder});
}

void CanvasScaler::Describe(Type<CanvasScaler>& type) {
    type.Base<UIBehaviour>()
        .Requires<Canvas>()
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("match", &CanvasScaler::match);
}

float CanvasScaler::ScaleFor(Vector2 screenSize) const {
    // A 1080 x 1920 screen turns a reference of 1280 x 720 into 720 x 1280, and both ratios become
    // 1.5.
    const bool turned = (screenSize.x < screenSize.y) != (referenceResolution.x < referenceResolution.y);
    const Vector2 reference = turned ? Vector2(referenceResolution.y, referenceResolution.x) : referenceResolution;
    const Vector2 ratio = screenSize / glm::max(reference, 1.0f);
    // A 1920 x 1200 screen against 1280 x 720 has ratios 1.5 and 1.67. Expand takes the smaller,
    // for a canvas of 1280 x 800, and Shrink the larger, for 1152 x 720.
    switch (match) {
        case Match::Shrink: return std::max(ratio.x, ratio.y);
        case Match::Width: return ratio.x;
        case Match::Height: return ratio.y;
        default: return std::min(ratio.x, ratio.y);
    }
}

void CanvasScaler::OnEnable() { GetComponent<Canvas>()->FitToScreen(); }

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) {
    const Handle<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    const Handle<Camera> camera = canvas->WorldCamera();
    const RectTransform& plane = canvas->GetRectTransform();
    const std::optional<Vector3> point = plane.ScreenToWorldPoint(screenPoint, camera);
    if (!point || (camera && !camera->IsActiveAndEnabled())) return;

    constexpr int DepthsPerCanvas = 1 << 16;
    // Each canvas has its own range of depths: one at draw index 2 starts from 131072, and its
    // hits count up from there. Later canvases thus stay above earlier ones while a canvas has
    // fewer than 65536 hits.
    PointerHit hit{.camera = camera,
                   .isGraphic = true,
                   .sortingLayer = RenderSettings::Current().RankOf(canvas->SortingLayer()),
                   .sortingOrder = canvas->SortingOrder(),
                   .depth = Service<CanvasSystem>().DrawIndexOf(*canvas) * DepthsPerCanvas,
                   .worldPosition = *point,
                   .worldNormal = -plane.Forward()};
    const Vector2 onCanvas = plane.InverseTransformPoint(*point);
    ForEachGraphic(*canvas, [&](const Graphic& graphic, const Surroundings& around) {
        if (!graphic.RaycastTarget() || !around.group.blocksRaycasts) return;
        if (around.clip && !around.clip->Contains(onCanvas)) return;
        if (!graphic.GetRectTransform().ContainsScreenPoint(screenPoint, camera)) return;
        hit.sceneObject = graphic.GetSceneObject();
        // Graphics come from back to front, so the foremost hit ends with the greatest depth.
        ++hit.depth;
        hits.push_back(hit);
    });
}

void RectMask::Describe(Type<RectMask>& type) {
    type.Base<UIBehaviour>().Requires<RectTransform>().Field("padding", &RectMask::padding);
}

}  // namespace Engine
