/*
 * Turns the content of one state-machine asset into its parameters, machines, states, transitions,
 * actions and conditions, in two passes. Parameters come first, since later fields name them as
 * $Name. The first pass makes the states and sub-machines and notes each in places; the second
 * fills them in and resolves names against that list, so a transition may lead to a state written
 * further down. The reader's context carries the asset during the read, which is how
 * FindParameter, a static function, reaches it. Mistakes go to the reader as errors and reading
 * goes on, so one run can report several.
 */
#include "framework/statemachine/graph_reader.hpp"

#include <algorithm>

#include "engine/assets/content.hpp"
#include "engine/core/scope_exit.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/text/guid.hpp"
#include "framework/statemachine/conditions/trigger_condition.hpp"

namespace Kavo::StateMachine {
namespace {

using Engine::ContentNode;
using Engine::Handle;
using Engine::TypeInfo;

// Reserved as a target: ReadTransition matches it before it looks for a place, so a state of this
// name could not be reached by it, and ReadName reports such a name.
constexpr std::string_view Exit = "exit";

// The fields that link a graph's parts, which content must leave to the reader, and the keys that it has for them.
constexpr std::pair<std::string_view, std::string_view> LinkFields[] = {
    {"rootGraph", "states"},       {"parameterList", "parameters"},     {"nodes", "states"},
    {"childGraphs", "machines"},   {"defaultNode", "default"},          {"graphTransitions", "leaving"},
    {"entryTransitions", "entry"}, {"anyStateTransitions", "anyState"}, {"destination", "to"},
    {"destinationGraph", "to"},    {"sourceGraph", "leaving"},          {"conditions", "when"}};

// An absent key gives an empty span, so callers can loop over an optional list without a test of
// their own.
std::span<const ContentNode> ListAt(const ContentNode& node, std::string_view key) {
    const ContentNode* list = node.Find(key);
    return list ? list->AsList() : std::span<const ContentNode>();
}

// A kind judges an object and not a type, so a sample is made for the test and destroyed on
// return. The cast is unchecked: the type must derive from ParameterUser and have a makeObject,
// which FindAdmitted sees to before it calls this. An empty list of kinds admits nothing.
bool Admits(const KindList& kinds, const TypeInfo& type) {
    const std::unique_ptr<Engine::Object> sample = type.makeObject();
    return std::ranges::any_of(kinds,
                               [&](const Kind& kind) { return kind.includes(static_cast<ParameterUser&>(*sample)); });
}

std::string KindsText(const KindList& kinds) {
    std::vector<std::string> names;
    for (const Kind& kind : kinds) names.push_back(Engine::ShortNameOf(*kind.type));
    return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

void GraphReader::Read(StateMachineController& asset, const Node& node, Engine::ContentReader& reader) {
    // The any must hold exactly a StateMachineController*, because FindParameter casts to that
    // type and a pointer to a derived class would not match. The former context is put back on
    // every way out, so a read that is nested in another leaves the outer one its own asset.
    const std::any outer = std::exchange(reader.context, &asset);
    const Engine::ScopeExit restore([&] { reader.context = outer; });
    GraphReader(asset, reader).ReadAsset(node);
}

// Joins the asset's id and the state's key with a slash, so the key "Idle" in asset "door" is
// hashed as "door/Idle". The same key in two assets thus gives different names to hash. Renaming a
// state without an explicit key changes its guid, since the key then defaults to the name.
std::string GraphReader::StateGuid(std::string_view assetId, std::string_view key) {
    return Engine::GuidFromName(fmt::format("{}/{}", assetId, key));
}

// Quotes turn the form off: $Speed names a parameter, while "$Speed" in quotes is plain text.
bool GraphReader::NamesParameter(const Node& node) { return !node.IsQuoted() && node.Text().starts_with('$'); }

Handle<SerializedParameter> GraphReader::FindParameter(const Node& node, Engine::ContentReader& reader) {
    // The pointer form of any_cast gives null on another type or an empty context in place of
    // throwing, which is the case of a slot read outside of Read.
    StateMachineController* const* asset = std::any_cast<StateMachineController*>(&reader.context);
    if (!asset) {
        reader.Error(node, fmt::format("{} stands outside a state machine", node.Text()));
        return {};
    }
    // Drops the leading $, so the node must have passed NamesParameter or at least have some text;
    // substr(1) throws on an empty string.
    const std::string name = node.Text().substr(1);
    if (const Handle<SerializedParameter> parameter = (*asset)->GetParameter(name)) return parameter;

    std::vector<std::string_view> known;
    for (const Handle<SerializedParameter> parameter : (*asset)->parameterList) known.push_back(parameter->Name());
    reader.Unknown(node, "there is no parameter", name, known);
    return {};
}

void GraphReader::ExpectedParameter(const Node& node, Engine::ContentReader& reader) {
    reader.Error(node, fmt::format("{}: expected a parameter, as in $Name", node.Key()));
}

// The new part has no owner yet. The caller must hand it to an Own or Add function, or destroy it
// as ReadTransitions does. The cast is unchecked, so the type must be T or derived from it.
template <class T>
T& GraphReader::Make(const TypeInfo& type, std::string name, const Node& where) {
    Engine::Object& part = type.CreateObject();
    part.SetName(std::move(name));
    reader.GetContent().NoteOrigin(part, where.Where());
    return static_cast<T&>(part);
}

void GraphReader::ReadAsset(const Node& node) {
    // Must come before all other reading: FindParameter searches the asset's list, and a $Name
    // read earlier would be reported as unknown.
    if (const Node* parameters = node.Find("parameters")) ReadParameters(*parameters);
    ReadOwnFields(node, asset, {"parameters", "states", "machines", "default", "entry", "anyState"});

    auto& root = Make<SerializedStateMachine>(classes.machine, asset.Name(), node);
    asset.ReplaceGraph(root);
    // Places must exist before ApplyMarks, since a marked field of the asset itself may name a
    // state.
    MakePlaces(node, root);

    ApplyMarks(node, asset, root);
    FillMachine(node, root);
    // Nothing is added to places from here on, so the pointers that FindPlace returns into the
    // vector stay valid. The root machine is not a place, which is why it is filled separately
    // above.
    for (const Place& place : places) place.state ? FillState(place) : FillSubMachine(place);
    // Comes last, when states, transitions and links are all in place.
    asset.EnableParts();
}

void GraphReader::ReadParameters(const Node& node) {
    // A null node passes, so a "parameters" key with nothing after it is no mistake.
    if (!node.IsMap() && !node.IsNull())
        return reader.Error(node, "expected names with types, as in \"{Speed: float}\"");
    for (const Node& entry : node.Items()) {
        const int hash = Graphs::GraphUtilities::StringToHash(entry.Key());
        // Compares hashes and not names, so two different names that collide are caught as well as
        // a plain repeat. The first entry stays and the later one is reported and skipped.
        const auto sameHash = asset.FindParameters(
            [hash](auto& other) { return Graphs::GraphUtilities::StringToHash(other.Name()) == hash; });
        if (!sameHash.empty()) {
            const std::string& other = sameHash.front()->Name();
            reader.Error(entry, other == entry.Key() ? fmt::format("\"{}\" is given twice", other)
                                                     : fmt::format("\"{}\" has the same hash as \"{}\": rename one",
                                                                   entry.Key(), other));
            continue;
        }
        auto& parameter = Make<SerializedParameter>(Engine::TypeOf<SerializedParameter>(), entry.Key(), entry);
        reader.ReadObject(entry, parameter.GetType(), parameter.Address());
        asset.Own(parameter);
        asset.parameterList.emplace_back(parameter);
    }
}

// States come before sub-machines at each level, and MakeMachine calls back here, so the whole
// tree is walked whatever its depth.
void GraphReader::MakePlaces(const Node& node, SerializedStateMachine& machine) {
    for (const Node& state : ListAt(node, "states")) MakeState(state, machine);
    for (const Node& child : ListAt(node, "machines")) MakeMachine(child, machine);
}

void GraphReader::MakeState(const Node& node, SerializedStateMachine& parent) {
    Place place{&node, &parent, ReadName(node)};
    // ReadName has reported the missing name by now. No place is made, so the second pass does not
    // see this node.
    if (place.name.empty()) return;
    const Node* key = node.Find("key");
    // Without a "key" the name serves as one, so two states named "Idle" in different machines
    // collide in CheckIdentity until one is given a key of its own.
    place.key = key ? reader.Read<std::string>(*key) : place.name;

    // A state of an unknown type is still made, so that the transitions to it are not reported as well.
    const Node* typeName = node.Find("type");
    const TypeInfo* type = typeName ? reader.FindType(*typeName, typeName->Text(), classes.stateBase) : nullptr;
    place.state = &Make<SerializedState>(type ? *type : classes.state, place.name, node);
    place.state->SetGuid(StateGuid(asset.Id(), place.key));
    // Has to run before the push_back below, or the state would be found to collide with itself. A
    // collision is reported, but the state is still added, so that transitions to it resolve.
    CheckIdentity(place);
    parent.AddNode(*place.state);
    places.push_back(std::move(place));
}

void GraphReader::MakeMachine(const Node& node, SerializedStateMachine& parent) {
    const std::string name = ReadName(node);
    // Skips the sub-machine with everything in it, since its states are made only by the
    // MakePlaces call below.
    if (name.empty()) return;
    auto& machine = Make<SerializedStateMachine>(classes.machine, name, node);
    parent.AddGraph(machine);
    // Only states get a key, so a sub-machine can be referred to by name alone.
    places.push_back({.node = &node, .parent = &parent, .name = name, .machine = &machine});
    MakePlaces(node, machine);
}

// A state that has nothing but a name may be written as just that.
std::string GraphReader::ReadName(const Node& node) {
    // Reports a bad name but returns it all the same; callers stop only on an empty one.
    const Node* given = node.Find("name");
    const std::string& name = given ? given->Text() : node.Text();
    if (name.empty()) reader.Error(node, "a state or a sub-machine needs a \"name\"");
    if (name == Exit) reader.Error(node, "the name \"exit\" is kept for transitions that leave a machine");
    return name;
}

void GraphReader::CheckIdentity(const Place& place) {
    for (const Place& other : places) {
        // Sub-machines have no state and are passed over. The hash is compared because states are
        // looked up by it, so two keys with one hash would be as ambiguous as two equal keys.
        if (!other.state || other.state->GuidHash() != place.state->GuidHash()) continue;
        const std::string complaint = other.key == place.key ? "is also the key" : "has the same hash as the key";
        return reader.Error(
            *place.node, fmt::format("\"{}\" {} of the state at line {}: give one of them another \"key\"", place.key,
                                     complaint, other.node->Where().line));
    }
}

// Serves the root and sub-machines alike. Entry and any-state transitions look up their targets
// from this machine outwards.
void GraphReader::FillMachine(const Node& node, SerializedStateMachine& machine) {
    ReadDefault(node, machine);
    for (SerializedTransition* entry : ReadTransitions(node, "entry", machine)) machine.AddEntryTransition(*entry);
    for (SerializedTransition* any : ReadTransitions(node, "anyState", machine)) machine.AddAnyStateTransition(*any);
}

void GraphReader::FillSubMachine(const Place& place) {
    ReadOwnFields(*place.node, *place.machine,
                  {"name", "states", "machines", "default", "entry", "anyState", "leaving"});
    FillMachine(*place.node, *place.machine);
    // These transitions lead out of the sub-machine, so the parent owns them and their targets are
    // looked up from the parent. The sub-machine is passed along as their source.
    for (SerializedTransition* leaving : ReadTransitions(*place.node, "leaving", *place.parent)) {
        place.parent->AddGraphTransition(*leaving, *place.machine);
    }
}

void GraphReader::FillState(const Place& place) {
    // A state written as a bare name has no fields to read and keeps what its type gave it.
    if (place.node->IsScalar()) return;
    SerializedState& state = *place.state;
    ReadOwnFields(*place.node, state, {"name", "key", "type", "actions", "transitions"});
    // Must follow ReadOwnFields, which first stores the state name as plain text; this replaces it
    // with the guid.
    ApplyMarks(*place.node, state, *place.parent);
    for (const Node& entry : ListAt(*place.node, "actions")) {
        ParameterUser* action = ReadUser(entry, typeid(SerializedAction), state.ActionTypes(), *place.parent);
        // The cast holds because ReadUser was given SerializedAction as the base that the type
        // must have.
        if (action) state.AddAction(static_cast<SerializedAction&>(*action));
    }
    for (SerializedTransition* transition : ReadTransitions(*place.node, "transitions", *place.parent))
        state.AddTransition(*transition);
}

void GraphReader::ReadDefault(const Node& node, SerializedStateMachine& machine) {
    const Node* name = node.Find("default");
    // No "default" at all means the machine's first state, while an explicit null leaves the
    // default unset: with states A and B, an absent key gives A and "default: null" gives neither.
    if (!name && machine.NodeCount() > 0) machine.SetDefaultNode(machine.GetNode(0));
    if (!name || name->IsNull()) return;
    SerializedState* state = FindState(*name, machine);
    // FindPlace may settle on a state anywhere in the asset, so this checks that it belongs here.
    // The search by hash goes into nested machines, so a state of a sub-machine may be the
    // default.
    if (state && !machine.FindNode(state->GuidHash())) {
        return reader.Error(*name, fmt::format("\"{}\" lies outside \"{}\"", state->Name(), machine.Name()));
    }
    machine.SetDefaultNode(state);
}

// Keeps the order of the content, which matters because the first transition that passes is the
// one taken. The transitions returned have no owner until the caller adds them; those that failed
// are destroyed here.
std::vector<SerializedTransition*> GraphReader::ReadTransitions(const Node& owner, std::string_view key,
                                                                SerializedStateMachine& scope) {
    std::vector<SerializedTransition*> transitions;
    for (const Node& node : ListAt(owner, key)) {
        auto& transition = Make<SerializedTransition>(classes.transition, {}, node);
        if (ReadTransition(node, transition, scope)) {
            transitions.push_back(&transition);
        } else {
            Engine::DestroyImmediate(transition);
        }
    }
    return transitions;
}

// A transition that has nothing but a target may be written as just that.
bool GraphReader::ReadTransition(const Node& node, SerializedTransition& transition, SerializedStateMachine& scope) {
    if (!node.IsScalar()) ReadOwnFields(node, transition, {"to", "when"});
    // A failed condition does not stop the loop, so mistakes in the others and in the target are
    // still reported. The transition is then refused as a whole and does not go in with fewer
    // conditions than were written.
    bool isWhole = true;
    for (const Node& entry : ListAt(node, "when")) {
        SerializedCondition* condition = ReadCondition(entry, transition.ConditionTypes(), scope);
        if (condition) transition.AddCondition(*condition);
        isWhole = isWhole && condition;
    }

    const Node* target = node.IsScalar() ? &node : node.Find("to");
    if (!target) {
        reader.Error(node, "a transition needs a \"to\": a state, a sub-machine or exit");
        return false;
    }
    transition.SetName("to " + target->Text());
    // An exit has neither a destination nor a destination graph.
    if (target->Text() == Exit) return isWhole;
    const Place* place = FindPlace(*target, scope);
    if (!place) return false;
    // A place has either a state or a machine, so one of these two links is set and the other is
    // null.
    transition.SetDestination(place->state);
    transition.SetDestinationGraph(place->machine);
    return isWhole;
}

// A trigger may stand for the condition that waits for it.
SerializedCondition* GraphReader::ReadCondition(const Node& node, const KindList& kinds,
                                                SerializedStateMachine& scope) {
    if (!NamesParameter(node))
        return static_cast<SerializedCondition*>(ReadUser(node, typeid(SerializedCondition), kinds, scope));

    using Conditions::TriggerCondition;
    auto& condition = Make<TriggerCondition>(Engine::TypeOf<TriggerCondition>(), "Trigger", node);
    reader.Read(node, condition.parameter);
    // A name that did not resolve leaves no parameter to test here.
    if (const auto parameter = condition.parameter.Parameter(); parameter && parameter->Type() == ParameterType::Bool) {
        reader.Error(node, fmt::format("{} is no trigger: test it with CompareBool", node.Text()));
    }
    return &condition;
}

// Takes either a bare type name or a map with one entry. "Wait" gives the type Wait with null
// fields; "{Wait: {time: 2}}" gives the same type with the entry's value as fields. Returns null
// once a mistake in the form or the type has been reported.
ParameterUser* GraphReader::ReadUser(const Node& node, const std::type_info& base, const KindList& kinds,
                                     SerializedStateMachine& scope) {
    if (!node.IsScalar() && !(node.IsMap() && node.Size() == 1)) {
        reader.Error(node, "expected one type with its fields, as in \"Type: {field: value}\"");
        return nullptr;
    }
    const Node fields = node.IsScalar() ? node.AsNull() : node.Items().front();
    const TypeInfo* type = FindAdmitted(fields, node.IsScalar() ? node.Text() : fields.Key(), base, kinds);
    if (!type) return nullptr;
    auto& user = Make<ParameterUser>(*type, std::string(type->ShortName()), fields);
    reader.ReadObject(fields, *type, user.Address());
    // Needs the object already read, since it overwrites state names with guids and looks at the
    // form of parameter slots.
    ApplyMarks(fields, user, scope);
    return &user;
}

// A name need only be unambiguous among the types that may stand here.
const TypeInfo* GraphReader::FindAdmitted(const Node& where, const std::string& name, const std::type_info& base,
                                          const KindList& kinds) {
    const Engine::TypeRegistry& registry = Engine::Application::Current().Types();
    std::vector<const TypeInfo*> named = registry.FindByTail(name);
    // Replaces whatever the registry found, so "Trigger" in a condition list means this one type.
    // It still has to pass the filters below.
    if (base == typeid(SerializedCondition) && name == "Trigger")
        named = {&Engine::TypeOf<Conditions::TriggerCondition>()};
    // Types without makeObject must go before the next filter, because Admits calls it.
    std::erase_if(named, [&](const TypeInfo* type) { return !type->IsA(base) || !type->makeObject; });

    std::vector<const TypeInfo*> admitted = named;
    std::erase_if(admitted, [&](const TypeInfo* type) { return !Admits(kinds, *type); });
    if (admitted.size() == 1) return admitted.front();
    // With no type of that name, or with several that may stand here, the reader's own lookup
    // settles or reports it. What remains for the error below is a name that exists but that none
    // of the kinds admits.
    if (named.empty() || !admitted.empty()) return reader.FindType(where, name, base);
    reader.Error(where, fmt::format("{} cannot stand here: this kind of machine admits {}", named.front()->fullName,
                                    KindsText(kinds)));
    return nullptr;
}

void GraphReader::ReadOwnFields(const Node& node, Engine::Object& object, Engine::ContentReader::Keys handled) {
    Node fields = node;
    for (const auto& [link, key] : LinkFields) {
        const Engine::FieldInfo* field = object.GetType().FindField(link);
        // Objects only to fields declared by types under "Kavo.", so a type from elsewhere may
        // have a field of its own called "destination" and have it read as usual. Writing
        // "destination" on a transition is answered with the advice to write "to".
        if (!node.Find(link) || !field || !field->declaredBy->fullName.starts_with("Kavo.")) continue;
        reader.Error(*node.Find(link), fmt::format("write \"{}\" in place of \"{}\"", key, link));
        // Takes the field out of a copy, so that ReadFields does not set the link after it was
        // reported.
        fields = fields.Without(link);
    }
    reader.ReadFields(fields, object, handled);
}

// Handles the marks on an object's fields after their plain values were read. A string marked as a
// state's guid holds a name at first: with "Idle" in the content, it ends up with the guid of the
// state Idle, or empty if there is no such state. Null entries are left as they are.
void GraphReader::ApplyMarks(const Node& fields, Engine::Object& object, SerializedStateMachine& scope) {
    for (const Node& entry : fields.Items()) {
        const Engine::FieldInfo* field = object.GetType().FindField(entry.Key());
        if (!field || entry.IsNull()) continue;
        if (field->FindMark<Attributes::StateGuidAttribute>() && field->value->kind == Engine::ValueKind::String) {
            SerializedState* state = FindState(entry, scope);
            *static_cast<std::string*>(field->In(object.Address())) = state ? state->Guid() : "";
        }
        if (const auto* mark = field->FindMark<ParameterAttribute>()) CheckForm(entry, mark->AllowedType());
    }
}

// Looks at how the slot was written and not at the value read from it. Slots of other allowed
// types accept both forms.
void GraphReader::CheckForm(const Node& slot, ParameterAttribute::Type allowed) {
    if (allowed == ParameterAttribute::Type::ParameterReference && !NamesParameter(slot))
        ExpectedParameter(slot, reader);
    if (allowed == ParameterAttribute::Type::ConstantValue && NamesParameter(slot)) {
        reader.Error(slot, fmt::format("{}: expected a value, found a parameter", slot.Key()));
    }
}

// A name that repeats means the place in the nearest machine. Where that does not settle it, a state's key does.
const GraphReader::Place* GraphReader::FindPlace(const Node& name, SerializedStateMachine& scope) {
    // Gives a place only if exactly one matches; none and several both give null, so the search
    // moves on to the next rule.
    const auto only = [this](auto matches) {
        return std::ranges::count_if(places, matches) == 1 ? &*std::ranges::find_if(places, matches) : nullptr;
    };
    const auto isNamed = [&](const Place& place) { return place.name == name.Text(); };
    // Goes from the scope outwards. If machines A and B each hold an "Idle", a transition in A
    // gets A's. From the root, which holds neither directly, the name is not settled and counts as
    // ambiguous unless it is also the key of one state.
    for (Handle<Graphs::SerializedGraph> machine = scope; machine; machine = machine->Parent()) {
        if (const Place* near = only([&](const Place& place) { return isNamed(place) && machine == place.parent; }))
            return near;
    }
    if (const Place* named = only(isNamed)) return named;
    if (const Place* keyed = only([&](const Place& place) { return place.state && place.key == name.Text(); }))
        return keyed;

    if (std::ranges::any_of(places, isNamed)) {
        reader.Error(name, fmt::format("several places are named \"{}\": use a state's key", name.Text()));
    } else {
        std::vector<std::string_view> known{Exit};
        for (const Place& place : places) known.push_back(place.name);
        reader.Unknown(name, "there is no state", name.Text(), known);
    }
    return nullptr;
}

// Null means that the mistake has already been reported, here or in FindPlace, so callers need not
// report it again.
SerializedState* GraphReader::FindState(const Node& name, SerializedStateMachine& scope) {
    const Place* place = FindPlace(name, scope);
    if (place && !place->state)
        reader.Error(name, fmt::format("expected a state, but \"{}\" is a sub-machine", name.Text()));
    return place ? place->state : nullptr;
}

}  // namespace Kavo::StateMachine
