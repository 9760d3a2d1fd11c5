/*
 * Drives drag and drop with simulated touches on a canvas built from markup, then checks where the
 * dragged object ends up and what drag state is left behind. ShowShelf builds the scene and sets
 * bone, which Item, Holder and Place read, so it has to run before them. PickUp leaves the finger
 * down, which lets a test disturb the drag before it calls Release. While it is carried, an object
 * hangs under Carried, so Holder tells how far a drag has come.
 */
#include "framework/interface/widgets/drag_drop.hpp"

#include "engine/ui/canvas_group.hpp"
#include "engine/ui/graphic.hpp"
#include "framework/interface/module.hpp"
#include "tests/support/near.hpp"
#include "tests/support/test_canvas.hpp"
#include "tests/support/test_input.hpp"

namespace Kavo::UI::Widgets {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

// These points depend on the layout in ShowShelf: the shelf is 200 by 100 in the bottom left
// corner, so its two cells have their centres at x = 50 and x = 150.
const Vector2 OnBone{50, 50};
const Vector2 OnBall{150, 50};
const Vector2 OnBowl{650, 370};
const Vector2 Nowhere{300, 600};

// Adds nothing to the abstract base, so it shows what the base does alone. The fixture registers
// the type so that markup can name it.
struct LightItem : AbstractDragDropItem {};

struct DragDropTest : testing::Test, TestCanvas {
    DragDropTest() : TestCanvas({RegisterInterface}, {.isMobile = true}) { Types().Add<LightItem>(); }

    // The bone's component is passed in as text. Format arguments are not parsed again, so
    // boneKeys takes single braces where the template needs double ones.
    void ShowShelf(std::string_view boneKeys = "DragDropItem: {}") {
        Show(fmt::format(R"(- name: Shelf
  rect: {{anchor: bottom-left, size: [200, 100]}}
  HorizontalLayoutGroup: {{}}
  CanvasGroup: {{}}
  children: [{{name: Ball, Image: {{}}, DragDropItem: {{}}}}, {{name: Bone, Image: {{}}, {}}}]
- {{name: Bowl, Image: {{}}, DragDropContainer: {{}}}}
- {{name: Carried, DragDropRoot: {{}}}})",
                         boneKeys));
        bone = At("Shelf/Bone");
        // The bone is declared second but must lie in the left cell, under OnBone. The frames that
        // follow let the layout group move both items.
        bone->SetSiblingIndex(0);
        RunFrames();
    }

    static void PickUp(Vector2 point) {
        Press(point);
        MoveTo(Nowhere, 3);
    }

    DragDropItem& Item() const { return *bone->GetComponent<DragDropItem>(); }
    const std::string& Holder() const { return bone->Parent()->Name(); }
    Vector2 Place() const { return bone->GetTransform().Position(); }

    Handle<SceneObject> bone;
};

TEST_F(DragDropTest, AnItemFollowsTheFingerIntoAContainer) {
    ShowShelf();
    std::vector<std::string> events;
    Item().OnBeginDragging.Add([&] { events.push_back("begin"); });
    // Overwrites the last entry, so any number of moves leaves one note. It needs the "begin"
    // entry to be there already, because back() on an empty vector is undefined.
    Item().OnDragging.Add([&] { events.back() = "moved in " + Holder(); });
    // Reads the holder inside the handler, which proves that the item already has its new parent
    // when the end is announced.
    Item().OnEndDragging.Add([&] { events.push_back("end in " + Holder()); });

    PickUp(OnBone);
    EXPECT_TRUE(Near(Place(), Nowhere));
    MoveTo(OnBowl, 3);
    Release();

    EXPECT_THAT(events, ElementsAre("moved in Carried", "end in Bowl"));
    EXPECT_TRUE(Near(Place(), OnBowl));
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
    EXPECT_TRUE(bone->GetComponent<Graphic>()->RaycastTarget());
}

TEST_F(DragDropTest, AnItemLetGoElsewhereReturnsToItsRow) {
    ShowShelf();
    Drag(OnBone, Nowhere);
    RunFrames();
    EXPECT_EQ(Holder(), "Shelf");
    // The bone comes back as the last child: the ball has closed up to x = 50, so the bone now
    // lies at x = 150.
    EXPECT_TRUE(Near(Place(), {150, 50}));
}

