/*
 * Loads the game's content by path and keeps what it has read, so that references to one file
 * share its objects. Load splits a reference and calls Open, which returns a known file or reads
 * it as YAML or through the importer for its extension. Scenes go another way: BuildScene makes a
 * new tree at each call and does not keep it. Bytes come from memory files first and then from the
 * content folder. Mistakes found on the way are gathered by Report, and CheckAll loads the content
 * in one pass to bring them out.
 */
#include "engine/assets/content.hpp"

#include <algorithm>

#include "engine/assets/object_path.hpp"
#include "engine/assets/patterns.hpp"
#include "engine/assets/tree_builder.hpp"
#include "engine/assets/verifier.hpp"
#include "engine/core/data_asset.hpp"
#include "engine/core/log.hpp"
#include "engine/core/notices.hpp"
#include "engine/scene/layers.hpp"
#include "engine/storage/files.hpp"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Yaml = ".yaml";
constexpr std::string_view ProjectFile = "project.yaml";
constexpr std::string_view SceneFolder = "scenes/";
// What the content was made from; the game never reads it.
constexpr std::string_view SourceFolder = "source/";
// What a file address may hold as it stands; every other byte is written as "%" and two hexadecimal digits.
constexpr std::string_view UrlPlainCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/-._~";

// The file's path, and the name after "#".
std::pair<std::string, std::string_view> SplitReference(std::string_view reference) {
    const std::size_t hash = reference.find('#');
    // Normalising gives different spellings one key in the list of files: "a/../b.yaml#Wheel"
    // becomes "b.yaml" and "Wheel". The name is a view into the reference, which must outlive it.
    return {fs::path(reference.substr(0, hash)).lexically_normal(),
            hash == std::string_view::npos ? "" : reference.substr(hash + 1)};
}

std::string Stem(std::string_view path) { return fs::path(path).stem(); }
std::string Extension(std::string_view path) { return fs::path(path).extension(); }
// The path must end with ".yaml", since the length is cut off without a look at the text.
std::string WithoutYaml(const std::string& path) { return path.substr(0, path.size() - Yaml.size()); }

// What a file held has been destroyed while the game goes on.
bool MustBeReadAgain(const std::vector<Handle<Object>>& objects) {
    // An empty list means that reading gave nothing, and such a file is not tried again. While the
    // game quits, objects are destroyed for good and must not be loaded anew.
    return !objects.empty() && !objects.front() && !Application::Current().IsQuitting();
}

}  // namespace

void ProjectSettings::Describe(Type<ProjectSettings>& type) {
    type.Field("scenes", &ProjectSettings::scenes).Field("layers", &ProjectSettings::layers);
}

Content::Content() : folder(Application::Current().settings.contentFolder) {}

void Content::AddImporter(std::string extension, Importer importer) {
    // The extension must include its dot, as in ".png", because it is looked up in the form that
    // the path library gives. A second importer for the same extension replaces the first.
    importers[std::move(extension)] = std::move(importer);
}

std::vector<Handle<Object>> Content::BuiltIns(const ValueInfo& handle) const {
    std::vector<Handle<Object>> fitting;
    // Going backwards puts the assets at the end of the list first. Those that have been destroyed
    // are left out.
    std::copy_if(builtIns.rbegin(), builtIns.rend(), std::back_inserter(fitting),
                 [&](const Handle<Object>& asset) { return asset && handle.accepts(*asset); });
    return fitting;
}

// Bytes for a path that is already loaded have no effect on its objects until the file is read
// again.
void Content::AddFile(std::string path, std::string bytes) { memoryFiles[std::move(path)] = std::move(bytes); }

Handle<Object> Content::Load(std::string_view reference, const ValueInfo& handle, const SourceLocation& referrer) {
    const auto [path, name] = SplitReference(reference);
    const File* file = Open(path, referrer);
    if (!file || file->objects.empty()) return {};
    for (const Handle<Object>& object : file->objects) {
        // Without a name, the first object with a part that the handle accepts is taken. With one,
        // the search goes on past an object of that name that does not fit.
        if (!object || (!name.empty() && object->Name() != name)) continue;
        if (const Handle<Object> part = AcceptedPart(*object, handle)) return part;
    }
    Report(referrer, fmt::format("\"{}\" holds no {}", reference, ShortNameOf(*handle.cppType)));
    return {};
}

