/*
 * Declares the conditions that ask about the application, input, strings, debugging, numbers and
 * scenes, without a class written out for each. Most go through DeclareFlag, which pairs a reading
 * function with the answer that the designer expects. RegisterApplicationConditions makes one
 * family per topic and adds them all to the registry. Nothing is read at registration, only when a
 * condition is evaluated.
 */
#include "engine/host/shell.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/text/comparison.hpp"
#include "framework/statemachine/conditions/families.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Conditions {
namespace {

using Engine::Application;
using Engine::Input;
using Engine::NetworkReachability;
using Engine::StringComparison;
using ConditionFamily = Family<GenericCondition>;
using Text = In<std::string>;

// Declares a condition that holds when `read`, given the other settings, agrees with the plain field `expected`.
template <class Read, class... Settings>
void DeclareFlag(const ConditionFamily& family, std::string_view name, std::string_view expected, Read read,
                 Settings... settings) {
    // The expected flag is declared first, so it arrives first as `wanted`, and the other settings
    // go on to `read` in their order. IsButtonDown with isDown set to false therefore holds while
    // GetButtonDown gives false for that button.
    family.Function(name, Plain<bool>(expected, true), settings...,
                    [read](bool wanted, const auto&... values) { return read(values...) == wanted; });
}

void DeclareApplication(const ConditionFamily& application) {
    DeclareFlag(application, "IsEditor", "isEditor", Application::IsEditor);
    // The focus belongs to the running application object, so a lambda fetches that at each
    // evaluation.
    DeclareFlag(application, "IsFocused", "isFocused", [] { return Application::Current().IsFocused(); });
    DeclareFlag(application, "IsMobilePlatform", "isMobilePlatform", Application::IsMobile);
    // There is no build for the browser.
    DeclareFlag(application, "IsWebPlayer", "isWebPlayer", [] { return false; });
    // The kind of connection must match exactly. A device online by another kind than the wanted
    // one does not satisfy this.
    application.Function(
        "IsInternetReachable", Plain<NetworkReachability>("reachability", NetworkReachability::ViaLocalAreaNetwork),
        [](NetworkReachability wanted) { return Engine::Service<Engine::Shell>().Reachability() == wanted; });
}

void DeclareInput(const ConditionFamily& input) {
    using ByName = bool (*)(std::string_view);
    DeclareFlag(input, "IsAnyKeyDown", "anyKeyDown", Input::AnyKeyDown);
    DeclareFlag(input, "IsAnyKeyHeldDown", "anyKey", Input::AnyKey);
    DeclareFlag(input, "IsButtonDown", "isDown", Input::GetButtonDown, Text("buttonName"));
    DeclareFlag(input, "IsButtonHeldDown", "isDown", Input::GetButton, Text("buttonName"));
    DeclareFlag(input, "IsButtonUp", "isUp", Input::GetButtonUp, Text("buttonName"));
    // Naming the type of `read` picks the form of the key function that takes the key's name. An
    // overloaded function's name alone would not let the compiler deduce it.
    DeclareFlag<ByName>(input, "IsKeyDown", "isDown", Input::GetKeyDown, Text("keyName"));
    DeclareFlag<ByName>(input, "IsKeyHeldDown", "isDown", Input::GetKey, Text("keyName"));
    DeclareFlag<ByName>(input, "IsKeyUp", "isUp", Input::GetKeyUp, Text("keyName"));
    DeclareFlag(input, "IsMouseButtonDown", "isDown", Input::GetMouseButtonDown, In<int>("button"));
    DeclareFlag(input, "IsMouseButtonHeldDown", "isDown", Input::GetMouseButton, In<int>("index"));
    DeclareFlag(input, "IsMouseButtonUp", "isUp", Input::GetMouseButtonUp, In<int>("index"));
}

void DeclareStrings(const ConditionFamily& strings) {
    // `read` copies `find` and `comparison`, because the condition's function keeps it after this
    // lambda's parameters are gone.
    const auto search = [&](std::string_view name, std::string_view expected, auto find, StringComparison comparison) {
        const auto read = [=](std::string_view text, std::string_view part) { return find(text, part, comparison); };
        DeclareFlag(strings, name, expected, read, Text("string"), Text("value"));
    };
    // Contains compares ordinally, the other two by the current culture. A text can therefore
    // start with a part by the culture's rules and still not contain it.
    search("Contains", "contains", Engine::Utf8::Contains, StringComparison::Ordinal);
    search("EndsWith", "endsWith", Engine::Utf8::EndsWith, StringComparison::CurrentCulture);
    search("StartsWith", "startsWith", Engine::Utf8::StartsWith, StringComparison::CurrentCulture);
    // A string value is never null here, so being empty is the whole test.
    const auto isEmpty = [](std::string_view text) { return text.empty(); };
    DeclareFlag(strings, "IsNullOrEmpty", "isNullOrEmpty", isEmpty, Text("string"));
}

// The scene's name is the first setting and the flag the second. DeclareFlag puts the flag first,
// so this condition is declared directly.
bool IsSceneLoaded(const std::string& sceneName, bool isLoaded) {
    return Engine::Service<Engine::Scenes>().IsLoaded(sceneName) == isLoaded;
}

}  // namespace

void RegisterApplicationConditions(Engine::TypeRegistry& types) {
    // The topic completes the prefix: "Input" gives the family
    // "Kavo.StateMachine.Conditions.Input".
    const auto family = [&](const std::string& name) {
        return ConditionFamily(types, "Kavo.StateMachine.Conditions." + name);
    };
    DeclareApplication(family("Application"));
    DeclareInput(family("Input"));
    DeclareStrings(family("String"));
    DeclareFlag(family("Debugging"), "IsDebugBuild", "isDebugBuild", Application::IsDebug);
    DeclareFlag(family("Math"), "IsPowerOfTwo", "isPowerOfTwo", Engine::Math::IsPowerOfTwo, In<int>("value"));
    family("Scene").Function("IsSceneLoaded", Text("sceneName"), Plain<bool>("isLoaded"), IsSceneLoaded);
}

}  // namespace Kavo::StateMachine::Conditions
