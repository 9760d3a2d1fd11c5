#pragma once

#include <map>

#include "engine/core/flags.hpp"
#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Nestwell::UI::Dialogs {

// A headline, a text and a row of buttons. Closing it runs no button's callback.
class UIMessageBoxDialog final : public AbstractDialog<UIMessageBoxDialog> {
public:
    struct ButtonCallback {
        // A localization id.
        std::string Label;
        // Runs once the box has begun to hide.
        Engine::Callback<> Callback;
    };

    static void Describe(Engine::Type<UIMessageBoxDialog>& type);

    void Show(std::string headlineLocaId, std::string textLocaId, std::vector<ButtonCallback> buttons);

private:
    void OnAwake() override;
    void UpdateDataInternal() override;

    void AddButton(const ButtonCallback& button);
    void HandleButtonClickEvent(Engine::Handle<Engine::SceneObject> button);

    Engine::Handle<Engine::Text> headlineText;
    Engine::Handle<Engine::Text> messageText;
    Engine::Handle<Engine::SceneObject> buttonTemplate;
    Engine::Handle<Engine::LayoutGroup> buttonLayoutGroup;

    std::map<Engine::Handle<Engine::SceneObject>, Engine::Callback<>> buttonInstances;
    std::vector<ButtonCallback> currentButtons;
    std::string currentHeadlineLocaId;
    std::string currentTextLocaId;
};

enum class MessageBoxButtons { Yes = 1, No = 2 };
ENGINE_FLAGS(MessageBoxButtons);

// A question. Closing it declines, or accepts when that is the only answer.
class UIMessageBoxYesNoDialog final : public AbstractDialog<UIMessageBoxYesNoDialog> {
public:
    static void Describe(Engine::Type<UIMessageBoxYesNoDialog>& type);

    // The answer's callback runs before the box begins to hide.
    void Show(std::string headlineLocaId, std::string locaId, MessageBoxButtons buttons, Engine::Callback<> accept = {},
              Engine::Callback<> decline = {});

private:
    void OnAwake() override;
    void UpdateDataInternal() override;
    void PerformDefaultAction() override;

    void HandleAcceptClickEvent() { Answer(currentAccept); }
    void HandleDeclineClickEvent() { Answer(currentDecline); }
    void Answer(Engine::Callback<> callback);

    Engine::Handle<Engine::Text> messageText;
    Engine::Handle<Engine::Text> headlineText;
    Engine::Handle<Engine::SceneObject> acceptButton;
    Engine::Handle<Engine::SceneObject> declineButton;

    std::string currentLocaId;
    std::string currentHeadlineLocaId;
    MessageBoxButtons currentButtons{};
    Engine::Callback<> currentAccept;
    Engine::Callback<> currentDecline;
};

// Dresses the last active button of a row, the answer that a box asks for, in `answerSprite`, and the others in
// `sprite`, so that a row built from one template still reads as one yes and quiet ways out.
class UIAnswerButtonLook final : public Kavo::General::CachedComponent {
public:
    static void Describe(Engine::Type<UIAnswerButtonLook>& type);

    void LateUpdate() override;

private:
    Engine::Handle<Engine::Sprite> sprite;
    Engine::Handle<Engine::Sprite> answerSprite;
};

}  // namespace Nestwell::UI::Dialogs
