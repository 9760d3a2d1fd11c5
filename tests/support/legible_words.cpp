/*
 * Finds the words of a screen that reach out of the window or lie under something drawn later, and
 * names each fault in a line of text. It ranks the graphics of all active canvases, notes where
 * each shows, and samples points on the letters of each shown text. At each point it works out the
 * opacity of every drawing of higher rank from its mesh, texture and fades. Everything is read
 * from the scene as it stands, which must not change during the call.
 */
#include "tests/support/legible_words.hpp"

#include <map>

#include "engine/input/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/picture.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/canvas_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"

namespace Testing {

using namespace Engine;

namespace {

// Words are hard to read once this share of their letters lies under something, and a pixel hides what is beneath it
// from this opacity on.
constexpr float HiddenShare = 0.1f;
constexpr float Opaque = 0.5f;

// Where a graphic comes in the drawing, ranked as the pointer ranks what it hits: the later, the greater.
using DrawRank = std::tuple<float, int, int, int, int>;

// Borrows its graphic from the scene, so it is good only while the scene keeps that object.
struct Drawing {
    const Graphic* graphic;
    DrawRank rank;
    // On the screen, as far as its masks let it show.
    Rect area;
};

Handle<Camera> CameraOf(const Graphic& graphic) { return graphic.GetComponentInParent<Canvas>()->WorldCamera(); }

Vector2 OnScreen(const Graphic& graphic, Vector2 localPoint) {
    const Vector3 world = graphic.GetTransform().TransformPoint({localPoint, 0});
    const Handle<Camera> camera = CameraOf(graphic);
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
}

// The upright box around the part. All four corners are needed, since a turn can make any of them
// the outermost: a square of 10 by 10 turned by 45 degrees gives about 14.1 by 14.1. Without a
// camera, world positions count as pixels.
Rect OnScreen(const Graphic& graphic, const RectTransform& part, const Rect& area) {
    Vector2 least(Math::Infinity), most(-Math::Infinity);
    for (const Vector2& corner : {area.Min(), area.Max(), Vector2(area.x, area.YMax()), Vector2(area.XMax(), area.y)}) {
        const Vector3 world = part.TransformPoint({corner, 0});
        const Handle<Camera> camera = CameraOf(graphic);
        const Vector2 point = camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world);
        least = glm::min(least, point);
        most = glm::max(most, point);
    }
    return Rect::FromMinMax(least, most);
}

// What it draws, as far as the masks above it let it show.
Rect AreaOnScreen(const Graphic& graphic) {
    // Starts from the mesh rather than the transform's rectangle, so letters that overflow their
    // rectangle count too.
    Rect area = OnScreen(graphic, graphic.GetRectTransform(), BoundsOf(graphic.GetMesh().vertices));
    for (const auto& mask : graphic.GetSceneObject().GetComponentsInParent<RectMask>()) {
        if (mask->IsEnabled()) area = Intersection(area, OnScreen(graphic, mask->GetRectTransform(), mask->ClipRect()));
    }
    return area;
}

// The fade and the canvas groups, apart from its colour.
float Fading(const Graphic& graphic) { return graphic.Fade() * GroupState::Of(&graphic.GetSceneObject()).alpha; }

std::map<const Graphic*, DrawRank> DrawingOrder() {
    std::map<const Graphic*, DrawRank> ranks;
    for (const auto& canvas : FindComponents<Canvas>()) {
        if (!canvas->IsActiveAndEnabled()) continue;
        const Handle<Camera> camera = canvas->WorldCamera();
        // A canvas without a camera ranks above those that have one, whatever their layers and
        // orders.
        const float cameraDepth = camera ? camera->Depth() : Math::Infinity;
        const int layer = RenderSettings::Current().RankOf(canvas->SortingLayer());
        const int index = Service<CanvasSystem>().DrawIndexOf(*canvas);
        int place = 0;
        for (const auto& graphic : canvas->GetSceneObject().GetComponentsInChildren<Graphic>()) {
            // Graphics of a nested canvas turn up here too, but take their rank from their own
            // canvas, so they are passed over and use up no place.
            if (graphic->GetComponentInParent<Canvas>() != canvas) continue;
            ranks.emplace(graphic.Get(), DrawRank(cameraDepth, layer, canvas->SortingOrder(), index, place++));
        }
    }
    return ranks;
}

// Nine points spread over each of its letters, on the screen.
std::vector<Vector2> PointsOnLetters(const Text& words) {
    constexpr float Spread[] = {0.25f, 0.5f, 0.75f};
    const std::vector<UIVertex>& corners = words.GetMesh().vertices;
    std::vector<Vector2> points;
    // Each letter is a quad of four vertices in a row. Empty boxes give no points, so they do not
    // water down the share that is hidden.
    for (std::size_t letter = 0; letter + 3 < corners.size(); letter += 4) {
        const Rect box = BoundsOf(std::span(corners).subspan(letter, 4));
        if (box.IsEmpty()) continue;
        for (const float across : Spread) {
            for (const float up : Spread) points.push_back(OnScreen(words, box.PointAt({across, up})));
        }
    }
    return points;
}

// The pictures of the textures looked at, read once.
class Pictures {
public:
    float AlphaAt(Handle<Texture> texture, Vector2 uv) {
        // Without a texture the vertices' colours alone decide.
        if (!texture) return 1;
        auto found = pictures.find(texture.Get());
        if (found == pictures.end()) found = pictures.emplace(texture.Get(), texture->ReadPixels()).first;
        const Picture& picture = found->second;
        // A uv of 1 would fall one past the end: at a width of 64 it gives 64, which is held to
        // 63.
        const int x = std::clamp(static_cast<int>(uv.x * picture.Width()), 0, picture.Width() - 1);
        const int y = std::clamp(static_cast<int>(uv.y * picture.Height()), 0, picture.Height() - 1);
        return picture.At(x, y).a / 255.0f;
    }

private:
    std::map<const Texture*, Picture> pictures;
};

// How opaque the graphic is at a point of the screen: the most of its triangles there, as a texture and the vertices'
// colours give it.
float OpacityAt(const Graphic& graphic, Vector2 screenPoint, Pictures& pictures) {
    const std::optional<Vector2> point = graphic.GetRectTransform().ScreenToLocalPoint(screenPoint, CameraOf(graphic));
    if (!point) return 0;
    const MeshBuilder& mesh = graphic.GetMesh();
    float opacity = 0;
    for (std::size_t corner = 0; corner + 2 < mesh.indices.size(); corner += 3) {
        const UIVertex& a = mesh.vertices[mesh.indices[corner]];
        const UIVertex& b = mesh.vertices[mesh.indices[corner + 1]];
        const UIVertex& c = mesh.vertices[mesh.indices[corner + 2]];
        const Vector2 ab = Vector2(b.position - a.position), ac = Vector2(c.position - a.position);
        const Vector2 ap = *point - Vector2(a.position);
        // Twice the triangle's signed area. The sign cancels in the shares below, so either
        // winding works; zero would divide by zero. With a at (0, 0), b at (4, 0), c at (0, 4) and
        // the point at (1, 1) it is 16, and the shares are 0.25 for b, 0.25 for c and 0.5 for a.
        const float area = ab.x * ac.y - ab.y * ac.x;
        if (area == 0) continue;
        const float towardsB = (ap.x * ac.y - ap.y * ac.x) / area, towardsC = (ab.x * ap.y - ab.y * ap.x) / area;
        if (towardsB < 0 || towardsC < 0 || towardsB + towardsC > 1) continue;
        const float towardsA = 1 - towardsB - towardsC;
        const Vector2 uv = towardsA * a.uv + towardsB * b.uv + towardsC * c.uv;
        const float colour = (towardsA * a.color.a + towardsB * b.color.a + towardsC * c.color.a) / 255.0f;
        // The greatest, not the sum, so a point on an edge that two triangles share does not count
        // twice.
        opacity = std::max(opacity, colour * pictures.AlphaAt(graphic.MainTexture(), uv));
    }
    return opacity * Fading(graphic);
}

bool IsShown(const Text& words) {
    return words.IsActiveAndEnabled() && !words.GetText().empty() && words.GetColor().a * Fading(words) > 0;
}

}  // namespace

