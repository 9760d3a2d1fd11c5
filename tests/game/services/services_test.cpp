/*
 * Checks what the game asks of the platform around it: the device language, interstitial ads, the
 * review request and the achievements. Each test builds its own SmallGame and, where a component
 * is needed, spawns it from a line of YAML. Frames and seconds are stepped by hand, so a test can
 * look at the state between two steps of a routine.
 */
#include "engine/host/shell.hpp"
#include "engine/host/system_bridge.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/localization/localizer.hpp"
#include "game/services/achievement_settings.hpp"
#include "game/services/achievements_manager.hpp"
#include "game/services/push_notifications.hpp"
#include "game/services/supersonic_manager.hpp"
#include "tests/support/small_game.hpp"

namespace Nestwell {
namespace {

using Kavo::Localization::Localizer;
using testing::ElementsAre;

TEST(LanguageDetection, OnlyHindiOverridesTheLocalizerAndOutlastsItsFirstLoad) {
    struct Device : Engine::SystemBridge {
        std::string DefaultLocale() const override {
            // An empty locale stands for a device that cannot name one. The detection has to
            // survive the exception and leave the language at English.
            return locale.empty() ? throw std::runtime_error("none") : locale;
        }
        std::string locale;
    };
    for (const auto& [locale, language] : {std::pair{"HI_IN", "Hindi"}, {"hu_HU", "English"}, {"", "English"}}) {
        Testing::SmallGame game;
        // The locale is set before the spawn, so it is in place whenever the component first asks
        // for it.
        static_cast<Device&>(game.Provide<Engine::SystemBridge>(std::make_unique<Device>())).locale = locale;
        game.Spawn("LanguageDetection: {}");
        game.RunFrames();
        // The language is read only after a text was looked up, because a localizer that loads at
        // that point could overwrite what was detected.
        Localizer::Get("Anything");
        EXPECT_EQ(Localizer::CurrentLanguage(), language) << locale;
    }
}

TEST(Advertising, OnlyTheEditorEverShowsAnInterstitial) {
    Testing::SmallGame game;
    game.Spawn("SupersonicManager: {}");
    std::vector<int> answers;
    const auto show = [&](float patience) {
        const auto ads = Platform::Ads::SupersonicManager::Instance();
        Kavo::General::Routine::Create(ads->PreloadAndShowInterstitial(
            "", [&](bool shown) { answers.push_back(shown); }, patience));
    };
    show(1);
    game.RunSeconds(0.9f);
    EXPECT_TRUE(answers.empty());
    // This brings the wait to 1.1 seconds, past the patience of 1, so the first request has
    // answered false by now. In the editor, no patience still gives false, while a patience of 1
    // gives true without another frame.
    game.RunSeconds(0.2f);
    game.settings.isEditor = true;
    show(0);
    show(1);
    EXPECT_THAT(answers, ElementsAre(false, false, true));
}

TEST(ReviewRequest, LaterAsksAgainAndYesSilencesBothPrompts) {
    Testing::SmallGame game;
    game.AddFile("resources/RuntimePlayerSettings.yaml", "{type: RuntimePlayerSettings, bundleIdentifier: a.b}");
    // Button 1 leaves the request open, so the second round shows the window again. Button 2 opens
    // the store page, after which neither of the two requests below adds a third window.
    for (const int button : {1, 2}) {
        Platform::PushNotifications::PushNotificationManager::ReviewRequest();
        game.screens.buttons.at(button).callback();
    }
    Platform::PushNotifications::PushNotificationManager::ReviewRequest();
    LocalPlayer::ReviewRequest();
    EXPECT_THAT(game.screens.messages, ElementsAre("ReviewWindow.Title", "ReviewWindow.Title"));
    EXPECT_THAT(game.Service<Engine::Shell>().OpenedUrls(), ElementsAre("market://details?id=a.b"));
}

TEST(GameAchievements, ShareTheirEventsCountAndNobodyIsSignedInUnasked) {
    Testing::SmallGame game;
    game.AddFile("resources/RuntimeDatabaseManager.yaml", R"(
        type: RuntimeDatabaseManager
        databases:
          - AchievementDatabase:
              assets: [{id: few, eventName: Food, targetValue: 10}, {id: many, eventName: Food, targetValue: 40}])");
    game.Spawn("AchievementsManager: {}");
    game.RunFrames(2);
    const auto manager = Achievements::AchievementsManager::Instance();
    EXPECT_FALSE(manager->HasBeenInitialized());

    const auto achievements = Achievements::AchievementDatabase::GetAchievements();
    // Both achievements count the event Food. The 12 is cut to the first one's target of 10, so
    // the second stands at 10 of 40, which is 25 percent; uncut it would be 30.
    achievements.at(0)->SetProgress(12);
    EXPECT_EQ(achievements.at(1)->PercentageCompleted(), 25);
    manager->ResetAchievements();
    EXPECT_EQ(achievements.at(0)->Progress(), 0);

    manager->Initialize();
    game.RunFrames();
    EXPECT_TRUE(Kavo::Platform::PreferenceStoreManager::GetBool("GooglePlay.LogInAutomatically"));
}

}  // namespace
}  // namespace Nestwell
