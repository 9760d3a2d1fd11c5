/*
 * Draws the care screen from the records of the running minigame's enclosure and turns drops into
 * triggers for that minigame's state machine. Awake wires buttons and items; Listen subscribes to
 * the events that lead to UpdateData, which redraws from the records, and unsubscribes again. A
 * drop goes through HandleTargetHit to its item's own handler, while a tap gets a motion, a sound
 * and a line, or the shop. Update polls the rest: the back key, the pen's opening, the camera and
 * the time at which a sad face is to be explained.
 */
#include "game/screens/menus/enclosure_menu.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/utf8.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout/layout.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/extensions/string_extension.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/interface/widgets/localize_label.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "framework/interface/window/menu_manager.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "game/model/game_settings.hpp"
#include "game/model/guest_words.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/model/player/local_player.hpp"
#include "game/model/tutorial/tutorial_manager.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/overlays.hpp"
#include "game/screens/dialogs/shop_dialog.hpp"
#include "game/screens/dialogs/tutorial_dialogs.hpp"
#include "game/screens/extensions.hpp"
#include "game/world/animals/animal_agent.hpp"
#include "game/world/animals/animal_controller.hpp"
#include "game/world/animals/animal_settings.hpp"
#include "game/world/buildings/building_controller.hpp"
#include "game/world/buildings/enclosure.hpp"
#include "game/world/buildings/enclosure_controller.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "game/world/buildings/enclosure_settings.hpp"
#include "game/world/camera/camera_controller.hpp"
#include "game/world/minigames/minigame_runtime.hpp"
#include "game/world/minigames/minigame_runtime_manager.hpp"
#include "game/world/minigames/minigame_settings.hpp"
#include "game/world/upgrades/building_statemachine.hpp"

