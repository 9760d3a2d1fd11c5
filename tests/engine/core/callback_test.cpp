/*
 * Checks how handles, events and callbacks behave when the objects behind them disappear. The
 * handle tests destroy an asset or a whole application and then ask what the old handle still
 * answers. Most of the callback tests append to a shared trace string, so one comparison at the
 * end proves both which callbacks ran and in which order.
 */
#include "engine/core/data_asset.hpp"
#include "engine/core/multicast.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

struct Listener : Tracked {
    explicit Listener(std::string& trace) : trace(trace) {}

    void A() { trace += 'a'; }
    void B(int number) { trace += std::to_string(number); }
    void Tagged(char tag, int) { trace += tag; }

    std::string& trace;
};

TEST(Handle, DiesWithItsObjectAndStaysDeadWhenTheSlotIsReused) {
    Testing::TestApplication app;
    const Handle<DataAsset> asset = CreateAsset<DataAsset>();
    const Handle<Object> copy = asset;
    const std::size_t hash = std::hash<Handle<Object>>()(copy);

    Destroy(asset);
    // Destruction waits for the end of the frame, so the handle is still alive here and dies in
    // RunFrames.
    EXPECT_TRUE(asset);
    app.RunFrames();
    const Handle<DataAsset> successor = CreateAsset<DataAsset>();

    EXPECT_FALSE(asset);
    EXPECT_EQ(asset, copy);
    EXPECT_NE(asset, successor);
    EXPECT_EQ(std::hash<Handle<Object>>()(copy), hash);
    EXPECT_THROW(asset->Name(), MissingObjectError);
    EXPECT_THROW(Handle<Object>()->Name(), MissingObjectError);
}

TEST(Handle, IsDeadInTheNextApplication) {
    Handle<DataAsset> kept;
    {
        Testing::TestApplication first;
        kept = CreateAsset<DataAsset>();
    }
    Testing::TestApplication second;
    CreateAsset<DataAsset>();
    EXPECT_FALSE(kept);
}

TEST(Multicast, RunsInOrderAndRemovesTheLastOccurrence) {
    std::string trace;
    Listener listener(trace);
    Multicast<int> event;
    event.Add(&listener, &Listener::A);
    event.Add(&listener, &Listener::B);
    event.Add(&listener, &Listener::A);
    // The bound 't' is passed before the event's own argument. The first call writes "a1at"; with
    // the later A and Tagged gone, the second writes "a2".
    event.Add(&listener, &Listener::Tagged, 't');
    event(1);
    event.Remove(&listener, &Listener::A);
    event.Remove(&listener, &Listener::Tagged);
    event(2);
    EXPECT_EQ(trace, "a1ata2");
}

TEST(Multicast, RunsOverASnapshotButSkipsOwnersThatAreGone) {
    std::string trace;
    Listener removed(trace), added(trace);
    auto doomed = std::make_unique<Listener>(trace);
    auto event = std::make_unique<Multicast<int>>();
    // B still runs after its removal, because the snapshot holds it and its owner lives. The
    // doomed listener is skipped, and the one added here is not in the snapshot.
    event->Add([&] {
        event->Remove(&removed, &Listener::B);
        event->Add(&added, &Listener::A);
        doomed.reset();
        event.reset();
    });
    event->Add(&removed, &Listener::B);
    event->Add(doomed.get(), &Listener::A);
    (*event)(7);
    EXPECT_EQ(trace, "7");
}

TEST(Callback, KeepsASharedOwnerAliveOnlyWhileItRuns) {
    auto owner = std::make_shared<int>(5);
    const std::weak_ptr<int> watch = owner;
    // The callback holds its owner weakly and locks it for the call, so the reset inside cannot
    // free it before the lambda returns.
    const Callback<bool()> survives = Bind(owner, [&] {
        owner.reset();
        return !watch.expired();
    });
    EXPECT_TRUE(survives());
    EXPECT_FALSE(survives);
    EXPECT_FALSE(survives());
}

}  // namespace
}  // namespace Engine
