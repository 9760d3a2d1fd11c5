/*
 * Runs the dialogs that sell a building and its upgrade levels. The unlock dialog takes the price
 * and unlocks by itself. The upgrade dialog fills pooled rows, one for each upgrade state, and a
 * row that can be bought hides the dialog and passes its building and state on to UILevelUpDialog.
 * Button backgrounds show what can be bought but do not block a click, so the click handlers check
 * again. Show stores the building before it opens the dialog, since the filling reads it without a
 * null test.
 */
#include "game/screens/dialogs/building_dialogs.hpp"

#include "engine/text/utf8.hpp"
#include "engine/ui/controls/scroll_view.hpp"
#include "engine/ui/layout/layout_group.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/player/save_batch.hpp"
#include "game/model/screens.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/dialogs/short_of_coins.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell::UI::Dialogs {

using Kavo::EventSystems::EventSystem;
using Kavo::Extensions::LayoutGroupExtension::ClearItems;

void UIUnlockBuildingDialog::Describe(Engine::Type<UIUnlockBuildingDialog>& type) {
    type.Base<DialogBase>()
        .Field("unlockButton", &UIUnlockBuildingDialog::unlockButton, Required)
        .Field("image", &UIUnlockBuildingDialog::image, Required)
        .Field("icon", &UIUnlockBuildingDialog::icon, Required)
        .Field("softCurrencyText", &UIUnlockBuildingDialog::softCurrencyText, Required)
        .Field("titleText", &UIUnlockBuildingDialog::titleText, Required)
        .Field("descriptionText", &UIUnlockBuildingDialog::descriptionText, Required)
        .Field("purchaseSound", &UIUnlockBuildingDialog::purchaseSound)
        .Field("defaultBackground", &UIUnlockBuildingDialog::defaultBackground)
        .Field("disabledBackground", &UIUnlockBuildingDialog::disabledBackground)
        .Field("effect", &UIUnlockBuildingDialog::effect)
        .Field("purchaseHold", &UIUnlockBuildingDialog::purchaseHold);
}

void UIUnlockBuildingDialog::Show(std::shared_ptr<BuildingRecord> building, Callback<> onHide) {
    currentBuilding = std::move(building);
    // A purchase switches this on and leaves it on, so it must be reset when the dialog is used
    // again.
    if (purchaseHold) purchaseHold->SetActive(false);
    ShowInternal(std::move(onHide));
}

void UIUnlockBuildingDialog::OnAwake() {
    OnClick(unlockButton).Add(this, &UIUnlockBuildingDialog::HandleUnlockClickEvent);
    // Called last, because the base ends by switching the object off.
    DialogBase::OnAwake();
}

void UIUnlockBuildingDialog::UpdateDataInternal() {
    const BuildingSettings& settings = *currentBuilding->Settings();
    ApplySprite(*icon, settings.AnimalTypeIcon());
    ApplySprite(*image, settings.Image());
    titleText->SetText(settings.GetLocalizedName());
    descriptionText->SetText(settings.GetLocalizedDescription());
    softCurrencyText->SetText(ToCredits(settings.UnlockCosts()));
    // Run with each fill, so that the background matches the price just written.
    ShowWhatCoinsReach();
}

void UIUnlockBuildingDialog::ShowWhatCoinsReach() {
    // No building is set before the first Show, and a change of coins may be told before then.
    if (!currentBuilding) return;
    const bool isAffordable = LocalPlayer::Instance().CanAfford(currentBuilding->Settings()->UnlockCosts());
    SetBackground(*unlockButton, isAffordable ? defaultBackground : disabledBackground);
}

