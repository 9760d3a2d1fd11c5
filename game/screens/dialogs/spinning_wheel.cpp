#include "game/screens/dialogs/spinning_wheel.hpp"

#include "engine/core/time.hpp"
#include "engine/math/random.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "framework/foundation/extensions/number_extension.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"
#include "game/screens/extensions.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

namespace Math = Engine::Math;

// In degrees a second.
constexpr float SlowestSpin = 360;
constexpr float RestingSpeed = 1;
// How far back from the drag's last move a release looks for the flick's speed, in game seconds.
constexpr float FlickMemory = 0.5f;
// A hand that moves slowly is seen in steps with still frames between, so a step's turn is spread over the time since
// the step before: no longer than this, since a flick after a rest is as quick as it looks.
constexpr float LongestStep = 0.1f;
// The paw in the middle of the wheel's picture, as a share of the wheel's radius.
constexpr float PawShare = 0.2f;
// A tap on the paw spins clockwise, as a brisk flick would, in degrees a second.
constexpr float SlowestTapSpin = 800;
constexpr float FastestTapSpin = 1200;

float DirectionOf(Vector3 vector) { return std::atan2(vector.y, vector.x) * Math::RadToDeg; }

}  // namespace

void UISpinningWheelItem::Describe(Engine::Type<UISpinningWheelItem>& type) {
    type.Base<CachedComponent>()
        .Field("image", &UISpinningWheelItem::image, Required)
        .Field("slice", &UISpinningWheelItem::slice, Required)
        .Field("countText", &UISpinningWheelItem::countText, Required)
        .Message("OnReturnedToPool", &UISpinningWheelItem::OnReturnedToPool);
}

void UISpinningWheelItem::UpdateData(Handle<ItemSettings> prize, Engine::Color sliceColor) {
    item = prize;
    color = sliceColor;
    ApplySprite(*image, item->Image());
    slice->SetColor(color);
    countText->SetText(item->GetComponent<CoinComponent>() ? ToCredits(item->Count())
                                                           : fmt::format("x{}", item->Count()));
}

void UISpinningWheelItem::LateUpdate() {
    image->GetTransform().SetRotation({});
    countText->GetTransform().SetRotation({});
}

void UISpinningWheel::Describe(Engine::Type<UISpinningWheel>& type) {
    type.Base<CachedComponent>()
        .Field("itemTemplate", &UISpinningWheel::itemTemplate, Required)
        .Field("tickerSound", &UISpinningWheel::tickerSound)
        .Field("tickDegrees", &UISpinningWheel::tickDegrees);
}

int UISpinningWheel::SlotAtTop(float rotation, int slotCount) {
    const float slot = static_cast<float>(Math::FloorToInt(rotation) * slotCount) / 360;
    return Kavo::Extensions::IntExtension::Mod(Math::RoundToInt(slot), slotCount);
}

void UISpinningWheel::Initialize(const std::vector<Handle<ItemSettings>>& prizes, float radius,
                                 const std::vector<Engine::Color>& colors) {
    items.clear();
    state = State::None;
    tick = 0;
    Hold();
    if (cachedRigidbody) cachedRigidbody->SetRotation(0);
    GetTransform().SetRotation({});

    Kavo::Extensions::SceneObjectExtension::ClearChildren<UISpinningWheelItem>(GetSceneObject());
    for (std::size_t slot = 0; slot < prizes.size(); ++slot) {
        items.push_back(AddSlot(360.0f / prizes.size() * slot, radius));
        items.back()->UpdateData(prizes[slot], colors.at(slot));
    }
}

void UISpinningWheel::OnPointerDown(Engine::PointerEventData&) {
    lastMoveTime = Engine::Time::Now();
    if (state == State::None) OnTaken();
}

// The hold is taken where the finger went down, so that the way to the drag threshold counts towards the speed: a
// quick flick, or one in a slow frame, crosses the threshold and ends within the frame that follows the press.
void UISpinningWheel::OnBeginDrag(Engine::PointerEventData& pointer) {
    if (state != State::None) return;
    lastAngle = DirectionOf(GetTransform().Right());
    baseAngle = AngleAt(pointer.pressPosition) - lastAngle;
    velocity = 0;
    recentTurns.clear();
    Hold();
}

void UISpinningWheel::OnDrag(Engine::PointerEventData& pointer) {
    if (state != State::None) return;
    float angle = lastAngle;
    // Through each point that the pointer passed, since a quick turn can go more than half round between two frames of
    // a slow machine, and would then be read the short way back.
    for (const Engine::Vector2& point : pointer.path) angle += Math::DeltaAngle(angle, AngleAt(point) - baseAngle);
    GetTransform().SetRotation(AboutViewAxis(angle));
    const float sinceLastMove = Engine::Time::Now() - std::exchange(lastMoveTime, Engine::Time::Now());
    if (const float seconds = std::max(Engine::Time::DeltaTime(), std::min(sinceLastMove, LongestStep)); seconds > 0) {
        velocity = (angle - lastAngle) / seconds;
        recentTurns.push_back({Engine::Time::Now(), velocity});
        ForgetOldTurns();
    }
    lastAngle = angle;
}

