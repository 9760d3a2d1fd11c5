/*
 * Runs the two dialogs around a stay: one puts the offer and reports a yes or no, the other plays
 * the score and sends the coins off. In the finish dialog, Show clears the last score and starts
 * ScoreRoutine, which counts up the credits and pops in one icon per point before it opens the
 * collect button. A tap then reaches PerformDefaultAction, which starts the coin flight and hands
 * over Hide as its callback. rewardRoutine marks a score still counting, while tweenInstances and
 * popIns hold what StopScore must undo before the icons can be used again.
 */
#include "game/screens/dialogs/mission_dialogs.hpp"

#include <algorithm>

#include "engine/math/random.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/foundation/utilities/counter_utility.hpp"
#include "game/model/missions/mission_record.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"
#include "game/screens/dialogs/words_place.hpp"
#include "game/screens/messages/rewards.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/owners/owner.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Engine::Ease;
using Engine::Tween;
using Engine::UpdateMode;
namespace Tweened = Engine::Tweened;

// The score goes at this pace: a pause, and then one beat for each point of satisfaction.
constexpr float Beat = 0.5f;
// The largest start size of a pop-in, as a multiple of the resting size; PopInScaleClearOfCollect
// may choose less.
constexpr float PopInScale = 5;
constexpr float ShakeTime = 0.1f;
constexpr float TiltDegrees = 15;
constexpr float WaitingAlpha = 0.45f;

// Needs at least one animal in the mission, as at(0) does not allow for an empty list. The pair's
// frame is switched on every call, so a stay for one also hides what an earlier stay for two left
// showing.
void ShowPortraits(const MissionRecord& mission, Engine::Image& animal, const PairPortrait& pair,
                   Engine::Image& owner) {
    ApplySprite(animal, mission.Animals().at(0).Record()->Settings()->PortraitImage(), false, true);
    ApplySprite(owner, mission.Owner()->Settings()->Portrait(), false, true);
    const auto second = mission.GetAnimal(1);
    SetActive(pair.frame, second && pair.portrait);
    if (second && pair.portrait) ApplySprite(*pair.portrait, second->Settings()->PortraitImage(), false, true);
}

}  // namespace

void PairPortrait::Describe(Engine::Type<PairPortrait>& type) {
    type.Field("frame", &PairPortrait::frame).Field("portrait", &PairPortrait::portrait);
}

void UIMissionStartDialog::Describe(Engine::Type<UIMissionStartDialog>& type) {
    type.Base<DialogBase>()
        .Field("animalPortrait", &UIMissionStartDialog::animalPortrait, Required)
        .Field("pairPortrait", &UIMissionStartDialog::pairPortrait)
        .Field("briefingTextLabel", &UIMissionStartDialog::briefingTextLabel, Required)
        .Field("ownerPortrait", &UIMissionStartDialog::ownerPortrait, Required)
        .Field("acceptButton", &UIMissionStartDialog::acceptButton, Required)
        .Field("skipButton", &UIMissionStartDialog::skipButton)
        .Field("missionAcceptedSound", &UIMissionStartDialog::missionAcceptedSound);
}

void UIMissionStartDialog::Show(std::shared_ptr<MissionRecord> missionRecord, Callback<void(bool)> onAccepted) {
    currentMission = std::move(missionRecord);
    this->onAccepted = std::move(onAccepted);
    ShowInternal();
}

// Both buttons share one handler and differ only in the bound answer. Clear comes before Add, so
// each button ends up with this one answer even if it had handlers before; the base runs last, out
// of reach of that Clear.
void UIMissionStartDialog::OnAwake() {
    for (const auto& [button, accept] : {std::pair(acceptButton, true), std::pair(skipButton, false)}) {
        if (!button) continue;
        OnClick(button).Clear();
        OnClick(button).Add(this, &UIMissionStartDialog::AcceptOrDeny, accept);
    }
    DialogBase::OnAwake();
}

void UIMissionStartDialog::UpdateDataInternal() {
    briefingTextLabel->SetText(currentMission->GetLocalizedBriefing());
    ShowPortraits(*currentMission, *animalPortrait, pairPortrait, *ownerPortrait);
    SetActive(skipButton, CanBeSkipped());
}

