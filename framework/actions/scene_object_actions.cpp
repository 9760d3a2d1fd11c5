/*
 * Registers state machine functions on scene objects: searches, creation and removal, properties
 * and messages. Most belong to a family based on AbstractSceneObjectAction, which supplies the
 * target as the first argument of the bound function. Messages need settings of their own, so they
 * use a second family whose action also picks the value to send. FindWithTag has no target and is
 * declared without a base. Functions that can fail return a null handle or an empty optional, as
 * noted at each.
 */
#include "engine/scene/instantiate.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/foundation/extensions/scene_object_extension.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/statemachine/class_names.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

namespace Extension = Extensions::SceneObjectExtension;
using Engine::Component;
using Engine::Handle;
using Engine::Object;
using Engine::Quaternion;
using Engine::SceneObject;
using Engine::TypeInfo;
using Engine::Vector3;
using ObjectFamily = Family<AbstractSceneObjectAction>;
using Pooling::SceneObjectPool;

// Used by all three families below, so their functions end up side by side under one name.
constexpr std::string_view Namespace = "Kavo.StateMachine.Actions.SceneObject";

// Takes the first object in the order the engine lists them, and gives a null handle if none has
// the tag.
Handle<SceneObject> FindWithTag(const std::string& tag) {
    const std::vector<Handle<SceneObject>> tagged = SceneObject::FindWithTag(tag);
    return tagged.empty() ? nullptr : tagged.front();
}

// Compares squared distances, which order the same way as real ones and need no square root: an
// offset of (3, 4, 0) counts as 25. The result is a null handle when no other object has the tag.
Handle<SceneObject> FindClosestWithTag(SceneObject& target, const std::string& tag) {
    Handle<SceneObject> closest;
    float least = Engine::Math::Infinity;
    for (const Handle<SceneObject>& candidate : SceneObject::FindWithTag(tag)) {
        const Vector3 way = candidate->GetTransform().Position() - target.GetTransform().Position();
        // The target may carry the tag itself and would win at distance 0, so it is skipped. The
        // negated comparison also rejects a distance that is not a number, and on a tie the
        // earlier candidate stays.
        if (candidate.Get() == &target || !(Engine::Dot(way, way) < least)) continue;
        closest = candidate;
        least = Engine::Dot(way, way);
    }
    return closest;
}

// Returns an empty optional for an unknown class name, and for a class without makeObject, which
// has no way to create an instance.
std::optional<Handle<Object>> AddComponent(SceneObject& target, const std::string& className) {
    const TypeInfo* type = FindComponentClass(className);
    if (!type || !type->makeObject) return {};
    return Handle<Object>(target.AddComponent(*type));
}

// Compares names instead of resolving a class first. Walking up the base types lets the name of a
// base class find a derived component, and both the short and the full name match. An unknown name
// simply matches nothing and gives a null handle.
Handle<Object> GetComponent(SceneObject& target, const std::string& className) {
    const auto isNamed = [&](const Component& component) {
        for (const TypeInfo* type = &component.GetType(); type; type = type->base) {
            if (type->ShortName() == className || type->fullName == className) return true;
        }
        return false;
    };
    return target.FindFirst(isNamed, SceneObject::Reach::Self, true);
}

// Unlike GetComponent, this resolves the class up front and accepts engine classes only. An empty
// optional means the name was refused; a null handle inside the optional means the class is fine
// but no descendant has it.
std::optional<Handle<Object>> GetComponentInChildren(SceneObject& target, const std::string& className,
                                                     bool includeInactive) {
    const TypeInfo* type = FindComponentClass(className);
    if (!type || !IsEngineClass(*type)) return {};
    const auto isWanted = [type](const Component& component) { return component.GetType().IsA(*type); };
    return Handle<Object>(target.FindFirst(isWanted, SceneObject::Reach::Descendants, includeInactive));
}

void DeclareSearches(const ObjectFamily& objects) {
    const Plain<std::string> className("type");
    objects.Function("AddComponent", className, Out<Object>("result"), AddComponent);
    objects.Function("GetComponent", className, Out<Object>("result"), GetComponent);
    objects.Function("GetComponentInChildren", className, Plain<bool>("includeInactive"), Out<Object>("result"),
                     GetComponentInChildren);
    objects.Function("FindChildWithName", In<std::string>("childName"), Out<SceneObject>("result"),
                     Extension::FindChildWithName);
    objects.Function("FindClosestWithTag", Plain<std::string>("tag"), EveryFrame, Out<SceneObject>("result"),
                     FindClosestWithTag);
}

