#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/type.hpp"
#include "framework/foundation/pooling/object_pool.hpp"
#include "game/model/fwd.hpp"

namespace Nestwell::GameLogic::Quests {

// A pooled report that something has happened which goals of one kind may count. Its parameters:
//   "record"   shared_ptr of the enclosure, stay, building, collectible or animal record
//   "trigger"  a text, or a PlayerGoal::TriggerType
//   "player"   IPlayer*
//   "asset"    the settings of an interactable object
//   "runtime"  a minigame's runtime
// A handle of any class is read back as a Handle<Object>.
class QuestProgress final : public Kavo::Pooling::IPoolObject, public std::enable_shared_from_this<QuestProgress> {
public:
    using Pointer = std::shared_ptr<QuestProgress>;

    template <class Goal>
    static Pointer Create(int progress) {
        return Create(Engine::TypeOf<Goal>(), progress);
    }
    static Pointer Create(const Engine::TypeInfo& goalType, int progress);

    // Each returns the report. A key that is taken throws std::invalid_argument.
    Pointer AddParameter(std::string_view key, std::any value);
    Pointer AddParameter(std::string_view key, const char* text) { return AddParameter(key, std::string(text)); }
    Pointer AddParameter(std::string_view key, IPlayer& player) { return AddParameter(key, &player); }
    template <class T>
    Pointer AddParameter(std::string_view key, Engine::Handle<T> asset) {
        return AddParameter(key, std::any(Engine::Handle<Engine::Object>(asset)));
    }

    // None for a missing key. A value of another type throws std::bad_any_cast.
    template <class T>
    std::optional<T> TryGetValue(std::string_view key) const {
        const std::any* value = Find(key);
        return value ? std::optional(std::any_cast<T>(*value)) : std::nullopt;
    }

    // Null while it lies in the pool.
    const Engine::TypeInfo* GoalType() const { return goalType; }
    int Progress() const { return progress; }

    void OnReturnedToPool() override;

private:
    const std::any* Find(std::string_view key) const;

    const Engine::TypeInfo* goalType = nullptr;
    int progress = 0;
    std::vector<std::pair<std::string, std::any>> parameters;
};

}  // namespace Nestwell::GameLogic::Quests
