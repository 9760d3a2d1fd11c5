/*
 * Checks that notices for the player queue up while an application runs, and that taking one with
 * Next removes it. Each notice carries English and German words, and English stands in where a
 * translation is missing.
 */
#include "engine/core/notices.hpp"

#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

TEST(Notices, WaitInTheOrderToldUntilTakenAndAreLoggedInEnglish) {
    Testing::TestApplication app;
    Notices::Tell(LogLevel::Warning, {"The disk is full.", "Die Festplatte ist voll."});
    Notices::Tell(LogLevel::Warning, {"The game is saved again.", ""});

    EXPECT_TRUE(app.Logged(LogLevel::Warning, "The disk is full."));
    const std::optional<PlayerWords> first = Notices::Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->In("German"), "Die Festplatte ist voll.");
    EXPECT_EQ(first->In("French"), "The disk is full.");
    // Empty German words count as missing.
    EXPECT_EQ(Notices::Next()->In("German"), "The game is saved again.");
    EXPECT_FALSE(Notices::Next());
}

TEST(Notices, AreOnlyLoggedWithoutARunningApplication) {
    Notices::Tell(LogLevel::Warning, {"Nothing listens.", ""});
    EXPECT_FALSE(Notices::Next());
}

}  // namespace
}  // namespace Engine
