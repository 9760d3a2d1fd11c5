#include "engine/scene/scenes.hpp"
#include "framework/interface/widgets/localize_label.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/statemachine/comparer.hpp"
#include "game/actions/groups.hpp"
#include "game/actions/lookups.hpp"
#include "game/model/guest_words.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/quests/quest_record.hpp"
#include "game/model/tutorial/tutorial_statemachine.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/quests_dialog.hpp"
#include "game/screens/dialogs/spinning_wheel.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/animals/animal_settings.hpp"
#include "game/world/buildings/building.hpp"
#include "game/world/buildings/building_controller.hpp"
#include "game/world/buildings/building_record.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/buildings/enclosure_settings.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"

namespace Nestwell::GameActions {

using UI::Dialogs::UIQuestsDialogItem;
using UI::Dialogs::UISpinningWheel;
using UI::Dialogs::UITutorialFinger;
using UI::Dialogs::UITutorialMessage;
using UI::Dialogs::UIUnlockBuildingDialog;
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
        // A finger that cannot show is not waited for.
        SetFinished(!waitForFinish || !finger);
        if (!finger) return;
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

// A finger that is already away needs no hiding; one that is on its way out is waited for.
void HideFinger(AbstractTutorialAction& action, bool wait) {
    const auto finger = UITutorialFinger::Instance();
    if (!finger || !finger->IsActive()) return;
    if (finger->IsHiding()) return finger->AwaitHide(action.BeginWork(wait));
    finger->Hide(action.BeginWork(wait));
}

Handle<SceneObject> GetUpgradeButton(int index) {
    const auto dialog = UIUpgradeDialog::Instance();
    return dialog ? dialog->GetUpgradeButton(index) : nullptr;
}

class AbstractTutorialCondition : public SerializedCondition,
                                  public GameLogic::Tutorial::ITutorialStatemachineCondition {
public:
    static void Describe(Engine::Type<AbstractTutorialCondition>& type) {
        type.Base<SerializedCondition>().Named(
            "Nestwell.GameLogic.World.Tutorial.Conditions.AbstractTutorialCondition");
    }
};

// The enclosure whose visit is the running minigame, not one that a visit has started.
std::shared_ptr<EnclosureRecord> VisitedEnclosure() {
    const auto minigame = MinigameRuntimeManager::Current();
    const auto enclosure = minigame ? minigame->TargetAs<EnclosureController>() : nullptr;
    return enclosure ? enclosure->Record() : nullptr;
}

std::shared_ptr<PlayerRecord> LocalRecord() { return LocalPlayer::Instance().Record(); }

bool VisitedChoreStatus(const EnclosureRecord& enclosure, Chore chore, bool done) {
    return IsChoreDone(enclosure, chore) == done;
}

// Whether the first guest's own care is that minigame.
bool VisitedGuestCare(const EnclosureRecord& enclosure, Handle<MinigameSettings> minigame) {
    const auto guest = enclosure.GetAnimal(0);
    const auto settings = guest ? guest->Settings() : nullptr;
    return minigame && settings && settings->CustomMinigame() == minigame;
}

// The pen's food, or its treat, as the chore takes.
Handle<ItemSettings> ItemFor(const EnclosureRecord& enclosure, Chore chore) {
    const auto settings = enclosure.Settings();
    if (!settings) return nullptr;
    return chore == Chore::Treat ? settings->TreatItem() : settings->FoodItem();
}

bool VisitedItemInStock(const EnclosureRecord& enclosure, Chore chore, bool equals) {
    const auto item = ItemFor(enclosure, chore);
    return item && (LocalPlayer::Instance().GetNumberOfItems(item) > 0) == equals;
}

bool CanBuyVisitedItem(const EnclosureRecord& enclosure, Chore chore, bool equals) {
    const auto item = ItemFor(enclosure, chore);
    return item && LocalRecord()->CanAfford(item->Price()) == equals;
}

FoundObject GetVisitedGuest(EnclosureRecord& enclosure) {
    const auto guests = AgentsIn(enclosure.shared_from_this());
    return ObjectOf(guests.empty() ? nullptr : guests.front());
}

// The guide's words that speak to the visited guests follow their number.
void SpeakToVisitedGuests(EnclosureRecord& enclosure, Handle<SceneObject> words) {
    const auto label = words ? words->GetComponentInChildren<Kavo::UI::Localization::LocalizeLabel>() : nullptr;
    if (label) label->SetKey(GuestWords::Id(label->Key(), static_cast<int>(enclosure.Animals().size())));
}

bool IsAffordable(const PlayerRecord& player, const BuildingRecord& building) {
    return building.Settings() && !building.IsUnlocked() && player.CanAfford(building.Settings()->UnlockCosts());
}

// Whether the player has the price of a building that is still locked.
bool CanUnlockBuilding(PlayerRecord& player) {
    return std::ranges::any_of(player.Buildings(), [&player](const std::shared_ptr<BuildingRecord>& building) {
        return IsAffordable(player, *building);
    });
}

// Whether the player has opened a building that was locked at the start.
bool HasOpenedAHouse(PlayerRecord& player) {
    return std::ranges::any_of(player.Buildings(), [](const std::shared_ptr<BuildingRecord>& building) {
        return building->Settings() && building->IsUnlocked() && !building->Settings()->IsUnlocked();
    });
}

// Whether the offer on screen is of a building that the player can open.
bool CanUnlockShownBuilding(PlayerRecord& player) {
    const auto dialog = UIUnlockBuildingDialog::Instance();
    return dialog && dialog->Building() && IsAffordable(player, *dialog->Building());
}

// A building's model, its house and enclosures, or the building itself.
Handle<SceneObject> PlotOf(const BuildingRecord& building) {
    const auto controller = building.Controller();
    const auto component = controller ? controller->Building() : nullptr;
    if (!component) return nullptr;
    const auto model = component->GetModel();
    return model ? model : Handle<SceneObject>(&component->GetSceneObject());
}

// The first enclosure of the cheapest building that the player can open, which a tap opens the offer of, the house
// that its model shows above its enclosures, or else the plot, and the plot.
std::optional<std::tuple<Handle<SceneObject>, Handle<SceneObject>, Handle<SceneObject>>> GetAffordableHouse(
    PlayerRecord& player) {
    std::shared_ptr<BuildingRecord> cheapest;
    for (const auto& building : player.Buildings()) {
        if (!IsAffordable(player, *building)) continue;
        if (!cheapest || building->Settings()->UnlockCosts() < cheapest->Settings()->UnlockCosts()) cheapest = building;
    }
    const auto pen = cheapest ? cheapest->FindFirst([](const auto&) { return true; }) : nullptr;
    const auto enclosure = pen ? pen->GetEnclosure() : nullptr;
    const Handle<SceneObject> plot = enclosure ? PlotOf(*cheapest) : nullptr;
    if (!plot) return std::nullopt;
    const Handle<SceneObject> house = plot->FindChild("House");
    return std::tuple(Handle<SceneObject>(&enclosure->GetSceneObject()), house ? house : plot, plot);
}

// The row of the first quest, in the order of the chains, whose reward waits to be collected. A row that is sliding out
// still shows the quest whose reward was just taken, which the player no longer holds.
Handle<SceneObject> GetSucceededQuestRow() {
    for (const auto& row : Engine::FindComponents<UIQuestsDialogItem>()) {
        const auto& quest = row->Quest();
        if (quest && quest->GetIsSucceeded() && LocalRecord()->Quests().GetByGUID(quest->Guid())) {
            return &row->GetSceneObject();
        }
    }
    return nullptr;
}

Handle<SceneObject> GetWheelSlot(int index) {
    const auto wheels = Engine::FindComponents<UISpinningWheel>();
    const auto slot = wheels.empty() ? nullptr : wheels.front()->Slot(index);
    return slot ? &slot->GetSceneObject() : nullptr;
}

// A later lesson that was not followed waits for the next day, and after three days it is not asked again.
constexpr int MostDaysAsked = 3;

int Today() { return LocalPlayer::Instance().Record()->Days(); }

void AskLesson(const IntParameter& askedOn, const IntParameter& daysAsked) {
    if (askedOn.Value() == Today()) return;
    askedOn.SetValue(Today());
    daysAsked.SetValue(daysAsked.Value() + 1);
}

bool IsWheelSpinning() {
    return std::ranges::any_of(Engine::FindComponents<UISpinningWheel>(), &UISpinningWheel::IsSpinning);
}

bool IsLessonDue(int askedOn, int daysAsked) { return askedOn < Today() && daysAsked < MostDaysAsked; }

bool IsDailySpinReady() { return !LocalPlayer::Instance().IsDailySpinWaiting(); }

// A dialog that asks for the player, as the guide's finger and words do not, nor Pip's message, which a lesson
// waits for.
bool IsBlockingDialogActive() { return UI::Dialogs::DialogBeneathPipsWords() != nullptr; }

// A dialog on its way in, which a lesson that asked for it has not yet seen as open.
bool IsDialogOpening(bool equals) {
    const auto manager = Kavo::UI::Window::MenuManager::Instance();
    const bool isOpening = manager && manager->FindFirstModalDialog([](Handle<Kavo::UI::Window::IModalDialog> dialog) {
        return dialog && dialog->IsPending() && !dialog->IsHiding();
    });
    return isOpening == equals;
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
    tutorial.Function("GetSucceededQuestRow", Out<SceneObject>("result"), &GetSucceededQuestRow);
    tutorial.Function("GetWheelSlot", Plain<int>("index"), Out<SceneObject>("result"), &GetWheelSlot);
    tutorial.Function("AskLesson", Slot<int>("askedOn"), Slot<int>("daysAsked"), &AskLesson);
    const Family<Targeting<AbstractTutorialAction, &VisitedEnclosure>> visit(types, Tutorial);
    visit.Function("GetVisitedGuest", Out<SceneObject>("result"), &GetVisitedGuest);
    visit.Function("SpeakToVisitedGuests", In<SceneObject>("words"), &SpeakToVisitedGuests);
    const Family<Targeting<AbstractTutorialAction, &LocalRecord>> ownPlayer(types, Tutorial);
    ownPlayer.Function("GetAffordableHouse", Out<SceneObject>("result"), Out<SceneObject>("house"),
                       Out<SceneObject>("plot"), &GetAffordableHouse);

    constexpr std::string_view Conditions = "Nestwell.GameLogic.World.Tutorial.Conditions";
    const Plain<Comparer> comparer("comparer", Comparer::GreaterOrEqual);
    const Family<AbstractTutorialCondition> world(types, Conditions);
    world.Function("IsDailySpinReady", &IsDailySpinReady);
    world.Function("IsBlockingDialogActive", &IsBlockingDialogActive);
    world.Function("IsDialogOpening", Plain<bool>("equals", true), &IsDialogOpening);
    world.Function("IsWheelSpinning", &IsWheelSpinning);
    world.Function("IsLessonDue", In<int>("askedOn"), In<int>("daysAsked"), &IsLessonDue);

    const Family<Targeting<AbstractTutorialCondition, &LocalRecord>> player(types, Conditions);
    player.Function("CompareCredits", Plain<int>("credits"), comparer,
                    [](const PlayerRecord& record, int credits, Comparer how) {
                        return StateMachineUtils::CompareInt(record.Credits(), credits, how);
                    });
    player.Function("HasSucceededQuests", Plain<bool>("equals", true),
                    [](const PlayerRecord& record, bool equals) { return record.HasSucceededQuests() == equals; });
    player.Function("HasSpentCoinsToday", Plain<bool>("equals", true),
                    [](const PlayerRecord& record, bool equals) { return (record.DayCreditsSpent() > 0) == equals; });
    player.Function("HasOpenedAHouse", &HasOpenedAHouse);
    player.Function("CanUnlockBuilding", &CanUnlockBuilding);
    player.Function("CanUnlockShownBuilding", &CanUnlockShownBuilding);

    const Family<Targeting<AbstractTutorialCondition, &VisitedEnclosure>> visited(types, Conditions);
    visited.Function("VisitedChoreStatus", Plain<Chore>("chore"), Plain<bool>("equals", true), &VisitedChoreStatus);
    visited.Function("VisitedItemInStock", Plain<Chore>("chore"), Plain<bool>("equals", true), &VisitedItemInStock);
    visited.Function("CanBuyVisitedItem", Plain<Chore>("chore"), Plain<bool>("equals", true), &CanBuyVisitedItem);
    visited.Function("VisitedGuestCare", Plain<Handle<MinigameSettings>>("minigame"), &VisitedGuestCare);
    visited.Function("CompareSatisfaction", Plain<int>("satisfaction"), comparer,
                     [](const EnclosureRecord& enclosure, int satisfaction, Comparer how) {
                         return !enclosure.IsEmpty() &&
                                StateMachineUtils::CompareInt(enclosure.GetAverageSatisfaction(), satisfaction, how);
                     });
}

}  // namespace Nestwell::GameActions
