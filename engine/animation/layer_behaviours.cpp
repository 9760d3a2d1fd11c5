/*
 * Gives an animator its own clones of a layer's behaviours and calls their hooks as the layer's
 * player changes state. Follow compares the player's entry count with the last one it saw, then
 * sends either an update or the exits and entries.
 */
#include "engine/animation/layer_behaviours.hpp"

#include "engine/core/log.hpp"

namespace Engine {
namespace {

void TellEach(std::span<const Handle<AnimatorBehaviour>> behaviours, LayerBehaviours::Hook hook, Animator& animator) {
    for (const Handle<AnimatorBehaviour>& behaviour : behaviours) {
        if (behaviour) Guarded(&animator, [&] { (*behaviour.*hook)(animator); });
    }
}

}  // namespace

LayerBehaviours::LayerBehaviours(const AnimatorLayer& layer) {
    for (const AnimatorState& state : layer.states) states.push_back({CopyOf(state.behaviours), state.machine});
    for (const auto& [name, behaviours] : layer.machines) machines[name] = CopyOf(behaviours);
}

// The clones are owned by `copies`, while the lists returned hold only handles to them. Empty
// entries are dropped.
LayerBehaviours::List LayerBehaviours::CopyOf(const List& originals) {
    List list;
    for (const Handle<AnimatorBehaviour>& original : originals) {
        if (original) copies.emplace_back().Reset(list.emplace_back(CloneAsset(original)));
    }
    return list;
}

void LayerBehaviours::Follow(const LayerPlayer& player, Animator& animator) {
    if (copies.empty()) return;
    // The count also shows a state that was entered again, which its number would not. `current`
    // is still null on the first call, which must enter a state even if the counts agree.
    if (std::exchange(entryCount, player.EntryCount()) == player.EntryCount() && current) {
        return TellState(&AnimatorBehaviour::OnStateUpdate, animator);
    }

    const StateBehaviours& next = states[player.Latest().state];
    const bool changesMachine = !current || current->machine != next.machine;
    // Exits go out while `current` is still the old state, and entries after it has changed, since
    // TellState and TellMachine look up whom to tell through it.
    TellState(&AnimatorBehaviour::OnStateExit, animator);
    if (changesMachine) TellMachine(&AnimatorBehaviour::OnStateMachineExit, animator);
    current = &next;
    if (changesMachine) TellMachine(&AnimatorBehaviour::OnStateMachineEnter, animator);
    TellState(&AnimatorBehaviour::OnStateEnter, animator);
}

void LayerBehaviours::TellState(Hook hook, Animator& animator) const {
    if (current) TellEach(current->own, hook, animator);
    TellMachine(hook, animator);
}

void LayerBehaviours::TellMachine(Hook hook, Animator& animator) const {
    const auto machine = current ? machines.find(current->machine) : machines.end();
    // A sub-machine that the layer lists no behaviours for is passed over.
    if (machine != machines.end()) TellEach(machine->second, hook, animator);
}

}  // namespace Engine
