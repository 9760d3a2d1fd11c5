/*
 * Builds an application without running it, either to check a content folder or to print the
 * registered types. Both commands register the same engine and game modules, so the types listed
 * come from the same registration that a check uses. A check learns its result by listening to the
 * log, while a listing reads type descriptions and prints them. The exit code is 0 on success, 1
 * when the command fails and 2 for a wrong command line.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "app/modules.hpp"
#include "engine/assets/content.hpp"
#include "engine/core/log.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/module.hpp"

namespace {

using Engine::TypeInfo;

// Passed to fmt::print as the format string, so a literal brace in this text must be doubled.
constexpr std::string_view Usage = R"(Usage:
  nestwell-content check [DIR]   loads all content and prints each mistake
  nestwell-content types [NAME]  lists the types that content can use, with their fields and defaults
)";

void RegisterAll(Engine::Application& application) {
    Engine::Register(application);
    Nestwell::RegisterModules(application);
}

int Check(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) {
        fmt::print(stderr, "There is no content folder at {}.\n", folder.string());
        return 1;
    }

    int mistakes = 0;
    Engine::Application application({.contentFolder = folder, .printedLevel = std::nullopt});
    // Added before registration so that errors logged there count too. Warnings are printed but
    // leave the exit code at 0.
    Engine::Log::OnMessage().Add([&mistakes](const Engine::LogMessage& message) {
        if (message.level == Engine::LogLevel::Warning) fmt::print("warning: {}\n", message.text);
        if (message.level < Engine::LogLevel::Error) return;
        fmt::print("{}\n", message.text);
        ++mistakes;
    });
    RegisterAll(application);
    Engine::Service<Engine::Content>().CheckAll();
    if (mistakes == 0) fmt::print("{}: no mistakes.\n", folder.string());
    return mistakes == 0 ? 0 : 1;
}

// What a designer must know beyond the default: the choices of an enumeration, the target of a reference.
std::string Hint(const Engine::ValueInfo& value) {
    // A container is described by its element, however deeply nested: a list of lists of an
    // enumeration still shows the enumeration's names.
    if (value.element) return Hint(*value.element);
    if (value.kind == Engine::ValueKind::Handle || value.kind == Engine::ValueKind::Record) {
        return "  # " + Engine::ShortNameOf(*value.cppType);
    }
    if (value.kind != Engine::ValueKind::Enum) return "";
    std::vector<std::string_view> names;
    for (const Engine::Enumerator& enumerator : value.enumerators()) names.push_back(enumerator.name);
    return fmt::format("  # {}", fmt::join(names, ", "));
}

void PrintFields(const TypeInfo& type, const void* sample) {
    for (const Engine::FieldInfo& field : type.fields) {
        // Without a sample the default stays blank, but the name and hint are still printed.
        const std::string initial = sample ? Engine::ToText(*field.value, field.In(sample)) : "";
        fmt::print("  {}: {}{}\n", field.name, initial, Hint(*field.value));
    }
    // Keys that share a name with a field were printed above, so only the remaining ones are
    // added, without default or hint.
    for (const Engine::ReaderInfo& key : type.keys) {
        if (!type.FindField(key.name)) fmt::print("  {}:\n", key.name);
    }
}

void PrintType(const TypeInfo& type) {
    fmt::print("{}\n", type.fullName);
    // The temporary object lives until the end of the full expression, so its address stays valid
    // throughout PrintFields.
    if (type.makeObject) return PrintFields(type, type.makeObject()->Address());
    PrintFields(type, type.makeRecord ? type.makeRecord().get() : nullptr);
}

int ListTypes(std::string_view name) {
    Engine::Application application;
    RegisterAll(application);
    std::vector<const TypeInfo*> types =
        name.empty() ? application.Types().All() : application.Types().FindByTail(name);
    std::ranges::sort(types, {}, &TypeInfo::fullName);
    for (const TypeInfo* type : types) PrintType(*type);
    if (types.empty()) fmt::print(stderr, "There is no type \"{}\".\n", name);
    return types.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc > 1 ? argv[1] : "";
    // Extra arguments fall through to the usage text: "check a b" gives argc 4 and returns 2.
    if (command == "check" && argc <= 3) return Check(argc == 3 ? argv[2] : "content");
    if (command == "types" && argc <= 3) return ListTypes(argc == 3 ? argv[2] : "");
    fmt::print(command == "--help" ? stdout : stderr, Usage);
    return command == "--help" ? 0 : 2;
}
