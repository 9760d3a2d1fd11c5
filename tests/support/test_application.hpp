#pragma once

#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/content.hpp"
#include "engine/core/application.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"

namespace Testing {

// Keeps the log of a TestApplication. It is a base so that it still listens while the application shuts down.
class LogWatch : public Engine::Tracked {
public:
    ~LogWatch() override;

    // Whether such a message was logged since the last time this found one. An error that no test has asked for in
    // this way fails the test.
    bool Logged(Engine::LogLevel level, std::string_view textPart);
    bool LoggedError(std::string_view textPart);
    // All errors and exceptions so far, which then count as expected.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();

protected:
    void Watch();

private:
    std::vector<Engine::LogMessage> messages;
};

// An application with no window that runs at a fixed rate, with the engine and the given modules registered.
class TestApplication : public LogWatch, public Engine::Application {
public:
    using Module = void (*)(Engine::Application&);

    static constexpr float FrameTime = 1.0f / 60;

    explicit TestApplication(std::initializer_list<Module> modules = {}, Engine::ApplicationSettings settings = {});

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    void AddFile(std::string path, std::string text) {
        Service<Engine::Content>().AddFile(std::move(path), std::move(text));
    }

    // Loads an asset or a template from YAML.
    template <class T>
    Engine::Handle<T> Load(std::string yaml) {
        const std::string path = fmt::format("inline-{}.yaml", ++inlineFiles);
        AddFile(path, std::move(yaml));
        return Service<Engine::Content>().Load<T>(path);
    }

    // Puts the object that the YAML describes into the scene, awake.
    Engine::Handle<Engine::SceneObject> Spawn(std::string yaml);

private:
    int inlineFiles = 0;
};

}  // namespace Testing
