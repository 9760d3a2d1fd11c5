/*
 * Keeps debug lines in one shared service and turns them into strips that face the camera.
 * DrawDebugLine stamps a line with its end time and stores it, the Input phase drops the lines
 * that have run out, and SubmitBatches rebuilds two meshes, one per depth setting, from those that
 * are left.
 */
#include "engine/render/debug_lines.hpp"

#include "engine/core/application.hpp"
#include "engine/render/batch.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/rendering.hpp"
#include "engine/scene/transform.hpp"

namespace Engine {
namespace {

constexpr float PixelsWide = 2;

struct Line {
    Vector3 start;
    Vector3 end;
    Color color;
    double endTime;
    bool depthTest;
};

// A strip that faces the camera and has the same width on screen all along.
void AddStrip(MeshData& data, const Line& line, const Camera& camera) {
    const View view = camera.GetView();
    // The cross product with the sight is normal to the plane through the eye and the line, so one
    // direction serves both ends.
    const Vector3 sight = view.IsOrthographic() ? camera.GetTransform().Forward() : line.start - view.Eye();
    const Vector3 across = Normalized(Cross(line.end - line.start, sight));
    const int first = static_cast<int>(data.vertices.size());
    for (const Vector3& point : {line.start, line.end}) {
        // Half the width goes from pixels to a share of the picture's height, then to units at
        // that point: with 1000 pixels and a scale of 0.1, 1 / 1000 / 0.1 gives 0.01.
        const Vector3 half = across * (PixelsWide / 2 / camera.PixelRect().height / view.ScaleAt(point));
        data.vertices.insert(data.vertices.end(), {point - half, point + half});
    }
    data.colors.resize(data.vertices.size(), line.color);
    for (const int corner : {0, 1, 2, 2, 1, 3}) data.subMeshes[0].push_back(first + corner);
}

class DebugLines final : public Tracked, private BatchSource {
public:
    DebugLines() {
        Rendering::AddSource(this);
        Application::Current().On(Phase::Input).Add(this, &DebugLines::DropExpired);
    }

    ~DebugLines() override { Rendering::RemoveSource(this); }

    void Add(const Line& line) { lines.push_back(line); }

private:
    void DropExpired() {
        // A line with a duration of 0 still stays until the next Input phase.
        std::erase_if(lines, [](const Line& line) { return !(line.endTime > Time::Precise()); });
    }

    void SubmitBatches(const Camera* camera, std::vector<BatchGroup>& groups) override {
        if (!camera || lines.empty()) return;
        // Both groups are in the list together, so each has its own mesh; the second Build would
        // overwrite a shared one.
        groups.push_back(Build(*camera, *hidable, true));
        groups.push_back(Build(*camera, *onTop, false));
    }

    BatchGroup Build(const Camera& camera, Mesh& mesh, bool depthTest) const {
        MeshData& data = mesh.Edit() = {.subMeshes = {{}}};
        for (const Line& line : lines) {
            if (line.depthTest == depthTest) AddStrip(data, line, camera);
        }
        return {.mesh = mesh, .batches = {&batch, 1}, .depthTest = depthTest};
    }

    std::vector<Line> lines;
    Handle<Mesh> hidable = Mesh::Create();
    Handle<Mesh> onTop = Mesh::Create();
    Batch batch;
};

}  // namespace

void DrawDebugLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    if (Application::IsDebug() || Application::IsEditor())
        Service<DebugLines>().Add({start, end, color, Time::Precise() + duration, depthTest});
}

}  // namespace Engine
