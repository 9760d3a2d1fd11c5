/*
 * Enters the dialog classes, and the smaller parts that go with them such as list items and the
 * spinning wheel, into an application's type registry, all from one function.
 */
#include "game/screens/dialogs/module.hpp"

#include "engine/core/type_registry.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/daily_spin_dialogs.hpp"
#include "game/screens/dialogs/message_boxes.hpp"
#include "game/screens/dialogs/mission_dialogs.hpp"
#include "game/screens/dialogs/options_dialog.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/dialogs/quests_dialog.hpp"
#include "game/screens/dialogs/shop_dialog.hpp"
#include "game/screens/dialogs/spinning_wheel.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/dialogs/words_place.hpp"

namespace Nestwell::UI::Dialogs {

// A new dialog needs its header included above and its name in one of these lists, or this
// function leaves it out. The split into several Add calls only groups related types. PricedDialog
// is a template and does not appear itself.
void RegisterDialogs(Engine::Application& application) {
    Engine::TypeRegistry& types = application.Types();
    types.Add<UIMessageBoxDialog, UIMessageBoxYesNoDialog, UIAnswerButtonLook>();
    types.Add<UIShutterMask, UIDayCycleDialog, UILevelUpDialog, UIProgressDialog>();
    types.Add<UIMissionStartDialog, UIMissionFinishDialog>();
    types.Add<UIUnlockBuildingDialog, UIUpgradeDialog, UIUpgradeItem, UIUpgradeRewardItem>();
    types.Add<UIQuestsDialog, UIQuestsDialogItem, UIEmptyListNotice, UIShopDialog, UIOptionsDialog>();
    types.Add<UIDailySpinDialog, UISpinningWheel, UISpinningWheelItem, UIRewardDialog>();
    types.Add<UIDailySpinBoostDialog, UIInstantVideoDialog>();
    types.Add<UITutorialDialog, UITutorialFinger, UITutorialMessage, UILessonWordsPlace>();
}

}  // namespace Nestwell::UI::Dialogs