void UIUnlockBuildingDialog::HandleUnlockClickEvent() {
    // Never read, but its lifetime matters: it lasts until the handler returns, so payment and
    // unlocking both fall within it.
    const SaveBatch purchase;
    const BuildingSettings& settings = *currentBuilding->Settings();
    // This check exists to tell the player what is missing. The button stays clickable when the
    // price is out of reach, so the case does arise.
    if (!LocalPlayer::Instance().CanAfford(settings.UnlockCosts()))
        return TellCoinsMissing(settings.UnlockCosts(), GetSceneObject());
    // The payment itself can still be refused; sound, effect and unlocking come only after it has
    // succeeded.
    if (!LocalPlayer::Instance().RemoveCredits(settings.UnlockCosts())) return;

    AudioManager::Play(purchaseSound);
    SceneObjectPool::Instantiate(effect, GetSceneObject(), GetTransform().Position());
    // The unlocking goes by the building's animal type, not by its record.
    LocalPlayer::Instance().UnlockBuildings(settings.GetAnimalType());
    if (purchaseHold) purchaseHold->SetActive(true);
    // Hide locks the input at once, so no second click can pay again while the dialog closes.
    Hide();
}

void UIUpgradeDialog::Describe(Engine::Type<UIUpgradeDialog>& type) {
    type.Base<DialogBase>()
        .Field("upgradeItemTemplate", &UIUpgradeDialog::upgradeItemTemplate, Required)
        .Field("layoutGroup", &UIUpgradeDialog::layoutGroup, Required);
}

void UIUpgradeDialog::Show(std::shared_ptr<BuildingRecord> buildingRecord) {
    currentBuilding = std::move(buildingRecord);
    ShowInternal();
}

// With three rows, index 2 gives the last button, while 3 or -1 gives null.
Handle<SceneObject> UIUpgradeDialog::GetUpgradeButton(int index) const {
    const auto rows = GetComponentsInChildren<UIUpgradeItem>();
    return index >= 0 && index < std::ssize(rows) ? rows[index]->UpgradeButton() : nullptr;
}

// What is added here must be removed in OnDisable, so that a closed dialog neither rebuilds nor
// recolours its rows.
void UIUpgradeDialog::OnEnable() {
    EventSystem::Instance().AddListener(this, &UIUpgradeDialog::HandleBuildingUpgradeEvent);
    FollowCoins(true);
}

void UIUpgradeDialog::OnDisable() {
    EventSystem::Instance().RemoveListener(this, &UIUpgradeDialog::HandleBuildingUpgradeEvent);
    FollowCoins(false);
}

void UIUpgradeDialog::OnAwake() {
    // The template only serves to make rows and must not show up as one.
    upgradeItemTemplate->SetActive(false);
    DialogBase::OnAwake();
}

void UIUpgradeDialog::UpdateDataInternal() {
    ClearItems<UIUpgradeItem>(*layoutGroup);
    // The old rows are already cleared here, so a building without a runtime shows an empty list.
    if (!currentBuilding->GetRuntime()) return;

    auto states = currentBuilding->GetRuntimeStatemachine()->UpgradeStates();
    // The sort works on a local list; being stable, it keeps states of equal level in the order
    // they came in.
    std::ranges::stable_sort(states, {}, [](Handle<UpgradeState> state) { return state->Level(); });

    Handle<SceneObject> scrollTarget;
    for (const auto& state : states) {
        const auto row = TakeFromPool(upgradeItemTemplate, layoutGroup->GetSceneObject());
        row->GetComponent<UIUpgradeItem>()->UpdateData(currentBuilding, state);
        // The last match wins. With levels 1 and 2 unlocked, 3 open to upgrade and 4 not, the
        // target moves from row 1 to 2 to 3 and stays there.
        if (currentBuilding->IsUpgradeUnlocked(state) || currentBuilding->CanBeUpgraded(state)) scrollTarget = row;
    }
    // Put off to the end of the frame, so that ScrollTo measures with all the rows in place.
    // Without a match the view stays where it is.
    if (scrollTarget) Routine::WaitForEndOfFrame(Bind(this, &UIUpgradeDialog::ScrollTo, scrollTarget));
}

void UIUpgradeDialog::ShowWhatCoinsReach() {
    // Recolours the rows that are there; a change of coins needs no rebuild.
    for (const auto& row : GetComponentsInChildren<UIUpgradeItem>()) row->ShowWhatCoinsReach();
}

