/*
 * Checks the field marks of a set of objects and of everything that can be reached from them.
 * Reach puts an object in the queue the first time it is seen, and Run works through the queue
 * while Check adds to it, so references in a circle come to an end. The queue holds plain
 * pointers, so the objects must live until Run returns.
 */
#include "engine/assets/verifier.hpp"

#include <unordered_set>

#include "engine/assets/content.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/component.hpp"

namespace Engine {
namespace {

class Verifier {
public:
    explicit Verifier(Content& content) : content(content) {}

    void Reach(Object* object) {
        if (object && reached.insert(object).second) pending.push_back(object);
    }

    void Run() {
        // Goes by index because Check appends to `pending`, which may move its storage and would
        // invalidate iterators.
        for (std::size_t i = 0; i < pending.size(); ++i) Check(*pending[i]);
    }

private:
    void Check(Object& object) {
        if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
            for (Component* component : sceneObject->Components()) Reach(component);
            for (SceneObject* child : sceneObject->Children()) Reach(child);
        } else if (auto* component = dynamic_cast<Component*>(&object)) {
            // A handle to one component thus brings in its scene object and, from there, the other
            // components and all children.
            Reach(&component->GetSceneObject());
        }
        ForEachField(object.GetType(), object.Address(), [&](const FieldInfo& field, void* value) {
            CheckField(object, field, value);
            ReachHandles(*field.value, value);
        });
    }

    void CheckField(const Object& object, const FieldInfo& field, const void* value) {
        std::vector<Finding> findings;
        for (const auto& mark : field.marks) Guarded(&object, [&] { mark->Check(*field.value, value, findings); });
        for (const Finding& finding : findings) {
            // Reads like "Lamp: Light.range: ..." for the field `range` of a Light named Lamp.
            const std::string message =
                fmt::format("{}: {}.{}: {}", object.Name(), object.GetType().ShortName(), field.name, finding.message);
            finding.isError ? content.Report(content.OriginOf(object), message) : Log::Warning(message, &object);
        }
    }

    void ReachHandles(const ValueInfo& info, const void* value) {
        if (info.kind == ValueKind::Handle) Reach(ObjectIn(value));
        if (!info.element) return;
        // Containers are followed to any depth: a list of lists of handles recurses twice before
        // it reaches objects.
        for (std::size_t i = 0; i < info.size(value); ++i) ReachHandles(*info.element, info.at(value, i));
    }

    Content& content;
    std::unordered_set<const Object*> reached;
    std::vector<Object*> pending;
};

}  // namespace

void Verify(const std::vector<Handle<Object>>& objects, Content& content) {
    Verifier verifier(content);
    for (const Handle<Object>& object : objects) verifier.Reach(object.Get());
    verifier.Run();
}

}  // namespace Engine
