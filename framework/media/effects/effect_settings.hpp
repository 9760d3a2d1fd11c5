#pragma once

#include <string>
#include <vector>

#include "engine/core/data_asset.hpp"
#include "engine/scene/scene_object.hpp"
#include "framework/foundation/math/min_max.hpp"
#include "framework/media/playback/playlist.hpp"

namespace Kavo::Effects {

using Playback::PickType;

// Numbered as Playback::LoopType is.
enum class LoopType { None, Effect, Sequence, SequenceLoopLast, SequenceRandomOrder, SequenceOnce };

// One entry of an effect. In content the path of a template will do for it.
struct Effect {
    static void Describe(Engine::Type<Effect>& type);

    std::string name;
    // Has a particle system or an Animation at its root.
    Engine::Handle<Engine::SceneObject> objectTemplate;
    float delay = 0;
    General::MinMaxFloat randomDelay;
    float probability = 1;
};

// A visual effect as the designers describe it. Its name is its id.
class EffectSettings : public Engine::DataAsset {
public:
    static void Describe(Engine::Type<EffectSettings>& type);

    // Whether each entry ends after Time seconds rather than when it has finished.
    bool UseTimeout() const { return useTimeout; }
    float Time() const { return time; }
    float Delay() const { return delay; }
    float PlaybackInterval() const { return playbackInterval; }
    // 0 or less is no limit.
    int MaxSimultaneousPlaybacks() const { return maxSimultaneousPlaybacks; }
    bool StopOnSceneLoad() const { return stopOnSceneLoad; }
    PickType PickEffectType() const { return pickType; }
    LoopType Loop() const { return loopType; }
    const std::vector<Effect>& Effects() const { return effects; }

private:
    bool useTimeout = false;
    float time = 1;
    float delay = 0;
    float playbackInterval = 0;
    int maxSimultaneousPlaybacks = 0;
    bool stopOnSceneLoad = true;
    PickType pickType = PickType::Disabled;
    LoopType loopType = LoopType::None;
    std::vector<Effect> effects;
};

}  // namespace Kavo::Effects
