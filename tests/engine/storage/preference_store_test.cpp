#include "engine/storage/preference_store.hpp"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "tests/support/full_disk.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Contents(const fs::path& path) {
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), {}};
}

class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStoreTest() {
        Log::OnMessage().Add([log = &log](const LogMessage& message) { log->push_back(message.text); });
    }
    ~PreferenceStoreTest() override {
        application.reset();
        fs::remove_all(folder);
    }

    fs::path folder = fs::temp_directory_path() / fmt::format("store #{}?", getpid());
    fs::path path = folder / "preferences.db";
    std::vector<std::string> log;
    std::optional<Application> application{std::in_place,
                                           ApplicationSettings{.dataFolder = folder, .printedLevel = std::nullopt}};
};

TEST_F(PreferenceStoreTest, KeepsWhatWasFlushedAndNothingElse) {
    const std::string text("12\0'ä", 6);
    {
        PreferenceStore store(path);
        store.SetInt("wiped", 1);
        store.Flush();
        store.DeleteAll();
        store.SetInt("int", -7);
        store.SetFloat("whole", 2);
        store.SetFloat("nan", NAN);
        store.SetString("text", text);
        store.SetString("digits", "12");
        store.SetString("deleted", "");
        store.Flush();
        store.DeleteKey("deleted");
        store.Flush();
        store.SetInt("int", 8);
    }
    const PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("int"), -7);
    EXPECT_EQ(store.GetFloat("whole"), 2);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetString("text"), text);
    EXPECT_EQ(store.GetInt("digits", 5), 5);
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_FALSE(store.HasKey("wiped"));
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(PreferenceStoreTest, AFlushSurvivesACrash) {
    const auto crash = [&] {
        PreferenceStore store(path);
        store.SetInt("day", 3);
        store.Flush();
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(crash(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(PreferenceStore(path).GetInt("day"), 3);
}

TEST_F(PreferenceStoreTest, AFailedFlushIsLoggedAndTriedAgain) {
    const std::string game(100'000, 'x');
    {
        PreferenceStore store(path);
        store.SetString("game", game);
        {
            const Testing::FullDisk fullDisk;
            EXPECT_FALSE(store.Flush());
        }
        EXPECT_THAT(log, ElementsAre(HasSubstr("Cannot save")));
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(PreferenceStore(path).GetString("game"), game);
}

TEST_F(PreferenceStoreTest, EveryDamagedFileIsMovedAsideUntouched) {
    fs::create_directories(folder);
    std::ofstream(path) << "not a database";
    {
        PreferenceStore store(path);
        store.SetString("game", std::string(100'000, 'x'));
        EXPECT_TRUE(store.Flush());
    }
    fs::resize_file(path, 50'000);
    const std::string truncated = Contents(path);

    EXPECT_FALSE(PreferenceStore(path).HasKey("game"));
    EXPECT_EQ(Contents(folder / "preferences.db.damaged"), "not a database");
    EXPECT_EQ(Contents(folder / "preferences.db.damaged-2"), truncated);
    EXPECT_THAT(log, ElementsAre(HasSubstr("preferences.db.damaged"), HasSubstr("preferences.db.damaged-2")));
}

TEST_F(PreferenceStoreTest, TheApplicationHoldsItsStoreAloneAndFlushesItAtTheEnd) {
    Preferences().SetFloat("volume", 0.3f);
    EXPECT_THAT([&] { PreferenceStore second(path); },
                testing::ThrowsMessage<PreferenceStoreError>(HasSubstr("already running")));
    application.reset();
    EXPECT_EQ(PreferenceStore(path).GetFloat("volume"), 0.3f);
}

}  // namespace
}  // namespace Engine
