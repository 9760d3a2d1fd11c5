/*
 * Exercises a banner promotion client against a local service, from the fetched list through its
 * pictures to the cache on disk. Load serves a list under the English path, runs the client and
 * returns the logged errors; the tests then compare the banners, the files on disk and the
 * addresses asked for. The cache left by one load is the starting point of the next, so
 * consecutive lists within a test build on each other. The last suite feeds damaged lists and
 * cache files to the client with no network.
 */
#include <set>

#include "engine/host/shell.hpp"
#include "engine/render/sprite.hpp"
#include "engine/storage/files.hpp"
#include "framework/platform/module.hpp"
#include "tests/support/damage.hpp"
#include "tests/support/promo_service.hpp"

namespace CrossPromo {
namespace {

using Engine::LogLevel;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::PromoService;
namespace Files = Engine::Files;

class CrossPromoTest : public testing::Test {
protected:
    CrossPromoTest() {
        Testing::SetNetworkReachable(true);
        app.AddFile(PromoService::SettingsPath, service.Settings());
        component = app.Spawn("{name: Promo, active: false, CrossPromo: {}}");
    }

    // Gives the errors that were logged, without the line that reports an accepted list.
    std::vector<std::string> Load(const std::string& list) {
        service.Serve(PromoService::ListPath("en"), list);
        service.Load();
        // LoggedError removes the line it finds, so TakeErrors returns the others.
        app.LoggedError("www request without error");
        return app.TakeErrors();
    }

    static std::vector<std::string> Banners() {
        std::vector<std::string> lines;
        for (const BannerInfo& banner : CrossPromo::Banners()) {
            lines.push_back(fmt::format("{} {} {}{}", banner.index, banner.PictureFileName(), banner.link,
                                        banner.isNew ? " new" : ""));
        }
        return lines;
    }

    std::set<std::string> FilesOnDisk() const {
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(service.folder.Path())) {
            // The whole folder is walked but paths are given relative to the cache, so a file
            // written outside it shows up with a leading "../".
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(service.cache));
        }
        return paths;
    }

    static std::string Utf16(std::string_view ascii) {
        std::string bytes = "\xFF\xFE";
        // Little-endian, low byte first: the letter, then a zero. This holds for ASCII alone.
        for (const char letter : ascii) bytes += {letter, '\0'};
        return bytes;
    }

    PromoService service;
    Testing::TestApplication app{{Kavo::RegisterPlatform}};
    Engine::Handle<Engine::SceneObject> component;
};

TEST_F(CrossPromoTest, OnlyComplainsUntilItIsInitialized) {
    Engine::Handle<Engine::Texture> texture;
    std::string link;
    EXPECT_EQ(CrossPromo::LoadSingleBanner(texture, link), "");
    CrossPromo::SetState(State::full);
    EXPECT_EQ(app.TakeWarnings().size(), 2);
    EXPECT_FALSE(CrossPromo::Init(std::nullopt));
    EXPECT_TRUE(app.LoggedError("empty options!"));
    Engine::DestroyImmediate(component);
    EXPECT_FALSE(CrossPromo::Init(service.options));
    EXPECT_TRUE(app.LoggedError("not instantiated!"));
    EXPECT_FALSE(CrossPromo::IsVisible());
}

TEST_F(CrossPromoTest, AListIsCachedWithItsPicturesAndLaterOnesUpdateIt) {
    // The extra field and the CRLF after version 5 must both be tolerated. The 7 behind the
    // question mark is the picture's version and becomes the file's prefix; the name changes from
    // .png to .jpg while the bytes remain PNG.
    EXPECT_THAT(Load("5|x\r\n" + service.Banner("shop", "/banner.png?7")), IsEmpty());
    EXPECT_THAT(Banners(), ElementsAre("1 7_banner.jpg shop new"));
    EXPECT_EQ(Files::Read(service.options.pathSaveFile),
              Utf16("5|en\nshop|" + service.Url("/banner.png?7") + "|banner.jpg|7\n"));
    EXPECT_THAT(*Files::Read(service.cache / "7_banner.jpg"), testing::StartsWith("\x89PNG"));
    EXPECT_FALSE(app.Logged(LogLevel::Info, service.Host()));

    const BannerData data = CrossPromo::GetBannerData().at(0);
    EXPECT_TRUE(data.isNew);
    EXPECT_EQ(data.sprite->GetTexture()->Width(), 4);
    // Asking for the data counts as having seen it: the first call still reports the banner as
    // new, this one no longer does.
    EXPECT_FALSE(CrossPromo::GetBannerData().at(0).isNew);

    service.TakeTargets();
    // Picture version 6 is below the cached 7, so only the link of that banner changes and its
    // picture is not asked for again. The first banner has an empty link, hence the two spaces in
    // its line.
    Load("6\n" + service.Banner("", "/a.jpg?1") + service.Banner("b", "/b.jpg?1") +
         service.Banner("moved", "/banner.png?6"));
    EXPECT_THAT(Banners(), ElementsAre("1 1_a.jpg  new", "2 1_b.jpg b new", "3 7_banner.jpg moved"));
    EXPECT_THAT(service.TakeTargets(), ElementsAre(PromoService::ListPath("en"), "/a.jpg?1", "/b.jpg?1"));

    // The blank line still counts, which gives the indexes 2 and 3. The version of b rises from 1
    // to 2, so 2_b.jpg replaces 1_b.jpg, and 7_banner.jpg goes because no banner uses it any more.
    Load("7\n\n" + service.Banner("b", "/b.jpg?2") + service.Banner("a", "/a.jpg?1"));
    EXPECT_THAT(Banners(), ElementsAre("2 2_b.jpg b", "3 1_a.jpg a"));
    EXPECT_THAT(FilesOnDisk(), ElementsAre("1_a.jpg", "2_b.jpg", "crosspromo.sav"));
}

