#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.hpp"

namespace Engine {

// The owner of every Object of the application.
class ObjectStore {
public:
    Object& Adopt(std::unique_ptr<Object> object, const TypeInfo& type);
    void DestroyAt(Handle<Object> object, double time);
    void DestroyNow(Object& object);

    // Destroys what is due and frees all that was destroyed.
    void EndFrame(double time);
    void DestroyAll();

    // In no particular order.
    const std::vector<std::unique_ptr<Object>>& Living() const { return living; }

private:
    struct Sentence {
        Handle<Object> object;
        double time;
    };

    bool DestroyDue(double time);
    void FreeDestroyed();

    std::vector<std::unique_ptr<Object>> living;
    std::vector<std::unique_ptr<Object>> destroyed;
    std::vector<Sentence> sentences;
};

}  // namespace Engine
