#pragma once

#include "engine/scene/component.hpp"
#include "framework/platform/cross_promotion/banner_list.hpp"
#include "framework/platform/cross_promotion/options.hpp"

namespace Engine {
class Sprite;
class Texture;
}  // namespace Engine

namespace CrossPromo {

class CrossPromoUI;

struct BannerData {
    // The caller's to destroy, with its texture. None while the picture is missing.
    Engine::Handle<Engine::Sprite> sprite;
    std::string name;
    std::string link;
    bool isNew = false;
};

// The banners for the maker's other games: asks the service for their list, and keeps that and their pictures on disk.
// The service's host is the build setting "crossPromoHost"; while that is empty nothing is asked for.
class CrossPromo final : public Engine::Component {
public:
    enum class LoadingState { init, loadingServerList, loadingBanner, upToDate };

    static void Describe(Engine::Type<CrossPromo>& type);

    // Needs the component in a scene, active or not. Throws when the cache file is there but cannot be read.
    static bool Init(std::optional<Options> options);
    static bool Initialized();
    static LoadingState GetLoadingState();
    static bool ParentalMode();
    static std::vector<BannerInfo> Banners();
    // Afterwards no banner is new.
    static std::vector<BannerData> GetBannerData();

    // These two only warn until the feature has been initialized.
    static void SetState(State state);
    static std::string LoadSingleBanner(Engine::Handle<Engine::Texture>& texture, std::string& link);

    static bool IsVisible();
    static Engine::Handle<Engine::Sprite> BannerMask();
    static Engine::Handle<Engine::Sprite> BannerShadow();

    static void OnFacebook();
    // An empty link stands for the maker's social page. One without a scheme, or to a file, is refused.
    static void OpenLink(const std::string& link);

    void Update() override;

private:
    static Engine::Handle<CrossPromo> Instance();
    static Engine::Handle<CrossPromoUI> Panel();

    void Begin(Options given);
    void ReadCacheFile();
    void WriteCacheFile() const;
    bool ParseData(std::string_view text, bool local);
    void AddBanner(BannerInfo listed);
    void DropPicture(const BannerInfo& banner) const;
    void Show(const BannerInfo& banner) const;
    std::string PictureFile(const BannerInfo& banner) const { return savePathRaw + banner.PictureFileName(); }

    Engine::Coroutine LoadServerList();
    Engine::Coroutine DownloadBanners();
    Engine::Coroutine DownloadBanner(BannerInfo banner);

    Engine::Handle<CrossPromoUI> ui;

    Options options;
    std::vector<BannerInfo> banners;
    std::int64_t dataVersion = 0;
    std::string savePathRaw;
    LoadingState state = LoadingState::init;
    float refreshCounter = 0;
    bool initialized = false;
};

}  // namespace CrossPromo
