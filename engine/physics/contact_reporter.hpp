/*
 * Compares what touches after a step with what touched after the one before, and tells the
 * components on both sides. Collisions are gathered through Between and overlaps through
 * FindOverlaps; Report stores both as the current state and sends the events. Triggers go before
 * collisions, and within each the exits go first. Contacts are held by handle, since a collider
 * may be destroyed between steps or by a handler.
 */
#pragma once

#include <map>
#include <set>

#include "engine/core/log.hpp"
#include "engine/physics/contact_handlers.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

// Turns what touches after each step into enter, stay and exit events, in either dimension.
template <class ColliderType, class CollisionType>
class ContactReporter {
public:
    // This collider and the other one. Every contact is listed from both of its sides.
    using Pair = std::pair<Handle<ColliderType>, Handle<ColliderType>>;
    using Collisions = std::map<Pair, CollisionType>;
    using Overlaps = std::set<Pair>;

    // Points of the same pair gather in one entry, filled with its blank values only once. The
    // reference stays good while other pairs are added, as map entries do not move. The other side
    // needs a call of its own with the two swapped.
    static CollisionType& Between(Collisions& collisions, const Handle<ColliderType>& self,
                                  const Handle<ColliderType>& other) {
        const auto [entry, isNew] = collisions.try_emplace({self, other});
        if (isNew) entry->second = Blank(entry->first);
        return entry->second;
    }

    static Overlaps FindOverlaps(const std::vector<Handle<ColliderType>>& colliders) {
        Overlaps found;
        if (std::ranges::none_of(colliders, [](const auto& collider) { return collider->isTrigger; })) return found;

        struct Candidate {
            Handle<ColliderType> collider;
            AnyHandle body;
            std::remove_cvref_t<decltype(colliders[0]->WorldShape())> shape;
        };
        std::vector<Candidate> candidates;
        for (const auto& collider : colliders)
            candidates.push_back({collider, collider->AttachedRigidbody(), collider->WorldShape()});
        for (const Candidate& trigger : candidates) {
            if (!trigger.collider->isTrigger) continue;
            for (const Candidate& other : candidates) {
                // Equal bodies rule out a collider against itself and against others of its body.
                // Two colliders without a body compare equal too, so a trigger needs a body on at
                // least one side.
                if (other.body == trigger.body || !trigger.shape.Overlaps(other.shape)) continue;
                // Two triggers find each other twice; the set drops the repeat.
                found.insert({{trigger.collider, other.collider}, {other.collider, trigger.collider}});
            }
        }
        return found;
    }

    const Collisions& CurrentCollisions() const { return collisions; }
    const Overlaps& CurrentOverlaps() const { return overlaps; }
    bool IsEmpty() const { return collisions.empty() && overlaps.empty(); }

    // Both members are replaced before any handler runs, so handlers that ask see the new state.
    // If A and B touched before and B and C do now, A gets Exit, B Stay and C Enter. A handler
    // must not call Report on the same reporter, as the loops are walking its members.
    void Report(Collisions nowColliding, Overlaps nowOverlapping) {
        const Collisions collided = std::exchange(collisions, std::move(nowColliding));
        const Overlaps overlapped = std::exchange(overlaps, std::move(nowOverlapping));
        for (const Pair& pair : overlapped) {
            if (!overlaps.contains(pair)) ReportTrigger(ContactPhase::Exit, pair);
        }
        for (const Pair& pair : overlaps) ReportTrigger(PhaseOf(overlapped, pair), pair);
        for (const auto& [pair, collision] : collided) {
            // The other collider is checked here, ahead of Deliver, because Blank reads its body
            // and object.
            if (!collisions.contains(pair) && pair.second) ReportCollision(ContactPhase::Exit, pair, Blank(pair));
        }
        for (const auto& [pair, collision] : collisions) ReportCollision(PhaseOf(collided, pair), pair, collision);
    }

private:
    static ContactPhase PhaseOf(const auto& before, const Pair& pair) {
        return before.contains(pair) ? ContactPhase::Stay : ContactPhase::Enter;
    }

    static CollisionType Blank(const Pair& pair) {
        const auto& [self, other] = pair;
        const auto body = other->AttachedRigidbody();
        return {self, other, body, body ? body->GetSceneObject() : other->GetSceneObject()};
    }

    static void ReportTrigger(ContactPhase phase, const Pair& pair) {
        Deliver<ITriggerHandler<ColliderType>>(pair, [&](auto& handler) { handler.OnTrigger(phase, *pair.second); });
    }

    static void ReportCollision(ContactPhase phase, const Pair& pair, const CollisionType& collision) {
        Deliver<ICollisionHandler<CollisionType>>(pair, [&](auto& handler) { handler.OnCollision(phase, collision); });
    }

    template <class Handler, class Call>
    static void Deliver(const Pair& pair, Call call) {
        if (!pair.first) return;
        std::vector<Handle<SceneObject>> receivers{pair.first->GetSceneObject()};
        const auto body = pair.first->AttachedRigidbody();
        // A body on the collider's own object adds no second receiver, or its handlers would hear
        // each event twice.
        if (body && receivers[0] != &body->GetSceneObject()) receivers.push_back(body->GetSceneObject());

        for (const Handle<SceneObject>& receiver : receivers) {
            // Checked at each turn, since a handler called earlier may have destroyed or
            // deactivated the next receiver. The handler and the other collider are checked again
            // below for the same reason.
            if (!receiver || !receiver->IsActiveInHierarchy()) continue;
            for (const Handle<Handler>& handler : receiver->template GetComponents<Handler>()) {
                if (handler && pair.second) Guarded(receiver.Get(), [&] { call(*handler); });
            }
        }
    }

    Collisions collisions;
    Overlaps overlaps;
};

}  // namespace Engine