void Content::AddNamedPart(Object& asset) {
    // Outside the reading of a file there is nothing to list the part under, so the call does
    // nothing.
    if (fileBeingRead) fileBeingRead->objects.emplace_back(asset);
}

Handle<SceneObject> Content::LoadToPlace(const ContentNode& path) {
    const auto known = files.find(SplitReference(path.Text()).first);
    // Files may refer to each other in a circle, but placing copies a whole tree, and a tree that
    // contains itself would have no end. A file that is still loading is therefore refused here,
    // though Open would return it.
    if (known != files.end() && known->second.isLoading) {
        Report(path.Where(),
               fmt::format("\"{}\" cannot be placed here, since it leads back to this file", path.Text()));
        return {};
    }
    return Load(path.Text(), ValueOf<Handle<SceneObject>>(), path.Where()).As<SceneObject>();
}

const Content::File* Content::Open(const std::string& path, const SourceLocation& referrer) {
    if (const auto known = files.find(path); known != files.end()) {
        // A file that is still loading is returned as it stands, which is what ends a circle of
        // references.
        if (known->second.isLoading || !MustBeReadAgain(known->second.objects)) return &known->second;
        files.erase(known);
    }
    if (!IsAssetPath(path) || !Exists(path)) {
        Report(referrer, fmt::format("the content has no file \"{}\" that can be loaded", path));
        return nullptr;
    }
    // The project is read first so that its layer names are in place before any file's content is.
    Project();
    File& file = files[path];
    // Reading a file can open others. The outer file is put back afterwards, so that AddNamedPart
    // lists parts under the file that they came from.
    File* const outer = std::exchange(fileBeingRead, &file);
    path.ends_with(Yaml) ? LoadYaml(path, file) : Import(path, file);
    fileBeingRead = outer;
    file.isLoading = false;
    return &file;
}

// The file's object is listed before its fields are read, so that files may refer to each other in a circle.
void Content::LoadYaml(const std::string& path, File& file) {
    const std::optional<ContentNode> node = Parse(path);
    if (!node) return;
    // A file without a "type" describes a tree of scene objects; with one, it describes a single
    // data asset.
    if (!node->Find("type")) {
        TreeBuilder builder(*this);
        SceneObject& root = builder.MakeTemplate(*node, Stem(path));
        file.objects = {root};
        return builder.Fill(root);
    }

    ContentReader reader(*this);
    const ContentReader::Typed typed = reader.ReadTyped(*node, typeid(DataAsset));
    if (!typed.type) return;
    Object& asset = typed.type->CreateObject();
    asset.SetName(Stem(path));
    file.objects = {asset};
    // Filling comes after the list is set, because named parts are appended to it meanwhile and a
    // later assignment would drop them.
    reader.Fill(typed.fields, asset);
}

void Content::Import(const std::string& path, File& file) {
    // The settings lie beside the file under its full name: those of "rock.png" are in
    // "rock.png.yaml". Without that file, the importer gets the request's default settings.
    const std::string settingsPath = path + std::string(Yaml);
    ImportRequest request{path, ReadFile(path).value_or("")};
    request.isBeingChecked = isChecking;
    if (Exists(settingsPath)) request.settings = Parse(settingsPath).value_or(ContentNode());
    try {
        ContentReader reader(*this);
        // Open lets a path through only if it is YAML or has an importer, so the lookup finds one.
        // If the importer throws, the list stays empty and later loads do not try the file again.
        file.objects = importers.at(Extension(path))(request, reader);
    } catch (const PlayerError& refusal) {
        // Content may come from outside the game, so the player hears what is wrong with it.
        Notices::Tell(LogLevel::Error, refusal.words);
    } catch (const std::exception& error) {
        // A reader's own words are for whoever looks into the file.
        Log::Warning(fmt::format("{}: {}", *WholeFile(path).file, error.what()));
        Notices::Tell(LogLevel::Error,
                      {fmt::format("The file \"{}\" cannot be used: it is damaged.", path),
                       fmt::format("Die Datei „{}“ kann nicht verwendet werden: Sie ist beschädigt.", path)});
    }
}

