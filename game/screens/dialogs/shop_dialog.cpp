/*
 * Offers one item at its price and sells it as often as the player taps and can pay. Show sets the
 * item that the other methods read. A tap either says how many coins are missing or charges the
 * price, adds the item and sends its picture flying to its target.
 */
#include "game/screens/dialogs/shop_dialog.hpp"

#include "game/model/player/local_player.hpp"
#include "game/model/player/save_batch.hpp"
#include "game/screens/dialogs/dialog_tools.hpp"
#include "game/screens/dialogs/short_of_coins.hpp"
#include "game/screens/messages/ui_canvas.hpp"

namespace Nestwell::UI::Dialogs {

void UIShopDialog::Describe(Engine::Type<UIShopDialog>& type) {
    type.Base<DialogBase>()
        .Field("image", &UIShopDialog::image, Required)
        .Field("icon", &UIShopDialog::icon, Required)
        .Field("buyButton", &UIShopDialog::buyButton, Required)
        .Field("titleText", &UIShopDialog::titleText, Required)
        .Field("descriptionText", &UIShopDialog::descriptionText, Required)
        .Field("priceText", &UIShopDialog::priceText, Required)
        .Field("purchaseSound", &UIShopDialog::purchaseSound)
        .Field("defaultBackground", &UIShopDialog::defaultBackground)
        .Field("disabledBackground", &UIShopDialog::disabledBackground);
}

void UIShopDialog::Show(Handle<ItemSettings> item) {
    // Set before the dialog is shown, since UpdateDataInternal reads it without a check.
    currentItem = item;
    ShowInternal();
}

void UIShopDialog::OnAwake() {
    OnClick(buyButton).Add(this, &UIShopDialog::HandleBuyClickEvent);
    DialogBase::OnAwake();
}

void UIShopDialog::UpdateDataInternal() {
    priceText->SetText(ToCredits(currentItem->Price()));
    titleText->SetText(Localizer::Get(currentItem->ItemName()));
    descriptionText->SetText(Localizer::Get(currentItem->Description()));
    ApplySprite(*image, currentItem->TypeIcon());
    ApplySprite(*icon, currentItem->Image());
    ShowWhatCoinsReach();
}

void UIShopDialog::ShowWhatCoinsReach() {
    if (!currentItem) return;
    const bool isAffordable = LocalPlayer::Instance().CanAfford(currentItem->Price());
    // Only the background changes: the button still takes taps, so that one the coins do not cover
    // gets an answer.
    SetBackground(*buyButton, isAffordable ? defaultBackground : disabledBackground);
}

bool UIShopDialog::TryBuy() const {
    // Lives until the method returns, so it spans both the payment and the new item.
    const SaveBatch purchase;
    LocalPlayer& player = LocalPlayer::Instance();
    // The item is added only after the coins are taken. With 30 coins and a price of 50, CanAfford
    // fails and RemoveCredits is never called.
    if (!player.CanAfford(currentItem->Price()) || !player.RemoveCredits(currentItem->Price())) return false;
    player.AddItem(std::make_shared<ItemRecord>(currentItem));
    return true;
}

void UIShopDialog::HandleBuyClickEvent() const {
    // Checked ahead of TryBuy, whose false does not tell a lack of coins from a refused payment;
    // the latter ends without a hint.
    if (!LocalPlayer::Instance().CanAfford(currentItem->Price()))
        return TellCoinsMissing(currentItem->Price(), GetSceneObject());
    if (!TryBuy()) return;
    AudioManager::Play(purchaseSound);
    UICanvas::ShowItemCollectMessage(currentItem->Image(), "", currentItem->PickSound(), currentItem->RewardSound(),
                                     icon->GetTransform().Position(), UICanvas::GetTargetPosition(currentItem));
}

}  // namespace Nestwell::UI::Dialogs
