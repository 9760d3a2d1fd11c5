/*
 * Declares the actions that ask about or steer the running application: its paths and names,
 * screenshots, frame rate, links and quitting, plus scene loading and vibration.
 * RegisterApplicationActions sorts them into three namespaces, Application, Scene and Handheld.
 * Actions declared with Function bind a name and settings to a free function or a lambda.
 * GetActiveSceneName is a class of its own, registered through Add, because it reads its
 * everyFrame parameter at each update.
 */
#include "engine/core/log.hpp"
#include "engine/host/device.hpp"
#include "engine/host/shell.hpp"
#include "engine/input/screen.hpp"
#include "engine/render/rendering.hpp"
#include "engine/time/date_time.hpp"
#include "framework/actions/families.hpp"
#include "framework/foundation/utilities/scene_utility.hpp"
#include "framework/platform/screenshot_creator.hpp"
#include "framework/platform/settings/runtime_player_settings.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Application;
using Engine::LoadSceneMode;
using Engine::Service;
using Engine::Shell;
using Engine::Device::SpecialFolder;
using Platform::RuntimePlayerSettings;

// The parts are appended in a fixed order, date before version: the prefix Screenshot with only a
// version of 1.2 turned on gives Screenshot_1.2, and with both off the prefix comes back
// unchanged.
std::string ScreenshotName(std::string name, bool useDate, bool useBundleVersion) {
    if (useDate) name += '_' + Engine::DateTime::Now().ToString("yyyyMMdd");
    if (useBundleVersion) name += '_' + RuntimePlayerSettings::BundleVersion();
    return name;
}

// A constant `path` is where the picture goes; a bound one is told where it went.
void CaptureScreenshot(int superSize, const std::string& prefix, bool useProductName, bool useDate,
                       bool useBundleVersion, SpecialFolder targetFolder, const StringParameter& path) {
    std::filesystem::path file = path.Value();
    // A constant path that is not empty is used as it stands, and then prefix, date, version and
    // folder have no effect. An empty or bound path gets a fresh free name, so a bound parameter's
    // earlier value is not reused.
    if (file.empty() || !path.IsConstant()) {
        file = General::ScreenshotCreator::NextFreePath(Engine::Device::Folder(targetFolder), useProductName,
                                                        ScreenshotName(prefix, useDate, useBundleVersion));
    }
    // Stored before the save is tried, so a bound parameter holds the intended path even when
    // saving fails and only a warning is logged.
    path.SetValue(file);
    if (!Engine::Rendering::SaveScreenshot(file, superSize))
        Engine::Log::Warning("Could not save a screenshot at " + file.string());
}

void DeclareIdentity(const Family<>& application) {
    // Takes a plain function pointer, so a reader may be a static function or a lambda without
    // captures; a capturing lambda would not convert.
    const auto text = [&](std::string_view name, std::string_view result, std::string (*read)()) {
        application.Function(name, Out<std::string>(result), read);
    };
    // Streamed files lie among the rest of the content.
    const auto contentPath = [] { return Application::Current().settings.contentFolder.string(); };
    text("GetDataPath", "dataPath", contentPath);
    text("GetStreamingAssetsPath", "streamingAssetsPath", contentPath);
    text("GetPersistentDataPath", "persistentDataPath",
         [] { return Application::Current().settings.dataFolder.string(); });
    text("GetIdentifier", "indentifier", RuntimePlayerSettings::BundleIdentifier);
    text("GetProductName", "productName", RuntimePlayerSettings::ProductName);
    text("GetVersion", "version", RuntimePlayerSettings::BundleVersion);
}

void DeclareRequests(const Family<>& application) {
    // The path is a Slot, so CaptureScreenshot receives the parameter itself and can ask
    // IsConstant and write back to it, where the Plain settings arrive as values.
    application.Function("CaptureScreenshot", Plain<int>("superSize", 1), Plain<std::string>("prefix", "Screenshot"),
                         Plain<bool>("useProductName", true), Plain<bool>("useDate"), Plain<bool>("useBundleVersion"),
                         Plain<SpecialFolder>("targetFolder", SpecialFolder::Pictures), Slot<std::string>("path"),
                         CaptureScreenshot);
    application.Function("GetTargetFrameRate", Out<int>("targetFrameRate"), Engine::Screen::TargetFrameRate);
    application.Function("SetTargetFrameRate", In<int>("targetFrameRate", 60), Engine::Screen::SetTargetFrameRate);
    application.Function("OpenURL", In<std::string>("url"),
                         [](const std::string& url) { Service<Shell>().OpenLinkOrSaySo(url); });
    application.Function("Quit", In<std::string>("url"),
                         [](const std::string& /*url*/) { Application::Current().RequestQuit(); });
}

// The finish callback is handed on, so finishing is left to SceneUtility and not tied to the
// return of this function. Any mode other than Additive passes false.
void LoadScene(const std::string& sceneName, LoadSceneMode mode, Engine::Callback<> finish) {
    Utilities::SceneUtility::LoadScene(sceneName, finish, 1, mode == LoadSceneMode::Additive);
}

namespace Scene {

// The only action whose `everyFrame` can be bound.
class GetActiveSceneName : public GenericAction {
public:
    static void Describe(Engine::Type<GetActiveSceneName>& type) {
        type.Base<GenericAction>()
            .Field("scene", &GetActiveSceneName::scene)
            .Field("everyFrame", &GetActiveSceneName::everyFrame);
    }

    void OnStateEnter() override { WriteName(); }

    // The flag is read at each update, so a bound parameter can start or stop the refresh while
    // the state is active; the name is written on entry either way.
    void OnStateUpdated() override {
        if (everyFrame.Value()) WriteName();
    }

private:
    void WriteName() const { scene.SetValue(Service<Engine::Scenes>().ActiveName()); }

    StringParameter scene;
    BoolParameter everyFrame;
};

}  // namespace Scene
}  // namespace

void RegisterApplicationActions(Engine::TypeRegistry& types) {
    const Family application(types, "Kavo.StateMachine.Actions.Application");
    DeclareIdentity(application);
    DeclareRequests(application);

    const Family scene(types, "Kavo.StateMachine.Actions.Scene");
    scene.Function("LoadScene", In<std::string>("sceneName"), Plain<LoadSceneMode>("mode"), FinishedTrigger(),
                   LoadScene);
    types.Add<Scene::GetActiveSceneName>();

    const Family handheld(types, "Kavo.StateMachine.Actions.Handheld");
    handheld.Function("Vibrate", [] { Service<Shell>().Vibrate(); });
}

}  // namespace Kavo::StateMachine::Actions