namespace Nestwell::UI::Menus::MinigameEnclosure {
namespace {

using Dialogs::UIShopDialog;
using Engine::Handle;
using Engine::Tween;
using Engine::Vector3;
using Extensions::TransformExtension::Settle;
using Kavo::Extensions::ImageExtension::ApplySprite;
using Kavo::UI::Widgets::DragDropItem;
using Kavo::UI::Widgets::PointerEventListener;

// Null when no minigame runs, so callers test the result before they use it. The shared pointer
// keeps the enclosure alive for as long as the caller holds it, even if the minigame ends
// meanwhile.
std::shared_ptr<EnclosureController> CurrentEnclosure() {
    const auto minigame = MinigameRuntimeManager::Current();
    return minigame ? minigame->TargetAs<EnclosureController>() : nullptr;
}

// Needs a running minigame, for it does not test for one. The drop handlers may call it because
// HandleTargetHit has found an enclosure, and so a minigame, before it passes the drop on.
Kavo::StateMachine::StateMachineController& Machine() { return *MinigameRuntimeManager::Current()->Controller(); }

const std::shared_ptr<BuildingRecord>& BuildingOf(const EnclosureController& enclosure) {
    return enclosure.GetBuildingController()->Record();
}

Handle<ItemSettings> FoodOf(const EnclosureController& enclosure) { return enclosure.Record()->Settings()->FoodItem(); }

Handle<ItemSettings> TreatOf(const EnclosureController& enclosure) {
    return enclosure.Record()->Settings()->TreatItem();
}

// The predicate accepts whatever comes first, so one animal's settings speak for the whole pen. An
// empty pen gives null, on which ShowCustomMinigame hides the button.
Handle<MinigameSettings> CustomMinigameOf(const EnclosureController& enclosure) {
    const auto animal = enclosure.FindFirst([](const auto&) { return true; });
    const Handle<AnimalSettings> settings = animal ? animal->GetAnimalRecord()->Settings() : nullptr;
    return settings ? settings->CustomMinigame() : nullptr;
}

// Where the first target of the kind lies, on the screen's own plane.
std::optional<Vector3> TargetOnScreen(const EnclosureController& enclosure, DragTargetType kind,
                                      const Engine::RectTransform& screen) {
    const auto camera = Engine::Camera::Main();
    if (!camera) return {};
    for (const Handle<IEnclosureDragTarget>& target : enclosure.GetEnclosure()->DragTargets()) {
        if (target->DragTarget() != kind) continue;
        // The main camera turns the target's place in the world into a screen point, the cut to
        // two components drops its depth, and the point is then laid onto the plane of the
        // interface, where Hop can compare it with an item's place. The cast to a reference throws
        // if a drag target is not a component.
        const Vector3 place = dynamic_cast<Engine::Component&>(*target).GetTransform().Position();
        return Kavo::Extensions::RectTransformExtension::ScreenPointToWorldPoint(
            screen, Engine::Vector2(camera->WorldToScreenPoint(place)));
    }
    return {};
}

// Not gliding on its own to a pen, or away from one.
bool IsViewAtRest() {
    // With no camera controller the view counts as at rest, so the pen's parts are shown rather
    // than kept hidden for good.
    const auto camera = Camera::CameraController::Instance();
    return !camera || !camera->MovesByItself();
}

// A lesson's finger that strokes from the tool already shows where it goes, and the line would lie across its stroke.
bool IsShownByTheFinger(const Engine::SceneObject& tool) {
    const auto finger = Dialogs::UITutorialFinger::Instance();
    const Handle<Engine::SceneObject> start = finger && finger->IsActive() ? finger->RestingOn() : nullptr;
    return start && tool.IsChildOf(*start);
}

}  // namespace

// The upgrade icon is not marked as required, which is why UpdateUpgradeIndicator tests it before
// use. An empty list of pen parts is fine too: ShowPenParts then has nothing to fade.
void UIMinigameEnclosure::Describe(Engine::Type<UIMinigameEnclosure>& type) {
    using Engine::Required;
    using Self = UIMinigameEnclosure;
    type.Base<PlayerMenuBase>()
        .Field("infoContainer", &Self::infoContainer, Required)
        .Field("interactionContainer", &Self::interactionContainer, Required)
        .Field("backButton", &Self::backButton, Required)
        .Field("customMinigameButton", &Self::customMinigameButton, Required)
        .Field("foodDragDrop", &Self::foodDragDrop, Required)
        .Field("waterDragDrop", &Self::waterDragDrop, Required)
        .Field("cleanDragDrop", &Self::cleanDragDrop, Required)
        .Field("treatDragDrop", &Self::treatDragDrop, Required)
        .Field("customMinigameDragDrop", &Self::customMinigameDragDrop, Required)
        .Field("petDragDrop", &Self::petDragDrop, Required)
        .Field("customMinigameImage", &Self::customMinigameImage, Required)
        .Field("upgradeButton", &Self::upgradeButton, Required)
        .Field("foodButton", &Self::foodButton, Required)
        .Field("treatButton", &Self::treatButton, Required)
        .Field("foodPlate", &Self::foodPlate, Required)
        .Field("treatPlate", &Self::treatPlate, Required)
        .Field("defaultBackground", &Self::defaultBackground, Required)
        .Field("disabledBackground", &Self::disabledBackground, Required)
        .Field("newUpgradeIndicator", &Self::newUpgradeIndicator, Required)
        .Field("upgradeIcon", &Self::upgradeIcon)
        .Field("upgradeSprite", &Self::upgradeSprite)
        .Field("upgradeOutOfReachSprite", &Self::upgradeOutOfReachSprite)
        .Field("infoAnimalNameText", &Self::infoAnimalNameText, Required)
        .Field("infoDaysText", &Self::infoDaysText, Required)
        .Field("levelText", &Self::levelText, Required)
        .Field("feedingHook", &Self::feedingHook, Required)
        .Field("drinkingHook", &Self::drinkingHook, Required)
        .Field("cleanHook", &Self::cleanHook, Required)
        .Field("pettingHook", &Self::pettingHook, Required)
        .Field("pamperingHook", &Self::pamperingHook, Required)
        .Field("satisfactionImage", &Self::satisfactionImage, Required)
        .Field("satsifacionEffect", &Self::satsifacionEffect, Required)
        .Field("emptyNote", &Self::emptyNote, Required)
        .Field("emptyNoteLabel", &Self::emptyNoteLabel, Required)
        .Field("dropItemFX", &Self::dropItemFX)
        .Field("dropItemFailFX", &Self::dropItemFailFX)
        .Field("dropItemSFX", &Self::dropItemSFX)
        .Field("dropItemFailSFX", &Self::dropItemFailSFX)
        .Field("tapHint", &Self::tapHint, Required)
        .Field("tapSFX", &Self::tapSFX)
        .Field("penParts", &Self::penParts);
}

void UIMinigameEnclosure::Awake() {
    using Self = UIMinigameEnclosure;
    PlayerMenuBase::Awake();
    // Must be read before ShowPrice first swaps the plates' sprites. Taken later, the disabled
    // background could pass for a plate's own look and would then stay on it once the player can
    // pay again.
    foodPlateSprite = foodPlate->GetSprite();
    treatPlateSprite = treatPlate->GetSprite();
    PointerEventListener::Get(backButton)->onPointerClick.Add(this, &Self::HandleBackButtonClickEvent);
    PointerEventListener::Get(upgradeButton)->onPointerClick.Add(this, &Self::HandleUpgradeButtonClickEvent);
    PointerEventListener::Get(foodButton)->onPointerClick.Add(this, &Self::HandleBuyFoodButtonClickEvent);
    PointerEventListener::Get(treatButton)->onPointerClick.Add(this, &Self::HandleBuyTreatButtonClickEvent);
    Connect(foodDragDrop, &Self::HandleFoodButtonClickEvent, "Care.Food.Hint");
    Connect(waterDragDrop, &Self::HandleWaterButtonClickEvent, "Care.Water.Hint");
    Connect(cleanDragDrop, &Self::HandleCleanButtonClickEvent, "Care.Clean.Hint");
    Connect(treatDragDrop, &Self::HandleTreatButtonClickEvent, "Care.Treat.Hint");
    Connect(customMinigameDragDrop, &Self::HandleCustomMinigameButtonClickEvent, "Care.Groom.Hint");
    Connect(petDragDrop, &Self::HandleStartPetEvent, "Care.Pet.Hint");
}

// The item's own handler travels as an argument of the shared HandleTargetHit, so that one place
// puts the hint away and finds the enclosure for all six items. Literals suit the hint, since a
// view owns no text and the tap comes long after this call.
void UIMinigameEnclosure::Connect(Item item, HitHandler handler, std::string_view hint) {
    item->OnTargetHit.Add(this, &UIMinigameEnclosure::HandleTargetHit, handler);
    item->OnBeginDragging.Add(this, &UIMinigameEnclosure::HandleDragStart, item);
    item->OnEndDragging.Add(this, &UIMinigameEnclosure::HandleDragEnd, item);
    PointerEventListener::Get(item->GetSceneObject())
        ->onPointerClick.Add(this, &UIMinigameEnclosure::HandleItemTap, item, hint);
}

void UIMinigameEnclosure::Update() {
    // The key goes through the button's click, and HandleBackButtonClickEvent tests for a drag
    // once more because a touch on the button does not pass through here.
    if (IsBackKeyPressed() && !DragDropItem::IsAnyDrag()) PointerEventListener::Get(backButton)->Click();
    // Compares the pen with what ShowStay last drew. UpdateData brings the two into line again, so
    // this redraws once for a change and not in each frame.
    if (const auto enclosure = CurrentEnclosure(); enclosure && enclosure->IsUnlocked() != showsOpenPen) UpdateData();
    ShowPenPartsOnceInView();
    // While something covers the screen or the pen's parts are hidden, the time is pushed on in
    // each frame, so the line falls due a moment after the last such frame. This has to come
    // before the test below, which could otherwise let the line out under a window.
    if (sadFaceExplainedAt && (IsScreenCovered() || !showsPenParts)) ExplainASadFaceSoon();
    if (sadFaceExplainedAt && Engine::Time::UnscaledNow() >= *sadFaceExplainedAt) {
        // Cleared before the call, because ExplainASadFace may set a new time when Say turns it
        // down, and clearing afterwards would lose that second try.
        sadFaceExplainedAt.reset();
        ExplainASadFace();
    } else if (isExplainingASadFace && IsScreenCovered()) {
        // This also clears isExplainingASadFace, so the branch runs once when the line gets
        // covered and not in each frame that follows.
        PutAwayHint();
        // A lesson says the same; a window or Pip's message only hid the line, which comes again once it has gone.
        if (!GameLogic::Tutorial::TutorialManager::IsTeaching()) ExplainASadFaceAgainSoon();
    }
}

// The same call adds and removes the handlers, so an event listed here is dropped again when the
// screen stops listening. An event added outside this pairing would go on calling a closed screen.
void UIMinigameEnclosure::Listen(bool isListening) {
    constexpr auto Refresh = &UIMinigameEnclosure::UpdateData;
    constexpr auto RefreshAfterChore = &UIMinigameEnclosure::HandleChoreDone;
    PlayerMenuBase::Listen(isListening);
    ListenTo<PlayerGiveFoodEvent>(isListening, this, RefreshAfterChore);
    ListenTo<PlayerGiveTreatEvent>(isListening, this, Refresh);
    ListenTo<PlayerGiveWaterEvent>(isListening, this, RefreshAfterChore);
    ListenTo<PlayerCleanEnclosureEvent>(isListening, this, RefreshAfterChore);
    ListenTo<SatisfactionChangedEvent>(isListening, this, Refresh);
    ListenTo<BuildingUpgradeEvent>(isListening, this, Refresh);
    for (auto* event : {&LocalPlayer::OnItemAdded(), &LocalPlayer::OnItemRemoved()}) {
        isListening ? event->Add(this, Refresh) : event->Remove(this, Refresh);
    }
    if (const auto levelUp = Dialogs::UILevelUpDialog::Instance()) {
        isListening ? levelUp->OnAnnounced().Add(this, Refresh) : levelUp->OnAnnounced().Remove(this, Refresh);
    }
    if (isListening) {
        // Changes made while the screen was not listening were not heard, so it starts from a full
        // redraw. Clearing the explained guests lets the line speak again at this visit, and a
        // fade time of 0 puts the pen's parts in their right state at once, without a glimpse of
        // them as the camera sets off.
        UpdateData();
        explained.clear();
        ExplainASadFaceSoon();
        ShowPenParts(IsViewAtRest(), 0);
    }
    if (!isListening) {
        // Without a time set, no line is left waiting, and Hush brings the tapped item and the
        // pill back to rest, so that the next opening does not begin in the middle of an
        // animation.
        sadFaceExplainedAt.reset();
        Hush();
    }
}

void UIMinigameEnclosure::HandlePlayerRecordEvent(const PlayerRecordEvent& event) {
    PlayerMenuBase::HandlePlayerRecordEvent(event);
    if (!IsLocalChange(event, PlayerRecordEvent::RecordChangeType::Credits)) return;
    // Coins bear on whether the next level and the two items can be bought, so a change of credits
    // redraws these and leaves the rest of the screen alone.
    UpdateUpgradeIndicator();
    ShowPrices();
}

void UIMinigameEnclosure::UpdateData() {
    const auto enclosure = CurrentEnclosure();
    if (!enclosure) {
        for (const auto& part :
             {customMinigameButton, feedingHook, drinkingHook, cleanHook, pettingHook, pamperingHook, emptyNote}) {
            part->SetActive(false);
        }
        return;
    }

    // A bowl in any state but Empty counts as done, and that locks its item as well: it can be
    // dragged again once an UpdateData finds the bowl empty.
    ShowChore(foodDragDrop, feedingHook, enclosure->FoodBowlState() != BowlState::Empty);
    ShowChore(waterDragDrop, drinkingHook, enclosure->WaterBowlState() != BowlState::Empty);
    ShowChore(cleanDragDrop, cleanHook, !enclosure->IsDirty());
    // Cuddles and baths are still welcome once the day's are done.
    pettingHook->SetActive(enclosure->Record()->PetAnimal());
    pamperingHook->SetActive(enclosure->Record()->Pampered());
    ShowFoodStock(FoodOf(*enclosure));
    ShowTreatStock(TreatOf(*enclosure));
    ShowPrices();
    ShowCustomMinigame(CustomMinigameOf(*enclosure));
    ShowStay(*enclosure->Record());
    ShowLevel(*BuildingOf(*enclosure));
    interactionContainer->SetActive(!enclosure->IsEmpty() && enclosure->IsUnlocked());
    UpdateUpgradeIndicator();
}

// The level that the level-up notice announces counts from the moment that it is bought.
void UIMinigameEnclosure::ShowLevel(const BuildingRecord& building) {
    const auto levelUp = Dialogs::UILevelUpDialog::Instance();
    // The announced level wins over the record's. While the record still says 2 and the notice
    // announces 3, the screen shows 3; without a dialog, or with nothing announced for this
    // building, the record's own level is shown.
    const int level = (levelUp ? levelUp->AnnouncedLevel(building) : std::nullopt).value_or(building.GetCurrentLevel());
    levelText->SetText(
        Kavo::Extensions::StringExtension::Substitute(Kavo::Localization::Localizer::Get("Level"), "LEVEL", level));
}

void UIMinigameEnclosure::ShowChore(Item item, Handle<Engine::SceneObject> doneMark, bool isDone) {
    doneMark->SetActive(isDone);
    // The flag is also how HandleItemTap tells a finished chore from an open one: an item that
    // cannot be dragged shakes, and one that can hops.
    item->SetIsDraggable(!isDone);
}

void UIMinigameEnclosure::ShowCustomMinigame(Handle<MinigameSettings> minigame) {
    customMinigameButton->SetActive(static_cast<bool>(minigame));
    if (minigame) ApplySprite(*customMinigameImage, minigame->Image());
}

void UIMinigameEnclosure::ShowStay(const EnclosureRecord& enclosure) {
    // Missions are matched by the address of their enclosure, so the record passed in must be the
    // very object that they point to and not a copy with the same contents.
    const auto stay = LocalPlayer::Instance().Record()->Missions().FindFirst(
        [&](const auto& mission) { return mission->Enclosure().get() == &enclosure; });
    infoContainer->SetActive(stay != nullptr);
    // The note needs both: no mission for this pen and no animal in it. A mission whose animals
    // are not in the pen yet shows its info instead.
    emptyNote->SetActive(!stay && enclosure.IsEmpty());
    // Kept for Update, which redraws when the pen's state no longer agrees with it. It has to be
    // set before the early return below, or a pen without a mission would be redrawn in each frame
    // after it opens.
    showsOpenPen = enclosure.IsUnlocked();
    emptyNoteLabel->SetKey(showsOpenPen ? "Care.Empty" : "Care.Closed");
    if (!stay) return;

    const int satisfaction = enclosure.GetAverageSatisfaction();
    infoDaysText->SetText(fmt::format("{}/{}", stay->CurrentDay(), stay->Duration()));
    infoAnimalNameText->SetText(stay->GetLocalizedAnimalNames());
    ApplySprite(*satisfactionImage, GameSettings::GetSatisfactionIcon(satisfaction));
    satsifacionEffect->SetActive(satisfaction == AnimalAttributes::MaxSatisfaction);
}

void UIMinigameEnclosure::UpdateUpgradeIndicator() {
    const auto enclosure = CurrentEnclosure();
    if (!enclosure) return;
    const auto& building = BuildingOf(*enclosure);
    const Handle<UpgradeState> next = building->GetUpgradeState(building->GetCurrentLevel() + 1, true);
    // A level is paid for half-way through its notice: until then the coins shown still hold its price.
    const auto levelUp = Dialogs::UILevelUpDialog::Instance();
    const bool isBeingBuilt = levelUp && levelUp->AnnouncedLevel(*building);
    // A missing next level reads the same as a price out of reach: no indicator, and the calm
    // icon. The announced level is ruled out first, because the coins would seem to pay for the
    // level after it as well.
    const bool canBuyNext = !isBeingBuilt && next && LocalPlayer::Instance().CanAfford(next->Costs());
    newUpgradeIndicator->SetActive(canBuyNext);
    if (upgradeIcon) upgradeIcon->SetSprite(canBuyNext ? upgradeSprite : upgradeOutOfReachSprite);
}

void UIMinigameEnclosure::ShowPrices() {
    const auto enclosure = CurrentEnclosure();
    if (!enclosure) return;
    ShowPrice(*foodButton, *foodPlate, foodPlateSprite, FoodOf(*enclosure));
    ShowPrice(*treatButton, *treatPlate, treatPlateSprite, TreatOf(*enclosure));
}

void UIMinigameEnclosure::ShowPrice(const Engine::SceneObject& button, Engine::Image& plate,
                                    Handle<Engine::Sprite> plateSprite, Handle<ItemSettings> item) const {
    const LocalPlayer& player = LocalPlayer::Instance();
    // Without an item there is no price to fall short of, so the button keeps its usual
    // background.
    const bool isAffordable = !item || player.CanAfford(item->Price());
    button.GetComponent<Engine::Image>()->SetSprite(isAffordable ? defaultBackground : disabledBackground);
    // With 5 coins and a price of 10 the button turns to the disabled background, but its plate
    // does so only at a stock of 0: one item left can still be given, whatever the coins say.
    const bool isEmpty = item && player.GetNumberOfItems(item) == 0;
    plate.SetSprite(isEmpty && !isAffordable ? disabledBackground : plateSprite);
}

void UIMinigameEnclosure::HandleBackButtonClickEvent() {
    const auto minigame = MinigameRuntimeManager::Current();
    // Leaving in the middle of a drag could take away the enclosure that HandleDragEnd needs to
    // put out the highlights and to switch the pen's objects on again.
    if (minigame && !DragDropItem::IsAnyDrag()) minigame->CancelMinigame();
}

void UIMinigameEnclosure::HandleUpgradeButtonClickEvent() {
    const auto enclosure = CurrentEnclosure();
    if (enclosure && !DragDropItem::IsAnyDrag()) Dialogs::UIUpgradeDialog::Instance()->Show(BuildingOf(*enclosure));
}

void UIMinigameEnclosure::HandleBuyFoodButtonClickEvent() {
    // ShowPrice changes the button's look and not whether it can be clicked, so the shop opens on
    // the item even when the coins do not reach its price.
    if (const auto enclosure = CurrentEnclosure()) UIShopDialog::Instance()->Show(FoodOf(*enclosure));
}

void UIMinigameEnclosure::HandleBuyTreatButtonClickEvent() {
    if (const auto enclosure = CurrentEnclosure()) UIShopDialog::Instance()->Show(TreatOf(*enclosure));
}

void UIMinigameEnclosure::HighlightTargets(DragTargetType kind, bool show) {
    const auto enclosure = CurrentEnclosure();
    if (!enclosure) return;
    // The pen's own objects are off for as long as the targets are lit. A call that shows
    // therefore needs a later one that hides, with the same kind, or the objects stay off and the
    // targets lit.
    enclosure->EnableInteractableObjects(!show);
    for (const Handle<IEnclosureDragTarget>& target : enclosure->GetEnclosure()->DragTargets()) {
        if (target->DragTarget() == kind) target->ShowHighlight(show);
    }
}

void UIMinigameEnclosure::HandleItemTap(Item item, std::string_view hint) {
    if (DragDropItem::IsAnyDrag()) return;
    if (item->IsDraggable()) {
        Hop(item);
        Kavo::Audio::AudioManager::Play(tapSFX);
        // With none in stock there is nothing to drag: the tap opens the shop, as a drop would.
        const Handle<ItemSettings> stock = StockOf(item);
        if (stock && LocalPlayer::Instance().GetNumberOfItems(stock) == 0) return UIShopDialog::Instance()->Show(stock);
        // Just the words are spared here: the hop and the sound have already answered the tap.
        if (!IsShownByTheFinger(item->GetSceneObject())) Say(hint);
    } else {
        Shake(item);
        Kavo::Audio::AudioManager::Play(dropItemFailSFX);
        Say("Care.Done.Hint");
    }
}

Handle<ItemSettings> UIMinigameEnclosure::StockOf(Item item) const {
    const auto enclosure = CurrentEnclosure();
    if (!enclosure) return nullptr;
    if (item == foodDragDrop) return FoodOf(*enclosure);
    if (item == treatDragDrop) return TreatOf(*enclosure);
    return nullptr;
}

void UIMinigameEnclosure::Hop(Item item) {
    // The item's parent is what moves, so the item's own local position stays as it is.
    const Handle<Engine::Transform> holder = item->GetTransform().Parent();
    const auto enclosure = CurrentEnclosure();
    const std::optional<Vector3> target =
        enclosure ? TargetOnScreen(*enclosure, item->DragTarget(), *GetRectTransform()) : std::nullopt;
    Vector3 towards{0, 1, 0};
    if (target) {
        // Both points are taken in the space of the holder's parent, so their difference is a
        // direction that the holder can move in. A way of (30, 40) has the length 50 and gives
        // (0.6, 0.8). At a length of 1 or less there is no clear direction, and a zero vector
        // cannot be normalised, so the hop goes straight up, as it does without a target.
        const Engine::Vector2 way = holder->Parent()->InverseTransformPoint(*target) - holder->LocalPosition();
        if (glm::length(way) > 1) towards = Vector3(glm::normalize(way), 0);
    }
    // The last answer is settled before a new one starts, even when it belongs to another item.
    // Otherwise a quick second tap would take a place in mid-hop for the resting place, and the
    // item would drift.
    Settle(answer);
    answer = Extensions::TransformExtension::Hop(holder, towards);
}

void UIMinigameEnclosure::Shake(Item item) {
    Settle(answer);
    answer = Extensions::TransformExtension::ShakeNo(item->GetTransform().Parent());
}

// The screen opens as the camera sets off for the pen, and the names and tools would otherwise stand over whatever it
// passes: another pen, or the one that a build-up has just opened.
void UIMinigameEnclosure::ShowPenPartsOnceInView() {
    constexpr float FadeTime = 0.2f;
    // A fade starts just when the camera comes to rest or sets off, not in each frame. As the two
    // values differ here, the opposite of the one is the other.
    if (IsViewAtRest() != showsPenParts) ShowPenParts(!showsPenParts, FadeTime);
}

void UIMinigameEnclosure::ShowPenParts(bool show, float fadeTime) {
    showsPenParts = show;
    for (const auto& part : penParts) {
        const auto group = part->GetComponent<Engine::CanvasGroup>();
        // A fade-in still under way would raise the alpha again after the part has been hidden.
        Tween::KillAll(group);
        // Input follows the new state at once: a part takes taps from the start of its fade-in,
        // and a hidden one lets them through to what lies behind it.
        group->SetInteractable(show);
        group->SetBlocksRaycasts(show);
        // Hiding is immediate whatever the fade time, since the camera is already moving. Only
        // showing fades, from the present alpha up to 1, and on unscaled time, so that a paused
        // game does not hold it up.
        if (!show || fadeTime <= 0) {
            group->SetAlpha(show ? 1 : 0);
            continue;
        }
        Tween::Start(group, fadeTime, {.updateMode = Engine::UpdateMode::Unscaled})
            .Add(Engine::Tweened::Property(group, &Engine::CanvasGroup::Alpha, &Engine::CanvasGroup::SetAlpha, 1));
    }
}

// Food, water and cleaning lead here because these are the three chores that ExplainASadFace asks
// for. A treat goes straight to UpdateData.
void UIMinigameEnclosure::HandleChoreDone() {
    UpdateData();
    ExplainASadFaceSoon();
}

// A lesson begins a frame or two after what made it due, as the guide's graph looks round: after a chore, and after a
// window closes.
void UIMinigameEnclosure::ExplainASadFaceSoon() {
    constexpr float LessonStartTime = 0.2f;
    // A later call replaces the time instead of adding a second one: calls at 5.0 and 5.1 seconds
    // give one look at 5.3.
    sadFaceExplainedAt = Engine::Time::UnscaledNow() + LessonStartTime;
}

// Food, water and a clean pen keep a guest well but do not make it happy, which a child who sees its face stay sad
// after them asks about again and again. So the line says it once for each guest at every visit: as the screen opens on
// a guest that is well, or as the last of those chores is done and the face stays sad. While Pip teaches or speaks, his
// words come first, and the line would only flash before them or hide under them: it waits for them, and for a window
// over the screen to close. A lesson that begins then says the same before it points.
void UIMinigameEnclosure::ExplainASadFace() {
    const auto enclosure = CurrentEnclosure();
    if (!enclosure || enclosure->IsEmpty()) return;
    const bool isWell = enclosure->FoodBowlState() != BowlState::Empty &&
                        enclosure->WaterBowlState() != BowlState::Empty && !enclosure->IsDirty();
    // The first of the faces that smiles.
    constexpr int HappySatisfaction = 3;
    // An average of 2 still gets the line, and 3 does not.
    if (!isWell || enclosure->Record()->GetAverageSatisfaction() >= HappySatisfaction) return;

    const auto guests = enclosure->Record()->Guests();
    // One guest not yet explained is enough for the line to be said, and it then counts for all
    // the guests present. An empty list passes this test too, so nothing is said for it.
    if (std::ranges::all_of(guests, [&](const auto& guest) { return explained.contains(guest); })) return;
    // Say refuses while the guide's message is up. The guests are not marked then, so the next
    // look finds them still to be explained.
    if (!Say("Care.Well.Hint")) return ExplainASadFaceSoon();
    // Set after Say and not before, because Say clears the flag for whatever line it puts up. The
    // set below holds weak pointers, so remembering a guest does not keep it alive.
    isExplainingASadFace = true;
    explained.insert(guests.begin(), guests.end());
}

void UIMinigameEnclosure::ExplainASadFaceAgainSoon() {
    if (const auto enclosure = CurrentEnclosure()) {
        // Forgets just the guests now in the pen, as they would otherwise fail the test for
        // unexplained guests and the covered line would not come back.
        for (const auto& guest : enclosure->Record()->Guests()) explained.erase(guest);
    }
    ExplainASadFaceSoon();
}

bool UIMinigameEnclosure::IsScreenCovered() {
    const auto guide = Dialogs::UITutorialMessage::Instance();
    return GameLogic::Tutorial::TutorialManager::IsTeaching() || (guide && guide->IsActive()) ||
           Kavo::UI::Window::MenuManager::Instance()->IsAnyDialogActive();
}

// Pip's words are the line while he speaks: the hop alone answers then.
bool UIMinigameEnclosure::Say(std::string_view key) {
    constexpr float GrowTime = 0.25f;
    constexpr float ShrinkTime = 0.2f;
    constexpr auto Unscaled = Engine::UpdateMode::Unscaled;
    const auto guide = Dialogs::UITutorialMessage::Instance();
    if (guide && guide->IsActive()) return false;
    // The new words replace whatever the pill said, so the flag falls here, and ExplainASadFace
    // raises it again for its own line.
    isExplainingASadFace = false;
    const auto enclosure = CurrentEnclosure();
    tapHint->SetKey(GuestWords::Id(key, enclosure ? static_cast<int>(enclosure->Record()->Animals().size()) : 0));
    const Handle<Engine::Transform> pill = tapHint->GetTransform().Parent();
    // Has to come before the layout: the shrinking of an earlier line would otherwise go on over
    // the new one, and its end would put the new line away.
    Tween::KillAll(pill);
    const Vector3 fullSize = LayOutLine(*pill);
    Tween::Start(pill, GrowTime, {.ease = Engine::Ease::BackOut, .updateMode = Unscaled})
        .Add(Engine::Tweened::Scale(pill, fullSize));
    // Waits until the pill has grown and the words have been read. A line of 30 characters gets
    // the shortest time of 2.5 seconds, so it starts to shrink after 2.75 seconds and is gone
    // after 2.95. The reading time is taken from the text, so the key must be set before this.
    Tween::Start(pill, ShrinkTime,
                 {.delay = GrowTime + ReadingTime(), .ease = Engine::Ease::QuadIn, .updateMode = Unscaled})
        .Add(Engine::Tweened::Scale(pill, Vector3(0)))
        .OnComplete(Engine::Bind(this, &UIMinigameEnclosure::PutAwayHint));
    return true;
}

// Lays the line out for its words at its full size, which it returns, and leaves it at the size that it grows from.
// A long line wraps by the room that the pill has at its full size, not at the size that it grows from.
Vector3 UIMinigameEnclosure::LayOutLine(Engine::Transform& pill) {
    if (!pill.GetSceneObject().IsActiveSelf()) {
        // Coming in, it takes the scale that the screen's shape gives it.
        pill.GetSceneObject().SetActive(true);
        // Read just as the pill comes in. While it is already up, its scale may be anywhere
        // between nothing and full size, and must not be taken for the full one.
        tapHintScale = pill.LocalScale();
        pill.SetLocalScale(Vector3(0));
    }
    const Vector3 growingFrom = pill.LocalScale();
    pill.SetLocalScale(tapHintScale);
    Engine::Layout::RebuildNow();
    const Vector3 fullSize = LineScale(pill);
    // A smaller scale leaves more room in the pill's own units, so the line is laid out a second
    // time and can now run on where it wrapped before.
    if (fullSize != tapHintScale) {
        pill.SetLocalScale(fullSize);
        Engine::Layout::MarkForRebuild(pill.GetSceneObject());
        Engine::Layout::RebuildNow();
    }
    // Back to the size it had, so that the full size used for measuring is not seen before the
    // growth begins. A pill already up grows on from where it stands.
    pill.SetLocalScale(growingFrom);
    return fullSize;
}

// Long enough for a child to read the words out: a short line for a moment, the long one about a sad face for longer.
float UIMinigameEnclosure::ReadingTime() const {
    constexpr float ShortestTime = 2.5f;
    constexpr float CharactersPerSecond = 15;
    // Counts characters and not bytes, so accented letters do not lengthen the time. Up to 37
    // characters get 2.5 seconds, and 60 get 4.
    const auto characters = static_cast<float>(Engine::Utf8::Length(tapHint->GetComponent<Engine::Text>()->GetText()));
    return std::max(ShortestTime, characters / CharactersPerSecond);
}

// On a wide screen the room between the bowls and the tray holds one line: a longer one is made smaller rather than
// wrapped. Upright, it takes a second line upwards.
Vector3 UIMinigameEnclosure::LineScale(const Engine::Transform& pill) const {
    // Just under the width at which it would wrap again.
    constexpr float Clear = 0.99f;
    const auto canvas = pill.GetSceneObject().GetComponentInParent<Engine::Canvas>();
    const Engine::Vector2 area = canvas ? canvas->GetRectTransform().GetRect().Size() : Engine::Vector2(0);
    // Only an area taller than wide keeps the full size with its wrap. A square one, or no canvas
    // at all, goes on to the test for one line.
    if (area.y > area.x) return tapHintScale;
    const float oneLine = Engine::Layout::SizesOf(pill.GetSceneObject(), Engine::Horizontal).preferred;
    const float given = Engine::RectTransform::Of(&pill.GetSceneObject())->GetRect().width;
    if (oneLine <= given) return tapHintScale;
    // A line that wants 600 where the pill has 400 gets 0.99 * 400 / 600, or 0.66 of the usual
    // scale. The division cannot be by zero, since the wanted width is greater than the given one
    // here.
    return tapHintScale * (Clear * given / oneLine);
}

void UIMinigameEnclosure::Hush() {
    Settle(answer);
    PutAwayHint();
}

void UIMinigameEnclosure::PutAwayHint() {
    isExplainingASadFace = false;
    const Handle<Engine::Transform> pill = tapHint->GetTransform().Parent();
    Tween::KillAll(pill);
    // A pill that is not up must keep its scale: before the first line tapHintScale still holds
    // its starting value of 1, which is not the scale that the screen's shape gives.
    if (!pill->GetSceneObject().IsActiveSelf()) return;
    // The shrinking leaves a scale of zero. It is put right before the pill goes, so that the next
    // line does not start out from a full size of nothing.
    pill->SetLocalScale(tapHintScale);
    pill->GetSceneObject().SetActive(false);
}

// Whatever the line said is done, or under way.
void UIMinigameEnclosure::HandleTargetHit(HitHandler handler, HitObject hit) {
    // Comes first, so the line goes even when no enclosure is left to take the drop. The local
    // shared pointer then keeps the enclosure alive while the handler runs, whatever its trigger
    // sets off.
    Hush();
    if (const auto enclosure = CurrentEnclosure()) (this->*handler)(*enclosure, hit);
}

// A drop on a bowl that is not empty looks like a failure, but what follows is for the graph to decide.
void UIMinigameEnclosure::HandleFoodButtonClickEvent(EnclosureController& enclosure, HitObject) {
    if (!RequireStock(FoodOf(enclosure))) return;
    // The bowl is looked at before the trigger is set, since the graph may fill it in answer, and
    // a good drop would then look like a failure.
    HandleDragDropItemTrigger(enclosure.FoodBowlState() == BowlState::Empty);
    Machine().SetTrigger("GiveFood");
}

void UIMinigameEnclosure::HandleWaterButtonClickEvent(EnclosureController& enclosure, HitObject) {
    HandleDragDropItemTrigger(enclosure.WaterBowlState() == BowlState::Empty);
    Machine().SetTrigger("GiveWater");
}

void UIMinigameEnclosure::HandleCleanButtonClickEvent(EnclosureController&, HitObject) {
    Machine().SetTrigger("Clean");
    // Unlike a drop on a bowl, this one counts as a success without a look at the pen's state.
    HandleDragDropItemTrigger(true);
}

void UIMinigameEnclosure::HandleTreatButtonClickEvent(EnclosureController& enclosure, HitObject) {
    if (!RequireStock(TreatOf(enclosure))) return;
    Machine().SetTrigger("GiveTreat");
    HandleDragDropItemTrigger(true);
}

void UIMinigameEnclosure::HandleCustomMinigameButtonClickEvent(EnclosureController& enclosure, HitObject) {
    const Handle<MinigameSettings> minigame = CustomMinigameOf(enclosure);
    if (!minigame) return;
    // The minigame is handed over before the trigger, so that the graph finds it when the trigger
    // starts it.
    Machine().SetObject("CustomMinigame", minigame);
    Machine().SetTrigger("StartCustomMinigame");
    HandleDragDropItemTrigger(true);
}

void UIMinigameEnclosure::HandleStartPetEvent(EnclosureController& enclosure, HitObject hit) {
    // None of the events in Listen tells of petting, so the mark is drawn by a direct UpdateData
    // once the record has changed.
    enclosure.Record()->SetPetAnimal(true);
    UpdateData();
    // The hit may be on a part of the animal, so the agent is looked for among its parents. When
    // one is found, its record is set before the trigger that makes use of it.
    if (const auto animal = hit->GetComponentInParent<AbstractAnimalAgent>()) {
        Machine().SetInstance("Animal", animal->Record());
    }
    Machine().SetTrigger("StartPet");
    HandleDragDropItemTrigger(true);
}

bool UIMinigameEnclosure::RequireStock(Handle<ItemSettings> item) {
    if (LocalPlayer::Instance().GetNumberOfItems(item) > 0) return true;
    // With none in stock the drop ends here, with the shop and the failure effect. On false the
    // caller must return without setting its trigger, or the graph would give an item that the
    // player does not have.
    UIShopDialog::Instance()->Show(item);
    HandleDragDropItemTrigger(false);
    return false;
}

void UIMinigameEnclosure::HandleDragDropItemTrigger(bool success) {
    // The effect appears at the input point, where the item was let go, and comes from the pool,
    // as drops are frequent and short.
    Kavo::Pooling::SceneObjectPool::Instantiate(success ? dropItemFX : dropItemFailFX, GetSceneObject(), InputPoint());
    Kavo::Audio::AudioManager::Play(success ? dropItemSFX : dropItemFailSFX);
}

}  // namespace Nestwell::UI::Menus::MinigameEnclosure
