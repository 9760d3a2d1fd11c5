/*
 * Shows a message or a question and runs the callback of the chosen button. One box builds its row
 * of buttons from a pooled template and finds the callback by the clicked instance; the other has
 * two fixed buttons, shown according to flags. In both, Show stores its arguments before
 * ShowInternal, and UpdateDataInternal reads them from there. A separate component keeps the last
 * active button of a row dressed as the answer.
 */
#include "game/screens/dialogs/message_boxes.hpp"

#include "engine/ui/layout/layout_group.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

// An empty id skips the lookup, so a yes/no box can go without a headline or a message.
std::string LocalizeIfGiven(const std::string& locaId) { return locaId.empty() ? "" : Localizer::Get(locaId); }

}  // namespace

void UIMessageBoxDialog::Describe(Engine::Type<UIMessageBoxDialog>& type) {
    type.Base<DialogBase>()
        .Field("headlineText", &UIMessageBoxDialog::headlineText, Required)
        .Field("messageText", &UIMessageBoxDialog::messageText, Required)
        .Field("buttonTemplate", &UIMessageBoxDialog::buttonTemplate)
        .Field("buttonLayoutGroup", &UIMessageBoxDialog::buttonLayoutGroup);
}

void UIMessageBoxDialog::Show(std::string headlineLocaId, std::string textLocaId, std::vector<ButtonCallback> buttons) {
    currentHeadlineLocaId = std::move(headlineLocaId);
    currentTextLocaId = std::move(textLocaId);
    currentButtons = std::move(buttons);
    ShowInternal();
}

void UIMessageBoxDialog::OnAwake() {
    // The template only serves as a model and must not appear as a button itself; TakeFromPool
    // switches its instances on.
    SetActive(buttonTemplate, false);
    DialogBase::OnAwake();
}

void UIMessageBoxDialog::UpdateDataInternal() {
    // Empties the map while returning the last showing's buttons, so no callback of an earlier
    // message stays behind.
    for (const auto& [instance, callback] : std::exchange(buttonInstances, {})) SceneObjectPool::ReturnToPool(instance);
    if (buttonTemplate) {
        for (const ButtonCallback& button : currentButtons) AddButton(button);
    }
    headlineText->SetText(Localizer::Get(currentHeadlineLocaId));
    messageText->SetText(Localizer::Get(currentTextLocaId));
}

void UIMessageBoxDialog::AddButton(const ButtonCallback& button) {
    // Without a layout group the buttons go directly under the dialog.
    const auto instance =
        TakeFromPool(buttonTemplate, buttonLayoutGroup ? buttonLayoutGroup->GetSceneObject() : GetSceneObject());
    if (const auto label = instance->GetComponentInChildren<Engine::Text>())
        label->SetText(Localizer::Get(button.Label));

    const auto listener = PointerEventListener::Get(instance);
    listener->onPointerClick.Add(this, &UIMessageBoxDialog::HandleButtonClickEvent);
    // The instance may have been used before, so its state is set here and not assumed.
    listener->SetInteractable(true);
    // The click handler receives only the clicked object, which is why the instance is the key.
    buttonInstances[instance] = button.Callback;
}

void UIMessageBoxDialog::HandleButtonClickEvent(Handle<SceneObject> button) {
    // Hiding comes first, so that a dialog opened by the callback is not hidden by this handler
    // afterwards.
    Hide();
    if (const auto found = buttonInstances.find(button); found != buttonInstances.end()) found->second();
}

void UIMessageBoxYesNoDialog::Describe(Engine::Type<UIMessageBoxYesNoDialog>& type) {
    type.Base<DialogBase>()
        .Field("messageText", &UIMessageBoxYesNoDialog::messageText, Required)
        .Field("headlineText", &UIMessageBoxYesNoDialog::headlineText, Required)
        .Field("acceptButton", &UIMessageBoxYesNoDialog::acceptButton, Required)
        .Field("declineButton", &UIMessageBoxYesNoDialog::declineButton, Required);
}

void UIMessageBoxYesNoDialog::Show(std::string headlineLocaId, std::string locaId, MessageBoxButtons buttons,
                                   Callback<> accept, Callback<> decline) {
    currentHeadlineLocaId = std::move(headlineLocaId);
    currentLocaId = std::move(locaId);
    currentButtons = buttons;
    currentAccept = std::move(accept);
    currentDecline = std::move(decline);
    ShowInternal();
}

void UIMessageBoxYesNoDialog::OnAwake() {
    OnClick(acceptButton).Add(this, &UIMessageBoxYesNoDialog::HandleAcceptClickEvent);
    OnClick(declineButton).Add(this, &UIMessageBoxYesNoDialog::HandleDeclineClickEvent);
    DialogBase::OnAwake();
}

void UIMessageBoxYesNoDialog::UpdateDataInternal() {
    messageText->SetText(LocalizeIfGiven(currentLocaId));
    headlineText->SetText(LocalizeIfGiven(currentHeadlineLocaId));
    // Yes is 1 and No is 2: a value of 3 shows both buttons, 2 only the declining one.
    acceptButton->SetActive(Engine::HasAny(currentButtons, MessageBoxButtons::Yes));
    declineButton->SetActive(Engine::HasAny(currentButtons, MessageBoxButtons::No));
}

void UIMessageBoxYesNoDialog::PerformDefaultAction() {
    // No is tested first, so a box with both answers declines. With neither flag it hides and runs
    // no callback.
    if (Engine::HasAny(currentButtons, MessageBoxButtons::No)) {
        Answer(currentDecline);
    } else if (Engine::HasAny(currentButtons, MessageBoxButtons::Yes)) {
        Answer(currentAccept);
    } else {
        Hide();
    }
}

// Takes a copy, so the running callback stays intact even if the stored one is replaced meanwhile.
void UIMessageBoxYesNoDialog::Answer(Callback<> callback) {
    callback();
    Hide();
}

void UIAnswerButtonLook::Describe(Engine::Type<UIAnswerButtonLook>& type) {
    type.Base<CachedComponent>()
        .Field("sprite", &UIAnswerButtonLook::sprite, Required)
        .Field("answerSprite", &UIAnswerButtonLook::answerSprite, Required);
}

// Looks at the row anew each time, because buttons come and go. With three active ones the third
// gets `answerSprite`; once that is switched off, the second does.
void UIAnswerButtonLook::LateUpdate() {
    std::vector<Engine::Image*> buttons;
    for (const SceneObject* child : GetSceneObject().Children()) {
        if (!child->IsActiveSelf()) continue;
        if (const auto image = child->GetComponent<Engine::Image>()) buttons.push_back(image.Get());
    }
    for (Engine::Image* button : buttons) {
        // `back()` is reached only inside the loop, so an empty row never asks for a last button.
        const Handle<Engine::Sprite> look = button == buttons.back() ? answerSprite : sprite;
        // Assigns only on a change, so a settled row costs just the comparison.
        if (button->GetSprite() != look) button->SetSprite(look);
    }
}

}  // namespace Nestwell::UI::Dialogs
