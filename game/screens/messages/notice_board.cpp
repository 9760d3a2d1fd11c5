/*
 * Takes notices one by one from the engine's queue and keeps each on the card until its reading
 * time is over. Update drives it all: with nothing shown it asks for the next notice, otherwise it
 * moves the card clear, counts the time, and fades or hides it. An empty `shown` means that the
 * card is off. The reading time is worked out from the text on the label, so the words must be set
 * before anything asks for that time.
 */
#include "game/screens/messages/notice_board.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/core/type.hpp"
#include "engine/pointer/raycaster.hpp"
#include "engine/render/camera.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"

namespace Nestwell::UI {
namespace {

using Kavo::Localization::Localizer;

// A backdrop that takes the taps beside a dialog is no control to keep clear of.
bool FillsItsCanvas(const Engine::SceneObject& object) {
    const auto* rect = Engine::RectTransform::Of(&object);
    const auto canvas = object.GetComponentInParent<Engine::Canvas>();
    // Without a rectangle or a canvas to compare, the answer is no, and the object still counts as
    // a control.
    return rect && canvas && rect->GetRect().Size() == canvas->GetRectTransform().GetRect().Size();
}

bool IsControlAt(Engine::Vector2 screenPoint) {
    const std::vector<Engine::PointerHit> hits = Engine::Raycaster::HitsAt(screenPoint);
    // Only the first hit decides: a control that lies behind another graphic does not count, nor
    // does anything that is not a graphic.
    if (hits.empty() || !hits.front().isGraphic) return false;
    // The hit may be a button's picture or label, with the listener on an object above it.
    const auto listener = hits.front().sceneObject->GetComponentInParent<Kavo::UI::Widgets::PointerEventListener>();
    return listener && listener->IsInteractable() && !FillsItsCanvas(listener->GetSceneObject());
}

// Points over the whole place, edges and all; the card takes no taps, so the pointer finds what lies beneath it.
bool CoversAControl(const Engine::RectTransform& place) {
    // Six steps a side give 7 x 7 = 49 points; on a place 600 wide they lie 100 apart, and the
    // middle, at 3/6, is among them.
    constexpr int Steps = 6;
    const Engine::Rect rect = place.GetRect();
    const Engine::Handle<Engine::Camera> camera = place.GetComponentInParent<Engine::Canvas>()->WorldCamera();
    for (int x = 0; x <= Steps; ++x) {
        for (int y = 0; y <= Steps; ++y) {
            const Engine::Vector2 local = rect.PointAt(Engine::Vector2(x, y) / float(Steps));
            const Engine::Vector3 world = place.TransformPoint({local, 0});
            // Where the canvas has no camera, its world positions serve as screen points as they
            // are.
            if (IsControlAt(camera ? Engine::Vector2(camera->WorldToScreenPoint(world)) : Engine::Vector2(world)))
                return true;
        }
    }
    return false;
}

}  // namespace

void UINoticeBoard::Describe(Engine::Type<UINoticeBoard>& type) {
    type.Base<CachedComponent>()
        .Field("card", &UINoticeBoard::card, Engine::Required)
        .Field("messageText", &UINoticeBoard::messageText, Engine::Required)
        .Field("places", &UINoticeBoard::places)
        .Field("leastSeconds", &UINoticeBoard::leastSeconds)
        .Field("charactersPerSecond", &UINoticeBoard::charactersPerSecond)
        .Field("fadeSeconds", &UINoticeBoard::fadeSeconds);
}

void UINoticeBoard::Awake() {
    card->SetBlocksRaycasts(false);
    card->GetSceneObject().SetActive(false);
    // A change of language rewrites the notice on view, and so changes its reading time too.
    Localizer::OnLanguageChangedEvent().Add(this, &UINoticeBoard::ShowWords);
}

// Unscaled, so that a paused world does not hold a notice on the screen.
void UINoticeBoard::Update() {
    if (!shown) return ShowNext();
    MoveClearOfControls();
    shownSeconds += Engine::Time::UnscaledDeltaTime();
    if (shownSeconds < ReadingSeconds()) return Fade();
    // The next notice is fetched by the next Update, so the card is off for a frame between two
    // notices.
    shown.reset();
    card->GetSceneObject().SetActive(false);
}

// The card is switched on last, once it has its new words, alpha and place; otherwise the previous
// notice's could show.
void UINoticeBoard::ShowNext() {
    shown = Engine::Notices::Next();
    if (!shown) return;
    shownSeconds = 0;
    ShowWords();
    Fade();
    MoveClearOfControls();
    card->GetSceneObject().SetActive(true);
}

// Each frame, since a dialog may open beneath a notice that is shown.
void UINoticeBoard::MoveClearOfControls() {
    // The order of `places` is the order of preference. The search starts from the first each
    // time, so the card returns to an earlier place once that is clear again.
    const auto clear = std::ranges::find_if(places, [](const auto& place) { return place && !CoversAControl(*place); });
    // With no clear place the card stays where it is.
    if (clear == places.end()) return;
    Engine::Transform& moved = card->GetTransform();
    if (&*moved.Parent() != &**clear) moved.SetParent(*clear, false);
}

void UINoticeBoard::ShowWords() {
    if (shown) messageText->SetText(shown->In(Localizer::CurrentLanguage()));
}

void UINoticeBoard::Fade() {
    const float left = ReadingSeconds() - shownSeconds;
    // The nearer end of the showing sets the alpha: with a fade of 0.3 seconds, 0.15 seconds after
    // the start or before the end gives 0.5. A fade of zero shows the card in full and avoids the
    // division.
    card->SetAlpha(fadeSeconds > 0 ? std::min(shownSeconds, left) / fadeSeconds : 1);
}

float UINoticeBoard::ReadingSeconds() const {
    const auto characters = static_cast<float>(Engine::Utf8::Length(messageText->GetText()));
    // The least time is added to, not compared with: by the defaults, 30 characters take 4 + 30 /
    // 15 = 6 seconds, and an empty text 4. The floor of one character a second keeps a rate of
    // zero from dividing.
    return leastSeconds + characters / std::max(charactersPerSecond, 1.0f);
}

}  // namespace Nestwell::UI