// While the dialog is on its way out an answer has already been given, and a second click would
// report another.
void UIMissionStartDialog::PerformDefaultAction() {
    if (!IsHiding()) HandleEscapeEvent();
}

// Clicks the real button instead of calling AcceptOrDeny, so closing takes the same path as a tap.
// CanBeSkipped also checks that skipButton exists, so the skip branch never picks an unset button.
void UIMissionStartDialog::HandleEscapeEvent() {
    PointerEventListener::Get(CanBeSkipped() ? skipButton : acceptButton)->Click();
}

bool UIMissionStartDialog::CanBeSkipped() const { return skipButton && currentMission->Settings()->CanBeSkipped(); }

// The callback travels with the hide as an argument; ReportAnswer does not read the member, which
// the next Show replaces.
void UIMissionStartDialog::AcceptOrDeny(bool accept) {
    Hide(Bind(this, &UIMissionStartDialog::ReportAnswer, accept, onAccepted));
}

void UIMissionStartDialog::ReportAnswer(bool accept, Callback<void(bool)> callback) const {
    if (accept) AudioManager::Play(missionAcceptedSound);
    callback(accept);
}

void UIMissionFinishDialog::Describe(Engine::Type<UIMissionFinishDialog>& type) {
    type.Base<DialogBase>()
        .Field("bonusButton", &UIMissionFinishDialog::bonusButton)
        .Field("animalPortrait", &UIMissionFinishDialog::animalPortrait, Required)
        .Field("pairPortrait", &UIMissionFinishDialog::pairPortrait)
        .Field("ownerPortrait", &UIMissionFinishDialog::ownerPortrait, Required)
        .Field("debriefingTextLabel", &UIMissionFinishDialog::debriefingTextLabel, Required)
        .Field("rewardCreditsText", &UIMissionFinishDialog::rewardCreditsText, Required)
        .Field("coinImage", &UIMissionFinishDialog::coinImage, Required)
        .Field("card", &UIMissionFinishDialog::card, Required)
        .Field("missionFinishedSound", &UIMissionFinishDialog::missionFinishedSound)
        .Field("coinSound", &UIMissionFinishDialog::coinSound)
        .Field("popinSound", &UIMissionFinishDialog::popinSound)
        .Field("rewardSound", &UIMissionFinishDialog::rewardSound)
        .Field("singleRewardSound", &UIMissionFinishDialog::singleRewardSound)
        .Field("satisfactionIcons", &UIMissionFinishDialog::satisfactionIcons);
}

// StopScore has to come first: it ends a score still running and puts the icons back to their
// resting size before they pop in again. The routine is stored before ShowInternal, so the default
// action is already blocked when the dialog comes up.
void UIMissionFinishDialog::Show(std::shared_ptr<MissionRecord> missionRecord, Callback<> onHide) {
    StopScore();
    AudioManager::Play(missionFinishedSound);
    currentMission = std::move(missionRecord);
    rewardCreditsText->SetText(ToCredits(0));
    rewardRoutine = Routine::Create(ScoreRoutine(currentMission));
    ShowCollectable(false);
    ShowInternal(std::move(onHide));
}

// The tween runs backwards from the enlarged scale to the present one, so the resting values are
// noted in popIns before it starts. With a resting scale of 1 and a factor of 5, the object
// shrinks from 5 to 1 within one Beat and HandleLandedEvent follows.
void UIMissionFinishDialog::PopInSceneObject(Handle<SceneObject> object, bool animated, Handle<SceneObject> effect,
                                             Sound sound, Callback<> onComplete) {
    using Engine::CanvasGroup;
    const Handle<Engine::Transform> transform = object->GetTransform();
    Tween::KillAll(transform);
    object->SetActive(true);
    popIns.push_back({transform, transform->LocalScale(), transform->LocalRotation()});

    // An object without a CanvasGroup still pops in, only without the fade.
    if (const auto group = object->GetComponent<CanvasGroup>()) {
        group->SetAlpha(0);
        Track(Tween::Start(group, Beat)).Add(Tweened::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1));
    }
    Track(Tween::Start(transform, Beat, {.ease = Ease::QuadIn, .updateMode = UpdateMode::Unscaled, .from = true}))
        .Add(Tweened::Scale(transform, transform->LocalScale() * PopInScaleClearOfCollect(*object)))
        .OnComplete(
            Bind(this, &UIMissionFinishDialog::HandleLandedEvent, transform, animated, effect, sound, onComplete));
}

