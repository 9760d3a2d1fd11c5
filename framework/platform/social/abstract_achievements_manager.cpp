/*
 * Connects the game's own achievement records with a platform's social manager. Initialize creates
 * that manager, subscribes to its events and starts it; reports then go out through SendReport,
 * and results come back through its callback and the two achievement handlers. Progress is stored
 * locally before it is sent, and a failed report is marked pending so that
 * CheckPendingAchievements can send it again. Two ids are in play: the game looks records up by
 * AchievementsId, while the platform's entries are matched by AchievementsReportId.
 */
#include "framework/platform/social/abstract_achievements_manager.hpp"

#include "engine/core/log.hpp"
#include "framework/foundation/events/framework_events.hpp"
#include "framework/platform/social/device_social_managers.hpp"
#include "framework/platform/social/editor_social_platform_manager.hpp"

namespace Kavo::Platform::Social {

namespace Log = Engine::Log;

namespace {

constexpr float FullProgress = 100;

void Announce(const IAchievement& achievement, bool notify) {
    EventSystems::EventSystem::Instance().SendEvent<EventSystems::Events::AchievementEvent>([&](auto& event) {
        event.AchievementId = achievement.AchievementsId();
        event.Completed = achievement.Progress() == FullProgress;
        event.ShouldDisplayNotification = notify;
    });
}

}  // namespace

void AchievementsManagerBase::Describe(Engine::Type<AchievementsManagerBase>& type) {
    type.Base<CachedComponent>()
        .Field("achievements", &AchievementsManagerBase::achievements)
        .Field("loginOnAwake", &AchievementsManagerBase::loginOnAwake)
        .Field("gameCenterSettings", &AchievementsManagerBase::gameCenterSettings)
        .Field("gameCircleSettings", &AchievementsManagerBase::gameCircleSettings)
        .Field("gameServicesSettings", &AchievementsManagerBase::gameServicesSettings)
        .Field("leaderBoards", &AchievementsManagerBase::leaderBoards);
}

void AchievementsManagerBase::OnInitialized() {
    // Moving the pointer out leaves the member null before Dispose runs, so HasBeenInitialized is
    // already false then and the next Initialize builds a new manager. The old one is destroyed at
    // the end of this statement.
    if (const auto previous = std::move(socialManagerInstance)) previous->Dispose();
}

void AchievementsManagerBase::OnStart() {
    if (!loginOnAwake) return;
    // The callback takes no success flag. CheckPendingAchievements tests the sign-in itself, while
    // CheckAllAchievements is called whatever the outcome.
    Initialize(Engine::Bind(this, [this] {
        CheckPendingAchievements();
        CheckAllAchievements(false);
    }));
}

void AchievementsManagerBase::Initialize(SuccessCallback onSuccess) {
    // Returning here keeps the handlers below from being added a second time.
    if (socialManagerInstance) return Authenticate(std::move(onSuccess));

    Log::Info("AchievementsManager.Initialize");
    CreateSocialManager();
    // The handlers are added before the manager starts, so that an event raised during its
    // Initialize is not missed.
    socialManagerInstance->OnAuthenticated.Add(this, &AchievementsManagerBase::HandleAuthenticated);
    socialManagerInstance->OnAuthenticationFailed.Add(this, &AchievementsManagerBase::HandleAuthentcationFailed);
    socialManagerInstance->OnAchievementsLoaded.Add(this, &AchievementsManagerBase::HandleAchievementsLoaded);
    socialManagerInstance->OnAchievementReported.Add(this, &AchievementsManagerBase::HandleAchievementReported);
    Log::Info("AchievementsManager: SocialManager.Initialize");
    socialManagerInstance->Initialize(this, currentSettings.get(), std::move(onSuccess));
}

void AchievementsManagerBase::CreateSocialManager() {
    if (Engine::Application::IsEditor()) {
        Log::Info("AchievementsManager: selecting editor");
        socialManagerInstance = std::make_unique<EditorSocialPlatformManager>();
    } else {
        Log::Info("AchievementsManager: selecting gameservices");
        // A copy owned by this object, which must live on while the manager may use the pointer
        // handed to it. In the editor currentSettings keeps the default SocialSettings made with
        // the object.
        currentSettings = std::make_unique<GameServicesSettings>(gameServicesSettings);
        socialManagerInstance = std::make_unique<GPGSSocialPlatformManager>();
    }
}

void AchievementsManagerBase::Authenticate(SuccessCallback onSuccess) {
    Log::Warning("AchievementsManager: Authenticate");
    if (!socialManagerInstance || IsAuthenticated()) return onSuccess(false);
    socialManagerInstance->Authenticate(std::move(onSuccess));
}

// Empty handles in the list are skipped, and the first match wins. The result is null when nothing
// matches, so callers have to test it.
IAchievementsManager::Achievement AchievementsManagerBase::GetAchievement(const Predicate& predicate) const {
    for (const Achievement& achievement : Achievements()) {
        if (achievement && predicate(*achievement)) return achievement;
    }
    return nullptr;
}

IAchievementsManager::Achievement AchievementsManagerBase::FindById(const std::string& id) const {
    return GetAchievement([&id](const IAchievement& achievement) { return achievement.AchievementsId() == id; });
}

bool AchievementsManagerBase::HasUnlockedAchievement(const std::string& achievementId) const {
    const Achievement achievement = FindById(achievementId);
    return achievement && achievement->Progress() >= FullProgress;
}

void AchievementsManagerBase::ReportAchievement(const std::string& id, float percentCompleted,
                                                bool displayNotification) {
    const Achievement achievement = FindById(id);
    // An unchanged percentage is not sent again; a report that failed is left to
    // CheckPendingAchievements.
    if (!achievement || achievement->Progress() == percentCompleted) return;

    const bool sendsIncrease = percentCompleted < FullProgress && !Engine::Application::IsEditor();
    // With 40 stored and 60 reported, a device is sent 20 and the editor 60; a report of 100 goes
    // out as 100 on both. This has to be worked out before SetProgress, since afterwards the
    // difference would be 0.
    const float value = sendsIncrease ? percentCompleted - achievement->Progress() : percentCompleted;
    achievement->SetProgress(percentCompleted);
    if (socialManagerInstance) SendReport(achievement, value, displayNotification);
}

void AchievementsManagerBase::CheckPendingAchievements() {
    // This also guarantees that there is a social manager, which SendReport uses without a test.
    if (!IsAuthenticated()) return;
    for (const Achievement& achievement : Achievements()) {
        if (achievement && achievement->IsReportPending() && !HasUnlockedAchievement(achievement->AchievementsId()))
            SendReport(achievement, achievement->Progress(), false);
    }
}

// Needs a social manager. The callback holds its own handle to the achievement, because the answer
// can arrive after this method has returned.
void AchievementsManagerBase::SendReport(Achievement achievement, float value, bool displayNotification) {
    // The id and percentage passed back are ignored: they are the report id and the amount sent,
    // which may be only an increase. The stored record gives the game's id and the total instead.
    const auto onReported = [this, achievement](bool success, const std::string&, float, bool notify) {
        achievement->SetReportPending(!success);
        if (success) OnAchievementReported(achievement->AchievementsId(), achievement->Progress(), notify);
        // Runs after a failure too. The pending flag and the hook for derived classes come first,
        // so listeners see the record already updated.
        Announce(*achievement, notify);
    };
    Log::Info("ReportAchievement - Reporting achievement to social manager: " + achievement->AchievementsId());
    socialManagerInstance->ReportAchievementProgress(GetAchievementsIdForReport(*achievement), value,
                                                     displayNotification, Engine::Bind(this, onReported));
}

// The platform's list can be older than the last report, so a lower percentage in it means nothing.
IAchievementsManager::Achievement AchievementsManagerBase::TakeProgress(
    const Engine::PlatformAchievement& fromPlatform) {
    const Achievement achievement =
        GetAchievement([&](const IAchievement& own) { return own.AchievementsReportId() == fromPlatform.id; });
    // With 60 stored, a platform value of 40 leaves 60, and one of 80 raises it to 80.
    if (achievement)
        achievement->SetProgress(std::max(achievement->Progress(), static_cast<float>(fromPlatform.percentCompleted)));
    return achievement;
}

void AchievementsManagerBase::HandleAchievementReported(const std::string& reportId) {
    // There may be no entry, for instance before the first list has loaded; the stored progress
    // then stays as it is.
    if (const auto fromPlatform = socialManagerInstance->GetAchievement(reportId)) TakeProgress(*fromPlatform);
}

void AchievementsManagerBase::HandleAchievementsLoaded() {
    // A copy: a listener may cause the next load.
    for (const auto& fromPlatform : socialManagerInstance->Achievements().value_or(Engine::PlatformAchievements())) {
        // Each matching achievement is announced, even one whose progress did not change, but with
        // no request to show a notification. Entries that the game has no record for are skipped.
        if (const Achievement achievement = TakeProgress(*fromPlatform)) Announce(*achievement, false);
    }
}

void AchievementsManagerBase::ResetAchievements() {
    // The local records are reset even when there is no social manager.
    if (socialManagerInstance) socialManagerInstance->ResetAchievements();
    for (const Achievement& achievement : Achievements()) {
        if (achievement) achievement->Reset();
    }
}

std::vector<std::string> AchievementsManagerBase::Leaderboards() const {
    std::vector<std::string> ids;
    for (const Leaderboard& leaderboard : leaderBoards) ids.push_back(leaderboard.Id());
    return ids;
}

void AchievementsManagerBase::ReportScore(std::int64_t score, const std::string& leaderboardID,
                                          SuccessCallback onSuccess) {
    Log::Info(fmt::format("ReportScore: {}: {}", score, leaderboardID));
    if (!socialManagerInstance) return;
    const auto known = std::ranges::find(leaderBoards, leaderboardID, &Leaderboard::Id);
    // A known id is translated to the service's own id; an unknown one is passed on unchanged, so
    // a caller may also give the service's id directly.
    socialManagerInstance->ReportScore(score, known != leaderBoards.end() ? known->GameServicesId() : leaderboardID,
                                       std::move(onSuccess));
}

void AchievementsManagerBase::ShowOverlay(void (ISocialManager::*show)(), bool authenticate) {
    if (!socialManagerInstance) return;
    // Without `authenticate` the call goes through even for a signed-out user, and the social
    // manager decides what to do. Invoking through the member pointer still reaches the override
    // of the actual manager.
    if (IsAuthenticated() || !authenticate) return std::invoke(show, *socialManagerInstance);
    const auto showOnSuccess = [this, show](bool success) {
        if (success) std::invoke(show, *socialManagerInstance);
    };
    // This calls the social manager's Initialize, not the one of this class, so the event handlers
    // are not added again.
    socialManagerInstance->Initialize(this, currentSettings.get(), Engine::Bind(this, showOnSuccess));
}

}  // namespace Kavo::Platform::Social
