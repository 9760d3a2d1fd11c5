/*
 * Animates short-lived messages, each a picture with words, that move, fade and go back to a pool.
 * DropOut fills the message in through Appear and starts its tweens, and the end of a fade leads
 * to Vanish. OnReturnedToPool then kills the tweens and undoes what they changed, so that the next
 * use does not start out transparent. The collect message moves and fades its picture and words
 * separately, whereas the satisfaction message does so as a whole.
 */
#include "game/screens/messages/floating_messages.hpp"

#include <algorithm>

#include "engine/math/spline.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/alignment.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "game/screens/dialogs/words_place.hpp"

namespace Nestwell::UI::Shared {
namespace {

using Engine::CanvasGroup;
using Engine::Graphic;
using Engine::Handle;
using Engine::RectTransform;
using Engine::Tween;
using Engine::Vector3;
using Kavo::Audio::AudioManager;
using Kavo::Pooling::SceneObjectPool;
namespace Tweened = Engine::Tweened;

constexpr float RiseTime = 1;
// A message fades in the last quarter of its life.
constexpr float FadeShare = 0.25f;

// The offset is relative, so the rise starts from wherever the rectangle is by then, including a
// shift made just before.
void Rise(Handle<RectTransform> rect, Vector3 offset, Engine::TweenConfig config) {
    Tween::Start(rect, RiseTime, config)
        .Add(Tweened::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                               Engine::Vector2(offset), {.relative = true}));
}

// The delay and the fade add up to the lifetime: for 2 seconds it waits 1.5 and fades for 0.5.
// Completion of this tween can therefore stand for the end of the message.
Tween& StartFade(Handle<Engine::Component> target, float lifetime) {
    return Tween::Start(target, lifetime * FadeShare, {.delay = lifetime * (1 - FadeShare)});
}

Tween& FadeOut(Handle<Graphic> graphic, float lifetime) {
    return StartFade(graphic, lifetime)
        .Add(Tweened::Property(graphic, &Graphic::GetColor, &Graphic::SetColor, graphic->GetColor().WithAlpha(0)));
}

// The fade was started on the graphic and the movement on its transform, so both are cleared. That
// comes first, since a tween still running would overwrite the values set below.
void Restore(Graphic& graphic, Vector3 localPosition) {
    Tween::KillAll(graphic);
    Tween::KillAll(graphic.GetTransform());
    graphic.GetTransform().SetLocalPosition(localPosition);
    graphic.SetColor(graphic.GetColor().WithAlpha(1));
}

}  // namespace

// OnReturnedToPool is registered by name. It is virtual, so the call through this pointer reaches
// the derived class's version.
void FloatingMessage::Describe(Engine::Type<FloatingMessage>& type) {
    type.Base<CachedComponent>()
        .Field("image", &FloatingMessage::image, Engine::Required)
        .Field("messageText", &FloatingMessage::messageText, Engine::Required)
        .Field("effect", &FloatingMessage::effect)
        .Message("OnReturnedToPool", &FloatingMessage::OnReturnedToPool);
}

// The effect is placed where the message is now, so the message must be in position before this is
// called. It becomes a sibling, not a child, and does not travel with the message.
void FloatingMessage::Appear(UICanvas::Sprite sprite, std::string text) {
    SceneObjectPool::Instantiate(effect, GetSceneObject().Parent(), GetTransform().Position());
    Kavo::Extensions::ImageExtension::ApplySprite(*image, sprite);
    // Set both ways, because an earlier use without a sprite may have left the picture switched
    // off.
    image->GetSceneObject().SetActive(static_cast<bool>(sprite));
    messageText->SetText(std::move(text));
}

void FloatingMessage::Vanish() { SceneObjectPool::ReturnToPool(GetSceneObject()); }

void UIItemCollectMessage::Describe(Engine::Type<UIItemCollectMessage>& type) {
    type.Base<FloatingMessage>()
        .Field("curve", &UIItemCollectMessage::curve)
        .Field("messageUpMovement", &UIItemCollectMessage::messageUpMovement)
        .Field("pathTime", &UIItemCollectMessage::pathTime)
        .Field("pathEaseType", &UIItemCollectMessage::pathEaseType);
}

// Read before any flight has moved them, as these are the places Restore goes back to after each
// use.
void UIItemCollectMessage::Awake() {
    initialImagePosition = image->GetTransform().LocalPosition();
    initialLabelPosition = messageText->GetTransform().LocalPosition();
}

// The message lives for pathTime. With the default of 1, the picture flies from 0 to 1, both fades
// run from 0.75 to 1, and the words begin to rise at 0.25. The label is shifted before its rise
// starts, because the rise is relative to where it stands.
void UIItemCollectMessage::DropOut(UICanvas::Sprite sprite, std::string text, Vector3 from, Vector3 to,
                                   UICanvas::Sound collectSound, UICanvas::Sound endSound,
                                   Engine::Callback<> onCompleted, UICanvas::Way via) {
    GetTransform().SetPosition(from);
    Appear(sprite, std::move(text));
    if (!messageText->GetText().empty()) KeepWordsClearOfControls();

    Engine::Transform& picture = image->GetTransform();
    Tween::Start(picture, pathTime, {.ease = pathEaseType}).Add(Tweened::Path(picture, FlightPath(from, to, via)));
    FadeOut(image, pathTime);

    Rise(messageText->GetRectTransform(), GetTransform().Up() * messageUpMovement, {.delay = pathTime * 0.25f});
    FadeOut(messageText, pathTime).OnComplete(Engine::Bind(this, &UIItemCollectMessage::Arrive, endSound, onCompleted));
    AudioManager::Play(collectSound);
}