// Collect turns tappable as the last heart lands, so no heart, however large it starts, may hide it.
float UIMissionFinishDialog::PopInScaleClearOfCollect(const SceneObject& object) const {
    // Two boxes overlap only if they overlap on both axes, so it is enough to stay clear on one.
    // Each axis gives the factor at which the growing object would touch the button, and the
    // larger one wins. For an object 100 by 100 centred at (0, 0) and a button spanning x -100 to
    // 100 and y -250 to -150, apart is 0 and below is 150 / 50 = 3, so it starts at three times
    // its size.
    const auto part = Engine::RectTransform::Of(&object);
    const auto button = closeButton ? Engine::RectTransform::Of(&*closeButton) : nullptr;
    if (!part || !button) return PopInScale;
    const Engine::Rect drawn = OnScreen(*part);
    const Engine::Rect clear = OnScreen(*button);
    const Engine::Vector2 half = drawn.Size() / 2.0f;
    // An object without extent would divide by zero below.
    if (half.x <= 0 || half.y <= 0) return PopInScale;
    const Engine::Vector2 middle = drawn.Center();
    const float apart = std::max({clear.XMin() - middle.x, middle.x - clear.XMax(), 0.0f}) / half.x;
    const float below = std::max({clear.YMin() - middle.y, middle.y - clear.YMax(), 0.0f}) / half.y;
    // The lower bound of 1 covers an object that already lies over the button: it then starts at
    // its resting size and does not shrink below it.
    return std::clamp(std::max(apart, below), 1.0f, PopInScale);
}

// The icons start hidden, and ScoreRoutine brings back as many as the score has points.
void UIMissionFinishDialog::OnEnable() {
    for (const auto& icon : satisfactionIcons) icon->SetActive(false);
}

void UIMissionFinishDialog::UpdateDataInternal() {
    SetActive(bonusButton, false);
    debriefingTextLabel->SetText(currentMission->GetLocalizedDebriefing());
    ShowPortraits(*currentMission, *animalPortrait, pairPortrait, *ownerPortrait);
}

// Does nothing until ScoreRoutine has cleared rewardRoutine. Input is then shut off before the
// coins start, so one score cannot be collected twice, and the dialog stays up until the coin
// flight calls Hide.
void UIMissionFinishDialog::PerformDefaultAction() {
    if (rewardRoutine) return;
    SetInteractable(false);
    ShowCollectable(false);
    const Engine::Vector3 from = coinImage->GetTransform().Position();
    Rewards::ShowCoins(coinImage->GetSprite(), currentMission->GetReward(), singleRewardSound, from,
                       Bind(this, &UIMissionFinishDialog::Hide, nullptr), WayAroundTheCard(from));
    AudioManager::Play(rewardSound);
}

// The coins lie under the portraits, and the coin counter above them: the coins leave the card by its side at their
// own height, rise beside it and cross over its top, rather than fly across the faces.
UICanvas::Way UIMissionFinishDialog::WayAroundTheCard(Engine::Vector3 from) const {
    // Given in the card's own units; TransformVector turns it into world units, so the gap scales
    // with the card. With corner 2 at (300, 400), no scaling and a start at (0, -200), the way
    // goes through (360, -200) and (360, 400).
    constexpr float Gap = 60;
    const std::array<Engine::Vector3, 4> corners = card->WorldCorners();
    const float beside = corners[2].x + card->GetTransform().TransformVector({Gap, 0, 0}).x;
    const float above = corners[2].y;
    return {{beside, from.y, from.z}, {beside, above, from.z}};
}