// The fallback is worked out by the caller even when the slot is set, so it should stay cheap and
// free of side effects.
template <class T>
T ValueOr(const ValueParameter<T>& slot, T otherwise) {
    return slot.IsSet() ? slot.Value() : otherwise;
}

// An unset position or rotation comes from the parent, or is the default value without one; an
// unset scale is 1. With a parent at (5, 0, 0) and no position set, the copy is placed at (5, 0,
// 0), not at the origin.
Handle<SceneObject> Instantiate(SceneObject& original, const Vector3Parameter& positionSlot,
                                const QuaternionParameter& rotationSlot, const Vector3Parameter& scaleSlot,
                                Handle<SceneObject> parent, bool usePool) {
    const Vector3 position = ValueOr(positionSlot, parent ? parent->GetTransform().Position() : Vector3());
    const Quaternion rotation = ValueOr(rotationSlot, parent ? parent->GetTransform().Rotation() : Quaternion());
    const Vector3 scale = ValueOr(scaleSlot, Vector3(1));
    // The pool gets the same resolved values and takes over parenting and scaling, so the steps
    // below are skipped.
    if (usePool) return SceneObjectPool::Instantiate(Handle<SceneObject>(original), parent, position, rotation, scale);

    const Handle<SceneObject> copy = Engine::Instantiate(original, position, rotation);
    if (!copy) return nullptr;
    // The parent comes before the scale because the scale is local to it; set last, it holds
    // whatever attaching did to the transform.
    copy->SetParent(parent);
    copy->GetTransform().SetLocalScale(scale);
    return copy;
}

// The delay applies only to a real destroy. With the pool, time is ignored and the object is
// handed back at once.
void Destroy(SceneObject& target, bool usePool, float time) {
    if (usePool) {
        SceneObjectPool::ReturnToPool(target);
    } else {
        Engine::Destroy(target, time);
    }
}

void DeclareLifetime(const ObjectFamily& objects) {
    // Slot passes the parameter itself rather than its value, because Instantiate must tell an
    // unset position from one set to zero.
    objects.Function("Instantiate", Slot<Vector3>("position"), Slot<Quaternion>("rotation"),
                     Slot<Vector3>("localScale", Vector3(1)), In<SceneObject>("parentObject"), In<bool>("usePool"),
                     Out<SceneObject>("result"), Instantiate);
    objects.Function("Destroy", In<bool>("usePool"), In<float>("time"), Destroy);
}

// With includeChildren the tag goes to what Subtree yields, and there is no separate call for the
// target.
void SetTag(SceneObject& target, const std::string& tag, bool includeChildren) {
    if (!includeChildren) return target.SetTag(tag);
    for (const Handle<SceneObject>& object : target.Subtree()) object->SetTag(tag);
}

void DeclareProperties(const ObjectFamily& objects) {
    objects.Function("GetPosition", Out<Vector3>("result"), EveryFrame,
                     [](SceneObject& target) { return target.GetTransform().Position(); });
    objects.Function("GetRotation", Out<Quaternion>("result"), EveryFrame,
                     [](SceneObject& target) { return target.GetTransform().Rotation(); });
    objects.Function("GetWorldCenter", Out<Vector3>("result"), EveryFrame, Extension::GetWorldCenter);
    objects.Function("SetActive", In<bool>("active", true), Extension::SetActiveAndNotifyChildren);
    objects.Function("SetInteractable", Plain<bool>("interactable"), Extension::SetInteractable);
    objects.Function("SetLayer", Plain<int>("layer"), Plain<bool>("includeChildren"), Extension::SetLayer);
    objects.Function("SetName", In<std::string>("sceneObjectName"), &SceneObject::SetName);
    objects.Function("SetPosition", In<Vector3>("position"), EveryFrame,
                     [](SceneObject& target, Vector3 position) { target.GetTransform().SetPosition(position); });
    objects.Function("SetRotation", In<Quaternion>("rotation"), EveryFrame,
                     [](SceneObject& target, Quaternion rotation) { target.GetTransform().SetRotation(rotation); });
    objects.Function("SetTag", Plain<std::string>("tag"), Plain<bool>("includeChildren"), SetTag);
}

