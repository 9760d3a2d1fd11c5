/*
 * Works out how many coins a price lacks and shows the guide's hint.
 */
#include "game/screens/dialogs/short_of_coins.hpp"

#include "framework/foundation/extensions/string_extension.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/screens.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"

namespace Nestwell::UI::Dialogs {
void TellCoinsMissing(int price, Engine::Handle<Engine::SceneObject> dialog) {
    const auto& record = LocalPlayer::Instance().Record();
    // Without a player's record nothing counts as missing, so no hint appears. A price of 50 with
    // 49 coins leaves 1, which picks the singular text.
    const int missing = record ? price - record->Credits() : 0;
    if (missing <= 0) return;
    const std::string words = Localizer::Get(missing == 1 ? "Dialog.CoinMissing" : "Dialog.CoinsMissing");
    Screens().ShowHint(Kavo::Extensions::StringExtension::Substitute(words, "COINS", ToCredits(missing)),
                       IScreens::AnswerSeconds, {}, dialog);
}

}  // namespace Nestwell::UI::Dialogs
