/*
 * Holds the helpers that console pages share: access to the player and record, display names, and
 * framed layouts. Callers that change the game need RunningPlayer and its null check, while
 * CurrentRecord also serves for showing data with no game running.
 */
#include "game/console/page_tools.hpp"

#include "framework/foundation/localization/localizer.hpp"

namespace Nestwell::Console {

namespace Gui = Engine::Gui;

std::shared_ptr<PlayerRecord> CurrentRecord() {
    // Without a running game each call loads the record again, so two calls need not give the same
    // object.
    return RunningPlayer() ? RunningPlayer()->Record() : LocalPlayer::LoadRecord();
}

LocalPlayer* RunningPlayer() { return LocalPlayer::Instance().IsInitialized() ? &LocalPlayer::Instance() : nullptr; }

std::string ShownName(const std::string& locaId) {
    using Kavo::Localization::Localizer;
    return Localizer::ContainsLocaID(locaId) ? Localizer::Get(locaId) : locaId;
}

void CleanEnclosures(LocalPlayer& player, const BuildingRecord& building) {
    building.ForEachEnclosure([&](const auto& enclosure) { player.CleanEnclosure(enclosure); });
}

void DrawCard(std::string_view caption, const Gui::Contents& contents) {
    const auto draw = [&] {
        Gui::Label(caption, {}, {.textColor = Engine::Color::White});
        contents();
    };
    Gui::Column(draw, Gui::Frame::Box);
}

void DrawPane(std::string_view title, Engine::Vector2& scrollPosition, float width, const Gui::Contents& contents) {
    const auto draw = [&] {
        Gui::Label(title);
        Gui::ScrollView(scrollPosition, contents, {}, true);
    };
    // A width of exactly 0 makes the column expand; 500 gives a fixed one.
    Gui::Column(draw, Gui::Frame::Box, {.width = width, .expand = width == 0});
}

}  // namespace Nestwell::Console