Handle<SceneObject> Content::BuildScene(const std::string& name) {
    const std::string path = fmt::format("{}{}{}", SceneFolder, name, Yaml);
    const std::optional<ContentNode> node = Exists(path) ? Parse(path) : std::nullopt;
    if (!node) return {};
    // As in Open, the layer names must be known before the scene is built.
    Project();
    TreeBuilder builder(*this);
    SceneObject& holder = builder.MakeScene(*node, name);
    builder.Fill(holder);
    return holder;
}

const ProjectSettings& Content::Project() {
    if (project) return *project;
    // The settings exist before they are read, so that a call to Project during the reading
    // returns them instead of starting over.
    project.emplace();
    const std::optional<ContentNode> node = Exists(ProjectFile) ? Parse(std::string(ProjectFile)) : std::nullopt;
    if (!node) return *project;

    ContentReader(*this).Read(*node, *project);
    constexpr std::size_t MostLayers = LayerCount - FirstProjectLayer;
    if (project->layers.size() > MostLayers) {
        Report(node->Where(), fmt::format("a project can have at most {} layers", MostLayers));
        // Cutting the list keeps the copy below within LayerCount names, as it starts at
        // FirstProjectLayer.
        project->layers.resize(MostLayers);
    }
    std::ranges::copy(project->layers, Service<LayerNames>().names.begin() + FirstProjectLayer);
    return *project;
}

std::optional<ContentNode> Content::Parse(const std::string& path) {
    std::optional<ContentNode> node = ParseAsWritten(path);
    if (node)
        PatternExpander(*this, [this](const std::string& pattern) { return ParseAsWritten(pattern); }).Expand(*node);
    return node;
}

std::optional<ContentNode> Content::ParseAsWritten(const std::string& path) {
    SourceLocation where = WholeFile(path);
    try {
        return ContentNode::Parse(ReadFile(path).value_or(""), *where.file);
    } catch (const ContentSyntaxError& error) {
        where.line = error.line;
        // A syntax error becomes a reported mistake at its line, and the caller goes on without
        // the node.
        Report(where, error.what());
        return std::nullopt;
    }
}

// Links are followed first, so that they cannot lead outside either.
std::optional<fs::path> Content::Locate(std::string_view path) const {
    std::error_code error;
    const fs::path top = fs::canonical(folder, error);
    // An absolute path would replace the folder when joined, and ".." could climb out of it. The
    // result is therefore compared with the folder afterwards.
    const fs::path file = error ? fs::path() : fs::canonical(top / path, error);
    if (error || !fs::is_regular_file(file, error)) return std::nullopt;
    // The comparison goes by whole path components, so a folder "content" does not take in its
    // neighbour "content2". All components of the folder must match.
    if (std::ranges::mismatch(top, file).in1 != top.end()) return std::nullopt;
    return file;
}

bool Content::Exists(std::string_view path) const {
    // A file that has been loaded counts as existing even if it has since gone from the disk.
    return files.contains(path) || memoryFiles.contains(path) || Locate(path);
}

std::optional<std::string> Content::ReadFile(std::string_view path) const {
    // A memory file hides a file of the same path in the folder.
    if (const auto found = memoryFiles.find(path); found != memoryFiles.end()) return found->second;
    const std::optional<fs::path> file = Locate(path);
    return file ? Files::Read(*file) : std::nullopt;
}

