/*
 * Shows bowls by playing one of several looks on an animator, and puts highlights on bowls and
 * dirt. A bowl maps its BowlState to a look, and ShowLook then either jumps to that look's state
 * or fires its trigger. Dirt has only the highlight here.
 */
#include "game/world/buildings/furniture.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/type.hpp"
#include "game/world/buildings/enclosure_record.hpp"

namespace Nestwell::GameLogic::World::Buildings {

// The index must lie within looks, as it is not checked here. A jump uses the state's name, a
// transition the trigger.
void ShowLook(Engine::Animator& animator, std::span<const Look> looks, std::size_t shown, bool immediately) {
    // A trigger that no transition took would bring its look back later.
    for (const Look& look : looks) {
        if (!look.trigger.empty()) animator.ResetTrigger(look.trigger);
    }
    immediately ? animator.Play(looks[shown].state) : animator.SetTrigger(looks[shown].trigger);
}

void Bowl::Describe(Engine::Type<Bowl>& type) {
    type.Base<CachedComponent>()
        .Field("dragTarget", &Bowl::dragTarget)
        .Field("model", &Bowl::model, Engine::Required)
        .Field("emptyState", &Bowl::emptyState)
        .Field("halfFilledState", &Bowl::halfFilledState)
        .Field("filledState", &Bowl::filledState)
        .Field("emptyTrigger", &Bowl::emptyTrigger)
        .Field("halfFilledTrigger", &Bowl::halfFilledTrigger)
        .Field("filledTrigger", &Bowl::filledTrigger)
        .Field("highlightFX", &Bowl::highlightFX)
        .Field("highlightOffset", &Bowl::highlightOffset);
}

void Bowl::UpdateState(BowlState state, bool unlocked, bool immediately) {
    if (!FindAnimator()) return;
    GetSceneObject().SetActive(unlocked);

    // In the order of BowlState.
    const Look looks[] = {
        {emptyState, emptyTrigger}, {filledState, filledTrigger}, {halfFilledState, halfFilledTrigger}};
    // The enum's value is the index: WasFilled is 2 and so picks the half-filled look. A value
    // past the third entry plays nothing.
    const auto shown = static_cast<std::size_t>(state);
    // Being enabled has replaced the model, and with it the animator.
    const auto animator = FindAnimator();
    if (animator && shown < std::size(looks)) ShowLook(*animator, looks, shown, immediately);
}

Engine::Handle<Engine::Animator> Bowl::FindAnimator() const { return GetComponentInChildren<Engine::Animator>(true); }

void Bowl::ShowHighlight(bool show) {
    show ? highlight.Show(highlightFX, GetSceneObject(), highlightOffset) : highlight.Hide();
}

// A bowl with an animator starts hidden and empty, and stays out of sight until UpdateState is
// called with unlocked set.
void Bowl::Awake() { UpdateState(BowlState::Empty, false, true); }

void Dirt::Describe(Engine::Type<Dirt>& type) {
    type.Base<CachedComponent>()
        .Field("highlightFX", &Dirt::highlightFX)
        .Field("highlightOffset", &Dirt::highlightOffset);
}

void Dirt::ShowHighlight(bool show) {
    show ? highlight.Show(highlightFX, GetSceneObject(), highlightOffset) : highlight.Hide();
}

}  // namespace Nestwell::GameLogic::World::Buildings
