/*
 * Runs an achievements manager against a social service that notes the percentages it is handed,
 * and compares them with the progress kept in the achievement asset and the events raised. The
 * fixture registers a game-services plug-in whose Activate operation installs the noting service;
 * Start then spawns the manager, and Report passes progress in under the local id. Both helpers
 * run some frames before they return, so a test looks at the outcome and not at work still under
 * way.
 */
#include "engine/host/plugin.hpp"
#include "engine/social/local_social_service.hpp"
#include "framework/foundation/events/framework_events.hpp"
#include "framework/platform/module.hpp"
#include "framework/platform/plugin_names.hpp"
#include "framework/platform/social/abstract_achievements_manager.hpp"
#include "framework/platform/social/device_social_managers.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Platform::Social {
namespace {

using testing::ElementsAre;

class Trophies final : public AbstractAchievementsManager<Trophies> {};

struct WatchedService : Engine::LocalSocialService {
    void ReportProgress(const std::string& id, double percent, SuccessCallback onAnswer) override {
        // Noted before the outage is considered, so sent also holds attempts that were answered
        // with false.
        sent.push_back(percent);
        isDown ? onAnswer(false) : LocalSocialService::ReportProgress(id, percent, onAnswer);
    }

    std::vector<double> sent;
    bool isDown = false;
};

class AchievementsTest : public testing::Test {
protected:
    AchievementsTest() {
        app.Types().Add<Trophies>();
        Engine::Plugin::Register(PluginNames::GameServices).Offer("Activate", [this] {
            auto watched = std::make_unique<WatchedService>();
            service = watched.get();
            Engine::SetSocialService(std::move(watched));
        });
        EventSystems::EventSystem::Instance().AddListener<EventSystems::Events::AchievementEvent>(
            [this](const auto& event) {
                events.push_back(event.AchievementId + (event.Completed ? " done" : "") +
                                 (event.ShouldDisplayNotification ? " notice" : ""));
            });
        app.AddFile("feed.yaml", "{type: SerializedAchievement, id: feed, gameServicesId: remote-feed}");
    }

    void Start() {
        // The ~ is a YAML null, so the manager has to cope with an empty slot ahead of the real
        // achievement.
        app.Spawn(
            "Trophies: {achievements: [~, feed.yaml], leaderBoards: [{id: coins, gameServicesId: remote-coins}]}");
        manager = Trophies::Instance();
        app.RunFrames(4);
    }

    void Report(float percent) {
        manager->ReportAchievement("feed", percent, true);
        app.RunFrames(2);
    }

    IAchievement& Feed() { return *app.Service<Engine::Content>().Load<SerializedAchievement>("feed.yaml"); }

    // Declared before app and so destroyed after it, which keeps the listener's target alive while
    // the application shuts down.
    std::vector<std::string> events;
    Testing::TestApplication app{{RegisterPlatform}};
    // Not owned: SetSocialService takes the object. Null until Activate runs.
    WatchedService* service = nullptr;
    Engine::Handle<Trophies> manager;
};

TEST_F(AchievementsTest, ADeviceSendsIncreasesAndASuccessNeverLowersProgress) {
    int signIns = 0;
    Trophies::OnAuthenticated().Add([&] { ++signIns; });
    Start();
    EXPECT_EQ(signIns, 1);
    Report(25);
    Report(40);
    Report(40);
    EXPECT_EQ(Feed().Progress(), 40);

    events.clear();
    Report(100);
    EXPECT_THAT(events, ElementsAre("feed done notice", "feed done"));
    EXPECT_TRUE(manager->HasUnlockedAchievement("feed"));
    Report(150);
    // The first two entries are steps: 25, then 40 - 25 = 15. The repeated 40 and the 150 after
    // completion send nothing, and completion goes out as the full 100, not as the remaining 60.
    EXPECT_THAT(service->sent, ElementsAre(25, 15, 100));

    manager->ResetAchievements();
    EXPECT_EQ(Feed().Progress(), 0);
}

TEST_F(AchievementsTest, AFailedReportStaysOwedUntilItGetsThrough) {
    Start();
    service->isDown = true;
    Report(30);
    EXPECT_TRUE(Feed().IsReportPending());
    EXPECT_THAT(events, ElementsAre("feed notice"));

    Engine::Destroy(manager);
    app.RunFrames();
    // Starting again activates the plug-in anew, so service now points to a fresh object with
    // isDown false. Its single 30 is the report still owed from the first run.
    Start();
    EXPECT_THAT(service->sent, ElementsAre(30));
    EXPECT_FALSE(Feed().IsReportPending());
}

TEST_F(AchievementsTest, ProgressMadeElsewhereIsTakenBack) {
    Start();
    service->ReportProgress("remote-feed", 70, {});
    Report(10);
    // The service's 70 wins over the local 10; the two are not added up to 80.
    EXPECT_EQ(Feed().Progress(), 70);
}

TEST_F(AchievementsTest, TheEditorNeedsNoServiceAndSendsTotals) {
    // Set before Start, so the manager comes up in editor mode and Activate is not called.
    app.settings.isEditor = true;
    Start();
    Report(25);
    Report(40);
    EXPECT_EQ(service, nullptr);
    EXPECT_EQ(manager->SocialManager()->GetAchievement("remote-feed")->percentCompleted, 40);
    manager->ResetAchievements();
    EXPECT_EQ(Feed().Progress(), 0);
}

TEST_F(AchievementsTest, ScoresGoByTheServicesIdAndAnOverlayCanSignIn) {
    Start();
    manager->ReportScore(7, "coins");
    manager->ReportScore(3, "unlisted");
    manager->ShowDefaultLeaderboardsOverlay(false);
    EXPECT_TRUE(app.Logged(Engine::LogLevel::Info, "Leaderboards:\nremote-coins: 7\nunlisted: 3"));

    Engine::SetSocialService(std::make_unique<Engine::LocalSocialService>());
    // The turn with false goes first, while the newly installed service is still signed out and
    // nothing can be listed.
    for (const bool authenticate : {false, true}) {
        manager->ShowDefaultAchievementsOverlay(authenticate);
        app.RunFrames(2);
        EXPECT_EQ(app.Logged(Engine::LogLevel::Info, "Achievements:"), authenticate);
    }
}

TEST_F(AchievementsTest, TheCallerShowsANoticeOnlyWhereThePlatformShowsNoBanner) {
    for (const float version : {4.0f, 5.0f}) {
        GameCenterAchievements social(version);
        social.Initialize({}, nullptr, {});
        app.RunFrames();
        std::optional<bool> shouldNotify;
        social.ReportAchievementProgress("id", 5, true,
                                         [&](bool, const std::string&, float, bool notify) { shouldNotify = notify; });
        app.RunFrames();
        // An optional without a value equals neither true nor false, so a report that was never
        // answered fails here as well.
        EXPECT_EQ(shouldNotify, version < 5);
    }
    const GameCircleSettings foreign;
    EXPECT_THROW(GameServicesManager().Initialize({}, &foreign, {}), std::bad_cast);
}

}  // namespace
}  // namespace Kavo::Platform::Social
