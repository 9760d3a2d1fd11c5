#pragma once

#include "engine/gui/gui.hpp"
#include "engine/text/comparison.hpp"
#include "game/model/assets.hpp"
#include "game/model/player/local_player.hpp"

// What the game's console pages share.
namespace Nestwell::Console {

// The running game's record, or else a copy of the stored one.
std::shared_ptr<PlayerRecord> CurrentRecord();
// Null unless a game is running.
LocalPlayer* RunningPlayer();

// Translated when the localizer knows the id.
std::string ShownName(const std::string& locaId);

void CleanEnclosures(LocalPlayer& player, const BuildingRecord& building);

void DrawCard(std::string_view caption, const Engine::Gui::Contents& contents);
// One of the two titled, scrolling columns of a page. With no width it takes what the other leaves.
void DrawPane(std::string_view title, Engine::Vector2& scrollPosition, float width,
              const Engine::Gui::Contents& contents);

// Side by side, in a view that scrolls.
template <class Record, class Draw>
void DrawCardList(Engine::Vector2& scrollPosition, const std::vector<Record>& records, Draw draw) {
    namespace Gui = Engine::Gui;
    const auto drawCards = [&] {
        for (const Record& record : records) Gui::Column([&] { draw(record); }, Gui::Frame::Window, {.width = 400});
    };
    Gui::ScrollView(scrollPosition, [&] { Gui::Row(drawCards); });
}

// All assets of a kind as a grid of buttons, sorted by caption.
template <class Asset>
class Catalogue {
public:
    // The asset that was just chosen, if any.
    template <class CaptionOf>
    Engine::Handle<Asset> Draw(CaptionOf captionOf) {
        if (assets.empty()) Fill(captionOf);
        const int chosen = Engine::Gui::SelectionGrid(-1, captions, 2);
        return chosen >= 0 ? assets[chosen] : nullptr;
    }

private:
    template <class CaptionOf>
    void Fill(CaptionOf captionOf) {
        assets = FindAssets<Asset>([](Engine::Handle<Asset>) { return true; });
        std::ranges::stable_sort(assets, ComesBefore, captionOf);
        std::ranges::transform(assets, std::back_inserter(captions), captionOf);
    }

    static bool ComesBefore(const std::string& a, const std::string& b) {
        return Engine::Utf8::Compare(a, b, Engine::StringComparison::CurrentCulture) < 0;
    }

    std::vector<Engine::Handle<Asset>> assets;
    std::vector<std::string> captions;
};

}  // namespace Nestwell::Console
