/*
 * Drives the four covering dialogs: the shutter, the night, the level-up notice and the progress
 * bar. The first two are shown and hidden by their callers, with the night also starting and
 * stopping its sound. The level-up notice runs on its own coroutine, which upgrades the building
 * and then hides the notice. The progress dialog asks its caller's getter for a value on each
 * Update until Hide drops the getter.
 */
#include "game/screens/dialogs/overlays.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "game/model/player/local_player.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

// How long the level-up notice stands before the upgrade, and again after it.
constexpr float LevelUpPause = 1.5f;

}  // namespace

void UIShutterMask::Describe(Engine::Type<UIShutterMask>& type) { type.Base<DialogBase>(); }

void UIShutterMask::Show(Callback<> onHide, Callback<> onCompleted) {
    // A Show while the mask is up must not reach ShowInternal; the first caller's callbacks stay
    // as they are, and the new caller can go on at once.
    if (IsHiding()) {
        ShowInternal(std::move(onHide), std::move(onCompleted));
        return;
    }
    Engine::Log::Info("Shutter Mask already shown, continuing..");
    onCompleted();
}

void UIDayCycleDialog::Describe(Engine::Type<UIDayCycleDialog>& type) {
    type.Base<DialogBase>()
        .Field("nightAudio", &UIDayCycleDialog::nightAudio)
        .Field("dayStartAudio", &UIDayCycleDialog::dayStartAudio);
}

void UIDayCycleDialog::Show(Callback<> onComplete) {
    ShowInternal({}, std::move(onComplete));
    // The night's sound loops, so none may be started that no Hide would stop.
    if (!IsHiding() && !nightAudioInstance) nightAudioInstance = AudioManager::Play(nightAudio);
}

bool UIDayCycleDialog::Hide(Callback<> onComplete) {
    // The handle is cleared as it is taken, so a second Hide finds nothing to stop and the next
    // Show can start the sound again.
    if (const auto night = std::exchange(nightAudioInstance, nullptr)) night->Stop(false);
    AudioManager::Play(dayStartAudio);
    return DialogBase::Hide(std::move(onComplete));
}

void UILevelUpDialog::Describe(Engine::Type<UILevelUpDialog>& type) {
    type.Base<DialogBase>()
        .Field("levelUpEffect", &UILevelUpDialog::levelUpEffect)
        .Field("levelUpText", &UILevelUpDialog::levelUpText, Required)
        .Field("levelUpSound", &UILevelUpDialog::levelUpSound);
}

void UILevelUpDialog::Show(std::shared_ptr<BuildingRecord> building, Handle<UpgradeState> upgradeState) {
    using Kavo::Extensions::StringExtension::Substitute;
    levelUpText->SetText(Substitute(Localizer::Get("Level"), "LEVEL", upgradeState->Level()));
    ShowInternal();
    AudioManager::Play(levelUpSound);
    SceneObjectPool::Instantiate(levelUpEffect, GetSceneObject(), GetTransform().Position());
    // Gets a copy of the pointer, as the next line moves it away. Announcing before the routine
    // starts means listeners know the new level during the whole first pause.
    Announce(building, upgradeState->Level());
    Routine::Create(Upgrade(std::move(building), upgradeState));
}

std::optional<int> UILevelUpDialog::AnnouncedLevel(const BuildingRecord& building) const {
    // Compares by address, so another record with equal contents gets no level.
    return announcedBuilding.get() == &building ? announcedLevel : std::nullopt;
}

// Both members change before the listeners run, so one that asks for AnnouncedLevel sees the new
// state. An empty level also lets go of the building.
void UILevelUpDialog::Announce(std::shared_ptr<BuildingRecord> building, std::optional<int> level) {
    announcedBuilding = level ? std::move(building) : nullptr;
    announcedLevel = level;
    onAnnounced();
}

// The parameters are taken by value because the coroutine outlives the call to Show. Counted from
// the start, the upgrade comes at 1.5 s and Hide at 3 s.
Engine::Coroutine UILevelUpDialog::Upgrade(std::shared_ptr<BuildingRecord> building,
                                           Handle<UpgradeState> upgradeState) {
    co_yield Engine::WaitForSeconds(LevelUpPause);
    // The state belongs to the building's running machine, and is gone once that game has been shut down.
    if (upgradeState) LocalPlayer::Instance().UpgradeBuilding(building, upgradeState);
    // Withdrawn only after the upgrade, or the old level would show for a moment. This also runs
    // when the state is gone, so no announcement is left behind.
    Announce(building, std::nullopt);
    co_yield Engine::WaitForSeconds(LevelUpPause);
    Hide();
}

void UIProgressDialog::Describe(Engine::Type<UIProgressDialog>& type) {
    type.Base<DialogBase>()
        .Field("image", &UIProgressDialog::image, Required)
        .Field("progressBar", &UIProgressDialog::progressBar);
}

void UIProgressDialog::Show(Handle<Engine::Sprite> icon, Callback<float()> progressGetter, bool hideMenu,
                            bool showBackButton, Callback<> backButtonCallback) {
    // Stored before ShowInternal, since UpdateDataInternal reads the icon, the button flag and the
    // getter.
    currentIcon = icon;
    this->progressGetter = std::move(progressGetter);
    this->hideMenu = hideMenu;
    this->showBackButton = showBackButton;
    this->backButtonCallback = std::move(backButtonCallback);
    ShowInternal();
}

bool UIProgressDialog::Hide(Callback<> onComplete) {
    // Update may still run while the dialog goes out; without the getter the bar keeps its last
    // fill, and the caller's data is no longer asked for.
    progressGetter = nullptr;
    return DialogBase::Hide(std::move(onComplete));
}

void UIProgressDialog::Update() {
    DialogBase::Update();
    ShowProgress();
}

void UIProgressDialog::UpdateDataInternal() {
    ShowPicture(*image, currentIcon);
    SetActive(closeButton, showBackButton);
    ShowProgress();
}

void UIProgressDialog::HandleCloseButtonClickedEvent(Handle<SceneObject>) {
    // A copy, since the caller may answer with another Show.
    const Callback<> callback = backButtonCallback;
    callback();
}

void UIProgressDialog::ShowProgress() const {
    if (progressGetter && progressBar) progressBar->SetFillAmount(progressGetter());
}

}  // namespace Nestwell::UI::Dialogs