void UIUpgradeDialog::ScrollTo(Handle<SceneObject> row) const {
    const auto view = layoutGroup->GetComponentInParent<Engine::ScrollView>();
    if (!view) return;
    // A float, because whole-number division would give 0 for each row. The row at index 2 of 4
    // children scrolls to 0.5, the first to 0.
    const auto rowCount = static_cast<float>(layoutGroup->GetTransform().ChildCount());
    view->SetHorizontalNormalizedPosition(row->SiblingIndex() / rowCount);
}

void UIUpgradeDialog::HandleBuildingUpgradeEvent(const BuildingUpgradeEvent& event) {
    // UpdateData only raises the flag, so several upgrades of this building before the next fill
    // cost one rebuild.
    if (event.Building == currentBuilding) UpdateData();
}

void UIUpgradeItem::Describe(Engine::Type<UIUpgradeItem>& type) {
    type.Base<CachedComponent>()
        .Field("upgradeButton", &UIUpgradeItem::upgradeButton, Required)
        .Field("iconImage", &UIUpgradeItem::iconImage, Required)
        .Field("titleText", &UIUpgradeItem::titleText, Required)
        .Field("costsText", &UIUpgradeItem::costsText, Required)
        .Field("unlockedColor", &UIUpgradeItem::unlockedColor)
        .Field("lockedColor", &UIUpgradeItem::lockedColor)
        .Field("upgradeColor", &UIUpgradeItem::upgradeColor)
        .Field("backgroundImage", &UIUpgradeItem::backgroundImage, Required)
        .Field("unlocked", &UIUpgradeItem::unlocked, Required)
        .Field("locked", &UIUpgradeItem::locked, Required)
        .Field("rewardItemTemplate", &UIUpgradeItem::rewardItemTemplate, Required)
        .Field("rewardLayoutGroup", &UIUpgradeItem::rewardLayoutGroup, Required)
        .Field("purchaseSound", &UIUpgradeItem::purchaseSound)
        .Field("defaultBackground", &UIUpgradeItem::defaultBackground)
        .Field("disabledBackground", &UIUpgradeItem::disabledBackground)
        .Message("OnReturnedToPool", &UIUpgradeItem::OnReturnedToPool);
}

void UIUpgradeItem::UpdateData(std::shared_ptr<Nestwell::BuildingRecord> building,
                               Handle<Nestwell::UpgradeState> state) {
    // Both members are set first, because the methods called below read them instead of taking
    // arguments.
    buildingRecord = std::move(building);
    upgradeState = state;
    costsText->SetText(ToCredits(state->Costs()));
    titleText->SetText(Localizer::Get(state->UpgradeName()));
    ShowAvailability();
    ShowDescription();
    ApplySprite(*iconImage, state->Image());
    ShowWhatCoinsReach();
}

void UIUpgradeItem::ShowWhatCoinsReach() const {
    // A row that went back to the pool has no building, and CanBuy must not be asked about it.
    if (buildingRecord) SetBackground(*upgradeButton, CanBuy() ? defaultBackground : disabledBackground);
}

void UIUpgradeItem::Awake() {
    // Removing before adding keeps a single registration if Awake runs again on the same row; two
    // would handle one click twice.
    OnClick(upgradeButton).Remove(this, &UIUpgradeItem::HandleUpgradeClickEvent);
    OnClick(upgradeButton).Add(this, &UIUpgradeItem::HandleUpgradeClickEvent);
    OnClick(locked).Remove(this, &UIUpgradeItem::HandleLockedClickEvent);
    OnClick(locked).Add(this, &UIUpgradeItem::HandleLockedClickEvent);
    rewardItemTemplate->SetActive(false);
}

void UIUpgradeItem::OnReturnedToPool() {
    OnClick(upgradeButton).Remove(this, &UIUpgradeItem::HandleUpgradeClickEvent);
    OnClick(locked).Remove(this, &UIUpgradeItem::HandleLockedClickEvent);
    // Lets go of the building, so that a row waiting in the pool does not keep its record alive.
    buildingRecord = nullptr;
    upgradeState = nullptr;
}

