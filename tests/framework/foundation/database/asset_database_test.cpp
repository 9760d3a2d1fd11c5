/*
 * Looks up assets by id, first through the manager, whose databases come from a content file added
 * by the fixture, and then through references that can also be served by a Data object in the
 * scene.
 */
#include "framework/foundation/database/asset_ref.hpp"
#include "framework/foundation/general/exceptions.hpp"
#include "framework/foundation/module.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Database {
namespace {

struct Toy : IdAsset {};
struct ToyDatabase : AbstractGenericObjectDatabase<Toy> {};

class AssetDatabases : public testing::Test {
protected:
    AssetDatabases() {
        app.Types().Add<Toy, ToyDatabase>();
        // The same database type is listed twice, and the second list holds a null and a repeated
        // id.
        app.AddFile("resources/RuntimeDatabaseManager.yaml", R"(
            type: RuntimeDatabaseManager
            databases:
              - ToyDatabase: {assets: [{id: replaced}]}
              - ToyDatabase: {assets: [{id: ball}, null, {id: ball}, {id: rope}]})");
    }

    Testing::TestApplication app{{RegisterFoundation}};
};

TEST_F(AssetDatabases, TheLaterOfTwoWinsAndOnlyTheExactTypeIsFound) {
    using Manager = RuntimeDatabaseManager;
    EXPECT_FALSE(Manager::TryGetAsset<Toy>("replaced"));
    // Of two assets with one id the later wins, here index 2 over index 0. The null and the
    // duplicate still count towards the 4.
    EXPECT_EQ(Manager::TryGetAsset<Toy>("ball"), Manager::GetAssetAt<Toy>(2));
    EXPECT_EQ(Manager::GetAssetCount<Toy>(), 4);
    EXPECT_FALSE(Manager::TryGetDatabase<IdAsset>());

    Manager::Shutdown();
    EXPECT_TRUE(Manager::IsInitialized());
    EXPECT_FALSE(Manager::TryGetAsset<Toy>("ball"));
    Manager::Initialize();
    EXPECT_TRUE(Manager::TryGetAsset<Toy>("ball"));

    app.settings.isPlaying = false;
    EXPECT_THROW(Manager::TryGetAsset<Toy>("ball"), Exceptions::PlayingOnlyException);
}

TEST_F(AssetDatabases, AReferencePrefersTheScenesHolderAndTriesAgainAfterAMiss) {
    AssetRef<Toy> reference("rope");
    EXPECT_EQ(reference.Asset()->Id(), "rope");
    reference.SetId("kite");
    EXPECT_FALSE(reference.Asset());
    EXPECT_EQ(Data::GetAssetCount<Toy>(), 0);

    // The same reference missed a moment ago and now succeeds, so a miss is not remembered.
    app.Spawn("Data: {databases: [ToyDatabase: {assets: [{id: kite}]}]}");
    EXPECT_TRUE(reference.Asset());
    // The scene's holder replaces the manager's data rather than adding to it: "rope" is no longer
    // found.
    EXPECT_FALSE(AssetRef<Toy>("rope").Asset());
}

}  // namespace
}  // namespace Kavo::Database
