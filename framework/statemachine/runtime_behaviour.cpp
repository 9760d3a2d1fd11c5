/*
 * Ties a machine's life to that of a component: waking creates the runtime and applies the
 * overrides, passes and play calls are handed on, and destruction disposes it. Overrides written
 * in content are turned into list entries by ReadOverrides and checked against the controller's
 * parameters once the fields are read. Creating a runtime does not start it; that takes a call of
 * Play.
 */
#include "framework/statemachine/runtime_behaviour.hpp"

#include <algorithm>

#include "engine/assets/content_reader.hpp"

namespace Kavo::StateMachine {
namespace {

using Behaviour = AbstractStateMachineRuntimeBehaviour;
using Engine::Handle;

bool CanBeOverridden(Handle<SerializedParameter> parameter) {
    // Null counts as not overridable, so callers can hand over the result of a lookup by name as
    // it is.
    return parameter && !parameter->Hidden() && parameter->Type() != ParameterType::Trigger &&
           parameter->Type() != ParameterType::Instance;
}

void CheckOverride(const Engine::ContentNode& entry, const StateMachineController& controller,
                   Engine::ContentReader& reader) {
    const Handle<SerializedParameter> parameter = controller.GetParameter(entry.Key());
    if (!parameter) {
        std::vector<std::string_view> known;
        for (const Handle<SerializedParameter> other : controller.GetParameters()) known.push_back(other->Name());
        return reader.Unknown(entry, "there is no parameter", entry.Key(), known);
    }
    if (!CanBeOverridden(parameter)) return reader.Error(entry, fmt::format("{} cannot be overridden", entry.Key()));
    const std::string type = ContentName(parameter->Type());
    // An entry gives its type either as plain text or as a key with the value. For a parameter of
    // the type "float", both "float" and "{float: 2.5}" pass, while "{int: 2}" is reported.
    if (entry.Text() != type && !entry.Find(type))
        reader.Error(entry, fmt::format("{} is of the type {}", entry.Key(), type));
}

// The overrides are checked last, since the controller may be given after them.
void ReadBehaviour(Behaviour& behaviour, const Engine::ContentNode& node, Engine::ContentReader& reader) {
    // This comes first, because RuntimeController may answer from a field that is read here, as it
    // does in SceneObjectRuntime.
    reader.ReadFields(node, behaviour);
    const Engine::ContentNode* overrides = node.Find("overrides");
    const Handle<StateMachineController> controller = behaviour.RuntimeController();
    // A controller without a graph is still being read.
    if (!overrides || !overrides->IsMap() || !controller || !controller->Graph()) return;
    for (const Engine::ContentNode& entry : overrides->Items()) CheckOverride(entry, *controller, reader);
}

}  // namespace

void Behaviour::Describe(Engine::Type<Behaviour>& type) {
    type.Base<CachedComponent>()
        .Field("parameterOverrides", &Behaviour::parameterOverrides)
        .Key("overrides", &Behaviour::ReadOverrides)
        .Reader(&ReadBehaviour)
        .Message("OnAnimatorIK", &Behaviour::OnAnimatorIK);
}

void Behaviour::SyncParameterOverridesFromControllerParameters() {
    const Handle<StateMachineController> controller = RuntimeController();
    // With no controller, enabled overrides are dropped as well.
    if (!controller) return parameterOverrides.clear();
    // Take an enabled override for Speed and one for Old, and a controller that has only Speed and
    // Jump, both overridable. Old is not found and leaves here; below, Speed keeps its value and
    // Jump is added.
    std::erase_if(parameterOverrides, [&](const ParameterOverride& entry) {
        return !CanBeOverridden(controller->GetParameter(entry.ParameterName()));
    });
    for (const Handle<SerializedParameter> parameter : controller->GetParameters()) {
        if (!CanBeOverridden(parameter)) continue;
        const auto found = std::ranges::find(parameterOverrides, parameter->Name(), &ParameterOverride::ParameterName);
        if (found == parameterOverrides.end()) {
            parameterOverrides.emplace_back(*parameter);
        } else if (!found->Enabled()) {
            found->FromStateMachineParameter(*parameter);
        }
    }
}

void Behaviour::Play() {
    if (runtime) runtime->Start();
}

void Behaviour::Play(std::string_view stateName) {
    if (runtime) runtime->Play(stateName);
}

void Behaviour::Pause() {
    if (runtime) runtime->Pause();
}

void Behaviour::Continue() {
    if (runtime) runtime->Continue();
}

void Behaviour::Stop() {
    if (runtime) runtime->Stop();
}

bool Behaviour::HasParameter(ParameterKey key) const {
    const Handle<StateMachineController> controller = RuntimeController();
    return controller && controller->HasParameter(key);
}

void Behaviour::Awake() { InitializeStateMachineRuntime(); }

void Behaviour::FixedUpdate() {
    if (runtime) runtime->FixedUpdate();
}

void Behaviour::Update() {
    if (runtime) runtime->Update();
}

void Behaviour::LateUpdate() {
    if (runtime) runtime->LateUpdate();
}

void Behaviour::OnAnimatorIK(int layer) {
    // The other passes leave out the test for an active component; this one is bound as a message
    // and makes it itself.
    if (runtime && IsActiveAndEnabled()) runtime->OnAnimatorIK(layer);
}

void Behaviour::OnDestroy() {
    if (!IsApplicationShuttingDown()) DisposeRuntime();
}

void Behaviour::InitializeStateMachineRuntime() {
    // The old machine goes before the new one is made. If CreateRuntime throws, no runtime is left
    // and the passes do nothing.
    DisposeRuntime();
    runtime = CreateRuntime();
    // Done before any start, so that the first state's enter hook already sees the overridden
    // values.
    runtime->ApplyParameterOverrides(parameterOverrides);
}

void Behaviour::DisposeRuntime() {
    // The member is emptied before Dispose is called, so code that runs during the call finds no
    // runtime here.
    if (runtime) std::exchange(runtime, nullptr)->Dispose();
}

void Behaviour::ReadOverrides(const Engine::ContentNode& node, Engine::ContentReader& reader) {
    if (!node.IsMap()) return reader.Error(node, "expected parameters with values, as in \"{Speed: {float: 2.5}}\"");
    // Entries are appended in content order; the list is not cleared first.
    for (const Engine::ContentNode& entry : node.Items())
        parameterOverrides.push_back(ParameterOverride::FromEntry(entry, reader));
}

}  // namespace Kavo::StateMachine
