/*
 * Sends pictures of coins and items from where they were won to the counters that show them. A
 * stream of pieces runs as a routine, so both functions return before the pieces arrive, and the
 * callbacks light up the counters later. An item takes one of three ways: without settings it
 * completes at once, with a hidden counter it pops up on the spot, and otherwise its name rises
 * while its pieces fly.
 */
#include "game/screens/messages/rewards.hpp"

#include "engine/ui/rect_transform.hpp"
#include "game/model/items/item_record.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/screens/menus/enclosure_menu.hpp"
#include "game/screens/menus/hud_menu.hpp"

namespace Nestwell::UI::Rewards {
namespace {

using Engine::Callback;
using Engine::Vector3;
using Kavo::General::Routine;

// Streams are cut off after two seconds, so at this pace a count of 50 sends 2 / 0.1 = 20 pieces.
constexpr float Interval = 0.1f;

// Both menus are told, whichever is on view, so both must exist when a piece arrives.
void HighlightCoinDisplays() {
    UIHUDMenu::Instance()->HighlightCoinDisplay();
    UIMinigameEnclosure::Instance()->HighlightCoinDisplay();
}

void HighlightCollect(const ItemRecord& item) {
    UIHUDMenu::Instance()->HighlightCollect(item);
    UIMinigameEnclosure::Instance()->HighlightCollect(item);
}

// Stock that no menu on view counts: its picture rises from where it lay, over its name.
void PopUp(const ItemSettings& settings, std::string text, Vector3 from, Callback<> onCompleted) {
    constexpr float Rise = 140;
    // The rise is in the canvas's units: at a canvas scale of 0.5 it comes to 70 in the world.
    const Vector3 above = from + UICanvas::Instance()->GetTransform().TransformVector({0, Rise, 0});
    UICanvas::ShowItemCollectMessage(settings.Image(), std::move(text), settings.PickSound(), settings.RewardSound(),
                                     from, above, std::move(onCompleted));
}

}  // namespace

void ShowCoins(UICanvas::Sprite coin, int count, UICanvas::Sound arrivalSound, Vector3 from, Callback<> onCompleted,
               UICanvas::Way via) {
    const Vector3 to = UIHUDMenu::Instance()->CoinsDisplay()->Position();
    Routine::Create(UICanvas::ShowItemsCollectMessage(coin, count, {}, arrivalSound, from, to, Interval,
                                                      &HighlightCoinDisplays, std::move(onCompleted), std::move(via)));
}

void ShowItem(std::shared_ptr<ItemRecord> item, Vector3 from, Callback<> onCompleted) {
    const Engine::Handle<ItemSettings> settings = item->ItemSettings();
    // Nothing can be shown without settings, but a caller that waits for the end must still hear
    // of it.
    if (!settings) return onCompleted();
    const std::string text = fmt::format("x{} {}", item->Count(), item->GetLocalizedName());
    const auto display = UICanvas::GetTargetDisplay(settings);
    // Only a counter that exists and is hidden leads here. An item that has no counter flies to
    // the fallback point that GetTargetPosition gives.
    if (display && !display->IsActiveInHierarchy()) return PopUp(*settings, text, from, std::move(onCompleted));

    const Vector3 to = UICanvas::GetTargetPosition(settings);
    // The words go without a picture and the pieces without words, so the name and the pick sound
    // come once, not with each piece.
    UICanvas::ShowItemCollectMessage({}, text, settings->PickSound(), {}, from, to);

    // The copied pointer keeps the item alive until the last piece has landed, long after this
    // function has returned.
    const auto highlight = [item] { HighlightCollect(*item); };
    Routine::Create(UICanvas::ShowItemsCollectMessage(settings->SmallIcon(), item->Count(), {}, settings->RewardSound(),
                                                      from, to, Interval, highlight, std::move(onCompleted)));
}

}  // namespace Nestwell::UI::Rewards
