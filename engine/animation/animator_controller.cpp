/*
 * Turns the content of a controller into the plain structs that animators run on. The Describe
 * functions at the end register the fields and the readers above them, and reading runs from
 * ReadController through ReadLayer down to states, transitions, conditions and numbers. Names
 * become indices on the way, looked up in a Scope that ReadLayer keeps in the reader's context.
 * Parameters must therefore be read before layers, and a layer's state names before its states.
 * Mistakes are reported to the reader, and a fallback value stands in.
 */
#include "engine/animation/animator_controller.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include "engine/assets/content.hpp"
#include "engine/assets/content_reader.hpp"

namespace Engine {
namespace {

using Comparison = AnimatorCondition::Comparison;
using ParameterType = AnimatorParameterType;

constexpr std::pair<std::string_view, ParameterType> ParameterTypes[] = {{"float", ParameterType::Float},
                                                                         {"int", ParameterType::Int},
                                                                         {"bool", ParameterType::Bool},
                                                                         {"trigger", ParameterType::Trigger}};
constexpr std::pair<std::string_view, Comparison> Comparisons[] = {
    {"==", Comparison::Equal}, {"!=", Comparison::NotEqual}, {"<", Comparison::Less}, {">", Comparison::Greater}};

// Gives the value beside a word in one of the tables above, or none for a word that is not in it.
// The match is exact, so "Float" does not find "float".
template <class Value, std::size_t Size>
std::optional<Value> Lookup(const std::pair<std::string_view, Value> (&table)[Size], std::string_view word) {
    const auto* found = std::ranges::find(table, word, &std::pair<std::string_view, Value>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

// The names that the layer being read can refer to.
struct Scope {
    // Views of the names in the controller's parameters, in the same order, so that an index here
    // is an index there. That list must not grow while a scope is in use.
    std::vector<std::string_view> parameters;
    // In the order of the layer's `states` list, which makes an index here the state's number in
    // the layer.
    std::vector<std::string_view> states;
};

// The cast throws if the context holds something else, so conditions, numbers and transitions can
// be read only while ReadLayer has its scope in place.
const Scope& ScopeOf(const ContentReader& reader) { return std::any_cast<const Scope&>(reader.context); }

// The first match wins. An unknown name is reported together with the names that would have been
// right, and gives none, so each caller has to choose what then takes its place.
std::optional<int> IndexOf(std::string_view name, const std::vector<std::string_view>& names,
                           std::string_view complaint, const ContentNode& where, ContentReader& reader) {
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    reader.Unknown(where, complaint, name, names);
    return std::nullopt;
}

// The "$" is optional here: ReadNumber passes "$Pace" with it, to tell a parameter from a number,
// while a condition may say just "Pace".
std::optional<int> ParameterIndex(std::string_view name, const ContentNode& where, ContentReader& reader) {
    if (name.starts_with('$')) name.remove_prefix(1);
    return IndexOf(name, ScopeOf(reader).parameters, "there is no parameter", where, reader);
}

// `Name: float`, or with a first value `Name: {float: 1}`.
AnimatorParameter ReadParameter(const ContentNode& node, ContentReader& reader) {
    // A map with one entry is the form with a first value: its key is the type and its value the
    // initial one. Anything else is taken as the bare type.
    const ContentNode* initial = node.IsMap() && node.Size() == 1 ? &node.Items().front() : nullptr;
    const std::optional<ParameterType> type = Lookup(ParameterTypes, initial ? initial->Key() : node.Text());
    if (!type) reader.Error(node, fmt::format("{}: expected float, int, bool or trigger", node.Key()));

    // A parameter of unknown type is still kept, as a float that starts at 0, so that conditions
    // naming it don't cause further complaints.
    AnimatorParameter parameter{node.Key(), NameHash(node.Key()), type.value_or(ParameterType::Float)};
    if (initial && type == ParameterType::Float) {
        parameter.initial = reader.Read<float>(*initial);
    } else if (initial && type) {
        // A bool or a trigger is read as true or false and stored as 1 or 0, since values of every
        // type are doubles.
        parameter.initial = type == ParameterType::Int ? reader.Read<int>(*initial) : reader.Read<bool>(*initial);
    }
    return parameter;
}

// "Name", "not Name" or "Name > 0.5".
void ReadCondition(AnimatorCondition& condition, const ContentNode& node, ContentReader& reader) {
    // Splitting at whitespace means that an operator needs spaces around it: "Speed>0.5" is one
    // word and would be looked up as a parameter of that name.
    std::istringstream text(node.Text());
    const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
    const bool isNegated = words.size() == 2 && words[0] == "not";
    // Looks at three words, so the size must be checked before the call. The number has to use up
    // its whole word: "0.5" passes and "0.5x" does not.
    const auto readsAsComparison = [&] {
        const std::optional<Comparison> comparison = Lookup(Comparisons, words[1]);
        const char* end = words[2].data() + words[2].size();
        condition.comparison = comparison.value_or(Comparison::Equal);
        return comparison && std::from_chars(words[2].data(), end, condition.threshold).ptr == end;
    };
    // On a mistake the parameter stays unset, which keeps the condition from ever holding,
    // whatever comparison was already written.
    if (words.size() != 1 && !isNegated && !(words.size() == 3 && readsAsComparison())) {
        return reader.Error(node, "expected a condition such as \"Walking\", \"not Walking\" or \"Speed > 0.5\"");
    }
    // "not Walking" becomes "Walking == 0". A lone "Walking" needs no step of its own, because the
    // defaults already say "!= 0".
    if (isNegated) condition.comparison = Comparison::Equal;
    condition.parameter = ParameterIndex(words[isNegated ? 1 : 0], node, reader);
}

// Text such as "$Pace" names a parameter, and other text is the constant. If the parameter is
// unknown, the constant keeps the default of its field, which is 1 for a state's speed.
void ReadNumber(AnimatorNumber& number, const ContentNode& node, ContentReader& reader) {
    if (!node.Text().starts_with('$')) return reader.Read(node, number.constant);
    number.parameter = ParameterIndex(node.Text(), node, reader);
}

// A bare name is short for a map with only "to". An unknown target is reported and falls back to
// state 0, which exists because ReadLayer refuses a layer without states.
void ReadTransition(AnimatorTransition& transition, const ContentNode& node, ContentReader& reader) {
    const ContentNode* to = node.IsScalar() ? &node : node.Find("to");
    if (!to) return reader.Error(node, "a transition needs a state to go \"to\"");
    transition.to = IndexOf(to->Text(), ScopeOf(reader).states, "there is no state", *to, reader).value_or(0);
    if (node.IsMap()) reader.ReadFields(node, transition, {"to"});
    // Without this a bare transition would be due at once, as an empty list of conditions is
    // always met. With 1, the state plays through once first.
    if (transition.when.empty() && !transition.exitTime) transition.exitTime = 1;
}

// A bare name is a whole state. "clip" is handled apart from the other fields because it has three
// forms: a clip's name in the model, the path of an asset, or a clip written out in place.
void ReadState(AnimatorState& state, const ContentNode& node, ContentReader& reader) {
    if (node.IsScalar()) return reader.Read(node, state.name);
    reader.ReadFields(node, state, {"clip"});
    const ContentNode* clip = node.Find("clip");
    if (!clip) return;
    if (clip->IsScalar() && !reader.GetContent().IsAssetPath(clip->Text())) return reader.Read(*clip, state.modelClip);
    reader.Read(*clip, state.clip);
    // A clip written in place has no file to be named after, so it takes the state's name. The
    // fields were read before, so that name is known by now.
    if (state.clip && clip->IsMap()) state.clip->SetName(state.name);
}

// Runs ahead of the states themselves, so that a transition can lead to a state further down the
// list.
std::vector<std::string_view> ReadStateNames(const ContentNode& layer, ContentReader& reader) {
    std::vector<std::string_view> names;
    const ContentNode* states = layer.Find("states");
    for (const ContentNode& state : states ? states->AsList() : std::span<const ContentNode>()) {
        const std::string& name = state.Find("name") ? state.Find("name")->Text() : state.Text();
        if (name.empty() || std::ranges::find(names, name) != names.end()) {
            reader.Error(state, "each state needs a name of its own");
        }
        // A faulty name is added as well; leaving it out would shift the index of each later
        // state.
        names.push_back(name);
    }
    if (names.empty()) reader.Error(layer, "a layer needs at least one state");
    return names;
}

// Adds one layer to the controller, or none if it lists no states.
void ReadLayer(AnimatorController& controller, const ContentNode& node, ContentReader& reader) {
    Scope scope{.states = ReadStateNames(node, reader)};
    if (scope.states.empty()) return;
    for (const AnimatorParameter& parameter : controller.parameters) scope.parameters.push_back(parameter.name);

    // The previous context is put back afterwards, so that whoever reads around this layer finds
    // its own again.
    std::any outer = std::exchange(reader.context, std::move(scope));
    reader.ReadFields(node, controller.layers.emplace_back());
    reader.context = std::move(outer);
}

void ReadController(AnimatorController& controller, const ContentNode& node, ContentReader& reader) {
    if (const ContentNode* parameters = node.Find("parameters")) {
        for (const ContentNode& entry : parameters->Items()) {
            controller.parameters.push_back(ReadParameter(entry, reader));
        }
    }
    const ContentNode* layers = node.Find("layers");
    const ContentNode first = node.Without("parameters").Without("layers");
    // What is left at the top is the first layer. With only `layers` there, nothing is left and
    // the list supplies the first one. With neither, the empty rest is still read, so that the
    // lack of states is reported.
    if (first.Size() > 0 || !layers) ReadLayer(controller, first, reader);
    if (!layers) return;
    for (const ContentNode& layer : layers->AsList()) ReadLayer(controller, layer, reader);
}

}  // namespace

// Compares exactly, without tolerance. This suits bools, triggers and ints, which are whole
// numbers: a trigger that is set is 1, and "!= 0" holds.
bool AnimatorCondition::Holds(double value) const {
    switch (comparison) {
        case Comparison::Equal: return value == threshold;
        case Comparison::NotEqual: return value != threshold;
        case Comparison::Less: return value < threshold;
        case Comparison::Greater: return value > threshold;
    }
    return false;
}

void AnimatorCondition::Describe(Type<AnimatorCondition>& type) { type.Reader(&ReadCondition); }

void AnimatorNumber::Describe(Type<AnimatorNumber>& type) { type.Reader(&ReadNumber); }

// `to` is no field, since content gives a name where the struct has an index; ReadTransition
// translates it.
void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("when", &AnimatorTransition::when)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("duration", &AnimatorTransition::duration)
        .Field("offset", &AnimatorTransition::offset)
        .Field("toSelf", &AnimatorTransition::toSelf)
        .Reader(&ReadTransition);
}

// `modelClip` has no key of its own: ReadState fills it from "clip" when that is neither a path
// nor a map.
void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("loop", &AnimatorState::loop)
        .Field("speed", &AnimatorState::speed)
        .Field("cycleOffset", &AnimatorState::cycleOffset)
        .Field("transitions", &AnimatorState::transitions)
        .Field("behaviours", &AnimatorState::behaviours)
        .Field("machine", &AnimatorState::machine)
        .Reader(&ReadState);
}

// Needs no reader of its own, as ReadLayer sets up the scope and then reads these fields.
void AnimatorLayer::Describe(Type<AnimatorLayer>& type) {
    type.Field("name", &AnimatorLayer::name)
        .Field("weight", &AnimatorLayer::weight)
        .Field("mask", &AnimatorLayer::mask)
        .Field("crossFade", &AnimatorLayer::crossFade)
        .Field("states", &AnimatorLayer::states)
        .Field("anyState", &AnimatorLayer::anyState)
        .Field("machines", &AnimatorLayer::machines)
        .Field("ikPass", &AnimatorLayer::ikPass);
}

void AnimatorController::Describe(Type<AnimatorController>& type) { type.Base<DataAsset>().Reader(&ReadController); }

}  // namespace Engine
