/*
 * Collects objects whose layout is out of date and rebuilds the trees they belong to. A mark
 * climbs to the topmost group of an unbroken chain and queues that object once; a rebuild works
 * through the queued roots, shallowest first, and repeats while sizes keep changing, up to a
 * limit. Within a tree, sizes are gathered upward and places handed downward, for widths and then
 * for heights. Groups and fitters read what an object asks for through SizesOf.
 */
#include "engine/ui/layout/layout.hpp"

#include <algorithm>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/core/type.hpp"
#include "engine/ui/layout/layout_group.hpp"

namespace Engine {
namespace {

// T may be an interface, as the cast goes across from the component to whatever else its class
// inherits.
template <class T>
std::vector<T*> Running(const SceneObject& object) {
    std::vector<T*> found;
    for (Component* component : object.Components()) {
        T* match = component->IsActiveAndEnabled() ? dynamic_cast<T*>(component) : nullptr;
        if (match) found.push_back(match);
    }
    return found;
}

bool HasGroup(const SceneObject* object) { return object && !Running<LayoutGroup>(*object).empty(); }

int DepthOf(const SceneObject* object) { return object ? 1 + DepthOf(object->Parent()) : 0; }

}  // namespace

// A layout is a tree of groups, with their direct children for leaves, and is always rebuilt whole.
class LayoutQueue {
public:
    void Add(LayoutController& controller) { controllers.push_back(&controller); }
    void Remove(LayoutController& controller) { std::erase(controllers, &controller); }

    // The sizes that a rebuild itself sets would otherwise queue their layouts again.
    // EnqueueResized finds resized controllers in the next round instead; any other change marked
    // meanwhile is not kept.
    void Mark(SceneObject& object) {
        if (!isRebuilding) Enqueue(object);
    }

    // One layout can resize another that lies further below it, so this goes round until all is still.
    void Rebuild() {
        // A RebuildNow called from within a rebuild returns here, with the layout still half done.
        if (std::exchange(isRebuilding, true)) return;
        const ScopeExit done([this] { isRebuilding = false; });
        constexpr int MaxRounds = 8;
        for (int round = 0; round < MaxRounds; ++round) {
            EnqueueResized();
            if (pending.empty()) break;
            // The list is taken whole, so what is queued next belongs to the following round.
            // Shallow roots come first, since they may set the sizes that deeper ones work from.
            std::vector<Handle<SceneObject>> roots = std::exchange(pending, {});
            std::ranges::stable_sort(roots, {}, [](const Handle<SceneObject>& root) { return DepthOf(root.Get()); });
            for (const Handle<SceneObject>& root : roots) {
                if (root) Guarded(root.Get(), [&] { RebuildTree(*root); });
            }
        }
    }

private:
    void Enqueue(SceneObject& object) {
        // With a row holding a column holding a label, a mark on the label queues the row. A
        // parent without a running group ends the climb.
        if (HasGroup(object.Parent())) return Enqueue(*object.Parent());
        if (Running<LayoutController>(object).empty()) return;
        if (std::ranges::find(pending, Handle<SceneObject>(object)) == pending.end()) pending.push_back(&object);
    }

    void EnqueueResized() {
        for (const LayoutController* controller : controllers) {
            // An empty `settledSize` differs from any size, so a newly enabled controller is
            // queued without a mark.
            if (controller->settledSize != controller->GetRectTransform().Size()) Enqueue(controller->GetSceneObject());
        }
    }

    static void RebuildTree(const SceneObject& root) {
        for (const LayoutAxis axis : {Horizontal, Vertical}) {
            MeasureTree(root, axis);
            ArrangeTree(root, axis);
        }
    }

    static void MeasureTree(const SceneObject& object, LayoutAxis axis) {
        if (HasGroup(&object)) {
            for (const SceneObject* child : object.Children()) MeasureTree(*child, axis);
        }
        const std::vector<LayoutController*> own = Running<LayoutController>(object);
        for (LayoutController* controller : own) controller->CalculateLayoutInput(axis);
        // All of the object's inputs are worked out before this, because a fitter beside a group
        // reads that group's totals through SizesOf.
        for (LayoutController* controller : own) {
            if (!dynamic_cast<LayoutGroup*>(controller)) controller->SetLayout(axis);
        }
    }

