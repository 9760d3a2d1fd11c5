/*
 * Declares the actions for sound in three groups: calls to AudioManager, calls on a player held in
 * a parameter, and calls on an AudioObjectSource. The groups differ in how they get their target:
 * the first needs none, the second takes it from AbstractPlayerAction, and the third uses a
 * component search made at state entry. RegisterAudioActions builds a separate family for each
 * group.
 */
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/media/audio/audio_manager.hpp"
#include "framework/media/audio/audio_object_source.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Audio::AudioManager;
using Audio::AudioObject;
using Audio::AudioObjectSource;
using Engine::Handle;
using Engine::Object;
using Engine::SceneObject;
using Player = Audio::AudioObjectComponent;

// The three families share this namespace, so an action name should be used only once among them.
constexpr std::string_view Namespace = "Kavo.StateMachine.Actions.Audio";

// A delayed sound outlives the state, though not the machine, and reads its settings when it starts.
void PlayAudio(GenericAction& action, const ObjectParameter& audio, const SceneObjectParameter& target,
               const ObjectParameter& result, float delay) {
    // Without a sound nothing is scheduled and result is not written.
    if (!audio.Value().As<AudioObject>()) return;
    // Captures copies of the three parameters, because the references may be gone when a delayed
    // call runs. Their values are read inside, at the start of the sound.
    const auto play = [audio, target, result] {
        const Handle<SceneObject> parent = target.Value();
        result.SetValue(
            AudioManager::Play(audio.Value().As<AudioObject>(), parent ? &parent->GetTransform() : nullptr));
    };
    // Zero and negative delays play at once, so result is already set when the call returns; with
    // 0.5 it is set about half a second later.
    if (delay > 0) {
        General::Routine::WaitForSeconds(delay, Engine::Bind(&action, play));
    } else {
        play();
    }
}

// An empty optional says that there was no music to start, which differs from returning an empty
// handle.
std::optional<Handle<Object>> CrossFadeMusic(Handle<Object> audio, Handle<SceneObject> /*target*/) {
    const Handle<AudioObject> music = audio.As<AudioObject>();
    if (!music) return {};
    return AudioManager::CrossFadeMusic(music);
}

void DuckCategory(const std::string& category, const Engine::AnimationCurve& curve) {
    // Without a manager the request is dropped.
    if (const auto manager = AudioManager::Instance()) manager->DuckCategory(category, curve);
}

void DeclareManager(const Family<>& manager) {
    const Plain<std::string> category("category");
    manager.Function("PlayAudio", Self, Slot<Object>("audio"), Slot<SceneObject>("target"), Slot<Object>("result"),
                     In<float>("delay"), PlayAudio);
    manager.Function("CrossFadeMusic", In<Object>("audio"), In<SceneObject>("target"), Out<Object>("result"),
                     CrossFadeMusic);
    manager.Function("DuckCategory", category, Plain<Engine::AnimationCurve>("duckingCurve"), DuckCategory);
    manager.Function("MuteCategory", category, Plain<bool>("mute"), AudioManager::Mute);
}

// Acts on the player that `audio` holds when the state is entered.
class AbstractPlayerAction : public GenericAction {
public:
    static void Describe(Engine::Type<AbstractPlayerAction>& type) {
        type.Base<GenericAction>().Field("audio", &AbstractPlayerAction::audio);
    }

    Handle<Player> Target() const { return player; }

    // The player is fixed here: a later change to the parameter is not seen until the state is
    // entered again. An override must call this one, or Target() keeps the player of an earlier
    // entry, or none.
    void OnStateEnter() override { player = audio.Value().As<Player>(); }

private:
    ObjectParameter audio;
    Handle<Player> player;
};

void DeclarePlayers(const Family<AbstractPlayerAction>& players) {
    players.Function("PauseAudio", &Player::Pause);
    players.Function("ContinueAudio", &Player::Continue);
    players.Function("StopAudio", Plain<bool>("immediate"),
                     [](Player& player, bool immediate) { player.Stop(immediate); });
    // False pauses the player and does not stop it, so true has something to continue.
    players.Function("EnableAudio", In<bool>("enable", true), EveryFrameByDefault,
                     [](Player& player, bool enable) { enable ? player.Continue() : player.Pause(); });
}

using AbstractAudioObjectSourceAction =
    SceneComponentAction<AudioObjectSource, Lookup::AtEntry, Search::ChildrenEvenInactive>;

void DeclareSources(const Family<AbstractAudioObjectSourceAction>& sources) {
    sources.Function("AudioSourcePlay", In<Object>("audioObject"),
                     [](AudioObjectSource& source, Handle<Object> sound) { source.Play(sound.As<AudioObject>()); });
    sources.Function("AudioSourcePause", &AudioObjectSource::Pause);
    sources.Function("AudioSourceContinue", &AudioObjectSource::Continue);
    sources.Function("AudioSourceStop", Plain<bool>("immediately"), &AudioObjectSource::Stop);
}

}  // namespace

void RegisterAudioActions(Engine::TypeRegistry& types) {
    DeclareManager({types, Namespace});
    DeclarePlayers({types, Namespace});
    DeclareSources({types, Namespace});
}

}  // namespace Kavo::StateMachine::Actions
