#pragma once

#include "framework/statemachine/action.hpp"
#include "framework/statemachine/graphs/graph.hpp"

namespace Kavo::StateMachine {

class SerializedStateMachine;

// A base class or a marker by which a state admits actions, or a transition conditions.
struct Kind {
    const std::type_info* type;
    bool (*includes)(const ParameterUser&);
};

using KindList = std::vector<Kind>;

template <class... Types>
KindList Kinds() {
    return {Kind{&typeid(Types),
                 [](const ParameterUser& user) { return dynamic_cast<const Types*>(&user) != nullptr; }}...};
}

// With neither a destination nor a destination graph it is an exit: the parent machine goes on by its transitions out
// of the machine that was left, or else from its start.
class SerializedTransition : public Graphs::SerializedTransition {
public:
    static void Describe(Engine::Type<SerializedTransition>& type);

    bool IsExit() const;
    bool IsEntryTransition() const;
    bool IsAnyStateTransition() const;

    int NumConditions() const { return static_cast<int>(conditions.size()); }
    // None when out of range.
    Engine::Handle<SerializedCondition> GetConditionAt(int index) const;
    virtual KindList ConditionTypes() const;

    bool Validate() override;
    void OnTransitioned() override;
    virtual void OnStateEntered();
    virtual void OnStateUpdated();
    virtual void OnStateExit();

    void CollectObjectsUsingParameters(SlotList& list) const;
    bool IsUsingParameter(std::string_view name) const;

    void AddCondition(SerializedCondition& condition);
    void CollectParts(Graphs::GraphParts& parts) const override;

protected:
    Engine::Handle<Graphs::SerializedNode> ResolveNextNode() override;

private:
    std::vector<Engine::Handle<SerializedCondition>> conditions;
};

class SerializedState : public Graphs::SerializedNode {
public:
    static void Describe(Engine::Type<SerializedState>& type);

    Engine::Handle<SerializedStateMachine> ParentStateMachine() const;

    int NumActions() const { return static_cast<int>(actions.size()); }
    // None when out of range.
    Engine::Handle<SerializedAction> GetActionAt(int index) const;
    virtual KindList ActionTypes() const;

    // T may be an interface.
    template <class T>
    Engine::Handle<T> GetAction() const {
        for (const Engine::Handle<SerializedAction>& action : actions) {
            if (const Engine::Handle<T> found = action.As<T>()) return found;
        }
        return {};
    }

    template <class T>
    void GetActions(std::vector<Engine::Handle<T>>& list) const {
        for (const Engine::Handle<SerializedAction>& action : actions) {
            if (const Engine::Handle<T> found = action.As<T>()) list.push_back(found);
        }
    }

    // These three reach the enabled actions, then the outgoing transitions.
    virtual void OnEnter();
    virtual void OnExit();
    virtual void OnUpdate();
    // These three reach only the actions.
    virtual void OnLateUpdate();
    virtual void OnFixedUpdate();
    virtual void OnAnimatorIK(int layer);

    void CollectObjectsUsingParameters(SlotList& list) const;
    // Appends the outgoing transitions that use it.
    void CollectObjectsUsingParameter(std::string_view name, Graphs::GraphParts& list) const;
    bool IsUsingParameter(std::string_view name) const;

    void AddAction(SerializedAction& action);
    // A state has no other kind of transition.
    void AddTransition(SerializedTransition& transition) { SerializedNode::AddTransition(transition); }
    void CollectParts(Graphs::GraphParts& parts) const override;

protected:
    void OnEnable() override;

private:
    std::vector<Engine::Handle<SerializedAction>> actions;
};

// A graph of states and sub-machines.
class SerializedStateMachine : public Graphs::SerializedGraph {
public:
    static void Describe(Engine::Type<SerializedStateMachine>& type);

    Engine::Handle<SerializedState> DefaultState() const { return DefaultNode().As<SerializedState>(); }
    Engine::Handle<SerializedState> FindStateByName(std::string_view name) const;
    Engine::Handle<SerializedState> FindState(int guidHash) const;
    // Where the first entry transition that fires leads, else the default state. Asking consumes triggers.
    Engine::Handle<Graphs::SerializedNode> GetFirstValidNode() override;

    const Graphs::TransitionList& EntryTransitions() const { return entryTransitions; }
    const Graphs::TransitionList& AnyStateTransitions() const { return anyStateTransitions; }
    // Its own, then those of each sub-machine, depth first.
    Graphs::TransitionList AnyStateTransitionsRecursive() const;
    void AppendAnyStateTransitionsRecursive(Graphs::TransitionList& list) const;
    bool IsEntryTransition(const Graphs::SerializedTransition& transition) const;
    bool IsAnyStateTransition(const Graphs::SerializedTransition& transition) const;

    void CollectObjectsUsingParameters(SlotList& list) const;
    // Appends the transitions and states, here and below, that use it.
    void CollectObjectsUsingParameter(std::string_view name, Graphs::GraphParts& list) const;

    void AddEntryTransition(SerializedTransition& transition);
    void AddAnyStateTransition(SerializedTransition& transition);
    void CollectParts(Graphs::GraphParts& parts) const override;

private:
    // Any-state, entry and graph transitions.
    Graphs::TransitionList OwnTransitions() const;

    Graphs::TransitionList entryTransitions;
    Graphs::TransitionList anyStateTransitions;
};

using IStateMachine = SerializedStateMachine;
using IState = SerializedState;
using ITransition = SerializedTransition;
using IConditionalObject = SerializedTransition;

}  // namespace Kavo::StateMachine
