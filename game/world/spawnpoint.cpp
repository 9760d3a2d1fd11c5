/*
 * Stores places relative to a holder, converts them to world space, and finds them by id or by
 * chance among the free ones.
 */
#include "game/world/spawnpoint.hpp"

#include "engine/scene/transform.hpp"
#include "framework/foundation/extensions/list_extension.hpp"

namespace Nestwell::GameLogic::World {

void Spawnpoint::Describe(Engine::Type<Spawnpoint>& type) {
    type.Base<SerializedUnique>().Field("position", &Spawnpoint::position).Field("rotation", &Spawnpoint::rotation);
}

void Spawnpoint::NumberUnnamed(std::span<Spawnpoint> spawnpoints) {
    for (std::size_t index = 0; index < spawnpoints.size(); ++index) {
        // The number is the place in the whole list, counting named ones: an unnamed second entry
        // becomes "#1". Reordering the list before this call therefore changes the ids.
        if (spawnpoints[index].Guid().empty()) spawnpoints[index].SetGuid(fmt::format("#{}", index));
    }
}

Spawnpoint Spawnpoint::Mirrored() const {
    Spawnpoint image = *this;
    image.position.x = -position.x;
    // A mirror image across the plane x = 0 keeps the turn about x and reverses those about y and
    // z, so 90 degrees about y becomes -90. The copy keeps the original's id.
    image.rotation = Engine::Quaternion(rotation.w, rotation.x, -rotation.y, -rotation.z);
    return image;
}

Engine::Vector3 Spawnpoint::WorldPosition(const Engine::Transform& holder) const {
    return holder.TransformPoint(position);
}

Engine::Quaternion Spawnpoint::WorldRotation(const Engine::Transform& holder) const {
    return holder.Rotation() * rotation;
}

// The pointer refers into the caller's array and lasts only as long as that does.
const Spawnpoint* FindSpawnpoint(std::span<const Spawnpoint> spawnpoints, std::string_view guid) {
    const auto found = std::ranges::find(spawnpoints, guid, &Spawnpoint::Guid);
    return found != spawnpoints.end() ? &*found : nullptr;
}

const Spawnpoint* PickSpawnpoint(std::span<const Spawnpoint> spawnpoints,
                                 const std::function<bool(const Spawnpoint&)>& isFree) {
    std::vector<const Spawnpoint*> candidates;
    for (const Spawnpoint& spawnpoint : spawnpoints) {
        if (isFree(spawnpoint)) candidates.push_back(&spawnpoint);
    }
    return candidates.empty() ? nullptr : Kavo::Extensions::ListExtension::RandomElement(candidates);
}

}  // namespace Nestwell::GameLogic::World
