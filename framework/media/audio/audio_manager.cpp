/*
 * Plays sounds through pooled players and bare clips through audio sources on the manager's own
 * object, and keeps the volume categories that both use. Play takes a copy of the template from
 * the pool, notes it in livePlayers and starts it; stopping or ducking a category finds its
 * players in that list. Music from bare clips runs beside this, with idle sources kept in
 * freeMusicSources. Volume and the two category events answer without a manager.
 */
#include "framework/media/audio/audio_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "framework/foundation/general/routine.hpp"
#include "framework/foundation/pooling/scene_object_pool.hpp"

namespace Kavo::Audio {
namespace {

using Engine::AudioClip;
using Engine::AudioSource;
using Engine::Handle;
using Pooling::SceneObjectPool;

constexpr const char* MissingClip = "Trying to play a 'null' audio clip!";

// Players listen from their first wake, which may come before there is a manager.
struct CategoryEvents {
    AudioManager::CategoryEvent onVolumeChanged;
    AudioManager::CategoryEvent onMuted;
};

// Unlike Instance, this creates none.
Handle<AudioManager> ExistingManager() { return Singleton::ComponentSingleton<AudioManager>::Instance(); }

// Ends the tweens already on the source, so that only one at a time moves its volume. The tween is
// started on the source itself, which lets the next call find it.
Engine::Tween& FadeSource(Handle<AudioSource> source, float volume, float time) {
    Engine::Tween::KillAll(source);
    return Engine::Tween::Start(source, time)
        .Add(Engine::Tweened::Property(source, &AudioSource::Volume, &AudioSource::SetVolume, volume));
}

}  // namespace

void AudioManager::Describe(Engine::Type<AudioManager>& type) {
    type.Base<CachedComponent>()
        .Field("volume", &AudioManager::volume)
        .Field("debug", &AudioManager::debug)
        .Field("categories", &AudioManager::categories)
        .Field("defaultTemplate", &AudioManager::defaultTemplate);
}

// Null categories go first, because GetCategory reads each name through the pointer. The two
// built-in categories must exist before AddSource, since an unknown one would give the source
// volume 0.
void AudioManager::OnAwake() {
    std::erase(categories, nullptr);
    AddCategory(musicCategoryId);
    AddCategory(sfxCategoryId);
    // A template from content is used as it is, and must carry an AudioObjectComponent, because
    // Play calls that component on each copy.
    if (!defaultTemplate) {
        defaultTemplate = Engine::SceneObject::Create("AudioObject", GetSceneObject());
        defaultTemplate->AddComponent<AudioObjectComponent>();
        if (!debug) defaultTemplate->SetHideFlags(Playback::Hidden);
        SceneObjectPool::RegisterObject(defaultTemplate, Playback::ReadyPlayers);
    }
    soundSource = AddSource(sfxCategoryId);
    musicSources = {AddSource(musicCategoryId)};
    musicSources.front()->SetLoop(true);
}

AudioManager::Player AudioManager::Play(Handle<AudioObject> audioObject, Handle<Engine::Transform> parent) {
    // Sounds asked for by objects that are being taken down must not bring the manager back.
    if (!audioObject || IsApplicationShuttingDown()) return {};
    AudioManager& manager = *Instance();
    // Asked before the pool is, so that a sound at its limit takes no player.
    if (!manager.livePlayers.HasRoomFor(audioObject)) return {};

    const Engine::Transform& home = manager.GetTransform();
    const Player player = SceneObjectPool::Instantiate(manager.defaultTemplate, manager.GetSceneObject(),
                                                       home.Position(), home.Rotation())
                              ->GetComponent<AudioObjectComponent>();
    // The parent has to be set before the player's Play, which moves the player there through
    // Follow.
    player->SetParent(parent);
    manager.livePlayers.Add(audioObject, player);
    player->Play(audioObject, &Playback::Recycle);
    return player;
}

AudioManager::Player AudioManager::Play(const std::string& audioObjectId, Handle<Engine::Transform> parent) {
    AudioManager& manager = *Instance();
    // The walk through the categories runs only for an id not asked for before. An id without a
    // sound leaves an empty handle, for which the other Play returns no player.
    const auto [known, isNew] = manager.audioObjectsById.try_emplace(audioObjectId);
    if (isNew) known->second = manager.GetAudioObject(audioObjectId);
    return Play(known->second, parent);
}

AudioManager::Player AudioManager::PlayOneShot(Handle<AudioClip> clip) {
    if (clip) return Play(clip->Name());
    Engine::Log::Error(MissingClip);
    return {};
}

void AudioManager::StopCategory(std::string_view categoryId, bool immediately) {
    // PlayersOf returns a list of its own, so handlers that run during a stop can change
    // livePlayers without upsetting this loop.
    for (const Player& player : Instance()->PlayersOf(categoryId)) {
        if (player) player->Stop(immediately);
    }
}

AudioManager::Player AudioManager::CrossFadeMusic(Handle<AudioObject> audioObject) {
    // Must come before Play: a new sound of the music category would otherwise be stopped with the
    // rest.
    StopCategory(musicCategoryId, false);
    return Play(audioObject);
}

std::vector<AudioManager::Player> AudioManager::PlayersOf(std::string_view categoryId) const {
    std::vector<Player> players;
    for (const auto& [sound, player] : livePlayers.Entries()) {
        if (sound && sound->Category() == categoryId) players.push_back(player);
    }
    return players;
}

std::shared_ptr<AudioObjectCategory> AudioManager::GetCategory(std::string_view categoryName) const {
    const auto found = std::ranges::find(categories, categoryName, &AudioObjectCategory::Name);
    return found == categories.end() ? nullptr : *found;
}

bool AudioManager::AddCategory(std::string_view categoryName) {
    if (GetCategory(categoryName)) return false;
    categories.push_back(std::make_shared<AudioObjectCategory>(categoryName));
    return true;
}

Handle<AudioObject> AudioManager::GetAudioObject(std::string_view audioObjectId) const {
    // When two sounds share a name, the first in category order wins.
    for (const auto& category : categories) {
        for (const Handle<AudioObject>& sound : category->AudioObjects()) {
            if (sound && sound->Name() == audioObjectId) return sound;
        }
    }
    return {};
}

float AudioManager::GetVolume(std::string_view categoryName, bool final) {
    const auto category = Instance()->GetCategory(categoryName);
    if (!category) return 0;
    // The plain volume is the player's choice alone; the final one adds the category's own factor
    // and its ducking. With 0.5, 0.8 and 0.5 the results are 0.5 and 0.2.
    return final ? category->FinalVolume() : category->Volume();
}

void AudioManager::SetVolume(std::string_view categoryName, float volume) {
    const auto category = Instance()->GetCategory(categoryName);
    if (!category) return;
    // Stored before the event is raised, because the players answer it by reading the volume back
    // from the category.
    category->SetVolume(volume);
    OnVolumeChanged()(*category);
}

bool AudioManager::GetIsMuted(std::string_view categoryName) {
    const auto category = Instance()->GetCategory(categoryName);
    return category && category->IsMuted();
}

void AudioManager::Mute(std::string_view categoryName, bool mute) {
    const auto category = Instance()->GetCategory(categoryName);
    if (!category) return;
    category->SetMuted(mute);
    OnMuted()(*category);
}

AudioManager::CategoryEvent& AudioManager::OnVolumeChanged() {
    return Engine::Service<CategoryEvents>().onVolumeChanged;
}

AudioManager::CategoryEvent& AudioManager::OnMuted() { return Engine::Service<CategoryEvents>().onMuted; }

float AudioManager::Volume() {
    const Handle<AudioManager> manager = ExistingManager();
    // 1 leaves a product of volumes unchanged, so players can work out theirs while there is no
    // manager.
    return manager ? manager->volume : 1;
}

void AudioManager::DuckCategory(std::string_view categoryId, float duckingVolume) {
    const auto category = GetCategory(categoryId);
    if (!category) return;
    category->SetDuckingVolume(duckingVolume);
    // Ducking raises no event, so the live players are told here.
    for (const Player& player : PlayersOf(categoryId)) player->UpdateVolume();
}

void AudioManager::DuckCategory(std::string_view categoryId, const Engine::AnimationCurve& duckingCurve) {
    // The id is copied because the routine runs on after this call, when the text behind the view
    // may be gone.
    General::Routine::Create(Duck(std::string(categoryId), duckingCurve));
}

void AudioManager::DuckCategory(std::string_view categoryId, const Engine::AnimationCurve& duckingCurve,
                                const Engine::AnimationCurve& unduckingCurve, float time) {
    if (time <= 0) return DuckCategory(categoryId, duckingCurve);
    General::Routine::Create(DuckAndRestore(std::string(categoryId), duckingCurve, unduckingCurve, time));
}

Engine::Coroutine AudioManager::Duck(std::string categoryId, Engine::AnimationCurve curve) {
    // Time is added before the curve is read, so the last step lands on or past the end: a curve
    // of 1 second with frames of 0.4 is read at 0.4, 0.8 and 1.2. A curve that ends at 0 changes
    // nothing.
    for (float elapsed = 0; elapsed < curve.EndTime();) {
        elapsed += Engine::Time::DeltaTime();
        DuckCategory(categoryId, curve.Evaluate(elapsed));
        co_yield Engine::NextFrame();
    }
}

Engine::Coroutine AudioManager::DuckAndRestore(std::string categoryId, Engine::AnimationCurve duckingCurve,
                                               Engine::AnimationCurve unduckingCurve, float time) {
    co_yield Duck(categoryId, duckingCurve);
    co_yield Engine::WaitForSeconds(time);
    co_yield Duck(categoryId, unduckingCurve);
}

// The list is not empty once OnAwake has run: a cross-fade puts the coming source in front before
// the leaving one is taken out. That is why front needs no check.
Handle<AudioClip> AudioManager::CurrentMusic() { return Instance()->musicSources.front()->Clip(); }

void AudioManager::PlayMusic(Handle<AudioClip> clip) { Instance()->musicSources.front()->SetClip(clip); }

void AudioManager::StopMusic() {
    for (const Source& source : Instance()->musicSources) source->Stop();
}

void AudioManager::PauseMusic() {
    for (const Source& source : Instance()->musicSources) source->Pause();
}

void AudioManager::ContinueMusic() {
    for (const Source& source : Instance()->musicSources) source->Play();
}

void AudioManager::CrossFadeMusic(Handle<AudioClip> clip, float time, Engine::Callback<> onCompleted) {
    AudioManager& manager = *Instance();
    const Source leaving = manager.musicSources.front();
    const Source coming = manager.TakeMusicSource();
    manager.musicSources.insert(manager.musicSources.begin(), coming);
    coming->SetClip(clip);
    coming->Play();

    // The fade-out frees its own source, so that the next cross-fade, which ends the fade-in, cannot strand it.
    FadeSource(leaving, 0, time).OnComplete(Engine::Bind(&manager, &AudioManager::FreeMusicSource, leaving));
    FadeSource(coming, leaving->Volume(), time).OnComplete(std::move(onCompleted));
}

AudioManager::Source AudioManager::AddSource(std::string_view categoryId) {
    const Source source = GetSceneObject().AddComponent<AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetVolume(GetVolume(categoryId, true));
    source->SetMuted(GetIsMuted(categoryId));
    return source;
}

AudioManager::Source AudioManager::TakeMusicSource() {
    if (freeMusicSources.empty()) freeMusicSources.push_back(AddSource(musicCategoryId));
    const Source source = freeMusicSources.back();
    freeMusicSources.pop_back();
    // Set anew because both may have changed while the source lay idle, and its last fade left it
    // at 0. A master volume of 0.5 and a category at 0.8 give 0.4.
    source->SetVolume(volume * GetVolume(musicCategoryId, true));
    source->SetMuted(GetIsMuted(musicCategoryId));
    source->SetLoop(true);
    source->SetEnabled(true);
    return source;
}

void AudioManager::FreeMusicSource(Source source) {
    source->SetEnabled(false);
    source->SetClip(nullptr);
    // Once out of this list, the source is no longer reached by ContinueMusic, which would start
    // it again.
    std::erase(musicSources, source);
    freeMusicSources.push_back(source);
}

Engine::Coroutine AudioManager::PlayClipOnce(Handle<AudioClip> clip, float volume, int limit, float nextPlayback) {
    const Handle<AudioManager> manager = ExistingManager();
    if (!manager) co_return Engine::Log::Error("AudioManager missing!");
    if (!clip) co_return Engine::Log::Warning(MissingClip);
    // A limit below 1 means none. With a limit of 2, a call that finds 0, 1 or 2 counted goes on,
    // and one that finds 3 ends here.
    if (limit >= 1 && manager->audioClipPlayback[clip] > limit) co_return;

    ++manager->audioClipPlayback[clip];
    try {
        manager->soundSource->PlayOneShot(clip, manager->volume * volume * GetVolume(sfxCategoryId, true));
    } catch (const Engine::MissingObjectError& error) {
        // Only this sound is lost: the clip must still be counted down.
        Engine::Log::Info(error.what());
    }
    co_yield Engine::WaitForSeconds(nextPlayback > 0 ? nextPlayback : clip->Length());
    // The manager may have been destroyed during the wait, and its counts with it.
    if (manager) --manager->audioClipPlayback[clip];
}

}  // namespace Kavo::Audio
