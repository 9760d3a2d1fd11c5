#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/content_node.hpp"
#include "engine/core/application.hpp"
#include "engine/core/type.hpp"
#include "engine/scene/scene_object.hpp"

namespace Engine {

// The content's project.yaml, which may be absent.
struct ProjectSettings {
    static void Describe(Type<ProjectSettings>& type);

    // In the order of their numbers. The game starts with the first.
    std::vector<std::string> scenes;
    // The project's own layers, numbered from FirstProjectLayer.
    std::vector<std::string> layers;
};

struct ImportRequest {
    // As content names it.
    std::string path;
    std::string bytes;
    // What "<path>.yaml" says about it; null when there is no such file.
    ContentNode settings;
    // An importer that leaves work for later must then do it now, so that every mistake is found.
    bool isBeingChecked = false;
};

// Turns a file into objects, or throws to say what is wrong with it. A reference to the file takes the first object
// that fits its field, and "<path>#<name>" the first of that name.
using Importer = std::function<std::vector<Handle<Object>>(const ImportRequest&, ContentReader&)>;

// The designers' data. Reach it as Service<Content>(). Each file is loaded once, when it is first needed, and stays.
// A mistake is logged as an error with its file and line, and loading goes on.
class Content {
public:
    Content();

    void AddImporter(std::string extension, Importer importer);
    // An asset that is in no file, such as a shader. Content refers to it by its name.
    void AddBuiltIn(Handle<Object> asset) { builtIns.push_back(asset); }
    // Those that are still there and that such a handle can hold, the latest first.
    std::vector<Handle<Object>> BuiltIns(const ValueInfo& handle) const;
    // A file that exists only in memory, and hides one of the same path.
    void AddFile(std::string path, std::string bytes);

    // A data asset, a template, a component at a template's root, or something imported.
    template <class T>
    Handle<T> Load(std::string_view path) {
        return Load(path, ValueOf<Handle<T>>(), {}).template As<T>();
    }

    // "resources/<name>.yaml". Empty, with nothing logged, when there is no such file.
    template <class T>
    Handle<T> LoadResource(std::string_view name) {
        const std::string path = fmt::format("resources/{}.yaml", name);
        return Exists(path) ? Load<T>(path) : nullptr;
    }

    Handle<Object> Load(std::string_view path, const ValueInfo& handle, const SourceLocation& referrer);
    // A template that is to be copied into the file being read.
    Handle<SceneObject> LoadToPlace(const ContentNode& path);
    // A new template whose children are the scene's roots; empty when there is no such scene.
    Handle<SceneObject> BuildScene(const std::string& name);
    const ProjectSettings& Project();

    bool Exists(std::string_view path) const;
    // None for a missing file, and for a path that leaves the content folder.
    std::optional<std::string> ReadFile(std::string_view path) const;
    // The "file://" address of a file on disk, for another program to open; none as for ReadFile, and for a file that
    // exists only in memory.
    std::optional<std::string> FileUrl(std::string_view path) const;
    // Whether the text ends like the name of a file that can be loaded.
    bool IsAssetPath(std::string_view text) const;

    // Loads every file and applies the rules of the fields' marks.
    void CheckAll();
    void Report(const SourceLocation& where, std::string message);
    void NoteOrigin(const Object& object, SourceLocation where) { origins[object.GetIdentity()] = std::move(where); }
    // Lets references to the file that is being read reach an asset written inside it.
    void AddNamedPart(Object& asset);
    SourceLocation OriginOf(const Object& object) const;

private:
    struct File {
        std::vector<Handle<Object>> objects;
        bool isLoading = true;
    };

    const File* Open(const std::string& path, const SourceLocation& referrer);
    void LoadYaml(const std::string& path, File& file);
    void Import(const std::string& path, File& file);
    std::optional<ContentNode> Parse(const std::string& path);
    std::optional<ContentNode> ParseAsWritten(const std::string& path);
    std::optional<std::filesystem::path> Locate(std::string_view path) const;
    SourceLocation WholeFile(std::string_view path) const;
    std::vector<std::string> LoadablePaths() const;

    std::filesystem::path folder;
    std::map<std::string, Importer, std::less<>> importers;
    std::map<std::string, std::string, std::less<>> memoryFiles;
    std::map<std::string, File, std::less<>> files;
    File* fileBeingRead = nullptr;
    bool isChecking = false;
    std::vector<Handle<Object>> builtIns;
    std::optional<ProjectSettings> project;
    std::unordered_map<Identity, SourceLocation> origins;
    std::vector<std::string> mistakes;
};

template <class T>
Handle<T> LoadResource(std::string_view name) {
    return Service<Content>().LoadResource<T>(name);
}

}  // namespace Engine
