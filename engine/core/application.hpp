#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/multicast.hpp"
#include "engine/core/time.hpp"

namespace Engine {

class ObjectStore;
class TypeRegistry;

// The frame, in order. FixedUpdate and Physics repeat once for each physics step that is due.
enum class Phase {
    Input,
    Pointer,
    Start,
    FixedUpdate,
    Physics,
    Update,
    Routines,
    Tweens,
    Animation,
    LateUpdate,
    Audio,
    Layout,
    Draw,
    EndOfFrame,
    Count
};

struct ApplicationSettings {
    std::filesystem::path contentFolder;
    // Where the player's data lives. Empty: nothing outlasts the application.
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    // In English, such as "German".
    std::string systemLanguage = "English";
    bool isPlaying = true;
    bool isEditor = false;
    bool isMobile = false;
    bool isDebug = false;
    // Messages of this level and above are also printed to the terminal; none with no level.
    std::optional<LogLevel> printedLevel = LogLevel::Info;
};

// One run of the game. There is at most one at a time, and all objects and services end with it.
class Application {
public:
    explicit Application(ApplicationSettings settings = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    static bool Exists() { return current != nullptr; }
    static Application& Current() {
        if (!current) ThrowNoApplication();
        return *current;
    }

    static bool IsPlaying() { return Current().settings.isPlaying; }
    static bool IsEditor() { return Current().settings.isEditor; }
    static bool IsMobile() { return Current().settings.isMobile; }
    static bool IsDebug() { return Current().settings.isDebug; }

    // Runs one frame that is `seconds` later than the last.
    void Step(float seconds);
    // An error in one of these handlers is logged, and the others still run.
    Multicast<>& On(Phase phase) { return phases[static_cast<std::size_t>(phase)]; }

    void SetFocused(bool value);
    void SetPaused(bool value);
    bool IsFocused() const { return isFocused; }
    bool IsPaused() const { return isPaused; }

    // Asks whoever runs the loop to stop after this frame.
    void RequestQuit() { isQuitRequested = true; }
    bool IsQuitRequested() const { return isQuitRequested; }
    // True from the quit notice on.
    bool IsQuitting() const { return isQuitting; }

    TypeRegistry& Types() { return *types; }
    ObjectStore& Objects() { return *objects; }
    Clock& GetClock() { return clock; }

    // The application's one T, made on first use. Services end after all objects, the last made first.
    template <class T>
    T& Service() {
        T* service = FindService<T>();
        return service ? *service : Provide(std::make_unique<T>());
    }

    template <class T>
    T* FindService() const {
        const std::size_t slot = ServiceSlot<T>();
        return slot < servicesBySlot.size() ? static_cast<T*>(servicesBySlot[slot]) : nullptr;
    }

    // Hands in a service that cannot make itself, or a test's own.
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        T& provided = *service;
        AddService(ServiceSlot<T>(), {service.release(), [](void* address) { delete static_cast<T*>(address); }});
        return provided;
    }

    ApplicationSettings settings;
    Multicast<bool> onFocusChanged;
    Multicast<bool> onPauseChanged;
    // Raised before anything is destroyed.
    Multicast<> onQuit;
    // Raised next: the scenes are taken down, before the assets.
    Multicast<> onTeardown;

private:
    using OwnedService = std::unique_ptr<void, void (*)(void*)>;

    template <class T>
    static std::size_t ServiceSlot() {
        static const std::size_t slot = NewServiceSlot();
        return slot;
    }

    [[noreturn]] static void ThrowNoApplication();
    static std::size_t NewServiceSlot();
    void AddService(std::size_t slot, OwnedService service);
    void EndLastService();
    void Run(Phase phase);

    static inline constinit Application* current = nullptr;

    std::unique_ptr<TypeRegistry> types;
    std::unique_ptr<ObjectStore> objects;
    Clock clock;
    std::array<Multicast<>, static_cast<std::size_t>(Phase::Count)> phases;
    std::vector<OwnedService> services;
    std::vector<void*> servicesBySlot;
    bool isFocused = true;
    bool isPaused = false;
    bool isQuitRequested = false;
    bool isQuitting = false;
};

template <class T>
T& Service() {
    return Application::Current().Service<T>();
}

}  // namespace Engine
