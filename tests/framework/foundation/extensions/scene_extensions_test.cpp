/*
 * Runs the scene helpers on small hierarchies spawned from text: searches, conversion from world
 * to interface, image sizes, sorting of hits, and transforms that follow or hold still. Each test
 * gets a fresh application from the fixture. Where behaviour plays out over time, the test changes
 * the scene and runs a frame before it looks at the result.
 */
#include "engine/physics/physics.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "framework/foundation/extensions/geometry_extension.hpp"
#include "framework/foundation/extensions/input_extension.hpp"
#include "framework/foundation/extensions/interface_extension.hpp"
#include "framework/foundation/general/kavo_tools.hpp"
#include "framework/foundation/module.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::Extensions {
namespace {

using Engine::Vector2;
using Engine::Vector3;

class SceneExtensions : public testing::Test {
protected:
    Testing::TestApplication app{{RegisterFoundation}};
};

TEST_F(SceneExtensions, EachSearchHasItsOwnOrder) {
    const auto root = app.Spawn(R"(
        name: r
        children:
          - {name: a, children: [{name: b, children: [{name: Leaf, LockTransform: }]}]}
          - {name: c, active: false, LockTransform: , children: [{name: Leaf}]})");
    const auto isLock = [](const Engine::Component& part) { return part.GetType().ShortName() == "LockTransform"; };
    // Nearer levels come first: c lies one level down and beats the Leaf under a/b. When inactive
    // objects are left out, c is skipped and that Leaf is the answer.
    EXPECT_EQ(SceneObjectExtension::GetComponentInChildren(*root, isLock, true)->Name(), "c");
    EXPECT_EQ(SceneObjectExtension::GetComponentInChildren(*root, isLock, false)->Name(), "Leaf");
    // This search goes down each branch before the next, so the Leaf three levels down under a
    // beats the one two levels down under c.
    EXPECT_EQ(TransformExtension::FindDeepChild(root->GetTransform(), "Leaf")->Path(), "r/a/b/Leaf");
    // Part of a name is enough and case is ignored, so "EA" finds both Leaf objects, even the one
    // below the inactive c.
    EXPECT_EQ(SceneObjectExtension::FindChilds(*root, "EA").size(), 2u);

    std::string visited;
    SceneObjectExtension::ForEach(*root, [&](Engine::SceneObject& object) { visited += object.Name().front(); });
    EXPECT_EQ(visited, "rrabLcL");
}

TEST_F(SceneExtensions, AWorldPointIsCarriedOntoTheInterface) {
    app.Spawn("{tag: MainCamera, position: [0, 0, -10], Camera: {orthographic: true, orthographicSize: 3.6}}");
    const auto canvas =
        app.Spawn("{Canvas: , children: [{name: Panel, rect: {position: [100, 0], size: [40, 20]}, Image: }]}");
    app.RunFrames();
    const auto panel = canvas->FindChild("Panel");

    const Vector3 over =
        Vector3Extension::WorldToPointOnRectTransform({1, 2, 0}, 0, *Engine::RectTransform::Of(panel.Get()));
    // The camera shows 2 * 3.6 = 7.2 units of height, and the expected point works out at 100
    // pixels a unit from a centre of (640, 360): 640 + 100 = 740 and 360 + 200 = 560. Canvas
    // coordinates count from the centre, hence (100, 200) below.
    EXPECT_LT(Engine::Distance(over, Vector3(740, 560, 0)), 0.01f);
    const Vector2 onCanvas = CanvasExtensions::WorldToCanvas(*canvas->GetComponent<Engine::Canvas>(), {1, 2, 0});
    EXPECT_LT(Engine::Distance(onCanvas, Vector2(100, 200)), 0.01f);
    // Only the size counts here; the panel's offset of 100 does not widen the bounds.
    EXPECT_EQ(SceneObjectExtension::GetLocalBounds(*panel).Size(), Vector3(40, 20, 0));
}

TEST_F(SceneExtensions, APictureIsSizedToEvenPixels) {
    const auto image = app.Spawn("Image:")->GetComponent<Engine::Image>();
    ImageExtension::ApplySprite(*image, Engine::Sprite::Create(Engine::Texture::Create(Engine::Picture(33, 20))));
    // The odd width of 33 becomes 34, while the even height stays.
    EXPECT_EQ(image->GetRectTransform().SizeDelta(), Vector2(34, 20));
    image->GetRectTransform().SetSizeDelta({1, 31});
    ImageExtension::ApplyRatio(*image);
    // The height is kept, even though it is odd, and the old width of 1 is ignored. The width
    // follows from the picture, 31 * 33 / 20 = 51.15, and becomes the even 52.
    EXPECT_EQ(image->GetRectTransform().SizeDelta(), Vector2(52, 31));
}

TEST_F(SceneExtensions, HitsWithoutADistanceSortFirst) {
    std::vector<Engine::RaycastHit> hits(40);
    // Odd places get no distance and even ones run downwards from 40 to 2, so 20 of each must be
    // moved. NaN compares false with every number, so a plain less-than would not give a valid
    // order for sorting.
    for (int i = 0; i < 40; ++i) hits[i].distance = i % 2 ? NAN : static_cast<float>(40 - i);
    RaycastExtension::SortByDistance(hits);
    EXPECT_TRUE(std::isnan(hits[19].distance));
    EXPECT_EQ(hits[20].distance, 2);
    EXPECT_EQ(hits[39].distance, 40);
}

TEST_F(SceneExtensions, AnchorsFollowAndLocksHold) {
    const auto root = app.Spawn(R"(
        children:
          - {name: Leader, children: [{name: Held, LockTransform: {lockPosition: true}}]}
          - {name: Follower, AnchorTransform: {target: Leader, linkType: Position}})");
    app.RunFrames();
    // Leader moves and turns between two frames. Follower is linked by position only and must not
    // take over the turn, and Held must stay at the world origin although its parent has moved
    // away.
    root->FindChild("Leader")->GetTransform().SetWorldPlacement({{5, 0, 0}, Engine::FromEuler(0, 180, 0)});
    app.RunFrames();
    EXPECT_EQ(root->FindChild("Follower")->GetTransform().Position(), Vector3(5, 0, 0));
    EXPECT_EQ(root->FindChild("Follower")->GetTransform().Rotation(), Engine::Quaternion());
    // Compared loosely, since the half turn of the parent brings rounding into the world position.
    EXPECT_TRUE(Engine::Approximately(root->FindChild("Leader/Held")->GetTransform().Position(), Vector3()));
}

TEST_F(SceneExtensions, ToolsReadWholeVersionsAndRespectMasks) {
    EXPECT_EQ(General::KavoTools::iOSVersion("iPhone OS 10.1"), 10);
    EXPECT_EQ(General::KavoTools::iOSVersion(), -1);

    enum class Kind { Cat = 1, Dog = 2, Both = 3, Duck = 4 };
    std::set<Kind> drawn;
    // The argument is a mask: 5 holds the bits 1 and 4, so Cat and Duck qualify. Both, which is 3,
    // shares bit 1 but also needs bit 2 and is left out. If the two are equally likely, fifty
    // draws miss one of them with a chance of only 1 in 2^49.
    for (int i = 0; i < 50; ++i) drawn.insert(General::KavoTools::GetRandomEnumValue(Kind{5}));
    EXPECT_THAT(drawn, testing::ElementsAre(Kind::Cat, Kind::Duck));
    // An empty mask leaves nothing to draw from and gives the zero value back.
    EXPECT_EQ(General::KavoTools::GetRandomEnumValue(Kind{}), Kind{});
}

}  // namespace
}  // namespace Kavo::Extensions
