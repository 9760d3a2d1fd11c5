/*
 * Follows the profanity check from a missing resource through a loaded word list to a resource
 * that has to be loaded anew. The filter resource names a second asset that holds the words.
 */
#include "framework/foundation/localization/profanity_filter.hpp"

#include "engine/assets/content.hpp"
#include "framework/foundation/module.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::ProfanityFilter {
namespace {

TEST(ProfanityFilter, MatchesOnlyTheWholeInput) {
    Testing::TestApplication app({RegisterFoundation});
    // Empty input is answered without the resource, which doesn't exist yet; any word needs it and
    // throws.
    EXPECT_FALSE(ProfanityFilter::ContainsProfanity(""));
    EXPECT_THROW(ProfanityFilter::ContainsProfanity("drat"), Engine::MissingObjectError);

    app.AddFile("words.yaml", "{type: ProfanityFilterAsset, profanityFilterList: [drat, blöd]}");
    app.AddFile("resources/ProfanityFilter.yaml", "{type: ProfanityFilter, profanityFilterAsset: words.yaml}");
    // Case is ignored beyond ASCII too, as Ö matches ö.
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity("BLÖD"));
    EXPECT_TRUE(app.Logged(Engine::LogLevel::Info, "Profanity detected BLÖD!"));
    // A trailing space or a listed word inside a longer one, as in "hydrate", is no match.
    for (const char* input : {"drat ", "hydrate"}) EXPECT_FALSE(ProfanityFilter::ContainsProfanity(input));

    // A resource that has been destroyed is loaded again.
    Engine::DestroyImmediate(Engine::LoadResource<ProfanityFilter>("ProfanityFilter"));
    EXPECT_TRUE(ProfanityFilter::ContainsProfanity("drat"));
}

}  // namespace
}  // namespace Kavo::ProfanityFilter
