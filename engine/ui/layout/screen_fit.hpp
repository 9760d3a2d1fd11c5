#pragma once

#include <optional>

#include "engine/ui/layout/layout_group.hpp"
#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

// Scales its object down, never up, until its rectangle fits inside its parent's, less `margin` on every side. It
// shrinks towards its pivot. With `content`, a child, it is that which must fit, at its own scale of 1: put it on an
// object that fills its parent, so that the content may scale itself as it comes and goes. It fits when enabled, and
// after the layout of each frame.
class ShrinkToFit : public UIBehaviour {
public:
    static void Describe(Type<ShrinkToFit>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();
    // Of its own rectangle, or of the content's from its object's middle.
    Vector2 HalfExtent() const;

    float margin = 0;
    Handle<RectTransform> content;
};

// Follows the shape of its canvas, which is upright while it is taller than wide: when it is enabled, when its object
// or one above it takes a new parent (an instance is enabled before it is put into a canvas), and in the layout phase
// of the frame in which the screen turns, before the layout is rebuilt.
class UprightBehaviour : public UIBehaviour {
public:
    static void Describe(Type<UprightBehaviour>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

protected:
    // Once at first, and then each time the shape turns.
    virtual void Turn(bool isUpright) = 0;

    void FollowTurns();
    void Follow();

private:
    std::optional<bool> wasUpright;
};

// Other rectangle values for while its canvas is upright, with the keys of `rect`: `anchor` (a point), `pivot`, `size`,
// `margin` and then `position`, added to what the margin gives. What it leaves out stays as written, except that it
// touches the scale only when given one: a transition that pops the object in owns its scale meanwhile.
//
// After each turn it sends its object the message OnRestingPositionChanged: the anchored position is then the place
// to rest at, from which a transition slides the object away and to which it brings it back.
class UprightRect : public UprightBehaviour {
public:
    static void Describe(Type<UprightRect>& type);

protected:
    void Turn(bool isUpright) override;

private:
    struct Values {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 position;
        Vector2 size;
        Vector3 scale;
    };

    void Apply(const Values& values);

    std::optional<Vector2> anchor;
    std::optional<Vector2> pivot;
    std::optional<Vector2> position;
    std::optional<Vector2> size;
    std::optional<RectOffset> margin;
    std::optional<float> scale;

    std::optional<Values> written;
};

// Another column count for the grid of its object while its canvas is upright: a row of four, say, becomes two rows
// of two, or a row becomes a column.
class UprightGrid : public UprightBehaviour {
public:
    static void Describe(Type<UprightGrid>& type);

protected:
    void Turn(bool isUpright) override;

private:
    struct Values {
        GridLayoutGroup::Constraint constraint;
        int count;
    };

    int columns = 1;

    std::optional<Values> written;
};

// Takes its object below `parent` while its canvas is upright, and back to its written place otherwise, so that a
// layout group may give up a child that does not fit across. It cannot move while its hierarchy is being enabled or
// given a parent, so then it takes its place in the late update.
class UprightParent : public UprightBehaviour {
public:
    static void Describe(Type<UprightParent>& type);

    void OnEnable() override { FollowTurns(); }
    void OnParentChanged() override {}
    void LateUpdate() override { Follow(); }

protected:
    void Turn(bool isUpright) override;

private:
    Handle<SceneObject> parent;

    Handle<SceneObject> writtenParent;
    int writtenIndex = 0;
};

}  // namespace Engine