// A flight with a way of its own keeps to it, without the random bend that could take it off.
Engine::CatmullRomSpline UIItemCollectMessage::FlightPath(Vector3 from, Vector3 to, const UICanvas::Way& via) const {
    // A Catmull-Rom curve needs a neighbour beyond each end of the stretch it draws, hence the
    // doubled first and last points. One point a in via gives from, from, a, to, to.
    if (!via.empty()) {
        std::vector<Vector3> points{from, from};
        points.insert(points.end(), via.begin(), via.end());
        points.insert(points.end(), {to, to});
        return Engine::CatmullRomSpline(std::move(points));
    }
    const Vector3 direction = Engine::Normalized(to - from);
    const Vector3 sideways = Engine::Normalized(glm::cross(direction, Engine::Axis::Forward));
    // The direction has length 1, so the bend lies half a unit from the start, not halfway along.
    // For a flight from the origin to (4, 0, 0) the control point has x = 0.5, with the random
    // offset at right angles to that.
    const Vector3 control = from + 0.5f * direction + curve.RandomRange() * sideways;
    return Engine::CatmullRomSpline({from, from, control, to, to});
}

// Works on the screen: it joins the words' box at the start with the same box at the end of the
// rise, asks how far the whole must move, and turns that back into the label's own units.
void UIItemCollectMessage::KeepWordsClearOfControls() {
    RectTransform& label = messageText->GetRectTransform();
    const Engine::Rect box = Dialogs::OnScreen(label);
    // Either case would leave no usable scale, and the scale is divided by below.
    if (box.IsEmpty() || label.Size().x <= 0) return;
    // The label's box is wider than its words, which stand in its middle.
    const float pixels = box.width / label.Size().x;
    // A label 200 units wide that covers 300 pixels has a scale of 1.5, so words measuring 80
    // units take 120 pixels. The cap keeps overlong words to the label's box.
    const float words = std::min(messageText->Measure(Engine::Horizontal).preferred * pixels, box.width);
    const Engine::Rect start = Engine::Rect::FromPositionSize({box.Center().x - words / 2, box.y}, {words, box.height});
    const Engine::Vector2 rise = Engine::Vector2(GetTransform().Up()) * messageUpMovement * pixels;
    const Engine::Rect risen = Engine::Rect::FromPositionSize(start.Min() + rise, start.Size());
    const Engine::Vector2 shift = UICanvas::ShiftClearOfControls(Engine::Union(start, risen));
    // At that scale, a shift of 30 pixels moves the label by 20 units. Restore undoes it when the
    // message goes back.
    label.SetAnchoredPosition(label.AnchoredPosition() + shift / pixels);
}

// Vanish comes last, because after it the message is the pool's and may be handed out again.
void UIItemCollectMessage::Arrive(UICanvas::Sound endSound, Engine::Callback<> onCompleted) {
    AudioManager::Play(endSound);
    onCompleted();
    Vanish();
}

// The message's own position needs no resetting, since DropOut sets it each time.
void UIItemCollectMessage::OnReturnedToPool() {
    Restore(*image, initialImagePosition);
    Restore(*messageText, initialLabelPosition);
}

void UISatisfactionMessage::Describe(Engine::Type<UISatisfactionMessage>& type) {
    type.Base<FloatingMessage>().Requires<CanvasGroup>().Field("defaultSound", &UISatisfactionMessage::defaultSound);
}

void UISatisfactionMessage::Awake() { canvasGroup = GetComponent<CanvasGroup>(); }

// Takes the message's position as it finds it, so the caller has to place it first. Rise and fade
// both end after RiseTime, and the end of the fade returns the message.
void UISatisfactionMessage::DropOut(UICanvas::Sprite sprite, std::string text) {
    constexpr float Height = 100;
    Appear(sprite, std::move(text));
    Rise(GetRectTransform(), GetTransform().Up() * Height, {.ease = Engine::Ease::QuadIn});
    StartFade(canvasGroup, RiseTime)
        .Add(Tweened::Property(canvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0))
        .OnComplete(Engine::Bind(this, &UISatisfactionMessage::Vanish));
    AudioManager::Play(defaultSound);
}

// Only the opacity is put back. The position stays where the rise left it and must be set anew
// before the next DropOut.
void UISatisfactionMessage::OnReturnedToPool() {
    Tween::KillAll(GetTransform());
    Tween::KillAll(canvasGroup);
    canvasGroup->SetAlpha(1);
}

}  // namespace Nestwell::UI::Shared
