/*
 * Drives the cross-promotion panel from its start button to the links it opens, against a test
 * service that serves the banner lists and pictures. The fixture puts the panel into a running
 * game and serves three banners; a test then sets its options, calls Load() and taps its way
 * through. Options come before Load() in each test that sets them. What was opened is read from
 * the shell's list of addresses. The last test skips Load() and lets the example component start
 * the panel without a network.
 */
#include "engine/host/shell.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/text.hpp"
#include "framework/platform/cross_promotion/cross_promo_banner.hpp"
#include "framework/platform/cross_promotion/cross_promo_example.hpp"
#include "tests/support/driver.hpp"
#include "tests/support/promo_service.hpp"
#include "tests/support/test_input.hpp"

namespace CrossPromo {
namespace {

using Engine::Handle;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::PromoService;

class CrossPromoPanel : public testing::Test {
protected:
    CrossPromoPanel() {
        // Set for each test, because the last one turns the network off.
        Testing::SetNetworkReachable(true);
        panel = Engine::Instantiate(
            game.Service<Engine::Content>().Load<Engine::SceneObject>("interface/cross_promo.yaml"));
        // The taps below find their targets by paths that begin with this name.
        panel->SetName("Promo");
        service.options.textStartButton = "More Games";
        service.options.textTitleBanner = "More games from us";
        service.options.textParentPopup = "Dear parents, hold the button down for five seconds.";
        service.options.textParentButton = "Continue";
        service.options.urlFacebookBrowser = "https://example.org/maker";
        // Banner b has no link, so a tap on it has to lead to urlFacebookBrowser instead.
        service.Serve(PromoService::ListPath("en"), "1\n" + Banner("https://shop.example/a", "a") + Banner("", "b") +
                                                        Banner("https://shop.example/c", "c"));
    }

    std::string Banner(std::string_view link, const std::string& name) {
        // The name's first letter gives the red part, cut to a byte, so that pictures differ: 'a'
        // is 97 * 90 = 8730, which leaves 26, while 'b' leaves 116 and 'c' 206.
        const Engine::Color32 color{static_cast<std::uint8_t>(name.front() * 90), 170, 220, 255};
        return service.Banner(link, "/" + name + "?1", {300, 190, color});
    }

    void Load() {
        service.Load();
        // The start of a download is written to the error log, so this line is a sign that loading
        // began, not that it failed.
        EXPECT_TRUE(game.LoggedError("starting to download banners"));
    }

    // Opens the page without the start button. The wait outlasts the short time in which a freshly
    // opened page ignores taps on its banners.
    void OpenPage() {
        CrossPromo::SetState(State::full);
        game.RunSeconds(0.8f);
    }

    // Read from the banner components and not from the served list, so both the links and their
    // order are those of the panel.
    std::vector<std::string> ShownLinks() const {
        std::vector<std::string> links;
        for (const auto& banner : panel->GetComponentsInChildren<CrossPromoBanner>()) links.push_back(banner->link);
        return links;
    }

    Handle<Engine::Sprite> FirstPicture() const {
        return panel->GetComponentInChildren<CrossPromoBanner>()->imgBanner->GetSprite();
    }

    static std::string TextOf(const Testing::Thing& label) {
        return label.Find()->GetComponent<Engine::Text>()->GetText();
    }

    // Grows over the whole test: later checks see the earlier links too.
    const std::vector<std::string>& Opened() { return game.Service<Engine::Shell>().OpenedUrls(); }

