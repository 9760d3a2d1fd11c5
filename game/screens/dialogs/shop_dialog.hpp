#pragma once

#include "game/screens/dialogs/abstract_dialog.hpp"
#include "game/screens/dialogs/fwd.hpp"

namespace Nestwell::UI::Dialogs {

// Sells one item, and stays open for more.
class UIShopDialog final : public AbstractDialog<UIShopDialog> {
public:
    static void Describe(Engine::Type<UIShopDialog>& type);

    void Show(Engine::Handle<ItemSettings> item);

    void OnEnable() override { FollowCoins(true); }
    void OnDisable() override { FollowCoins(false); }

private:
    void OnAwake() override;
    void UpdateDataInternal() override;
    void ShowWhatCoinsReach() override;

    bool TryBuy() const;
    void HandleBuyClickEvent() const;

    // `image` shows whom the item is for, and `icon` the item itself.
    Engine::Handle<Engine::Image> image;
    Engine::Handle<Engine::Image> icon;
    Engine::Handle<Engine::SceneObject> buyButton;
    Engine::Handle<Engine::Text> titleText;
    Engine::Handle<Engine::Text> descriptionText;
    Engine::Handle<Engine::Text> priceText;
    Sound purchaseSound;
    Engine::Handle<Engine::Sprite> defaultBackground;
    Engine::Handle<Engine::Sprite> disabledBackground;

    Engine::Handle<ItemSettings> currentItem;
};

}  // namespace Nestwell::UI::Dialogs