std::optional<std::string> Content::FileUrl(std::string_view path) const {
    // Memory files have no place on the disk and so no address, even if the folder holds a file of
    // the same path.
    if (memoryFiles.contains(path)) return std::nullopt;
    const std::optional<fs::path> file = Locate(path);
    if (!file) return std::nullopt;
    std::string url = "file://";
    for (const char8_t byte : file->generic_u8string()) {
        const bool isPlain = UrlPlainCharacters.find(static_cast<char>(byte)) != std::string_view::npos;
        // A space becomes "%20", and "ü", which is two bytes in UTF-8, becomes "%C3%BC". Because
        // char8_t is unsigned, bytes above 127 stay positive and give two digits.
        url += isPlain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", static_cast<unsigned>(byte));
    }
    return url;
}

bool Content::IsAssetPath(std::string_view text) const {
    // This goes by the name alone, without looking whether the file exists. Case counts, so an
    // importer for ".png" does not take ".PNG".
    const std::string extension = Extension(text.substr(0, text.find('#')));
    return extension == Yaml || importers.contains(extension);
}

SourceLocation Content::WholeFile(std::string_view path) const {
    return {std::make_shared<const std::string>((folder / path).lexically_normal())};
}

std::vector<std::string> Content::LoadablePaths() const {
    // The set drops a path that is both in memory and on the disk, and it sorts the rest, so the
    // order does not depend on the file system.
    std::set<std::string> paths;
    for (const auto& [path, bytes] : memoryFiles) paths.insert(path);
    std::error_code error;
    // If the folder cannot be opened, the error code makes the loop empty, and the memory files
    // remain.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, error)) {
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(folder));
    }
    std::erase_if(paths, [this](const std::string& path) {
        // With an importer for ".png", "rock.png.yaml" holds settings, since "rock.png" is an
        // asset path itself. "hut.yaml" stays, because "hut" has no extension.
        const bool isImportSettings = path.ends_with(Yaml) && IsAssetPath(WithoutYaml(path));
        return !IsAssetPath(path) || isImportSettings || path == ProjectFile || path.starts_with(SourceFolder) ||
               path.starts_with(PatternExpander::Folder);
    });
    return {paths.begin(), paths.end()};
}

// A template that is only ever placed is verified where it is placed: it may leave required fields to its users.
void Content::CheckAll() {
    // Import passes this mark on to the importers, so it must be set before the first file is
    // opened.
    isChecking = true;
    for (const std::string& scene : Project().scenes) {
        if (Exists(fmt::format("{}{}{}", SceneFolder, scene, Yaml))) continue;
        Report(WholeFile(ProjectFile), fmt::format("there is no scene \"{}\"", scene));
    }

    std::vector<Handle<Object>> used;
    for (const std::string& path : LoadablePaths()) {
        if (path.starts_with(SceneFolder) && path.ends_with(Yaml)) {
            // For "scenes/town.yaml", the name is "town", from which BuildScene puts the same path
            // together again.
            used.push_back(BuildScene(WithoutYaml(path).substr(SceneFolder.size())));
        } else if (const File* file = Open(path, WholeFile(path))) {
            std::ranges::copy_if(file->objects, std::back_inserter(used), [&](const Handle<Object>& object) {
                return object.As<DataAsset>() || path.starts_with("resources/");
            });
        }
    }
    // Verifying waits until all the files have been read, so that it sees the finished objects.
    Verify(used, *this);
    isChecking = false;
}

void Content::Report(const SourceLocation& where, std::string message) {
    if (where.file && where.line > 0) message = fmt::format("{}:{}: {}", *where.file, where.line, message);
    if (where.file && where.line <= 0) message = fmt::format("{}: {}", *where.file, message);
    // The place is already part of the message here, so the same mistake on two lines is told
    // twice, but a repeat at one place is told once.
    if (std::ranges::find(mistakes, message) != mistakes.end()) return;
    mistakes.push_back(message);
    Log::Error(std::move(message));
}

SourceLocation Content::OriginOf(const Object& object) const {
    if (const auto found = origins.find(object.GetIdentity()); found != origins.end()) return found->second;
    const auto* component = dynamic_cast<const Component*>(&object);
    // A component without a place of its own gets that of its scene object. If that has none
    // either, the location is empty.
    return component ? OriginOf(component->GetSceneObject()) : SourceLocation();
}

}  // namespace Engine
