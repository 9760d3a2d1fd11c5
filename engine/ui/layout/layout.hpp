#pragma once

#include <optional>

#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

// What something asks for along one axis. Room left over after all preferred sizes is shared out by `flexible`.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// A component whose content has a size of its own.
struct ILayoutElement {
    virtual ~ILayoutElement() = default;
    // Widths are settled before heights are asked for.
    virtual LayoutSizes Measure(LayoutAxis axis) const = 0;
};

// Overrides what the other components of its object ask of a layout. A negative size is no override.
class LayoutElement : public UIBehaviour {
public:
    static void Describe(Type<LayoutElement>& type);

    // The group above leaves the object alone.
    bool IgnoreLayout() const { return ignoreLayout; }
    virtual float PreferredWidth() const { return preferredWidth; }
    virtual float PreferredHeight() const { return preferredHeight; }

    LayoutSizes Override(LayoutSizes sizes, LayoutAxis axis) const;

    void OnFieldsSet() override { SetDirty(); }
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

protected:
    void SetDirty();

private:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
};

// Sizes or places rectangles. It runs again when its own size or anything that it depends on has changed.
class LayoutController : public UIBehaviour {
public:
    static void Describe(Type<LayoutController>& type);

    // A rebuild goes through one axis and then the other, each with these two steps.
    // Children first: works out what it asks for.
    virtual void CalculateLayoutInput(LayoutAxis /*axis*/) {}
    // A group places its children, parents first. Any other controller sizes its object, straight after the first step.
    virtual void SetLayout(LayoutAxis axis) = 0;

    void OnFieldsSet() override { SetDirty(); }
    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetDirty();

private:
    friend class LayoutQueue;

    std::optional<Vector2> settledSize;
};

// Sizes its object by its content. With `withinParent`, a margin, the size stays inside the parent's rectangle less
// that margin on each side, at the object's own scale: a wrapping text there takes another line rather than run out.
class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    static void Describe(Type<ContentSizeFitter>& type);

    void SetLayout(LayoutAxis axis) override;

protected:
    // None along an unconstrained axis.
    std::optional<float> FittedSize(LayoutAxis axis) const;

private:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    std::optional<float> withinParent;
};

namespace Layout {

// Has the layout that the object takes part in, if any, rebuilt before the frame is drawn.
void MarkForRebuild(SceneObject& object);
// Does what is due now, for code that is about to read sizes.
void RebuildNow();
// What the object's enabled components ask for between them.
LayoutSizes SizesOf(const SceneObject& object, LayoutAxis axis);

}  // namespace Layout
}  // namespace Engine
