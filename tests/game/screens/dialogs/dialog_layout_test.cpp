/*
 * Puts the game's dialogs on screen one after another, filled with the assets they can present,
 * and measures the texts, buttons and shrinking panels in them. The one parameterized test runs
 * once for each pair of language and screen shape. A dialog is first shown or called up by a game
 * action, then handed to Inspect, which waits for it, checks it and hides it again. The dialogs of
 * a run share one game, so unlocked buildings and an accepted stay carry over to later steps.
 */
#include "engine/input/screen.hpp"
#include "engine/ui/layout/screen_fit.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/interface/widgets/pointer_event_listener.hpp"
#include "game/model/guest_list.hpp"
#include "game/model/items/item_settings.hpp"
#include "game/model/missions/mission_manager.hpp"
#include "game/model/missions/mission_record.hpp"
#include "game/model/quests/quest_record.hpp"
#include "game/screens/dialogs/building_dialogs.hpp"
#include "game/screens/dialogs/daily_spin_dialogs.hpp"
#include "game/screens/dialogs/message_boxes.hpp"
#include "game/screens/dialogs/mission_dialogs.hpp"
#include "game/screens/dialogs/options_dialog.hpp"
#include "game/screens/dialogs/quests_dialog.hpp"
#include "game/screens/dialogs/shop_dialog.hpp"
#include "game/world/animals/animal_record.hpp"
#include "game/world/buildings/building_settings.hpp"
#include "game/world/buildings/enclosure_record.hpp"
#include "tests/game/screens/dialogs/dialog_game.hpp"

namespace Nestwell::UI::Dialogs {
namespace {

using Engine::Handle;
using Engine::RectTransform;
using GameLogic::Animals::AnimalAttributes;
using Kavo::Extensions::RectTransformExtension::GetWorldRect;
using Testing::Shape;

constexpr int SmallestFont = 20;
constexpr float SmallestButton = 44;
// A dialog has a form for each shape of screen, so it hardly ever needs to shrink.
constexpr float SmallestPanelScale = 0.95f;

template <class T>
std::vector<Handle<T>> All() {
    return FindAssets<T>([](Handle<T>) { return true; });
}

// Clamping leaves a corner inside the outer rectangle where it is and moves one outside to the
// nearest edge, so the distance tells how far it sticks out. With an area from 0 to 1280, a corner
// at 1280.005 passes and one at 1281 fails.
bool LiesWithin(const RectTransform& inner, const RectTransform& outer) {
    const Engine::Rect area = GetWorldRect(outer);
    return std::ranges::all_of(inner.WorldCorners(), [&](Engine::Vector2 corner) {
        return glm::distance(corner, glm::clamp(corner, area.Min(), area.Max())) < 0.01f;
    });
}

// Judges by the pen positions and not by glyph outlines. At font size 20 a pen may stand almost 10
// units past the right edge and almost 1 past the left, but not above or below. A text without pen
// positions passes.
bool FitsItsRectangle(const Engine::Text& text) {
    const Engine::Rect rect = text.GetRectTransform().GetRect();
    return std::ranges::all_of(text.PenPositions(), [&](Engine::Vector2 pen) {
        // A line's trailing space may hang over.
        return pen.x > rect.XMin() - 1 && pen.x < rect.XMax() + text.FontSize() / 2.0f && pen.y > rect.YMin() &&
               pen.y < rect.YMax();
    });
}

// Every dialog with all the shipped data that it can show, on the smallest canvases there are, one wide, one upright.
class DialogLayout : public testing::TestWithParam<std::tuple<const char*, Shape>> {
protected:
    static const char* Language() { return std::get<0>(GetParam()); }
    static Shape ScreenShape() { return std::get<1>(GetParam()); }

    // The fixture's members are built before SetUp, so the size changes under an existing game;
    // the frames let it take up the new shape.
    void SetUp() override {
        Engine::Screen::SetSize(ScreenShape().width, ScreenShape().height);
        game.RunFrames(3);
    }

    // Expects a dialog that has been shown or asked for. The checks are EXPECTs, so a failure
    // still reaches the hiding at the end and the next dialogs are inspected too.
    void Inspect(Handle<DialogBase> dialog) {
        game.WaitUntil("it is in", [&] { return !dialog->IsPending(); });
        game.RunSeconds(0.2f);
        game.Photograph(
            fmt::format("{}-{}x{}-{}", dialog->Name(), ScreenShape().width, ScreenShape().height, Language()));
        const RectTransform& screen = *dialog->GetRectTransform();
        for (const auto& fit : dialog->GetComponentsInChildren<Engine::ShrinkToFit>()) {
            EXPECT_GE(fit->GetRectTransform().LocalScale().x, SmallestPanelScale) << fit->GetSceneObject().Path();
        }
        for (const auto& text : dialog->GetComponentsInChildren<Engine::Text>()) {
            SCOPED_TRACE(text->GetSceneObject().Path() + ": " + text->GetText());
            EXPECT_GE(text->FontSizeUsed(), SmallestFont);
            EXPECT_TRUE(FitsItsRectangle(*text));
            EXPECT_TRUE(LiesWithin(text->GetRectTransform(), screen));
        }
        for (const auto& button : dialog->GetComponentsInChildren<Kavo::UI::Widgets::PointerEventListener>()) {
            SCOPED_TRACE(button->GetSceneObject().Path());
            const RectTransform& rect = *RectTransform::Of(&button->GetSceneObject());
            EXPECT_GE(std::min(rect.Size().x, rect.Size().y), SmallestButton);
            EXPECT_TRUE(LiesWithin(rect, screen));
        }
        // The caller may show this same dialog again straight away with other data, so it has to
        // be gone first.
        dialog->Hide();
        game.WaitUntilGone(dialog->GetSceneObject());
    }