void UISpinningWheel::OnEndDrag(Engine::PointerEventData&) {
    if (state != State::None) return;
    velocity = FlickSpeed();
    if (std::abs(velocity) > SlowestSpin) {
        state = State::StartSpin;
        return;
    }
    OnTooGentle();
}

// A drag's release is a click too; its end is left to the end of the drag. The wheel is shown only while a spin waits,
// so the paw in its middle spins it, as a button would.
void UISpinningWheel::OnPointerClick(Engine::PointerEventData& pointer) {
    if (state != State::None || pointer.dragging) return;
    if (IsOnPaw(pointer.position)) {
        velocity = -Engine::Random::Range(SlowestTapSpin, FastestTapSpin);
        state = State::StartSpin;
        return;
    }
    OnTooGentle();
}

// The fastest turn of the drag's last moments, since a hand slows down before it lifts, and a swipe straight across the
// wheel turns it fast where it passes the middle but slowly at its end. They end at the last move, as a slow frame or
// two may pass before the release is seen.
float UISpinningWheel::FlickSpeed() const {
    const auto fastest =
        std::ranges::max_element(recentTurns, {}, [](const Turn& turn) { return std::abs(turn.speed); });
    return fastest == recentTurns.end() ? 0 : fastest->speed;
}

void UISpinningWheel::ForgetOldTurns() {
    const float since = Engine::Time::Now() - FlickMemory;
    std::erase_if(recentTurns, [since](const Turn& turn) { return turn.time < since; });
}

void UISpinningWheel::Awake() {
    itemTemplate->SetActive(false);
    cachedRigidbody = GetComponent<Engine::Rigidbody2D>();
    Hold();
}

void UISpinningWheel::FixedUpdate() {
    if (!cachedRigidbody) return;
    if (state == State::StartSpin) {
        cachedRigidbody->SetIsKinematic(false);
        cachedRigidbody->SetAngularVelocity(velocity);
        state = State::IsSpinning;
    }
    if (IsSpinning() && std::abs(cachedRigidbody->AngularVelocity()) <= RestingSpeed) FinishSpin();
    SoundTicker();
}

// In the wheel's own space, since its dialog may still be growing from nothing.
Handle<UISpinningWheelItem> UISpinningWheel::AddSlot(float degreesClockwise, float radius) {
    const auto slot = TakeFromPool(itemTemplate, GetSceneObject());
    const Engine::Quaternion outwards = AboutViewAxis(-degreesClockwise);
    slot->GetTransform().SetLocalRotation(outwards);
    slot->GetTransform().SetLocalPosition(outwards * Vector3(0, radius, 0));
    return slot->GetComponent<UISpinningWheelItem>();
}

float UISpinningWheel::AngleAt(Engine::Vector2 screenPoint) const {
    using Kavo::Extensions::RectTransformExtension::ScreenPointToWorldPoint;
    return DirectionOf(ScreenPointToWorldPoint(*GetRectTransform(), screenPoint) - GetTransform().Position());
}

bool UISpinningWheel::IsOnPaw(Engine::Vector2 screenPoint) const {
    using Kavo::Extensions::RectTransformExtension::ScreenPointToWorldPoint;
    const float fromMiddle =
        Engine::Distance(ScreenPointToWorldPoint(*GetRectTransform(), screenPoint), GetTransform().Position()) /
        GetTransform().LossyScale().x;
    return fromMiddle < PawShare * GetRectTransform()->GetRect().width / 2;
}

void UISpinningWheel::Hold() const {
    if (!cachedRigidbody) return;
    cachedRigidbody->SetIsKinematic(true);
    cachedRigidbody->SetAngularVelocity(0);
}

void UISpinningWheel::FinishSpin() {
    Hold();
    state = State::FinishedSpinning;
    if (items.empty()) return;

    const auto winner = items[SlotAtTop(GetTransform().EulerAngles().z, static_cast<int>(items.size()))];
    OnFinishedSpin(winner->GetTransform().Position(), winner->Item());
}

void UISpinningWheel::SoundTicker() {
    const int reached = Math::FloorToInt(cachedRigidbody->Rotation() / tickDegrees);
    if (std::exchange(tick, reached) != reached) AudioManager::Play(tickerSound);
}

}  // namespace Nestwell::UI::Dialogs
