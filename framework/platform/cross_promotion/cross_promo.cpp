/*
 * Keeps a set of banners in step with a server's list, caches the list and its pictures on disk,
 * and shows them through ui. Begin reads the cache and then starts LoadServerList; both hand their
 * text to ParseData, which merges it into banners. After a new server list, DownloadBanners
 * fetches the pictures that are not on disk, and Update asks the server again when the refresh
 * interval has passed. The static methods reach the component through Instance and allow for there
 * being none.
 */
#include "framework/platform/cross_promotion/cross_promo.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/type.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/host/shell.hpp"
#include "engine/net/http.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/storage/files.hpp"
#include "engine/text/utf8.hpp"
#include "framework/platform/cross_promotion/cross_promo_ui.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"

namespace CrossPromo {

using Engine::Coroutine;
using Engine::Handle;
namespace Files = Engine::Files;
namespace Http = Engine::Http;
namespace Log = Engine::Log;

namespace {

constexpr float NetworkCheckSeconds = 2;
constexpr int TriesForEachPicture = 10;
// Below every index that ParseBannerList gives, since those start at 1.
constexpr int Unlisted = -1;

std::string ServiceHost() { return Kavo::Platform::RuntimePlayerSettings::GetString("crossPromoHost"); }

std::string WithoutHost(std::string_view url) { return Engine::Utf8::Replace(url, ServiceHost(), "<host>"); }

std::string_view ListSuffix(PlatformID platform) {
    switch (platform) {
        case PlatformID::ios: return "_apple_appstore.txt";
        case PlatformID::google: return "_googleplay.txt";
        case PlatformID::amazon: return "_amazon_app_store.txt";
        case PlatformID::opera: return "_opera.txt";
        case PlatformID::samsung: return "_samsung.txt";
        case PlatformID::windows: return "_windows.txt";
        case PlatformID::windowsPhone: return "_windows_phone.txt";
        case PlatformID::undef: break;
    }
    return {};
}

std::string ListUrl(const Options& options, std::string_view language) {
    const std::string_view suffix = ListSuffix(options.platform);
    if (suffix.empty()) return {};
    // For id "x", language "en" and google the path is "/crosspromotions/x_en_googleplay.txt".
    return Http::AddressOf(ServiceHost(), fmt::format("/crosspromotions/{}_{}{}", options.id, language, suffix));
}

std::optional<std::string> GetFallbackLanguage(const std::string& language) {
    std::optional<std::string> fallback;
    if (!language.empty() && language != "en") {
        const std::size_t dash = language.find('-');
        // "de-AT" leads to "de", that to "en", and "en" to nothing, so the chain ends.
        fallback = dash == std::string::npos ? "en" : language.substr(0, dash);
    }
    Log::Info(fmt::format("CrossPromo: GetFallbackLanguage({}): {}", language, fallback.value_or("")));
    return fallback;
}

Coroutine WaitForNetwork() {
    // There is no time limit: the caller stays suspended until the network is back or the routine
    // is stopped.
    while (Engine::Service<Engine::Shell>().Reachability() == Engine::NetworkReachability::NotReachable) {
        co_yield Engine::WaitForSeconds(NetworkCheckSeconds);
    }
}

// Gives what went wrong, or nothing.
std::string StorePicture(const Http::Response& response, const std::string& path) {
    if (!response.error.empty()) return response.error;
    // Decoding first keeps an answer that is no picture from being stored. The file is then PNG
    // data, even where the name ends in "jpg".
    const std::optional<Engine::Picture> picture = Engine::Picture::Decode(Engine::AsBytes(response.body));
    if (!picture) return "The answer is no picture";
    return Engine::SavePng(*picture, path) ? "" : "Cannot write " + path;
}

}  // namespace

void CrossPromo::Describe(Engine::Type<CrossPromo>& type) { type.Base<Component>().Field("ui", &CrossPromo::ui); }

bool CrossPromo::Init(std::optional<Options> options) {
    const Handle<CrossPromo> instance = Instance();
    if (instance && options) {
        instance->Begin(std::move(*options));
        return true;
    }
    Log::Error(instance ? "CrossPromo - Init(): empty options!" : "CrossPromo - Init(): not instantiated!");
    return false;
}

bool CrossPromo::Initialized() { return Instance() && Instance()->initialized; }

CrossPromo::LoadingState CrossPromo::GetLoadingState() { return Instance() ? Instance()->state : LoadingState::init; }

bool CrossPromo::ParentalMode() { return Instance() && Instance()->options.parentalMode; }

std::vector<BannerInfo> CrossPromo::Banners() { return Instance() ? Instance()->banners : std::vector<BannerInfo>(); }

std::vector<BannerData> CrossPromo::GetBannerData() {
    std::vector<BannerData> data;
    const Handle<CrossPromo> instance = Instance();
    if (!instance) return data;
    for (BannerInfo& banner : instance->banners) {
        // The flag is cleared as it is read, so the next call no longer reports this banner as
        // new.
        data.push_back({{}, banner.name, banner.link, std::exchange(banner.isNew, false)});
        CrossPromoUI::LoadSprite(data.back().sprite, instance->PictureFile(banner));
    }
    return data;
}

void CrossPromo::SetState(State state) {
    if (!Initialized()) return Log::Warning("CrossPromo: SetState() - CrossPromo not initialized!");
    if (const auto panel = Panel()) panel->SetState(state);
}

std::string CrossPromo::LoadSingleBanner(Handle<Engine::Texture>& texture, std::string& link) {
    if (Initialized()) return Panel() ? Panel()->LoadSingleBanner(texture, link) : "";
    Log::Warning("CrossPromo: LoadSingleBanner() - CrossPromo not initialized!");
    return "";
}

bool CrossPromo::IsVisible() { return Panel() && Panel()->IsVisible(); }

Handle<Engine::Sprite> CrossPromo::BannerMask() { return Panel() ? Panel()->Mask() : nullptr; }

Handle<Engine::Sprite> CrossPromo::BannerShadow() { return Panel() ? Panel()->Shadow() : nullptr; }

void CrossPromo::OnFacebook() {
    Log::Info("loading facebook link directly in browser on android");
    Engine::Service<Engine::Shell>().OpenLinkOrSaySo(Instance() ? Instance()->options.urlFacebookBrowser : "");
}

void CrossPromo::OpenLink(const std::string& link) {
    link.empty() ? OnFacebook() : Engine::Service<Engine::Shell>().OpenLinkOrSaySo(link, Engine::LinkTarget::StorePage);
}

void CrossPromo::Update() {
    // Time counts only while nothing is loading, and an interval of 0 or less turns the repeats
    // off.
    if (state != LoadingState::upToDate || options.refreshInterval <= 0) return;
    refreshCounter += Engine::Time::DeltaTime();
    if (refreshCounter <= options.refreshInterval) return;
    StartRoutine(LoadServerList());
    refreshCounter = 0;
}

// It may never have woken, so it is looked for rather than registering itself.
Handle<CrossPromo> CrossPromo::Instance() {
    struct Found {
        Handle<CrossPromo> instance;
    };
    Handle<CrossPromo>& instance = Engine::Service<Found>().instance;
    if (!instance) instance = Engine::FindComponent<CrossPromo>(true);
    return instance;
}

Handle<CrossPromoUI> CrossPromo::Panel() {
    const Handle<CrossPromo> instance = Instance();
    return instance ? instance->ui : nullptr;
}

void CrossPromo::Begin(Options given) {
    // A routine left from an earlier Init may be walking banners, which is cleared below.
    StopAllRoutines();
    Engine::Service<Engine::Scenes>().KeepAcrossLoads(GetSceneObject());
    options = std::move(given);
    banners.clear();
    GetSceneObject().SetActive(true);
    Log::Info("CrossPromo - Init()!");
    state = LoadingState::init;
    dataVersion = 0;
    // Keeps the final slash: "a/b/list.txt" gives "a/b/". Without a slash, npos + 1 wraps to 0 and
    // the folder is empty.
    savePathRaw = options.pathSaveFile.substr(0, options.pathSaveFile.rfind('/') + 1);
    if (ui) ui->Init(options);
    // Before the server's list, which then has to be newer than the cached one to be taken, and
    // after ui->Init, since ParseData already adds banners to ui.
    ReadCacheFile();
    StartRoutine(LoadServerList());
    // Set last, so a first Init that throws on an unreadable cache leaves it unset.
    initialized = true;
}

void CrossPromo::ReadCacheFile() {
    if (!Files::Exists(options.pathSaveFile)) return;
    const std::optional<std::string> bytes = Files::Read(options.pathSaveFile);
    // A missing file is normal and a garbled one is ignored, but one that cannot be read ends Init
    // with an exception.
    if (!bytes) throw std::runtime_error("CrossPromo: cannot read " + options.pathSaveFile);
    if (const auto text = DecodeCacheFile(*bytes)) ParseData(*text, true);
}

void CrossPromo::WriteCacheFile() const {
    if (options.pathSaveFile.empty()) return;
    if (!Files::Replace(options.pathSaveFile, EncodeCacheFile(dataVersion, options.language, banners))) {
        Log::Error("CrossPromo: cannot write " + options.pathSaveFile);
    }
}

bool CrossPromo::ParseData(std::string_view text, bool local) {
    std::optional<BannerList> list = ParseBannerList(text, local, dataVersion);
    if (!list) return false;
    // Mark and sweep: AddBanner gives an index to each banner that is in the new list, and those
    // still Unlisted afterwards lose their picture and their record.
    for (BannerInfo& banner : banners) banner.index = Unlisted;
    for (BannerInfo& listed : list->banners) AddBanner(std::move(listed));
    for (const BannerInfo& banner : banners) {
        if (banner.index == Unlisted) DropPicture(banner);
    }
    std::erase_if(banners, [](const BannerInfo& banner) { return banner.index == Unlisted; });

    dataVersion = list->version;
    Log::Info(fmt::format("new server list version stored: {}", dataVersion));
    // The cache file holds no index, only the order of its lines, so the sort must come before
    // WriteCacheFile. dataVersion must be set by then too, as it goes into the heading.
    std::ranges::sort(banners, [](const BannerInfo& a, const BannerInfo& b) { return BannerInfo::Compare(a, b) < 0; });
    if (ui) ui->SetNumNew(static_cast<int>(std::ranges::count(banners, true, &BannerInfo::isNew)));
    WriteCacheFile();
    return true;
}

void CrossPromo::AddBanner(BannerInfo listed) {
    const auto known = std::ranges::find(banners, listed.name, &BannerInfo::name);
    // Returns with isNew as parsed, unlike a known banner, which loses the flag below.
    if (known == banners.end()) return Show(banners.emplace_back(std::move(listed)));
    if (known->version < listed.version) {
        // Must come before the assignment: the picture's file name contains the old version, which
        // is lost after it.
        DropPicture(*known);
        *known = std::move(listed);
        Show(*known);
    } else {
        known->index = listed.index;
        known->link = listed.link;
        if (ui) ui->SetIndex(known->name, known->index, known->link);
    }
    known->isNew = false;
}

void CrossPromo::DropPicture(const BannerInfo& banner) const {
    if (ui) ui->RemoveBanner(banner.name);
    Files::Delete(PictureFile(banner));
}

void CrossPromo::Show(const BannerInfo& banner) const {
    if (ui) ui->AddBanner(banner.name, banner.link, PictureFile(banner), banner.index);
}

Coroutine CrossPromo::LoadServerList() {
    state = LoadingState::loadingServerList;
    Log::Info("CrossPromo: LoadServerList");
    std::optional<std::string> language;
    // Without a host there is no language to try, so the loop is skipped and state goes straight
    // to upToDate.
    if (!ServiceHost().empty()) language = options.language;
    for (; language; language = GetFallbackLanguage(*language)) {
        co_yield WaitForNetwork();
        const std::string url = ListUrl(options, *language);
        Log::Info("CrossPromo: request:\n" + WithoutHost(url));
        const Http::Request request = Http::Get(url);
        co_yield Http::WaitFor(request);
        if (!request->error.empty()) {
            Log::Error("CrossPromo: www error:\n" + request->error);
        } else if (ParseData(request->body, false)) {
            Log::Error("CrossPromo: www request without error.. starting to download banners");
            co_yield DownloadBanners();
            break;
        }
    }
    // Reached after a failure as well, so that Update can try again after the interval.
    state = LoadingState::upToDate;
}

Coroutine CrossPromo::DownloadBanners() {
    state = LoadingState::loadingBanner;
    Log::Info("CrossPromo: DownloadBanner");
    // The vector is walked across suspensions, so its elements must not move meanwhile. Begin
    // stops the routines before it clears banners, and Update starts no other load before state is
    // upToDate.
    for (const BannerInfo& banner : banners) {
        co_yield WaitForNetwork();
        // The file name contains the version, so a newer picture counts as missing and an
        // unchanged one is not fetched again.
        if (!Files::Exists(PictureFile(banner))) co_yield DownloadBanner(banner);
    }
}

Coroutine CrossPromo::DownloadBanner(BannerInfo banner) {
    // After the last failed try the banner keeps its place without a picture; the next accepted
    // server list leads to another round.
    for (int tries = 0; tries < TriesForEachPicture; ++tries) {
        co_yield WaitForNetwork();
        Log::Info("CrossPromo: Trying to Download Banner:\n" + WithoutHost(banner.originalURL));
        const Http::Request request = Http::Get(banner.originalURL);
        co_yield Http::WaitFor(request);
        const std::string error = StorePicture(*request, PictureFile(banner));
        // ParseData has already shown this banner once, before its picture was there.
        if (error.empty()) co_return Show(banner);
        Log::Error("CrossPromo: Download Image www error:\n" + error);
    }
}

}  // namespace CrossPromo
