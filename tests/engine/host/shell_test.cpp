#include "engine/host/shell.hpp"

#include <gmock/gmock.h>

#include "engine/core/notices.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

TEST(Links, OnlyWebPagesTheStoreAndPagesOfTheContentLeaveTheGame) {
    struct Case {
        std::string link;
        LinkOutcome outcome;
    };
    const Case cases[] = {{"https://nestwell.example/a?b=1;c", LinkOutcome::Opened},
                          {"HTTP://nestwell.example", LinkOutcome::Opened},
                          {"market://details?id=a.b", LinkOutcome::Opened},
                          {"file:///etc/passwd", LinkOutcome::Refused},
                          {"FILE:///etc/passwd", LinkOutcome::Refused},
                          {"javascript:alert(1)", LinkOutcome::Refused},
                          {"https:nestwell.example", LinkOutcome::Refused},
                          {"x-local-program://run?all", LinkOutcome::Refused},
                          {"ftp://nestwell.example", LinkOutcome::Refused},
                          {"/etc/passwd", LinkOutcome::Refused},
                          {"../CMakeLists.txt", LinkOutcome::Refused},
                          {"legal", LinkOutcome::Refused},
                          {"", LinkOutcome::Refused}};
    for (const auto& [link, outcome] : cases) {
        SCOPED_TRACE(link);
        Testing::TestApplication app({}, {.contentFolder = NESTWELL_SOURCE_DIR "/content"});
        Shell& shell = app.Service<Shell>();
        EXPECT_EQ(shell.OpenLink(link), outcome);
        if (outcome == LinkOutcome::Opened) {
            EXPECT_THAT(shell.OpenedUrls(), testing::ElementsAre(link));
            continue;
        }
        EXPECT_THAT(shell.OpenedUrls(), testing::IsEmpty());
        EXPECT_TRUE(app.LoggedError("a link opens a web page"));
    }
}

TEST(Links, APageOfTheContentOpensAsItsFile) {
    Testing::TestApplication app({}, {.contentFolder = NESTWELL_SOURCE_DIR "/content"});
    EXPECT_EQ(app.Service<Shell>().OpenLink("legal/en/privacy.html"), LinkOutcome::Opened);
    EXPECT_THAT(app.Service<Shell>().OpenedUrls(),
                testing::ElementsAre("file://" NESTWELL_SOURCE_DIR "/content/legal/en/privacy.html"));
}

TEST(Links, ALinkThatDoesNotOpenIsAnsweredInThePlayersWords) {
    struct ClosedShell final : Shell {
        bool OpenUrl(const std::string&) override { return false; }
    };
    Testing::TestApplication app;
    app.Service<Shell>().OpenLinkOrSaySo("javascript:alert(1)");
    EXPECT_TRUE(app.LoggedError("Refused to open"));
    const std::optional<PlayerWords> refused = Notices::Next();
    ASSERT_TRUE(refused);
    EXPECT_THAT(refused->german, testing::HasSubstr("weder zu einer Webseite"));

    ClosedShell closed;
    closed.OpenLinkOrSaySo("https://nestwell.example");
    EXPECT_THAT(Notices::Next()->english, testing::HasSubstr("no program that opens it"));
    EXPECT_FALSE(Notices::Next()) << "told once";
}

}  // namespace
}  // namespace Engine
