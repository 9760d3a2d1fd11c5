#pragma once

#include <optional>

#include "engine/core/notices.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Nestwell::UI {

// Shows the engine's notices over everything else, one at a time and each once, in the current language, for as long
// as its words take to read. The card takes no taps, so that play goes on beneath it; notices told before the board
// wakes wait for it.
class UINoticeBoard final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<UINoticeBoard>& type);

    void Awake() override;
    void Update() override;

private:
    void ShowNext();
    void ShowWords();
    void Fade();
    float ReadingSeconds() const;

    Engine::Handle<Engine::CanvasGroup> card;
    Engine::Handle<Engine::Text> messageText;
    float leastSeconds = 4;
    float charactersPerSecond = 15;
    float fadeSeconds = 0.3f;

    std::optional<Engine::PlayerWords> shown;
    float shownSeconds = 0;
};

}  // namespace Nestwell::UI
