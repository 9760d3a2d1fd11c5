#include "game/screens/messages/notice_board.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/core/type.hpp"
#include "engine/text/utf8.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "framework/foundation/localization/localizer.hpp"

namespace Nestwell::UI {

using Kavo::Localization::Localizer;

void UINoticeBoard::Describe(Engine::Type<UINoticeBoard>& type) {
    type.Base<CachedComponent>()
        .Field("card", &UINoticeBoard::card, Engine::Required)
        .Field("messageText", &UINoticeBoard::messageText, Engine::Required)
        .Field("leastSeconds", &UINoticeBoard::leastSeconds)
        .Field("charactersPerSecond", &UINoticeBoard::charactersPerSecond)
        .Field("fadeSeconds", &UINoticeBoard::fadeSeconds);
}

void UINoticeBoard::Awake() {
    card->SetBlocksRaycasts(false);
    card->GetSceneObject().SetActive(false);
    Localizer::OnLanguageChangedEvent().Add(this, &UINoticeBoard::ShowWords);
}

// Unscaled, so that a paused world does not hold a notice on the screen.
void UINoticeBoard::Update() {
    if (!shown) return ShowNext();
    shownSeconds += Engine::Time::UnscaledDeltaTime();
    if (shownSeconds < ReadingSeconds()) return Fade();
    shown.reset();
    card->GetSceneObject().SetActive(false);
}

void UINoticeBoard::ShowNext() {
    shown = Engine::Notices::Next();
    if (!shown) return;
    shownSeconds = 0;
    ShowWords();
    Fade();
    card->GetSceneObject().SetActive(true);
}

void UINoticeBoard::ShowWords() {
    if (shown) messageText->SetText(shown->In(Localizer::CurrentLanguage()));
}

void UINoticeBoard::Fade() {
    const float left = ReadingSeconds() - shownSeconds;
    card->SetAlpha(fadeSeconds > 0 ? std::min(shownSeconds, left) / fadeSeconds : 1);
}

float UINoticeBoard::ReadingSeconds() const {
    const auto characters = static_cast<float>(Engine::Utf8::Length(messageText->GetText()));
    return leastSeconds + characters / std::max(charactersPerSecond, 1.0f);
}

}  // namespace Nestwell::UI
