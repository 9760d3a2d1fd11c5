#pragma once

#include <optional>

#include "engine/ui/ui_behaviour.hpp"

namespace Engine {

// Scales its object down, never up, until its rectangle fits inside its parent's, less `margin` on every side. It
// shrinks towards its pivot. With `content`, a child, it is that which must fit, at its own scale of 1: put it on an
// object that fills its parent, so that the content may scale itself as it comes and goes.
class ShrinkToFit : public UIBehaviour {
public:
    static void Describe(Type<ShrinkToFit>& type);

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
    // Of its own rectangle, or of the content's from its object's middle.
    Vector2 HalfExtent() const;

    float margin = 0;
    Handle<RectTransform> content;
};

// Other rectangle values for while its canvas is taller than wide. What it leaves out stays as written.
class UprightRect : public UIBehaviour {
public:
    static void Describe(Type<UprightRect>& type);

    void OnEnable() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    struct Values {
        Vector2 anchorMin;
        Vector2 anchorMax;
        Vector2 pivot;
        Vector2 position;
        Vector2 size;
        Vector3 scale;
    };

    void Follow();
    void Apply(const Values& values);

    std::optional<Vector2> anchor;
    std::optional<Vector2> pivot;
    std::optional<Vector2> position;
    std::optional<Vector2> size;
    std::optional<float> scale;

    std::optional<Values> written;
    std::optional<bool> wasUpright;
};

}  // namespace Engine