    // Declared before `game`, which takes its folder and settings from it: members are built in
    // this order and destroyed in reverse.
    PromoService service;
    Testing::Driver game{
        {.dataFolder = service.folder.Path()}, 1280, 720, {{PromoService::SettingsPath, service.Settings()}}};
    Handle<Engine::SceneObject> panel;
};

TEST_F(CrossPromoPanel, OpensByItsButtonAndLeadsToTheBannersLinks) {
    StandardDelegate handOver;
    std::string hooks;
    // The callback is kept and not called, which lets the test see that the page waits for the
    // focus to be handed over.
    service.options.requestFocusCallback = [&](StandardDelegate callback) { handOver = callback; };
    service.options.releaseFocusCallback = [&] { hooks += "release "; };
    service.options.onButtonClickCallback = [&] { hooks += "click "; };
    service.options.setCanvasOrder = true;
    service.options.canvasOrderFull = 2;
    Load();
    EXPECT_FALSE(CrossPromo::IsVisible());
    CrossPromo::SetState(State::start);
    // One for each of the three banners served.
    EXPECT_EQ(TextOf("Promo/New/Label"), "3");
    game.Tap("Promo/Start");
    game.Photograph("promo_start");
    EXPECT_FALSE(game.Shows("Promo/Page"));

    handOver();
    EXPECT_EQ(panel->GetComponent<Engine::Canvas>()->SortingOrder(), 2);
    // This tap comes right after the page opened and must lead nowhere; the same tap works 0.7
    // seconds later.
    game.Tap("Promo/a");
    EXPECT_THAT(Opened(), IsEmpty());
    game.RunSeconds(0.7f);
    game.Photograph("promo_page");
    game.Tap("Promo/a");
    game.Tap("Promo/b");
    EXPECT_THAT(Opened(), ElementsAre("https://shop.example/a", "https://example.org/maker"));

    // These handles become empty once their objects are destroyed, which is how the check after
    // Exit knows that the pictures were released.
    const auto picture = FirstPicture();
    const auto texture = picture->GetTexture();
    // Asking for the full state again while the page is open must keep the pictures it has.
    OpenPage();
    EXPECT_EQ(FirstPicture(), picture);
    game.Tap("Promo/Exit");
    // The first four clicks are Start, the early tap on a, the second tap on a, and b. On Exit the
    // focus is released before the click is reported.
    EXPECT_EQ(hooks, "click click click click release click ");
    EXPECT_FALSE(CrossPromo::IsVisible() || picture || texture);
    EXPECT_EQ(panel->GetComponent<Engine::Canvas>()->SortingOrder(), 0);
}

TEST_F(CrossPromoPanel, FollowsANewListWhileItIsOpen) {
    service.options.refreshInterval = 5;
    Load();
    OpenPage();
    // The new list adds d, drops b, moves a to the end and changes c's link only in its case, so
    // order and links must both be taken over.
    service.Serve(PromoService::ListPath("en"), "2\n" + Banner("https://shop.example/d", "d") +
                                                    Banner("https://shop.example/C", "c") +
                                                    Banner("https://shop.example/a", "a"));
    Testing::RunUntilAnswered([&] { return game.Shows("Promo/d"); });
    EXPECT_TRUE(game.LoggedError("starting to download banners"));
    EXPECT_THAT(ShownLinks(),
                ElementsAre("https://shop.example/d", "https://shop.example/C", "https://shop.example/a"));
    EXPECT_EQ(FirstPicture()->GetTexture()->Width(), 300);

    Handle<Engine::Texture> texture;
    std::string link;
    // Any of the three may come, so the link is compared with those the panel shows.
    EXPECT_THAT(CrossPromo::LoadSingleBanner(texture, link), testing::AnyOf("a", "c", "d"));
    EXPECT_THAT(ShownLinks(), testing::Contains(link));
    EXPECT_EQ(texture->Height(), 190);
}

TEST_F(CrossPromoPanel, TheParentalGateMustBeHeldForFiveSeconds) {
    service.options.parentalMode = true;
    Load();
    OpenPage();
    game.Tap("Promo/c");
    Testing::Press(game.WaitFor("Gate/Hold"));
    game.RunSeconds(4.8f);
    // After 4.8 of the five seconds 0.2 are left, shown rounded up as 1. Letting go then starts
    // the count again at 5.
    EXPECT_EQ(TextOf("Gate/Counter"), "1");
    Testing::Release();
    game.RunSeconds(1);
    EXPECT_EQ(TextOf("Gate/Counter"), "5");
    game.Photograph("promo_gate");
    EXPECT_THAT(Opened(), IsEmpty());

    // With game time standing still, the hold must still count to its end.
    Engine::Time::SetScale(0);
    Testing::Press(game.WaitFor("Gate/Hold"));
    game.RunSeconds(5.1f);
    Testing::Release();
    EXPECT_THAT(Opened(), ElementsAre("https://shop.example/c"));

    game.Tap("Promo/a");
    game.Tap("Gate/Close");
    game.Tap("Promo/a");
    // The back key closes one layer at a time: first the gate, then the page. Neither press may
    // send the application to the background.
    game.PressBackKey();
    EXPECT_FALSE(game.Shows("Promo/Gate"));
    EXPECT_TRUE(CrossPromo::IsVisible());
    game.PressBackKey();
    EXPECT_FALSE(CrossPromo::IsVisible());
    EXPECT_FALSE(game.Service<Engine::Shell>().IsInBackground());
}

TEST_F(CrossPromoPanel, InFadeModeTheButtonSlidesAndThePicturesStay) {
    service.options.fadeMode = true;
    Load();
    const auto button = panel->FindChild("Start");
    // `rest` is captured once, before the button moves, so drop() tells how far below that place
    // it is now.
    const auto drop = [&, rest = button->GetTransform().Position().y] {
        return rest - button->GetTransform().Position().y;
    };
    CrossPromo::SetState(State::start);
    game.RunSeconds(0.25f);
    EXPECT_NEAR(drop(), 100, 0.1);
    game.Tap("Promo/Start");
    const auto picture = FirstPicture();
    CrossPromo::SetState(State::hide);
    game.RunSeconds(0.2f);
    // While it slides away the button must stay active; it is switched off only after the
    // movement.
    EXPECT_TRUE(button->IsActiveSelf() && drop() > 70);
    game.RunSeconds(0.4f);
    EXPECT_FALSE(button->IsActiveSelf());
    // Hiding keeps the picture here, whereas Exit without fade mode releases it.
    EXPECT_TRUE(picture);
}

TEST_F(CrossPromoPanel, TheExampleStartsItAndKnowsWhenItHasTheScreen) {
    Testing::SetNetworkReachable(false);
    const auto example = game.Spawn("{name: Host, CrossPromoExample: {}}")->GetComponent<CrossPromoExample>();
    game.RunFrames();
    CrossPromo::SetState(State::start);
    // Nothing was loaded and the network is off, yet the page must open and close.
    game.Tap("Promo/Start");
    EXPECT_TRUE(example->IsFullscreen());
    game.Tap("Promo/Exit");
    EXPECT_FALSE(example->IsFullscreen());
}

}  // namespace
}  // namespace CrossPromo
