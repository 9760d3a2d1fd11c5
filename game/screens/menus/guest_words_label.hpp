#pragma once

#include <string>

#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::UI::Localization {
class LocalizeLabel;
}

namespace Nestwell::UI {

// Lets the words of a label on the screen of the pen's running minigame speak to as many guests as the pen has, as
// the rows with a 2 after their id do for two. Its label's key is the words for one guest.
class GuestWordsLabel final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<GuestWordsLabel>& type);

    void Awake() override;
    void OnEnable() override;

private:
    Engine::Handle<Kavo::UI::Localization::LocalizeLabel> label;
    std::string keyForOne;
};

}  // namespace Nestwell::UI