// Holds a message name and one setting for each kind of value a message can carry. parameterType
// decides which one is sent, and the others are ignored. Dispatch lets the three ways of sending
// share this one class, since their member functions have the same signature.
class AbstractMessageAction : public AbstractSceneObjectAction {
public:
    using Dispatch = bool (Engine::SceneObject::*)(std::string_view, const Engine::MessageArgument&) const;

    static void Describe(Engine::Type<AbstractMessageAction>& type) {
        type.Base<AbstractSceneObjectAction>()
            .Field("message", &AbstractMessageAction::message)
            .Field("parameterType", &AbstractMessageAction::parameterType)
            .Field("floatParameter", &AbstractMessageAction::floatParameter)
            .Field("intParameter", &AbstractMessageAction::intParameter)
            .Field("stringParameter", &AbstractMessageAction::stringParameter)
            .Field("boolParameter", &AbstractMessageAction::boolParameter)
            .Field("objectParameter", &AbstractMessageAction::objectParameter)
            .Field("sceneObjectParameter", &AbstractMessageAction::sceneObjectParameter)
            .Field("instanceParameter", &AbstractMessageAction::instanceParameter);
    }

    // Sends nothing when the chosen type has no message form; the name is then not even read.
    void Send(const Engine::SceneObject& target, Dispatch dispatch) const {
        if (const auto argument = Argument()) (target.*dispatch)(message.Value(), *argument);
    }

private:
    // None for a type that messages cannot carry.
    std::optional<Engine::MessageArgument> Argument() const {
        // Reads just the chosen setting, at the time of sending. A new kind of parameter needs a
        // field, a line in Describe and a case here, or it falls to the default and the message is
        // dropped.
        switch (parameterType) {
            case ParameterType::Float: return floatParameter.Value();
            case ParameterType::Int: return intParameter.Value();
            case ParameterType::Bool: return boolParameter.Value();
            case ParameterType::String: return stringParameter.Value();
            case ParameterType::Object: return objectParameter.Value();
            case ParameterType::SceneObject: return sceneObjectParameter.Value();
            case ParameterType::Instance: return instanceParameter.Value();
            default: return std::nullopt;
        }
    }

    StringParameter message;
    // An action left as it was created sends the value of floatParameter.
    ParameterType parameterType = ParameterType::Float;
    FloatParameter floatParameter;
    IntParameter intParameter;
    StringParameter stringParameter;
    BoolParameter boolParameter;
    ObjectParameter objectParameter;
    // Has the same parameter type as objectParameter, so parameterType alone tells the two apart.
    ObjectParameter sceneObjectParameter;
    InstanceParameter instanceParameter;
};

void DeclareMessages(const Family<AbstractMessageAction>& messages) {
    const auto declare = [&](std::string_view name, AbstractMessageAction::Dispatch dispatch) {
        // The inner lambda copies dispatch because it is kept by the registration after declare
        // has returned. Self hands over the action next to the target, which gives access to the
        // message settings.
        messages.Function(name, Self, [dispatch](SceneObject& target, AbstractMessageAction& action) {
            action.Send(target, dispatch);
        });
    };
    declare("SendMessage", &SceneObject::SendMessage);
    declare("SendMessageUpwards", &SceneObject::SendMessageUpwards);
    declare("BroadcastMessage", &SceneObject::BroadcastMessage);
}

}  // namespace

void RegisterSceneObjectActions(Engine::TypeRegistry& types) {
    const ObjectFamily objects(types, Namespace);
    DeclareSearches(objects);
    DeclareLifetime(objects);
    DeclareProperties(objects);
    // The braces build a temporary family with the message action as its base; it lives until the
    // call ends, which is as long as it is used.
    DeclareMessages({types, Namespace});
    Family(types, Namespace)
        .Function("FindWithTag", Plain<std::string>("tag"), Out<SceneObject>("result"), FindWithTag);
}

}  // namespace Kavo::StateMachine::Actions
