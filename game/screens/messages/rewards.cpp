#include "game/screens/messages/rewards.hpp"

#include "engine/ui/rect_transform.hpp"
#include "game/model/items/item_record.hpp"
#include "game/screens/menus/enclosure_menu.hpp"
#include "game/screens/menus/hud_menu.hpp"

namespace Nestwell::UI::Rewards {
namespace {

using Engine::Callback;
using Engine::Vector3;
using Kavo::General::Routine;

constexpr float Interval = 0.1f;

void HighlightCoinDisplays() {
    UIHUDMenu::Instance()->HighlightCoinDisplay();
    UIMinigameEnclosure::Instance()->HighlightCoinDisplay();
}

void HighlightCollect(const ItemRecord& item) {
    UIHUDMenu::Instance()->HighlightCollect(item);
    UIMinigameEnclosure::Instance()->HighlightCollect(item);
}

}  // namespace

void ShowCoins(UICanvas::Sprite coin, int count, UICanvas::Sound arrivalSound, Vector3 from, Callback<> onCompleted) {
    const Vector3 to = UIHUDMenu::Instance()->CoinsDisplay()->Position();
    Routine::Create(UICanvas::ShowItemsCollectMessage(coin, count, {}, arrivalSound, from, to, Interval,
                                                      &HighlightCoinDisplays, std::move(onCompleted)));
}

void ShowItem(std::shared_ptr<ItemRecord> item, Vector3 from, Callback<> onCompleted) {
    const Engine::Handle<ItemSettings> settings = item->ItemSettings();
    if (!settings) return onCompleted();
    const Vector3 to = UICanvas::GetTargetPosition(settings);
    const std::string text = fmt::format("x{} {}", item->Count(), item->GetLocalizedName());
    UICanvas::ShowItemCollectMessage({}, text, settings->PickSound(), {}, from, to);

    const auto highlight = [item] { HighlightCollect(*item); };
    Routine::Create(UICanvas::ShowItemsCollectMessage(settings->SmallIcon(), item->Count(), {}, settings->RewardSound(),
                                                      from, to, Interval, highlight, std::move(onCompleted)));
}

}  // namespace Nestwell::UI::Rewards