    // The offer of every stay that the house's animals may come for.
    void InspectOffers(const BuildingSettings& house) {
        const auto building = game.Building(house.Id());
        building->SetUnlocked(true);
        game.RunFrames(3);
        const auto pen = building->FindFirst([](const auto&) { return true; });
        for (const auto& settings : All<MissionSettings>()) {
            // The types are flags and one in common is enough, so a mission for several kinds of
            // animals can be inspected at several houses.
            if (!Engine::HasAny(settings->AnimalType(), house.GetAnimalType())) continue;
            MissionManager::StartMission(game.player, pen, settings);
            Inspect(UIMissionStartDialog::Instance());
        }
    }

    void InspectStays() {
        for (const auto& house : All<BuildingSettings>()) InspectOffers(*house);
        const auto pen = game.Building("dog")->FindFirst([](const auto&) { return true; });
        // Null until the mission's callback runs, which is why the offer is accepted before the
        // loop below uses it.
        std::shared_ptr<MissionRecord> stay;
        MissionManager::StartRandomMission(game.player, pen,
                                           [&](std::shared_ptr<MissionRecord> it, MissionAcceptResult) { stay = it; });
        game.Tap("Offer/Accept");
        game.WaitUntilGone("Offer");
        // Each farewell in turn, from the least happy guests to the happiest.
        for (int satisfaction = AnimalAttributes::MinSatisfaction; satisfaction <= AnimalAttributes::MaxSatisfaction;
             ++satisfaction) {
            for (const auto& guest : GuestList::Resolve(stay->Animals())) {
                // The method takes a change and not a target: a guest at 3 who should be at 1 gets
                // -2. The guests thus end at the same value, wherever they started.
                guest->AddRemoveSatisfaction(satisfaction - guest->Satisfaction());
            }
            UIMissionFinishDialog::Instance()->Show(stay, {});
            Inspect(UIMissionFinishDialog::Instance());
        }
    }

    // A quest is in the record for one showing only, so that the list does not grow from one
    // inspection to the next.
    void InspectQuests() {
        for (const auto& settings : All<QuestSettings>()) {
            const auto quest = QuestRecord::Create(settings);
            game.Record().AddQuest(quest);
            UIQuestsDialog::Instance()->Show();
            Inspect(UIQuestsDialog::Instance());
            game.Record().RemoveQuest(quest);
        }
    }

    // GetParam already works in this initializer, since googletest sets the parameter before it
    // constructs the fixture. The language is thus given at the game's creation, the shape only in
    // SetUp.
    Testing::DialogGame game{{.systemLanguage = Language()}, /*hasShippedQuests=*/true};
};

TEST_P(DialogLayout, TextsFitAndButtonsAreLarge) {
    // These dialogs come before InspectStays, which unlocks the buildings.
    for (const auto& settings : All<BuildingSettings>()) {
        UIUnlockBuildingDialog::Instance()->Show(game.Building(settings->Id()));
        Inspect(UIUnlockBuildingDialog::Instance());
        UIUpgradeDialog::Instance()->Show(game.Building(settings->Id()));
        Inspect(UIUpgradeDialog::Instance());
    }
    for (const auto& item : All<ItemSettings>()) {
        UIShopDialog::Instance()->Show(item);
        UIRewardDialog::Instance()->Show(item);
        Inspect(UIShopDialog::Instance());
        Inspect(UIRewardDialog::Instance());
    }
    InspectStays();
    InspectQuests();
    UIOptionsDialog::Instance()->Show();
    Inspect(UIOptionsDialog::Instance());
    UIDailySpinDialog::Instance()->Show();
    Inspect(UIDailySpinDialog::Instance());
    // Brings up the message box with three buttons; the Show call further down fills the same box
    // with just one.
    LocalPlayer::ReviewRequest();
    Inspect(UIMessageBoxDialog::Instance());
    UIMessageBoxDialog::Instance()->Show("MessageBox.Headline.PageUnopened", "MessageBox.Text.PageUnopened",
                                         {{"Dialog.Ok", {}}});
    Inspect(UIMessageBoxDialog::Instance());
    EXPECT_THAT(game.TakeWarnings(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndShapes, DialogLayout,
                         testing::Combine(testing::Values("English", "German"),
                                          testing::Values(Shape{1280, 720}, Shape{720, 1280})),
                         [](const auto& info) {
                             // Gives names such as English1280x720. Googletest allows only
                             // letters, digits and underscores here, so the parts are joined
                             // without a dash.
                             const Shape shape = std::get<1>(info.param);
                             return fmt::format("{}{}x{}", std::get<0>(info.param), shape.width, shape.height);
                         });

}  // namespace
}  // namespace Nestwell::UI::Dialogs