TEST_F(DragDropTest, ASecondFingerMovesNothing) {
    using InputEvents::Finger;
    ShowShelf();
    PickUp(OnBone);
    // The ball has moved up into the bone's place.
    PostAndStep({Finger{1, TouchPhase::Began, OnBone}});
    PostAndStep({Finger{1, TouchPhase::Moved, OnBowl}});
    EXPECT_FALSE(Get<DragDropItem>("Shelf/Ball").IsDragging());
    PostAndStep({Finger{1, TouchPhase::Ended, OnBowl}});
    EXPECT_TRUE(root->FindChild("Shelf/Ball"));
    EXPECT_TRUE(Item().IsDragging());
}

TEST_F(DragDropTest, AHandlerMayLockTheItemInMidDrag) {
    ShowShelf();
    std::vector<PointerEventData*> endings;
    // Locking the item ends the drag from within its own drag event. The end is then reported with
    // a null pointer event, which handlers must allow for.
    Item().OnDragging.Add([](DragDropItem& item, auto) { item.SetIsDraggable(false); });
    Item().OnEndDragging.Add([&](DragDropItem& item, PointerEventData* pointer) {
        endings.push_back(pointer);
        // Locks the item again while the drag is ending. The single entry expected in endings
        // shows that this does not announce a second end.
        item.SetIsDraggable(false);
    });
    Drag(OnBone, OnBowl);
    EXPECT_THAT(endings, ElementsAre(nullptr));
    EXPECT_EQ(Holder(), "Shelf");
}

TEST_F(DragDropTest, AnItemDisabledOrDestroyedInMidDragBlocksNoOther) {
    ShowShelf();
    PickUp(OnBone);
    // Deactivating the carried item ends the drag at once and sends it back to the shelf, before
    // the finger is lifted.
    bone->SetActive(false);
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
    Release();
    bone->SetActive(true);
    EXPECT_EQ(Holder(), "Shelf");

    RunFrames();
    // After its return the bone is in the right cell, so OnBall picks up the bone here. The
    // assertion below guards that assumption.
    PickUp(OnBall);
    ASSERT_TRUE(Item().IsDragging());
    Destroy(bone);
    Release();
    RunFrames();
    // With the bone gone, the ball has the shelf to itself and lies under OnBone.
    PickUp(OnBone);
    DestroyImmediate(At("Carried/Ball"));
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
}

TEST_F(DragDropTest, ACloneTakesOverTheDragAndThenGoes) {
    ShowShelf("DragDropItem: {clone: true}");
    PickUp(OnBone);
    const Handle<SceneObject> copy = At("Carried").Children().at(0);
    EXPECT_TRUE(Near(Vector2(copy->GetTransform().Position()), Nowhere));
    // The original stays in its cell while the copy follows the finger.
    EXPECT_TRUE(Near(Place(), OnBone));
    Release();
    // The handle turns false once the copy is destroyed, so no clone is left under Carried.
    EXPECT_FALSE(copy);
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
}

TEST_F(DragDropTest, TheLightItemHeedsItsGroupAndStaysWhereItIs) {
    ShowShelf("LightItem: {}");
    Get<CanvasGroup>("Shelf").SetInteractable(false);
    Drag(OnBone, Nowhere);
    EXPECT_EQ(Holder(), "Shelf");

    Get<CanvasGroup>("Shelf").SetInteractable(true);
    PickUp(OnBone);
    EXPECT_EQ(AbstractDragDropItem::DraggedItems().size(), 1);
    // DragDropItem::IsAnyDrag does not count items of other types, although the shared
    // DraggedItems list does.
    EXPECT_FALSE(DragDropItem::IsAnyDrag());
    Release();
    // The base has no way back to the shelf: it leaves the item where it was let go.
    EXPECT_EQ(Holder(), "Carried");
    EXPECT_THAT(AbstractDragDropItem::DraggedItems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Kavo::UI::Widgets
