#include "game/screens/dialogs/dialog_screens.hpp"

#include "framework/foundation/general/routine.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/message_boxes.hpp"
#include "game/screens/dialogs/mission_dialogs.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/messages/ui_canvas.hpp"

namespace Nestwell::UI::Dialogs {

using Engine::Callback;

void DialogScreens::ShowMissionStart(std::shared_ptr<MissionRecord> mission, Callback<void(bool)> onHidden) {
    UIMissionStartDialog::Instance()->Show(std::move(mission), std::move(onHidden));
}

// When two stays end together, the coins of the first would fly over the words of the next: it waits for them to land.
void DialogScreens::ShowMissionFinish(std::shared_ptr<MissionRecord> mission, Callback<> onHidden) {
    const Engine::Handle<UIMissionFinishDialog> dialog = UIMissionFinishDialog::Instance();
    if (!UICanvas::IsAnythingFlying()) return dialog->Show(std::move(mission), std::move(onHidden));
    const auto show = [dialog, mission, onHidden] { dialog->Show(mission, onHidden); };
    Kavo::General::Routine::WaitWhile(Engine::Bind(dialog, [] { return UICanvas::IsAnythingFlying(); }),
                                      Engine::Bind(dialog, show));
}

void DialogScreens::ShowUnlockBuilding(std::shared_ptr<BuildingRecord> building, Callback<> onHidden) {
    UIUnlockBuildingDialog::Instance()->Show(std::move(building), std::move(onHidden));
}

void DialogScreens::ShowDayCycle(Callback<> onShown) { UIDayCycleDialog::Instance()->Show(std::move(onShown)); }

void DialogScreens::HideDayCycle(Callback<> onHidden) { UIDayCycleDialog::Instance()->Hide(std::move(onHidden)); }

void DialogScreens::ShowMessageBox(std::string headlineLocaId, std::string textLocaId,
                                   std::vector<MessageBoxButton> buttons) {
    std::vector<UIMessageBoxDialog::ButtonCallback> row;
    for (auto& [label, callback] : buttons) row.push_back({std::move(label), std::move(callback)});
    UIMessageBoxDialog::Instance()->Show(std::move(headlineLocaId), std::move(textLocaId), std::move(row));
}

void DialogScreens::ShowHint(std::string text, float seconds, Callback<> onTapped,
                             Engine::Handle<Engine::SceneObject> about) {
    // Showing with `cancelAll` alone would leave a message on screen whose queue has run out, and the hint would wait
    // for it to time out: a tap that seems to go unanswered.
    UITutorialMessage::Instance()->CancelAllMessages();
    UITutorialMessage::Instance()->Show(std::move(text), /*localize=*/false, seconds, /*playSound=*/true,
                                        /*cancelAll=*/true, std::move(onTapped), about);
}

void DialogScreens::HideTutorialFinger() {
    const auto finger = UITutorialFinger::Instance();
    if (finger && !finger->IsHiding()) finger->Hide();
}

}  // namespace Nestwell::UI::Dialogs