bool UIUpgradeItem::CanBuy() const {
    // Asks for the whole verdict, not just the coins, so a level barred for another reason also
    // gets the disabled background.
    return LocalPlayer::Instance().Record()->CanUpgradeBuilding(buildingRecord, upgradeState) == UpgradeError::None;
}

void UIUpgradeItem::ShowAvailability() const {
    // Off before the early return, so that a reused row without a state record offers no purchase.
    upgradeButton->SetActive(false);
    const auto record = buildingRecord->TryGetUpgradeStateRecord(upgradeState);
    if (!record) return;

    const auto previous = buildingRecord->GetRuntimeSettings()->GetPreviousUpgradeState(upgradeState);
    const bool isUnlocked = record->Unlocked();
    // With only level 1 unlocked, level 2 is next because its previous one is unlocked, while
    // level 3 is locked because level 2 is not. A state without a previous one is never next.
    const bool isNext = !isUnlocked && previous && buildingRecord->IsUpgradeUnlocked(previous);
    unlocked->SetActive(isUnlocked);
    // The mark of a level that is built takes the place of its price.
    costsText->GetSceneObject().SetActive(!isUnlocked);
    locked->SetActive(!isUnlocked && !isNext);
    upgradeButton->SetActive(isNext);
    backgroundImage->SetColor(isUnlocked ? unlockedColor : isNext ? upgradeColor : lockedColor);
}

void UIUpgradeItem::ShowDescription() const {
    // Cleared before the empty test, or a reused row would keep the lines of its last state.
    ClearItems<UIUpgradeRewardItem>(*rewardLayoutGroup);
    const std::string description = Localizer::Get(upgradeState->UpgradeDescription());
    if (description.empty()) return;

    // Each line of the description becomes a row of its own: "A\nB" makes two. The pieces belong
    // to this loop alone, so they can be moved out.
    for (std::string& line : Engine::Utf8::Split(description, "\n")) {
        const auto instance = TakeFromPool(rewardItemTemplate, rewardLayoutGroup->GetSceneObject());
        instance->GetComponent<UIUpgradeRewardItem>()->UpdateData(std::move(line));
    }
}

void UIUpgradeItem::HandleUpgradeClickEvent() const {
    // Asked anew at the click, since the background may be out of date. Missing credits are
    // explained to the player; other errors end the click silently.
    const UpgradeError error = LocalPlayer::Instance().Record()->CanUpgradeBuilding(buildingRecord, upgradeState);
    if (error == UpgradeError::NotEnoughCredits)
        return TellCoinsMissing(upgradeState->Costs(), UIUpgradeDialog::Instance()->GetSceneObject());
    if (error != UpgradeError::None) return;
    AudioManager::Play(purchaseSound);
    // No credits are taken here. UILevelUpDialog opens from the completion callback of Hide, so
    // the two dialogs follow each other instead of overlapping.
    UIUpgradeDialog::Instance()->Hide(
        Bind(UILevelUpDialog::Instance(), &UILevelUpDialog::Show, buildingRecord, upgradeState));
}

// A level beyond the next is bought only after the next, which the guide says, as it says what coins are missing.
void UIUpgradeItem::HandleLockedClickEvent() const {
    // The hint is tied to the dialog's object, not to this row, which a rebuild may return to the
    // pool.
    Screens().ShowHint(Localizer::Get("Dialog.Upgrade.EarlierFirst"), IScreens::AnswerSeconds, {},
                       UIUpgradeDialog::Instance()->GetSceneObject());
}

void UIUpgradeRewardItem::Describe(Engine::Type<UIUpgradeRewardItem>& type) {
    type.Base<CachedComponent>().Field("text", &UIUpgradeRewardItem::text, Required);
}

// Takes the line by value, so that the caller can move its piece through to the widget.
void UIUpgradeRewardItem::UpdateData(std::string line) const { text->SetText(std::move(line)); }

}  // namespace Nestwell::UI::Dialogs
