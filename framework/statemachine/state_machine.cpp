/*
 * Carries a hierarchical state machine's events, transition checks and parameter searches down
 * through its parts. A state passes enter, update and exit first to its enabled actions and then
 * to its outgoing transitions, which hand them to their enabled conditions. A transition holds
 * unless an enabled condition refuses, and an exit asks the parent machine where to go on.
 * Searches for slots or parameter names descend from a machine through its transitions, states and
 * sub-machines. The walks over actions and conditions skip empty handles.
 */
#include "framework/statemachine/state_machine.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace Kavo::StateMachine {
namespace {

using Engine::Handle;
using Graphs::GraphParts;
using Graphs::TransitionList;

// Calls `visit` with each item that is there. The parts of a machine are all of the machine's kinds.
template <class As, class T, class Visit>
void ForEach(const std::vector<Handle<T>>& items, Visit visit) {
    // The cast down to As is unchecked, so each list must hold nothing but that kind. This is why
    // the Add methods take this module's own transitions rather than those of the graph base.
    for (const Handle<T>& handle : items) {
        if (T* item = handle.Get()) visit(static_cast<As&>(*item));
    }
}

template <auto Hook, class T, class... Arguments>
void TellEnabled(const std::vector<Handle<T>>& users, Arguments... arguments) {
    // Enabled is asked just before each call, not gathered beforehand, so a change made by an
    // earlier action or condition counts for the later ones in the same pass.
    ForEach<T>(users, [&](T& user) {
        if (user.Enabled()) (user.*Hook)(arguments...);
    });
}

template <auto Hook>
void TellTransitions(const TransitionList& transitions) {
    // Transitions are not filtered here; the conditions are, one level down, when the transition's
    // own hook calls TellEnabled.
    ForEach<SerializedTransition>(transitions, [](SerializedTransition& transition) { (transition.*Hook)(); });
}

template <class As, class T>
void CollectSlots(const std::vector<Handle<T>>& items, SlotList& list) {
    // Disabled items are collected as well, so switching an action off does not hide its slots
    // from the search. AnyUses does likewise.
    ForEach<As>(items, [&](const As& item) { item.CollectObjectsUsingParameters(list); });
}

template <class As, class T>
bool AnyUses(const std::vector<Handle<T>>& items, std::string_view name) {
    // An empty handle must be ruled out before the cast dereferences it. The search stops at the
    // first item that uses the name.
    return std::ranges::any_of(items,
                               [&](Handle<T> item) { return item && static_cast<As&>(*item).IsUsingParameter(name); });
}

void CollectUsers(const TransitionList& transitions, std::string_view name, GraphParts& list) {
    ForEach<SerializedTransition>(transitions, [&](SerializedTransition& transition) {
        // The transition itself goes into the list, not the condition in it that uses the
        // parameter.
        if (transition.IsUsingParameter(name)) list.emplace_back(transition);
    });
}

template <class T>
Handle<T> AtOrNone(const std::vector<Handle<T>>& items, int index) {
    // std::ssize is signed, so the comparison with an int index stays a signed one. With three
    // items, 0 to 2 give an item, while -1 and 3 give none.
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

bool Holds(const TransitionList& transitions, const Graphs::SerializedTransition& transition) {
    // Looks for this very transition by its address; another one with equal contents does not
    // count.
    return std::find(transitions.begin(), transitions.end(), &transition) != transitions.end();
}

}  // namespace

void SerializedTransition::Describe(Engine::Type<SerializedTransition>& type) {
    type.Base<Graphs::SerializedTransition>().Field("conditions", &SerializedTransition::conditions);
}

bool SerializedTransition::IsExit() const {
    // The last test keeps a transition with nothing set at all from passing for an exit.
    // ResolveNextNode relies on it, since it takes the graph that is left from one of the two
    // sources.
    return !Destination().IsSet() && !DestinationGraph().IsSet() && (Source() || SourceGraph());
}

bool SerializedTransition::IsEntryTransition() const {
    const auto machine = SourceGraph().As<SerializedStateMachine>();
    return machine && machine->IsEntryTransition(*this);
}

bool SerializedTransition::IsAnyStateTransition() const {
    const auto machine = SourceGraph().As<SerializedStateMachine>();
    return machine && machine->IsAnyStateTransition(*this);
}

Handle<SerializedCondition> SerializedTransition::GetConditionAt(int index) const {
    return AtOrNone(conditions, index);
}

KindList SerializedTransition::ConditionTypes() const { return Kinds<SerializedCondition>(); }

bool SerializedTransition::Validate() {
    // With no conditions, or only disabled ones, the transition holds. The first refusal ends the
    // loop, so later conditions are not asked; this matters because asking can consume triggers.
    for (const Handle<SerializedCondition>& handle : conditions) {
        SerializedCondition* condition = handle.Get();
        if (condition && condition->Enabled() && !condition->Validate()) return false;
    }
    return true;
}

void SerializedTransition::OnTransitioned() {
    // Unlike the three state hooks below, this one also reaches disabled conditions.
    ForEach<SerializedCondition>(conditions, [](SerializedCondition& condition) { condition.OnTransitioned(); });
}

void SerializedTransition::OnStateEntered() { TellEnabled<&SerializedCondition::OnStateEntered>(conditions); }
void SerializedTransition::OnStateUpdated() { TellEnabled<&SerializedCondition::OnStateUpdated>(conditions); }
void SerializedTransition::OnStateExit() { TellEnabled<&SerializedCondition::OnStateExit>(conditions); }

void SerializedTransition::CollectObjectsUsingParameters(SlotList& list) const {
    CollectSlots<SerializedCondition>(conditions, list);
}

bool SerializedTransition::IsUsingParameter(std::string_view name) const {
    return AnyUses<SerializedCondition>(conditions, name);
}

void SerializedTransition::AddCondition(SerializedCondition& condition) {
    Own(condition);
    conditions.emplace_back(condition);
}

void SerializedTransition::CollectParts(GraphParts& parts) const {
    parts.insert(parts.end(), conditions.begin(), conditions.end());
}

// Say state S lies in machine M, and M in root R. An exit from S leaves M, so R is asked for its
// transitions out of M. If S lies directly in R, R has no parent and is asked itself. An exit
// whose source is a graph without a parent leads nowhere.
Handle<Graphs::SerializedNode> SerializedTransition::ResolveNextNode() {
    if (!IsExit()) return Graphs::SerializedTransition::ResolveNextNode();
    const Handle<Graphs::SerializedGraph> left = Source() ? Source()->Parent() : SourceGraph();
    // A state that leaves the root machine starts it anew.
    const Handle<Graphs::SerializedGraph> parent = Source() && !left->Parent() ? left : left->Parent();
    if (!parent) return {};

    TransitionList ways;
    parent->GetGraphTransitions(ways, left);
    // The transitions are validated once and the result kept, because a second asking could find
    // the triggers consumed. Only when none leads on does the parent start from its first valid
    // node.
    const Handle<Graphs::SerializedNode> next = Graphs::GraphUtilities::ValidateTransitions(ways);
    return next ? next : parent->GetFirstValidNode();
}

void SerializedState::Describe(Engine::Type<SerializedState>& type) {
    type.Base<SerializedNode>().Field("actions", &SerializedState::actions);
}

Handle<SerializedStateMachine> SerializedState::ParentStateMachine() const { return OwnerAs<SerializedStateMachine>(); }

Handle<SerializedAction> SerializedState::GetActionAt(int index) const { return AtOrNone(actions, index); }

KindList SerializedState::ActionTypes() const { return Kinds<SerializedAction>(); }

void SerializedState::OnEnter() {
    // Actions come first, so a parameter that one of them writes on entering is already set when
    // the conditions hear of the entry. OnUpdate and OnExit keep the same order.
    TellEnabled<&SerializedAction::OnStateEnter>(actions);
    TellTransitions<&SerializedTransition::OnStateEntered>(Transitions());
}

void SerializedState::OnExit() {
    TellEnabled<&SerializedAction::OnStateExit>(actions);
    TellTransitions<&SerializedTransition::OnStateExit>(Transitions());
}

void SerializedState::OnUpdate() {
    TellEnabled<&SerializedAction::OnStateUpdated>(actions);
    TellTransitions<&SerializedTransition::OnStateUpdated>(Transitions());
}

void SerializedState::OnLateUpdate() { TellEnabled<&SerializedAction::OnStateLateUpdated>(actions); }
void SerializedState::OnFixedUpdate() { TellEnabled<&SerializedAction::OnStateFixedUpdated>(actions); }
void SerializedState::OnAnimatorIK(int layer) { TellEnabled<&SerializedAction::OnAnimatorIK>(actions, layer); }

void SerializedState::CollectObjectsUsingParameters(SlotList& list) const {
    CollectSlots<SerializedAction>(actions, list);
    CollectSlots<SerializedTransition>(Transitions(), list);
}

void SerializedState::CollectObjectsUsingParameter(std::string_view name, GraphParts& list) const {
    // Leaves out the state itself, even if its actions use the name; the machine adds it by asking
    // IsUsingParameter.
    CollectUsers(Transitions(), name, list);
}

bool SerializedState::IsUsingParameter(std::string_view name) const {
    return AnyUses<SerializedAction>(actions, name) || AnyUses<SerializedTransition>(Transitions(), name);
}

void SerializedState::AddAction(SerializedAction& action) {
    Own(action);
    actions.emplace_back(action);
}

void SerializedState::CollectParts(GraphParts& parts) const {
    SerializedNode::CollectParts(parts);
    parts.insert(parts.end(), actions.begin(), actions.end());
}

void SerializedState::OnEnable() {
    SerializedNode::OnEnable();
    // Only reports the gaps. The empty entries stay in the list, so the indices of the other
    // actions do not shift.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]) continue;
        Engine::Log::Error(fmt::format("Trying to instantiate a empty action at index {} : {}", i, Name()), this);
    }
}

