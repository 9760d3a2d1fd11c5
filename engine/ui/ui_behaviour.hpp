#pragma once

#include <utility>

#include "engine/ui/rect_transform.hpp"

namespace Engine {

// The base of the interface's components.
class UIBehaviour : public Component {
public:
    static void Describe(Type<UIBehaviour>& type);

    // Throws for an object with a plain transform.
    RectTransform& GetRectTransform() const;

    // A canvas group on its object or above it has changed what it permits. Inactive objects are told too.
    virtual void OnCanvasGroupChanged() {}

protected:
    // For setters that have work to do only after a real change.
    template <class T>
    static bool Change(T& field, std::type_identity_t<T> value) {
        if (field == value) return false;
        field = std::move(value);
        return true;
    }
};

}  // namespace Engine