// What isAside picks out cannot hide anything, but its own words are still examined. The drawings
// come from all active canvases, not just from below the screen's object.
std::vector<std::string> IllegibleWords(const SceneObject& screen, const std::function<bool(const Graphic&)>& isAside) {
    const std::map<const Graphic*, DrawRank> order = DrawingOrder();
    std::vector<Drawing> drawings;
    for (const auto& [graphic, rank] : order) {
        if (!graphic->IsActiveAndEnabled() || (isAside && isAside(*graphic))) continue;
        if (const Rect area = AreaOnScreen(*graphic); !area.IsEmpty()) drawings.push_back({graphic, rank, area});
    }

    // One pixel of slack on each side: a screen of 1280 by 720 allows from -1 to 1281 and from -1
    // to 721.
    const Rect window = Rect::FromPositionSize(Vector2(-1), Screen::Size() + 2.0f);
    Pictures pictures;
    std::vector<std::string> faults;
    for (const auto& words : screen.GetComponentsInChildren<Text>()) {
        if (!IsShown(*words)) continue;
        const std::string name = fmt::format("{} \"{}\"", words->GetSceneObject().Path(), words->GetText());
        const Rect area = AreaOnScreen(*words);
        if (area.IsEmpty()) continue;
        if (Intersection(area, window) != area) faults.push_back(name + " reaches out of the window");

        // Throws if the text has no rank, so shown words must stand on an active, enabled canvas.
        const DrawRank rank = order.at(words.Get());
        std::map<std::string, int> hiders;
        int points = 0;
        for (const Vector2& point : PointsOnLetters(*words)) {
            // Points that a mask cuts off count neither as hidden nor towards the total.
            if (!area.Contains(point)) continue;
            ++points;
            for (const Drawing& drawing : drawings) {
                const SceneObject& object = drawing.graphic->GetSceneObject();
                // The rank test also rules out the words themselves, and an object that holds the
                // words is never their hider. The area test spares most drawings the costlier look
                // at triangles and pixels.
                if (drawing.rank <= rank || !drawing.area.Contains(point) || words->GetSceneObject().IsChildOf(object))
                    continue;
                if (OpacityAt(*drawing.graphic, point, pictures) >= Opaque) ++hiders[object.Path()];
            }
        }
        for (const auto& [hider, hidden] : hiders) {
            // Ten letters in full view give 90 points, so 9 under one hider are a fault and 8 are
            // not. Hiders of different paths do not add up: two that cover 6 points each pass.
            if (hidden >= HiddenShare * points) faults.push_back(fmt::format("{} lies under {}", name, hider));
        }
    }
    return faults;
}

}  // namespace Testing
