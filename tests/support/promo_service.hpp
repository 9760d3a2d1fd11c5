#pragma once

#include "engine/crypto/crypto.hpp"
#include "engine/render/picture.hpp"
#include "framework/platform/cross_promotion/cross_promo.hpp"
#include "tests/support/http_server.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_application.hpp"

namespace Testing {

// A cross-promotion service, and a folder for the cache of what it sends.
class PromoService : public HttpServer {
public:
    static constexpr const char* SettingsPath = "resources/RuntimePlayerSettings.yaml";

    static std::string ListPath(std::string_view language) {
        return fmt::format("/crosspromotions/pets_{}_googleplay.txt", language);
    }

    std::string Settings() const {
        return fmt::format("{{type: RuntimePlayerSettings, data: [[crossPromoHost, '{}']]}}", Host());
    }

    // Serves a picture, and gives its line for a list.
    std::string Banner(std::string_view link, const std::string& target, const Engine::Picture& picture = {4, 2}) {
        Serve(target, std::string(Engine::AsText(picture.EncodeJpeg())));
        return fmt::format("{}|{}\r\n", link, Url(target));
    }

    // Starts the feature afresh, and waits for the list and its pictures.
    void Load() const {
        using Promo = CrossPromo::CrossPromo;
        ASSERT_TRUE(Promo::Init(options));
        RunUntilAnswered([] { return Promo::GetLoadingState() == Promo::LoadingState::upToDate; });
    }

    TemporaryFolder folder;
    const std::filesystem::path cache = folder.Path() / "cache";
    CrossPromo::Options options{.id = "pets",
                                .platform = CrossPromo::PlatformID::google,
                                .pathSaveFile = cache / "crosspromo.sav",
                                .language = "en"};
};

}  // namespace Testing