TEST_F(CrossPromoTest, ARejectedListChangesNothingAndTheNextLanguageIsTried) {
    Load("5\n" + service.Banner("shop", "/a.jpg?1"));
    service.options.language = "de-DE";
    // Version 5 is already held, so an equal one is refused. 4294967305 is 2^32 + 9 and would pass
    // for a newer version 9 if it were cut to 32 bits.
    const std::pair<std::string, std::string> cases[] = {
        {"5\nother|http://host/b.jpg?1", "versionNew <= dataVersion!"},
        {"9\n", "server data empty"},
        {"9\n<html>", "server data empty"},
        {"99999", "server data lines missing"},
        {"nine\n", "server data version is no number"},
        {"4294967305\n", "server data version is no number"},
    };
    for (const auto& [list, warning] : cases) {
        service.TakeTargets();
        EXPECT_THAT(Load(list), testing::Each("CrossPromo: www error:\nHTTP status 404"));
        EXPECT_THAT(service.TakeTargets(), ElementsAre(PromoService::ListPath("de-DE"), PromoService::ListPath("de"),
                                                       PromoService::ListPath("en")));
        EXPECT_TRUE(app.Logged(LogLevel::Warning, warning)) << list;
        EXPECT_THAT(Banners(), ElementsAre("1 1_a.jpg shop"));
        EXPECT_THAT(FilesOnDisk(), ElementsAre("1_a.jpg", "crosspromo.sav"));
    }
}

TEST_F(CrossPromoTest, BadLinesAreSkippedAndNoNameLeavesTheFolder) {
    const std::string url = service.Url("/a.jpg?1");
    const std::string badLines = fmt::format(
        "one field\na|\na|nowhere\na|http://h?1/a\na|http://h/a?x\na|http://h/..?1\n"
        "a|{0}|/../../precious|1\na|{0}|..\\b|1\na|{0}||1\na|{0}|b|one\n",
        url);
    // Without this directory the path 1_/../../precious could not be resolved on POSIX systems,
    // and the escaping name would fail for that reason instead of being refused.
    std::filesystem::create_directories(service.cache / "1_");
    ASSERT_TRUE(Files::Replace(service.folder.Path() / "precious", "mine"));
    ASSERT_TRUE(Files::Replace(service.options.pathSaveFile, Utf16("1\n" + badLines)));
    Load("2\n" + service.Banner("shop", "/a.jpg?1") + badLines + "named|" + url + "|plain");
    EXPECT_TRUE(app.Logged(LogLevel::Warning, "language missing in savefile!"));
    // Skipped lines keep their index: shop is 1, the ten bad lines take 2 to 11, and named gets
    // 12. Its line has three fields and thus no version, so its picture gets 0.
    EXPECT_THAT(Banners(), ElementsAre("1 1_a.jpg shop new", "12 0_plain named"));
    EXPECT_THAT(FilesOnDisk(), ElementsAre("../precious", "0_plain", "1_a.jpg", "crosspromo.sav"));
}

TEST_F(CrossPromoTest, ACacheOfBrokenUtf16IsRejected) {
    // First a single odd byte, then the lone high surrogate D800. The latter needs an explicit
    // length because it starts with a zero byte, which would otherwise end the string.
    for (const std::string& ending : {std::string("x"), std::string("\0\xD8", 2)}) {
        ASSERT_TRUE(Files::Replace(service.options.pathSaveFile, Utf16("1|en\na|b|c|1\n") + ending));
        Load("");
        EXPECT_TRUE(app.Logged(LogLevel::Warning, "not UTF-16"));
        EXPECT_THAT(Banners(), IsEmpty());
    }
}