void SerializedStateMachine::Describe(Engine::Type<SerializedStateMachine>& type) {
    type.Base<SerializedGraph>()
        .Field("entryTransitions", &SerializedStateMachine::entryTransitions)
        .Field("anyStateTransitions", &SerializedStateMachine::anyStateTransitions);
}

Handle<SerializedState> SerializedStateMachine::FindStateByName(std::string_view name) const {
    return FindNodeByName(name).As<SerializedState>();
}

Handle<SerializedState> SerializedStateMachine::FindState(int guidHash) const {
    return FindNode(guidHash).As<SerializedState>();
}

Handle<Graphs::SerializedNode> SerializedStateMachine::GetFirstValidNode() {
    const Handle<Graphs::SerializedNode> entered = Graphs::GraphUtilities::ValidateTransitions(entryTransitions);
    return entered ? entered : DefaultNode();
}

TransitionList SerializedStateMachine::AnyStateTransitionsRecursive() const {
    TransitionList list;
    AppendAnyStateTransitionsRecursive(list);
    return list;
}

void SerializedStateMachine::AppendAnyStateTransitionsRecursive(TransitionList& list) const {
    // A machine with A, whose children hold B and C, gives A, B, C; what lies below the first
    // child comes before C.
    list.insert(list.end(), anyStateTransitions.begin(), anyStateTransitions.end());
    ForEach<SerializedStateMachine>(Graphs(), [&](auto& child) { child.AppendAnyStateTransitionsRecursive(list); });
}

