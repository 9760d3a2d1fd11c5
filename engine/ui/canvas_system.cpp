/*
 * Keeps the list of enabled canvases and takes them through the layout phase: fitting, layout,
 * then batches, each step building on the one before. Handlers are told between the steps, while
 * sizes or layout can still affect the batches. The system is a batch source for rendering only
 * while it has a canvas.
 */
#include "engine/ui/canvas_system.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/render/rendering.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/text/glyph_atlas.hpp"

namespace Engine {
namespace {

Handle<Texture> GlyphTexture() {
    const GlyphAtlas* atlas = Application::Current().FindService<GlyphAtlas>();
    return atlas ? atlas->GetTexture() : nullptr;
}

}  // namespace

CanvasSystem::CanvasSystem() { Application::Current().On(Phase::Layout).Add(this, &CanvasSystem::Update); }

void CanvasSystem::Add(Canvas& canvas) {
    if (canvases.empty()) Rendering::AddSource(this);
    // Canvases may be enabled in any order. If A and a canvas inside B are listed, B goes right
    // before its inner one; with none inside, it goes last.
    const auto firstInside = std::ranges::find_if(
        canvases, [&](const Canvas* other) { return other->GetSceneObject().IsChildOf(canvas.GetSceneObject()); });
    canvases.insert(firstInside, &canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(canvases, &canvas);
    if (canvases.empty()) Rendering::RemoveSource(this);
}

int CanvasSystem::DrawIndexOf(const Canvas& canvas) const {
    return static_cast<int>(std::ranges::find(canvases, &canvas) - canvases.begin());
}

void CanvasSystem::SubmitBatches(const Camera* camera, std::vector<BatchGroup>& groups) {
    for (const Canvas* canvas : canvases) canvas->Submit(camera, groups);
}

void CanvasSystem::Update() {
    for (Canvas* canvas : canvases) canvas->FitToScreen();
    TellIfReshaped();
    Layout::RebuildNow();
    Tell(onLaidOut);

    // Should the glyph atlas fill up on the way, the texts built before that need its new texture.
    constexpr int MaxPasses = 3;
    for (int pass = 0; pass < MaxPasses; ++pass) {
        const Handle<Texture> glyphs = GlyphTexture();
        UpdateBatches();
        // Another pass runs only if the texture was replaced or first appeared during this one.
        // The limit ends the loop even if that keeps happening.
        if (GlyphTexture() == glyphs) break;
    }
}

void CanvasSystem::TellIfReshaped() {
    bool isReshaped = false;
    for (Canvas* canvas : canvases) {
        if (&canvas->RootCanvas() != canvas) continue;
        const Vector2 size = canvas->GetRectTransform().GetRect().Size();
        // The told size starts out empty, so the first fitting counts as a change.
        if (std::exchange(canvas->toldSize, size) != size) isReshaped = true;
    }
    if (isReshaped) Tell(onReshaped);
}

void CanvasSystem::Tell(const Multicast<>& handlers) {
    for (const auto& handler : handlers.Snapshot()) Guarded(nullptr, handler);
}

void CanvasSystem::UpdateBatches() {
    // The loop runs over a copy, so that Add and Remove can change the list meanwhile.
    for (Canvas* canvas : std::vector(canvases)) {
        if (canvas->IsActiveAndEnabled()) canvas->UpdateBatches();
    }
}

}  // namespace Engine
