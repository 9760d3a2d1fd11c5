#pragma once

#include <optional>
#include <vector>

#include "engine/core/notices.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Nestwell::UI {

// Shows the engine's notices over everything else, one at a time and each once, in the current language, for as long
// as its words take to read. The card takes no taps, so that play goes on beneath it; notices told before the board
// wakes wait for it. The card lies in the first of its places that covers no control that takes a tap, as a dialog's
// button may lie where a notice usually shows.
class UINoticeBoard final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<UINoticeBoard>& type);

    void Awake() override;
    void Update() override;

private:
    void ShowNext();
    void ShowWords();
    void Fade();
    void MoveClearOfControls();
    float ReadingSeconds() const;

    Engine::Handle<Engine::CanvasGroup> card;
    std::vector<Engine::Handle<Engine::RectTransform>> places;
    Engine::Handle<Engine::Text> messageText;
    float leastSeconds = 4;
    float charactersPerSecond = 15;
    float fadeSeconds = 0.3f;

    std::optional<Engine::PlayerWords> shown;
    float shownSeconds = 0;
};

}  // namespace Nestwell::UI
