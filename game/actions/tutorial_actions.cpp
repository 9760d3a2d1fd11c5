#include "game/actions/groups.hpp"
#include "game/model/tutorial/tutorial_statemachine.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"

namespace Nestwell::GameActions {

using UI::Dialogs::UITutorialFinger;
using UI::Dialogs::UIUpgradeDialog;

namespace {

class AbstractTutorialAction : public AbstractBlockingAction, public GameLogic::Tutorial::ITutorialStatemachineAction {
public:
    static void Describe(Engine::Type<AbstractTutorialAction>& type) {
        type.Base<AbstractBlockingAction>().Named("Nestwell.GameLogic.World.Tutorial.Actions.AbstractTutorialAction");
    }
};

// Points the finger at its target, and finishes whenever the finger has appeared while its state lasts.
class AbstractFingerAction : public AbstractTutorialAction {
public:
    static void Describe(Engine::Type<AbstractFingerAction>& type) {
        type.Base<AbstractTutorialAction>()
            .Named("Nestwell.GameLogic.World.Tutorial.Actions.AbstractFingerAction")
            .Field("waitForFinish", &AbstractFingerAction::waitForFinish);
    }

    Handle<UITutorialFinger> Target() const { return finger; }

    void OnStateEnter() override {
        Unsubscribe();
        finger = UITutorialFinger::Instance();
        if (!finger) return;
        SetFinished(!waitForFinish);
        finger->OnActivationCompleted.Add(this, &AbstractFingerAction::HandleActivationCompletedEvent);
    }

    void OnStateExit() override { Unsubscribe(); }

private:
    void Unsubscribe() {
        if (finger) finger->OnActivationCompleted.Remove(this, &AbstractFingerAction::HandleActivationCompletedEvent);
    }

    void HandleActivationCompletedEvent() { SetFinished(true); }

    bool waitForFinish = false;
    Handle<UITutorialFinger> finger;
};

void HideFinger(AbstractTutorialAction& action, bool wait) {
    if (const auto finger = UITutorialFinger::Instance()) finger->Hide(action.BeginWork(wait));
}

Handle<SceneObject> GetUpgradeButton(int index) {
    const auto dialog = UIUpgradeDialog::Instance();
    return dialog ? dialog->GetUpgradeButton(index) : nullptr;
}

}  // namespace

void RegisterTutorialActions(Engine::TypeRegistry& types) {
    constexpr std::string_view Tutorial = "Nestwell.GameLogic.World.Tutorial.Actions";

    const Family<AbstractFingerAction> finger(types, Tutorial);
    const Plain<float> angle("angle", 34);
    finger.Function("ShowFinger", In<SceneObject>("target"), angle, Plain<float>("time", -1), &UITutorialFinger::Show);
    finger.Function("ShowSwipeFinger", In<SceneObject>("start"), In<SceneObject>("target"), angle,
                    Plain<float>("time", 1), Plain<int>("iterations", -1), Plain<bool>("useTargetsCenter", true),
                    &UITutorialFinger::ShowSwipe);

    const Family<AbstractTutorialAction> tutorial(types, Tutorial);
    tutorial.Function("HideFinger", Self, Plain<bool>("waitForFinish"), &HideFinger);
    tutorial.Function("GetUpgradeButton", Plain<int>("index", 1), Out<SceneObject>("result"), &GetUpgradeButton);
    // The name is a label for designers, and goes nowhere.
    tutorial.Function("TrackTutorialStep", Plain<std::string>("eventName"), [](const std::string&) {});
}

}  // namespace Nestwell::GameActions
