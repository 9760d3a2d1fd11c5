/*
 * Checks which links the shell hands to the desktop and what the player hears about the others. A
 * link is opened if it is a web address, a page inside the content folder, or a store address
 * where the caller asked for the store page. The shell of the test application records the
 * addresses it would open, so the tests read them back. Refusals are logged, and OpenLinkOrSaySo
 * also turns a failure into a notice.
 */
#include "engine/host/shell.hpp"

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/notices.hpp"
#include "engine/storage/files.hpp"
#include "tests/support/temporary_folder.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

// A content page is handed to the desktop, which would start a program for some kinds of file.
TEST(Links, OnlyWebPagesPagesOfTheContentAndTheStoresPageWhereAskedForLeaveTheGame) {
    struct Case {
        std::string link;
        LinkOutcome outcome;
        // Cases that leave this out ask for an ordinary page, for which a store address is
        // refused.
        LinkTarget target = LinkTarget::Page;
    };
    // Schemes match in upper or lower case, but "https:" without its two slashes is not a web
    // address. Paths out of the content folder, folders and content files other than pages are
    // refused, and asking for the store page does not let a file address through.
    const Case cases[] = {{"https://nestwell.example/a?b=1;c", LinkOutcome::Opened},
                          {"HTTP://nestwell.example", LinkOutcome::Opened},
                          {"https://nestwell.example", LinkOutcome::Opened, LinkTarget::StorePage},
                          {"market://details?id=a.b", LinkOutcome::Opened, LinkTarget::StorePage},
                          {"MARKET://details?id=a.b", LinkOutcome::Opened, LinkTarget::StorePage},
                          {"market://details?id=a.b", LinkOutcome::Refused},
                          {"file:///etc/passwd", LinkOutcome::Refused, LinkTarget::StorePage},
                          {"file:///etc/passwd", LinkOutcome::Refused},
                          {"FILE:///etc/passwd", LinkOutcome::Refused},
                          {"javascript:alert(1)", LinkOutcome::Refused},
                          {"https:nestwell.example", LinkOutcome::Refused},
                          {"x-local-program://run?all", LinkOutcome::Refused},
                          {"ftp://nestwell.example", LinkOutcome::Refused},
                          {"/etc/passwd", LinkOutcome::Refused},
                          {"../CMakeLists.txt", LinkOutcome::Refused},
                          {"legal", LinkOutcome::Refused},
                          {"legal/style.css", LinkOutcome::Refused},
                          {"project.yaml", LinkOutcome::Refused},
                          {"", LinkOutcome::Refused}};
    for (const auto& [link, outcome, target] : cases) {
        SCOPED_TRACE(link);
        // A new application for each case starts with an empty log and no opened addresses, so no
        // case can pass on the traces of an earlier one.
        Testing::TestApplication app({}, {.contentFolder = NESTWELL_SOURCE_DIR "/content"});
        Shell& shell = app.Service<Shell>();
        EXPECT_EQ(shell.OpenLink(link, target), outcome);
        if (outcome == LinkOutcome::Opened) {
            // The address goes out exactly as written, with the case of its scheme unchanged.
            EXPECT_THAT(shell.OpenedUrls(), testing::ElementsAre(link));
            continue;
        }
        EXPECT_THAT(shell.OpenedUrls(), testing::IsEmpty());
        EXPECT_TRUE(app.LoggedError("a link opens a web page"));
    }
}

// A file that the desktop would run, shipped as content by whoever made the content folder.
TEST(Links, OnlyPagesOfTheContentOpenAsTheirFiles) {
    const Testing::TemporaryFolder folder;
    ASSERT_TRUE(Files::Replace(folder.Path() / "start.desktop", "[Desktop Entry]\nExec=sh\n"));
    // The ending of a page is recognised in upper case as well.
    ASSERT_TRUE(Files::Replace(folder.Path() / "Notes.HTM", "<p>"));
    Testing::TestApplication app({}, {.contentFolder = folder.Path()});
    Shell& shell = app.Service<Shell>();
    EXPECT_EQ(shell.OpenLink("start.desktop"), LinkOutcome::Refused);
    EXPECT_TRUE(app.LoggedError("ships no page \"start.desktop\""));
    EXPECT_EQ(shell.OpenLink("Notes.HTM"), LinkOutcome::Opened);
    // The shell opens the resolved path, which differs from the folder's own path if a part of
    // that is a symbolic link.
    const std::string top = std::filesystem::canonical(folder.Path()).generic_string();
    EXPECT_THAT(shell.OpenedUrls(), testing::ElementsAre("file://" + top + "/Notes.HTM"));
}

TEST(Links, APageOfTheContentOpensAsItsFile) {
    Testing::TestApplication app({}, {.contentFolder = NESTWELL_SOURCE_DIR "/content"});
    EXPECT_EQ(app.Service<Shell>().OpenLink("legal/en/privacy.html"), LinkOutcome::Opened);
    EXPECT_THAT(app.Service<Shell>().OpenedUrls(),
                testing::ElementsAre("file://" NESTWELL_SOURCE_DIR "/content/legal/en/privacy.html"));
}

TEST(Links, ALinkThatDoesNotOpenIsAnsweredInThePlayersWords) {
    // Stands for a desktop without a program for the link: the address passes the check, but
    // opening it fails.
    struct ClosedShell final : Shell {
        bool OpenUrl(const std::string&) override { return false; }
    };
    // Notices are kept only while an application runs, so this one also serves the separate shell
    // below.
    Testing::TestApplication app;
    app.Service<Shell>().OpenLinkOrSaySo("javascript:alert(1)");
    EXPECT_TRUE(app.LoggedError("Refused to open"));
    // Taking the first notice here leaves the queue empty for the second failure.
    const std::optional<PlayerWords> refused = Notices::Next();
    ASSERT_TRUE(refused);
    EXPECT_THAT(refused->german, testing::HasSubstr("weder zu einer Webseite"));

    ClosedShell closed;
    closed.OpenLinkOrSaySo("https://nestwell.example");
    EXPECT_THAT(Notices::Next()->english, testing::HasSubstr("no program that opens it"));
    // The failure leaves exactly one notice, which the line above has taken.
    EXPECT_FALSE(Notices::Next()) << "told once";
}

}  // namespace
}  // namespace Engine
