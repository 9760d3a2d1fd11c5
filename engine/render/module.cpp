/*
 * Makes rendering known to an application: its types, the importers for pictures and models, the
 * basic shapes, the shaders and the pipeline. An importer gets the bytes and path of a file and
 * returns its assets, the main one first. When a request is a check, the importers decode every
 * picture on the spot, so the check covers the pixels too.
 */
#include "engine/render/module.hpp"

#include "engine/assets/content.hpp"
#include "engine/assets/content_reader.hpp"
#include "engine/core/type_registry.hpp"
#include "engine/render/builtin_shaders.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/cubemap.hpp"
#include "engine/render/effect_shaders.hpp"
#include "engine/render/encoded_picture.hpp"
#include "engine/render/gltf.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/model.hpp"
#include "engine/render/pipeline.hpp"
#include "engine/render/projector.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/sprite.hpp"

namespace Engine {
namespace {

// Counts width times height: 1024 x 512 is 524,288 and goes over, 512 x 512 is 262,144 and does
// not.
constexpr int MostPixelsDecodedInAFrame = 500'000;

// What "<picture>.yaml" may say.
struct PictureSettings {
    // These names are the keys that settings files use, so renaming one changes what those files
    // must say.
    static void Describe(Type<PictureSettings>& type) {
        type.Named("Engine.PictureSettings")
            .Field("border", &PictureSettings::border)
            .Field("pivot", &PictureSettings::pivot)
            .Field("pixelsPerUnit", &PictureSettings::pixelsPerUnit)
            .Field("filterMode", &PictureSettings::filterMode)
            .Field("wrapMode", &PictureSettings::wrapMode)
            .Field("mipmaps", &PictureSettings::mipmaps);
    }

    Vector4 border;
    Vector2 pivot{0.5f};
    float pixelsPerUnit = 1;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    bool mipmaps = true;
};

// A view, not a copy: it must not outlive the request.
std::span<const std::uint8_t> BytesOf(const ImportRequest& request) {
    return {reinterpret_cast<const std::uint8_t*>(request.bytes.data()), request.bytes.size()};
}

// Drops the folders and the last extension: "art/hero.png" gives "hero", and "a.b.png" gives
// "a.b".
std::string NameOf(const ImportRequest& request) { return std::filesystem::path(request.path).stem(); }

std::vector<Handle<Object>> ImportPicture(const ImportRequest& request, ContentReader& reader) {
    const auto picture = std::make_shared<EncodedPicture>(BytesOf(request), request.path);
    const PictureSize size = picture->Size();
    if (request.isBeingChecked) picture->Decode();
    // Larger pictures get a head start, but just when there is a graphics device to show them on.
    if (GraphicsDevice::Current() && size.width * size.height > MostPixelsDecodedInAFrame) picture->DecodeAhead();
    const auto settings = reader.Read<PictureSettings>(request.settings);

    const Handle<Texture> texture = EncodedPicture::MakeTexture(picture, settings.mipmaps);
    texture->SetName(NameOf(request));
    texture->filterMode = settings.filterMode;
    texture->wrapMode = settings.wrapMode;
    // The texture comes first, then a sprite that shows it with the pivot, scale and border from
    // the settings.
    return {texture, Sprite::Create(texture, {}, settings.pivot, settings.pixelsPerUnit, settings.border)};
}

std::vector<Handle<Object>> ImportModel(const ImportRequest& request, ContentReader&) {
    Gltf::File file = Gltf::Read(BytesOf(request), request.path);
    if (request.isBeingChecked) {
        // Must come before the file is moved into BuildModel.
        for (const Gltf::Texture& texture : file.textures) texture.picture->Decode();
    }
    return BuildModel(std::move(file), NameOf(request));
}

void AddShape(Content& content, std::string name, MeshData data) {
    const Handle<Mesh> mesh = Mesh::Create(std::move(data));
    // Named before it is handed to the content, so it arrives there with its name.
    mesh->SetName(std::move(name));
    content.AddBuiltIn(mesh);
}

}  // namespace

void RegisterRender(Application& application) {
    application.Types()
        .Add<Camera, Light, Environment, Projector, MeshHolder, MeshRenderer, SkinnedMeshRenderer, Material,
             RenderTexture, Cubemap, Sprite>();

    Content& content = application.Service<Content>();
    // The three picture formats share one importer, which is given the bytes and not the extension
    // that matched.
    for (const char* extension : {".png", ".jpg", ".jpeg"}) content.AddImporter(extension, &ImportPicture);
    content.AddImporter(".glb", &ImportModel);
    AddShape(content, "Quad", MeshData::Quad());
    AddShape(content, "Plane", MeshData::Plane());
    AddShape(content, "Cube", MeshData::Cube());
    AddShape(content, "Sphere", MeshData::Sphere());
    // The sources are moved out of the list, which is not used again.
    for (ShaderSource& source : BuiltInShaders()) Shader::Define(std::move(source));
    for (ShaderSource& source : EffectShaders()) Shader::Define(std::move(source));

    // The result is not needed: the call is there to ask for the service, after the types and
    // shaders have been registered.
    application.Service<Pipeline>();
}

}  // namespace Engine
