/*
 * Picks the key of a label's words by the number of animals in the current minigame's pen, anew
 * each time the label is enabled.
 */
#include "game/screens/menus/guest_words_label.hpp"

#include "engine/core/type.hpp"
#include "framework/interface/widgets/localize_label.hpp"
#include "game/model/guest_words.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::UI {

void GuestWordsLabel::Describe(Engine::Type<GuestWordsLabel>& type) {
    type.Base<CachedComponent>().Requires<Kavo::UI::Localization::LocalizeLabel>();
}

void GuestWordsLabel::Awake() {
    label = GetComponent<Kavo::UI::Localization::LocalizeLabel>();
    // Kept apart because OnEnable replaces the label's key: each count has to start from the key
    // for one, not from a key that was already changed.
    keyForOne = label->Key();
}

void GuestWordsLabel::OnEnable() {
    const auto minigame = MinigameRuntimeManager::Current();
    const auto pen = minigame ? minigame->TargetAs<EnclosureController>() : nullptr;
    // Without a minigame, or with a target that is no pen, the words are those for one.
    label->SetKey(GuestWords::Id(keyForOne, pen ? static_cast<int>(pen->Record()->Animals().size()) : 1));
}

}  // namespace Nestwell::UI