TEST_F(CrossPromoTest, APictureGetsTenTriesAndComesOnlyOverHttp) {
    service.Serve("/text.jpg?1", "no picture");
    ASSERT_TRUE(Engine::SavePng({2, 2}, service.folder.Path() / "private"));
    const auto errors = Load(
        fmt::format("1\na|{}\nb|file://{}/private|b|1\n", service.Url("/text.jpg?1"), service.folder.Path().string()) +
        service.Banner("c", "/c.jpg?1"));
    // Ten failed tries each for the text that is no picture and for the file address, although
    // private is a valid PNG; c adds no error.
    EXPECT_EQ(errors.size(), 20);
    EXPECT_THAT(FilesOnDisk(), ElementsAre("../private", "1_c.jpg", "crosspromo.sav"));
    EXPECT_FALSE(CrossPromo::GetBannerData().at(0).sprite);
}

TEST_F(CrossPromoTest, WaitsForANetworkAndRefreshes) {
    service.options.refreshInterval = 30;
    Testing::SetNetworkReachable(false);
    CrossPromo::Init(service.options);
    app.RunSeconds(40);
    EXPECT_FALSE(app.Logged(LogLevel::Info, "request:"));

    Testing::SetNetworkReachable(true);
    Testing::RunUntilAnswered([&] { return app.LoggedError("404"); });
    app.RunSeconds(29);
    EXPECT_EQ(CrossPromo::GetLoadingState(), CrossPromo::LoadingState::upToDate);
    // 29 + 1.1 = 30.1 seconds, just past the interval of 30, brings the second request.
    app.RunSeconds(1.1f);
    Testing::RunUntilAnswered([&] { return app.LoggedError("404"); });
    EXPECT_EQ(service.TakeTargets().size(), 2);
}

TEST_F(CrossPromoTest, WithoutAHostNothingIsAskedFor) {
    app.AddFile(PromoService::SettingsPath, "type: RuntimePlayerSettings");
    service.Load();
    EXPECT_FALSE(app.Logged(LogLevel::Info, "request:"));
}

TEST_F(CrossPromoTest, OpensOnlyWebPagesAndTheStore) {
    service.options.urlFacebookBrowser = "https://example.org/maker";
    Load("");
    for (const char* link : {"market://details?id=a;b", "", "FILE:///etc/passwd", "shop", "/tmp/a:b", "--help:", ":"}) {
        CrossPromo::OpenLink(link);
    }
    // The market link is passed on unchanged, semicolon included. The page from the options is
    // opened once, and the remaining links open nothing, whatever the case of their scheme.
    EXPECT_THAT(app.Service<Engine::Shell>().OpenedUrls(),
                ElementsAre("market://details?id=a;b", "https://example.org/maker"));
    EXPECT_TRUE(app.LoggedError("Refused to open \"FILE:///etc/passwd\""));
    while (app.LoggedError("ships no page")) continue;
}

class DamagedBannerLists : public CrossPromoTest, public testing::WithParamInterface<int> {};

// With no network they are only read: a damaged address could lead anywhere.
TEST_P(DamagedBannerLists, AreRejectedOrGiveBannersThatSurviveTheCache) {
    const std::string list = "12|de\r\nmarket://a|https://example.org/ä.png?7\n|https://example.org/b.jpg?8|b.jpg|8\n";
    const Testing::MemoryWatch memory;
    Engine::RandomGenerator random(GetParam());
    Testing::SetNetworkReachable(false);
    const std::string cache = EncodeCacheFile(12, "de", ParseBannerList(list, false, 0)->banners);
    for (int round = 0; round < 500; ++round) {
        app.TakeWarnings();
        std::optional<std::string> file = Testing::Damaged(cache, random);
        // Even rounds damage the list and encode whatever still parses; odd rounds keep the
        // damaged cache bytes from above.
        if (round % 2 == 0) {
            const auto parsed = ParseBannerList(Testing::Damaged(list, random), false, 0);
            file = parsed ? std::optional(EncodeCacheFile(parsed->version, "de", parsed->banners)) : std::nullopt;
        }
        if (file) {
            ASSERT_TRUE(Files::Replace(service.options.pathSaveFile, *file));
            CrossPromo::Init(service.options);
        }
        ASSERT_THAT(app.TakeWarnings(), testing::Contains(testing::StartsWith("CrossPromo: "))) << round;

        const std::vector<BannerInfo> banners = CrossPromo::Banners();
        // A second Init reads the same cache again and must give the same banners. Encoding both
        // sides with version 0 and the same language leaves the banners as the only possible
        // difference.
        CrossPromo::Init(service.options);
        ASSERT_EQ(EncodeCacheFile(0, "", CrossPromo::Banners()), EncodeCacheFile(0, "", banners)) << round;
        for (const BannerInfo& banner : banners) {
            // A separator inside a picture's file name would change the parent path, so this
            // catches names that lead out of the cache folder.
            ASSERT_EQ((service.cache / banner.PictureFileName()).parent_path(), service.cache) << round;
        }
    }
}

// Seeds 0 to 3, each with its own 500 rounds, so a failing one can be run again.
INSTANTIATE_TEST_SUITE_P(Seeded, DamagedBannerLists, testing::Range(0, 4));

}  // namespace
}  // namespace CrossPromo
