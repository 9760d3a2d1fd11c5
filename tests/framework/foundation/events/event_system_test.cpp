/*
 * Sends events through the shared hub to a listener that notes each key, covering repeated
 * registration, sending from within a handler, and a handler that throws.
 */
#include "framework/foundation/events/framework_events.hpp"
#include "tests/support/test_application.hpp"

namespace Kavo::EventSystems {
namespace {

using Events::PreferenceStoreEvent;

void Send(std::string key) {
    EventSystem::Instance().SendEvent<PreferenceStoreEvent>([&](PreferenceStoreEvent& event) { event.Key = key; });
}

struct Listener : Engine::Tracked {
    void Handle(const PreferenceStoreEvent& event) {
        // This sends while the outer event is still being handled. Were both to use one object,
        // the key appended below would no longer be "outer".
        if (event.Key == "outer") Send("inner");
        if (event.Key == "fail") throw std::runtime_error("listener failed");
        keys += event.Key + " ";
        last = &event;
    }

    std::string keys;
    const PreferenceStoreEvent* last = nullptr;
};

TEST(EventHub, DeliversToTheExactTypeAndClearsTheEventAfterwards) {
    Testing::TestApplication app;
    EventSystem& hub = EventSystem::Instance();
    Listener listener;
    hub.AddListener<GameEvent>([] { ADD_FAILURE() << "A base type heard it."; });
    hub.AddListener(&listener, &Listener::Handle);
    hub.AddListener(&listener, &Listener::Handle);
    Send("twice");
    hub.RemoveListener(&listener, &Listener::Handle);
    Send("outer");

    // Two registrations deliver "twice" twice, and one removal takes away just one of them.
    // "inner" precedes "outer" because the nested send finishes first.
    EXPECT_EQ(listener.keys, "twice twice inner outer ");
    EXPECT_EQ(listener.last->Key, "");
    EXPECT_THROW(Send("fail"), std::runtime_error);
}

}  // namespace
}  // namespace Kavo::EventSystems