bool SerializedStateMachine::IsEntryTransition(const Graphs::SerializedTransition& transition) const {
    return Holds(entryTransitions, transition);
}

bool SerializedStateMachine::IsAnyStateTransition(const Graphs::SerializedTransition& transition) const {
    return Holds(anyStateTransitions, transition);
}

void SerializedStateMachine::CollectObjectsUsingParameters(SlotList& list) const {
    // Transitions that leave a state are collected by that state, so OwnTransitions need not
    // contain them.
    CollectSlots<SerializedTransition>(OwnTransitions(), list);
    CollectSlots<SerializedState>(Nodes(), list);
    CollectSlots<SerializedStateMachine>(Graphs(), list);
}

void SerializedStateMachine::CollectObjectsUsingParameter(std::string_view name, GraphParts& list) const {
    CollectUsers(OwnTransitions(), name, list);
    ForEach<SerializedState>(Nodes(), [&](SerializedState& state) {
        state.CollectObjectsUsingParameter(name, list);
        // IsUsingParameter also looks at outgoing transitions, so a state whose actions never use
        // the name is still listed, after the transition that does.
        if (state.IsUsingParameter(name)) list.emplace_back(state);
    });
    ForEach<SerializedStateMachine>(Graphs(), [&](auto& child) { child.CollectObjectsUsingParameter(name, list); });
}

void SerializedStateMachine::AddEntryTransition(SerializedTransition& transition) {
    Own(transition);
    entryTransitions.emplace_back(transition);
}

void SerializedStateMachine::AddAnyStateTransition(SerializedTransition& transition) {
    Own(transition);
    anyStateTransitions.emplace_back(transition);
}

void SerializedStateMachine::CollectParts(GraphParts& parts) const {
    SerializedGraph::CollectParts(parts);
    parts.insert(parts.end(), anyStateTransitions.begin(), anyStateTransitions.end());
    parts.insert(parts.end(), entryTransitions.begin(), entryTransitions.end());
}

TransitionList SerializedStateMachine::OwnTransitions() const {
    // Starts from a copy, so that appending leaves the machine's own any-state list as it was.
    TransitionList list = anyStateTransitions;
    list.insert(list.end(), entryTransitions.begin(), entryTransitions.end());
    for (const Handle<SerializedGraph> child : Graphs()) GetGraphTransitions(list, child);
    return list;
}

}  // namespace Kavo::StateMachine
