#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "framework/foundation/singleton/singleton.hpp"
#include "framework/media/effects/effect_component.hpp"
#include "framework/media/playback/live_players.hpp"

namespace Kavo::Effects {

// The resource that lists the effects, and hands out their pooled players. It works only while the game is playing.
class EffectManager : public Engine::DataAsset, public Singleton::ISingleton {
public:
    using Player = Engine::Handle<EffectComponent>;

    static constexpr std::string_view fileName = "EffectManager";

    static void Describe(Engine::Type<EffectManager>& type);

    // None when the effect is missing or at its limit. Of the placement, what is not given is the parent's.
    static Player Play(Engine::Handle<EffectSettings> effectSettings, Engine::Handle<Engine::Transform> parent = {},
                       std::optional<Engine::Vector3> worldPosition = {},
                       std::optional<Engine::Quaternion> worldRotation = {},
                       std::optional<Engine::Vector3> localScale = {});
    // Of two listed effects with one name, the later.
    static Player Play(std::string_view effectName, Engine::Handle<Engine::Transform> parent = {},
                       std::optional<Engine::Vector3> worldPosition = {},
                       std::optional<Engine::Quaternion> worldRotation = {},
                       std::optional<Engine::Vector3> localScale = {});

private:
    // Without the resource, one that lists nothing.
    static EffectManager& Instance();

    void Initialize();
    Engine::Handle<EffectSettings> FindAsset(std::string_view effectName) const;

    std::vector<Engine::Handle<EffectSettings>> effects;
    bool debug = true;
    Engine::Handle<Engine::SceneObject> defaultTemplate;

    Playback::LivePlayers<EffectSettings, EffectComponent> activeEffects;
    Engine::Handle<Engine::SceneObject> effectManagerInstance;
};

}  // namespace Kavo::Effects