// In real time, as the count-up and the pop-ins are: the game's clock falls behind on a stalling frame, and then the
// collect button would stay dimmed long after the hearts have filled.
Engine::Coroutine UIMissionFinishDialog::ScoreRoutine(std::shared_ptr<MissionRecord> mission) {
    co_yield Engine::WaitForSecondsRealtime(Beat);

    // The count-up lasts as long as all the beats together. For a satisfaction of 3 it starts at
    // 0.5 s and runs for 1.5 s, the icons start at 0.5, 1.0 and 1.5 s, and collecting opens at 2.0
    // s, just as the last one lands.
    const int satisfaction = mission->AverageSatisfaction();
    countUpRoutine = Kavo::Utilities::CounterUtility::StartCountUpTime(
        0, mission->GetReward(), satisfaction * Beat, 0, Bind(this, &UIMissionFinishDialog::HandleCountUpEvent));

    for (int point = 1; point <= satisfaction; ++point) {
        // Points beyond the number of icons still take their beat, which keeps the loop in step
        // with the count-up. Only the icon for the highest possible point goes on to rock.
        if (point <= std::ssize(satisfactionIcons)) {
            PopInSceneObject(satisfactionIcons[point - 1], point == AnimalAttributes::MaxSatisfaction, {}, popinSound);
        }
        co_yield Engine::WaitForSecondsRealtime(Beat);
    }
    // Cleared before the button opens, since PerformDefaultAction turns away taps as long as this
    // is set. A satisfaction of 0 gets here right after the first pause.
    rewardRoutine = nullptr;
    ShowCollectable(true);
}

// The flag is set even without a close button, because IsCollectable reads it.
void UIMissionFinishDialog::ShowCollectable(bool collectable) {
    isCollectable = collectable;
    if (!closeButton) return;
    if (const auto group = closeButton->GetComponent<Engine::CanvasGroup>())
        group->SetAlpha(isCollectable ? 1 : WaitingAlpha);
    if (const auto listener = PointerEventListener::Get(closeButton)) listener->SetInteractable(isCollectable);
}

// Tweens are killed before the resting values are written back, or a running one would overwrite
// them. The exchange empties the member first, so the loop walks a list that nothing else can
// change. Handles are checked because a tween or an object may be gone by now.
void UIMissionFinishDialog::StopScore() {
    KillAndForget(rewardRoutine);
    KillAndForget(countUpRoutine);
    for (const auto& tween : std::exchange(tweenInstances, {})) {
        if (tween) tween->Kill();
    }
    // Last first: an object that popped in twice was at rest only before the first time.
    for (; !popIns.empty(); popIns.pop_back()) {
        const auto& [transform, scale, rotation] = popIns.back();
        if (!transform) continue;
        transform->SetLocalScale(scale);
        transform->SetLocalRotation(rotation);
    }
}

void UIMissionFinishDialog::HandleCountUpEvent(int credits) const {
    rewardCreditsText->SetText(ToCredits(credits));
    AudioManager::Play(coinSound);
}

// Runs at the end of the shrink, and onComplete is called here, without waiting for the shake.
// Rocking starts only after the shake, as both turn the same transform.
void UIMissionFinishDialog::HandleLandedEvent(Handle<Engine::Transform> transform, bool animated,
                                              Handle<SceneObject> effect, Sound sound, Callback<> onComplete) {
    AudioManager::Play(sound);
    SceneObjectPool::Instantiate(effect, GetSceneObject(), transform->Position(), transform->Rotation());

    Tween& shake = Track(Tween::Start(transform, ShakeTime, {.updateMode = UpdateMode::Unscaled}));
    shake.Add(Tweened::Shake(transform, {0, 0, TiltDegrees}, Engine::ShakeType::Eulers));
    if (animated) shake.OnComplete(Bind(this, &UIMissionFinishDialog::Rock, transform));
    onComplete();
}

// Never ends by itself; StopScore kills it through the tracked handle. The random delay keeps
// several rocking objects from swinging in step.
void UIMissionFinishDialog::Rock(Handle<Engine::Transform> transform) {
    const Engine::TweenConfig backAndForth{.delay = Engine::Random::Value(),
                                           .ease = Ease::QuadInOut,
                                           .updateMode = UpdateMode::Unscaled,
                                           .iterations = Engine::TweenConfig::Endless,
                                           .loopType = Engine::LoopType::PingPong};
    Track(Tween::Start(transform, 1, backAndForth))
        .Add(Tweened::Rotation(transform, AboutViewAxis(TiltDegrees), {.local = true}));
}

// Tweens started by this dialog go through here so that StopScore can find them; one left out
// would keep running on a reused icon. The same tween comes back for chaining.
Tween& UIMissionFinishDialog::Track(Tween& tween) {
    tweenInstances.emplace_back(tween);
    return tween;
}

}  // namespace Nestwell::UI::Dialogs
