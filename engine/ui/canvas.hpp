#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/pointer/raycaster.hpp"
#include "engine/ui/batcher.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

class Graphic;

// Draws the graphics at and below its object. The outermost canvas fills the screen: over everything, with pixels for
// world units, or, when it has a camera, on a plane in front of that. A canvas inside it is sorted on its own.
class Canvas : public UIBehaviour {
public:
    static void Describe(Type<Canvas>& type);

    const Canvas& RootCanvas() const;
    // The outermost canvas's camera; none when that lies over the screen.
    Handle<Camera> WorldCamera() const;
    void SetWorldCamera(Handle<Camera> value);
    // The screen pixels to one of its units.
    float ScaleFactor() const { return RootCanvas().scaleFactor; }

    const std::string& SortingLayer() const { return sortingLayer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // One for each draw call, as of the last frame.
    const std::vector<Batch>& Batches() const { return batches; }
    // Counts the times that the batches were built.
    std::uint32_t BatchRevision() const { return batchRevision; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class CanvasSystem;
    friend class CanvasScaler;
    friend class GraphicRaycaster;

    struct Item {
        Handle<Graphic> graphic;
        Placement placement;
        Handle<Texture> texture;
        Handle<Material> material;
        std::uint32_t meshRevision = 0;

        bool operator==(const Item&) const = default;
    };

    void FitToScreen();
    void UpdateBatches();
    void SnapToPixels(Matrix4& toCanvas, float pixelsPerUnit) const;
    void Submit(const Camera* viewer, std::vector<BatchGroup>& groups) const;

    Handle<Camera> camera;
    float planeDistance = 10;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    float scaleFactor = 1;
    // As the canvas system last told those that follow the shape.
    std::optional<Vector2> toldSize;
    std::vector<Item> items;
    std::vector<Item> batchedItems;
    Handle<Mesh> mesh;
    std::vector<Batch> batches;
    std::uint32_t batchRevision = 0;
};

// Scales the outermost canvas with the window. Without one, a canvas unit is a pixel. The reference area turns with
// the screen: its long side lies along the screen's long side, so a tall screen shows text as large as a wide one.
class CanvasScaler : public UIBehaviour {
public:
    // Expand keeps the whole reference area in view and Shrink keeps it covering the screen.
    enum class Match { Expand, Shrink, Width, Height };

    static void Describe(Type<CanvasScaler>& type);

    float ScaleFor(Vector2 screenSize) const;

    void OnEnable() override;

private:
    Vector2 referenceResolution{1280, 720};
    Match match = Match::Expand;
};

// Lets pointers reach the graphics of the canvas on its object. Every canvas comes with one.
class GraphicRaycaster : public Raycaster {
protected:
    void Raycast(Vector2 screenPoint, std::vector<PointerHit>& hits) override;
};

// Clips the graphics at and below its object to its rectangle, for the eye and for the pointer.
class RectMask : public UIBehaviour {
public:
    static void Describe(Type<RectMask>& type);

    Rect ClipRect() const { return padding.Shrink(GetRectTransform().GetRect()); }

private:
    RectOffset padding;
};

}  // namespace Engine