    static void ArrangeTree(const SceneObject& object, LayoutAxis axis) {
        for (LayoutController* controller : Running<LayoutController>(object)) {
            // By now the object has its size from the parent or its own fitter, so a later
            // difference means that something else resized it. The vertical pass overwrites what
            // the horizontal one noted.
            controller->settledSize = controller->GetRectTransform().Size();
            if (dynamic_cast<LayoutGroup*>(controller)) controller->SetLayout(axis);
        }
        if (!HasGroup(&object)) return;
        for (const SceneObject* child : object.Children()) ArrangeTree(*child, axis);
    }

    // Enabled controllers, held as plain pointers: OnDisable must take each one out before it goes
    // away.
    std::vector<LayoutController*> controllers;
    std::vector<Handle<SceneObject>> pending;
    bool isRebuilding = false;
};

void Layout::MarkForRebuild(SceneObject& object) { Service<LayoutQueue>().Mark(object); }

void Layout::RebuildNow() { Service<LayoutQueue>().Rebuild(); }

LayoutSizes Layout::SizesOf(const SceneObject& object, LayoutAxis axis) {
    LayoutSizes sizes;
    for (const ILayoutElement* element : Running<ILayoutElement>(object)) {
        const LayoutSizes asked = element->Measure(axis);
        // Each figure is the largest asked for, whichever component it comes from. With 80 and 120
        // preferred the answer is 120; a LayoutElement with a minimum of 150 then raises both
        // minimum and preferred to 150.
        sizes = {std::max(sizes.min, asked.min), std::max(sizes.preferred, asked.preferred),
                 std::max(sizes.flexible, asked.flexible)};
    }
    for (const LayoutElement* element : Running<LayoutElement>(object)) sizes = element->Override(sizes, axis);
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

void LayoutElement::Describe(Type<LayoutElement>& type) {
    type.Base<UIBehaviour>()
        .Requires<RectTransform>()
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight);
}

LayoutSizes LayoutElement::Override(LayoutSizes sizes, LayoutAxis axis) const {
    const auto pick = [axis](float width, float height, float otherwise) {
        const float own = axis == Horizontal ? width : height;
        // Zero counts as an override, for instance to cancel a minimum.
        return own >= 0 ? own : otherwise;
    };
    return {pick(minWidth, minHeight, sizes.min), pick(PreferredWidth(), PreferredHeight(), sizes.preferred),
            pick(flexibleWidth, flexibleHeight, sizes.flexible)};
}

void LayoutElement::SetDirty() { Layout::MarkForRebuild(GetSceneObject()); }

void LayoutController::Describe(Type<LayoutController>& type) { type.Base<UIBehaviour>().Requires<RectTransform>(); }

void LayoutController::OnEnable() {
    Service<LayoutQueue>().Add(*this);
    settledSize.reset();
}

void LayoutController::OnDisable() {
    Service<LayoutQueue>().Remove(*this);
    // The controllers that remain, on the object or above it, still have to adapt to its absence.
    SetDirty();
}

void LayoutController::SetDirty() { Layout::MarkForRebuild(GetSceneObject()); }

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Base<LayoutController>()
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit)
        .Field("withinParent", &ContentSizeFitter::withinParent);
}

void ContentSizeFitter::SetLayout(LayoutAxis axis) {
    if (const std::optional<float> size = FittedSize(axis)) GetRectTransform().SetSize(axis, *size);
}

std::optional<float> ContentSizeFitter::FittedSize(LayoutAxis axis) const {
    const FitMode mode = axis == Horizontal ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return std::nullopt;
    const LayoutSizes sizes = Layout::SizesOf(GetSceneObject(), axis);
    const float fitted = mode == FitMode::MinSize ? sizes.min : sizes.preferred;
    const RectTransform* parent = RectTransform::Of(GetSceneObject().Parent());
    if (!withinParent || !parent) return fitted;
    // In a parent 300 wide with a margin of 10, an object at scale 2 has room for 140 of its own
    // units.
    const float room = (parent->GetRect().Size()[axis] - 2 * *withinParent) / GetRectTransform().LocalScale()[axis];
    return std::min(fitted, std::max(room, 0.0f));
}

}  // namespace Engine
