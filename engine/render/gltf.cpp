/*
 * Turns a binary glTF file into textures, materials, nodes, shapes and clips, in a space mirrored
 * along x. The Reader parses the bytes when it is made, then fills one File in a fixed order,
 * since materials look up textures, and shapes and clips look up nodes. Data in the file's buffers
 * is reached through Bytes, and numbers through Elements, which check the ranges first. A failed
 * check throws, so no partial File comes out: a std::runtime_error for the model, a PlayerError
 * for the header of an embedded picture.
 */
#include "engine/render/gltf.hpp"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <utility>

namespace Engine::Gltf {
namespace {

constexpr int StepsPerSplineSpan = 6;
// Negating x turns glTF's right-handed space into a left-handed one.
constexpr Vector4 MirrorPosition{-1, 1, 1, 1};
// A mirrored turn keeps the x of its quaternion and flips y and z: a quarter turn about y, (0,
// 0.71, 0, 0.71), becomes (0, -0.71, 0, 0.71).
constexpr Vector4 MirrorRotation{1, -1, -1, 1};

void Require(bool condition, std::string_view complaint) {
    if (!condition) throw std::runtime_error(std::string(complaint));
}

template <class T>
const T& At(const std::vector<T>& list, int index) {
    Require(index >= 0 && index < std::ssize(list), "an index points at nothing");
    return list[index];
}

// Mirrors the space on both sides of the matrix, so a shift of 5 along x becomes -5, while a scale
// of 2 along x is negated twice and stays 2.
Matrix4 Mirrored(const Matrix4& matrix) {
    Matrix4 mirror;
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

// Places that the list does not reach keep the fallback's number, so a colour of three numbers
// takes its alpha from there. Numbers after the fourth are ignored.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) fallback[i] = static_cast<float>(numbers[i]);
    return fallback;
}

// Red, green and blue go from linear light to sRGB, 0.5 to about 0.74; alpha stays as it is.
Color FromLinear(Vector4 linear) { return Color(glm::convertLinearToSRGB(linear)); }

template <class T>
float ReadAs(const unsigned char* bytes, bool normalized) {
    T value;
    // Copied, because the bytes need not be aligned for T.
    std::memcpy(&value, bytes, sizeof value);
    // A normalized integer is divided by its type's largest value, so 255 in an unsigned byte
    // gives 1. Signed types reach one step further below zero: -128 / 127 is about -1.008 and is
    // held at -1.
    if (std::is_integral_v<T> && normalized)
        return std::max(static_cast<float>(value) / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
    return static_cast<float>(value);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<std::uint32_t>(bytes, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
        default: throw std::runtime_error("an accessor has an unknown type");
    }
}

// Each key of a cubic spline is three values: the slope before it, the value, the slope after it.
void FlattenSpline(ModelChannel& channel) {
    // Needs three values for each time and at least one key, which ReadChannel and Elements have
    // checked. Each span becomes six even samples and the last key is added after the loop, so
    // keys at 0 and 1.2 give 0, 0.2, 0.4, 0.6, 0.8, 1.0 and 1.2.
    const std::vector<float> times = std::exchange(channel.times, {});
    const std::vector<Vector4> keys = std::exchange(channel.values, {});
    for (std::size_t key = 0; key + 1 < times.size(); ++key) {
        const float span = times[key + 1] - times[key];
        const Vector4 from = keys[3 * key + 1], to = keys[3 * key + 4];
        // A third of the slope times the span leads to the inner control points of the equal
        // Bezier curve, which is then evaluated at t.
        const Vector4 leaving = from + keys[3 * key + 2] * span / 3.0f, arriving = to - keys[3 * key + 3] * span / 3.0f;
        for (int step = 0; step < StepsPerSplineSpan; ++step) {
            const float t = static_cast<float>(step) / StepsPerSplineSpan, s = 1 - t;
            channel.times.push_back(times[key] + t * span);
            channel.values.push_back(s * s * s * from + 3 * s * t * (s * leaving + t * arriving) + t * t * t * to);
        }
    }
    channel.times.push_back(times.back());
    // The list ends in slope, value, slope, so the last value is the second from the end.
    channel.values.push_back(keys[keys.size() - 2]);
}

// Reports success without touching the image, so that loading goes on and ReadTexture can fetch
// the encoded bytes through the image's buffer view.
bool LeaveEncoded(tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

// The library is given no way to reach the disk, and leaves pictures to be decoded once their ranges are checked.
tinygltf::Model Parse(std::span<const std::uint8_t> bytes) {
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks({});
    loader.SetImageLoader(LeaveEncoded, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    const bool parsed =
        loader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), static_cast<unsigned>(bytes.size()));
    Require(parsed, "it is not binary glTF: " + error.substr(0, error.find('\n')));
    return model;
}

class Reader {
public:
    Reader(std::span<const std::uint8_t> bytes, const std::string& path) : source(Parse(bytes)), path(path) {}

    File Read() {
        for (const tinygltf::Texture& texture : source.textures) file.textures.push_back(ReadTexture(texture));
        for (const tinygltf::Material& material : source.materials) file.materials.push_back(ReadMaterial(material));
        ReadHierarchy();
        // Shapes wait until the whole hierarchy is known, since a skin may name bones anywhere in
        // it.
        for (const auto& [original, node] : nodeIndexes) file.nodes[node].shape = ShapeOf(source.nodes[original]);
        for (const tinygltf::Animation& animation : source.animations) file.clips.push_back(ReadClip(animation));
        // Moves the result out, so a Reader is good for one Read.
        return std::move(file);
    }

private:
    std::span<const unsigned char> Bytes(const tinygltf::BufferView& view) const {
        const std::span<const unsigned char> buffer = At(source.buffers, view.buffer).data;
        // The subtraction comes after the offset is known to fit, so it cannot wrap around: in a
        // buffer of 100 bytes, offset 90 leaves 10, and a length of 20 is refused.
        Require(view.byteOffset <= buffer.size() && view.byteLength <= buffer.size() - view.byteOffset,
                "a view reaches beyond its buffer");
        return buffer.subspan(view.byteOffset, view.byteLength);
    }

    // T is float, a vector or a matrix. Components that the file lacks are taken from `blank`.
    template <class T>
    std::vector<T> Elements(int index, T blank = {}) const {
        const tinygltf::Accessor& accessor = At(source.accessors, index);
        Require(!accessor.sparse.isSparse, "sparse accessors are not supported");
        const tinygltf::BufferView& view = At(source.bufferViews, accessor.bufferView);
        const std::span<const unsigned char> bytes = Bytes(view);
        const int stride = accessor.ByteStride(view);
        const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        constexpr int Capacity = static_cast<int>(sizeof(T)) / static_cast<int>(sizeof(float));
        const int components = std::min(tinygltf::GetNumComponentsInType(accessor.type), Capacity);
        // Count and offset are held to the view's size before they enter the sum, and a count of 0
        // is refused before 1 is taken from it. The last element needs room for its components,
        // not for a full stride: three elements of 12 bytes, 16 apart, need 2 * 16 + 12 = 44
        // bytes.
        Require(stride > 0 && accessor.count > 0 && std::max(accessor.count, accessor.byteOffset) <= bytes.size() &&
                    accessor.byteOffset + (accessor.count - 1) * stride + components * componentSize <= bytes.size(),
                "an accessor reaches beyond its view");

        std::vector<T> elements(accessor.count, blank);
        for (std::size_t i = 0; i < accessor.count; ++i) {
            const unsigned char* element = bytes.data() + accessor.byteOffset + i * stride;
            float* numbers = reinterpret_cast<float*>(&elements[i]);
            for (int c = 0; c < components; ++c) numbers[c] = ReadNumber(element + c * componentSize, accessor);
        }
        return elements;
    }

    template <class T>
    std::vector<T> Attribute(const tinygltf::Primitive& primitive, const char* name, std::size_t count,
                             T blank = {}) const {
        // An attribute that the primitive lacks becomes `count` blanks, so the arrays of a mesh
        // stay in step, vertex by vertex.
        const auto found = primitive.attributes.find(name);
        if (found == primitive.attributes.end()) return std::vector<T>(count, blank);
        std::vector<T> elements = Elements(found->second, blank);
        Require(elements.size() == count, "the attributes of a mesh differ in length");
        return elements;
    }

    Texture ReadTexture(const tinygltf::Texture& texture) const {
        const int view = At(source.images, texture.source).bufferView;
        Require(view >= 0, "a picture is not embedded");
        const bool clamps =
            texture.sampler >= 0 && At(source.samplers, texture.sampler).wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
        return {std::make_shared<EncodedPicture>(Bytes(At(source.bufferViews, view)), path), !clamps};
    }

    Material ReadMaterial(const tinygltf::Material& material) const {
        const tinygltf::PbrMetallicRoughness& surface = material.pbrMetallicRoughness;
        const int texture = surface.baseColorTexture.index;
        // A texture index of -1 means none; it passes here and becomes nullopt below.
        Require(texture < std::ssize(file.textures), "a material's texture is missing");
        return {.name = material.name,
                .color = FromLinear(ToVector(surface.baseColorFactor, Vector4(1))),
                .emission = FromLinear(ToVector(material.emissiveFactor, {0, 0, 0, 1})),
                .texture = texture >= 0 ? std::optional(texture) : std::nullopt,
                .roughness = static_cast<float>(surface.roughnessFactor),
                .cutoff = material.alphaMode == "MASK" ? static_cast<float>(material.alphaCutoff) : 0,
                .blended = material.alphaMode == "BLEND",
                .doubleSided = material.doubleSided,
                .unlit = material.extensions.contains("KHR_materials_unlit")};
    }

    static TrsParts ReadPlacement(const tinygltf::Node& node) {
        // A node has either a whole matrix or separate parts, where a missing part means no shift,
        // no turn or a scale of 1. The scale needs no mirroring, because the two mirrorings cancel
        // out in it.
        if (node.matrix.size() == 16) return Decompose(Mirrored(Matrix4(glm::make_mat4(node.matrix.data()))));
        const Vector4 rotation = ToVector(node.rotation, {0, 0, 0, 1}) * MirrorRotation;
        return {ToVector(node.translation, {}) * MirrorPosition,
                FromXyzw(rotation.x, rotation.y, rotation.z, rotation.w), ToVector(node.scale, Vector4(1))};
    }

    void ReadHierarchy() {
        // Walks the scene breadth first. Each place in the queue becomes the same place in
        // file.nodes, so parents come before their children: root 4 with children 2 and 7 gives
        // nodes 0, 1 and 2.
        std::vector<std::pair<int, std::optional<int>>> queue;
        for (const int root : At(source.scenes, std::max(source.defaultScene, 0)).nodes) queue.push_back({root, {}});
        for (int index = 0; index < std::ssize(queue); ++index) {
            // Copied, since adding the children may move the queue's items.
            const auto [original, parent] = queue[index];
            const tinygltf::Node& node = At(source.nodes, original);
            // A second visit to a node fails here, which also keeps a cycle from running forever.
            Require(nodeIndexes.emplace(original, index).second, "a node has two parents");
            const std::string name = node.name.empty() ? fmt::format("Node{}", original) : node.name;
            file.nodes.push_back({name, parent, ReadPlacement(node)});
            for (const int child : node.children) queue.push_back({child, index});
        }
    }

    int NodeIndex(int original) const {
        Require(nodeIndexes.contains(original), "a bone or an animated node is not in the scene");
        return nodeIndexes.at(original);
    }

    std::string PathOf(int index) const {
        std::string path = file.nodes[index].name;
        // Climbs to the root and puts each name in front: Hand, Arm/Hand, Body/Arm/Hand.
        for (auto up = file.nodes[index].parent; up; up = file.nodes[*up].parent)
            path.insert(0, file.nodes[*up].name + "/");
        return path;
    }

    std::optional<int> ShapeOf(const tinygltf::Node& node) {
        if (node.mesh < 0) return std::nullopt;
        // Nodes with the same mesh and skin share one shape. The skin belongs to the key because
        // the shape holds its bones and bind poses.
        const auto [entry, isNew] = shapeIndexes.try_emplace({node.mesh, node.skin}, std::ssize(file.shapes));
        if (!isNew) return entry->second;

        Shape& shape = file.shapes.emplace_back();
        // Comes before the primitives, because ReadPrimitive reads weights only if there are bind
        // poses.
        if (node.skin >= 0) ReadSkin(At(source.skins, node.skin), shape);
        bool hasNormals = true;
        for (const tinygltf::Primitive& primitive : At(source.meshes, node.mesh).primitives) {
            ReadPrimitive(primitive, shape.mesh);
            shape.materials.push_back(MaterialOf(primitive));
            hasNormals &= primitive.attributes.contains("NORMAL");
        }
        // A single primitive without normals, which got zeros in their place, is enough to have
        // the mesh's normals recalculated.
        if (!hasNormals) shape.mesh.RecalculateNormals();
        return entry->second;
    }

    int MaterialOf(const tinygltf::Primitive& primitive) {
        // Primitives without a material share one default that follows the file's own: with three
        // in the file it has index 3. Resizing to the same length again changes nothing.
        const int plain = static_cast<int>(source.materials.size());
        Require(primitive.material < plain, "a mesh's material is missing");
        if (primitive.material >= 0) return primitive.material;
        file.materials.resize(plain + 1);
        return plain;
    }

    void ReadSkin(const tinygltf::Skin& skin, Shape& shape) const {
        Require(skin.joints.size() <= MaxBones, fmt::format("a skin has more than {} bones", MaxBones));
        for (const int joint : skin.joints) shape.bones.push_back(NodeIndex(joint));
        if (skin.inverseBindMatrices >= 0) shape.mesh.bindPoses = Elements<Matrix4>(skin.inverseBindMatrices);
        // Leaves one pose for each bone, however many the file gives, as ReadWeights checks bone
        // numbers against this list.
        shape.mesh.bindPoses.resize(shape.bones.size());
        for (Matrix4& pose : shape.mesh.bindPoses) pose = Mirrored(pose);
    }

    void ReadPrimitive(const tinygltf::Primitive& primitive, MeshData& mesh) const {
        Require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.attributes.contains("POSITION"),
                "a mesh is not made of triangles");
        const std::vector<Vector3> positions = Elements<Vector3>(primitive.attributes.at("POSITION"));
        const std::size_t count = positions.size();
        // Read before the vertices are added, while the size of the list is still the index of
        // this primitive's first vertex.
        mesh.subMeshes.push_back(ReadCorners(primitive, count, static_cast<int>(mesh.vertices.size())));

        mesh.vertices.reserve(mesh.vertices.size() + count);
        mesh.normals.reserve(mesh.vertices.capacity());
        mesh.colors.reserve(mesh.vertices.capacity());
        mesh.uvs.reserve(mesh.vertices.capacity());
        for (const Vector3& position : positions) mesh.vertices.push_back(position * Vector3(MirrorPosition));
        for (const Vector3& normal : Attribute<Vector3>(primitive, "NORMAL", count))
            mesh.normals.push_back(normal * Vector3(MirrorPosition));
        for (const Vector4& color : Attribute(primitive, "COLOR_0", count, Vector4(1)))
            mesh.colors.push_back(FromLinear(color));
        // glTF counts v from the top of the picture, so 0.25 becomes 0.75.
        for (const Vector2& uv : Attribute<Vector2>(primitive, "TEXCOORD_0", count))
            mesh.uvs.push_back({uv.x, 1 - uv.y});
        if (!mesh.bindPoses.empty()) ReadWeights(primitive, count, mesh);
    }

    std::vector<int> ReadCorners(const tinygltf::Primitive& primitive, std::size_t vertexCount, int first) const {
        std::vector<int> corners;
        if (primitive.indices < 0) {
            for (std::size_t i = 0; i < vertexCount; ++i) corners.push_back(first + static_cast<int>(i));
        } else {
            // Indices count from the primitive's own first vertex: with 100 vertices before it,
            // index 3 becomes 103.
            for (const float index : Elements<float>(primitive.indices)) {
                Require(index >= 0 && index < static_cast<float>(vertexCount), "a triangle's corner is missing");
                corners.push_back(first + static_cast<int>(index));
            }
        }
        // Corners that do not fill a triangle are dropped, so 8 become 6.
        corners.resize(corners.size() / 3 * 3);
        // Mirroring turns each triangle inside out; swapping two corners turns it back.
        for (std::size_t i = 0; i < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
        return corners;
    }

    void ReadWeights(const tinygltf::Primitive& primitive, std::size_t count, MeshData& mesh) const {
        const std::vector<Vector4> joints = Attribute<Vector4>(primitive, "JOINTS_0", count);
        const std::vector<Vector4> weights = Attribute<Vector4>(primitive, "WEIGHTS_0", count);
        for (std::size_t i = 0; i < count; ++i) {
            BoneWeights& vertex = mesh.boneWeights.emplace_back();
            // Scales the weights to a sum of 1, so (0.6, 0.2, 0, 0) becomes (0.75, 0.25, 0, 0).
            // With a sum of 0 there is nothing to divide by, and the vertex keeps its default
            // weights.
            if (const float sum = Dot(weights[i], Vector4(1)); sum > 0) vertex.weights = weights[i] / sum;
            for (int slot = 0; slot < 4; ++slot) {
                const int bone = Math::ToInt(joints[i][slot]);
                // Checks all four slots, even those whose weight is 0.
                Require(bone >= 0 && bone < std::ssize(mesh.bindPoses), "a vertex's bone is missing");
                vertex.bones[slot] = static_cast<std::uint8_t>(bone);
            }
        }
    }

    ModelClip ReadClip(const tinygltf::Animation& animation) const {
        ModelClip clip{animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            if (channel.target_path == "weights") continue;
            clip.channels.push_back(ReadChannel(channel, At(animation.samplers, channel.sampler)));
            // There is a last key to read, because Elements refuses an empty accessor.
            clip.length = std::max(clip.length, clip.channels.back().times.back());
        }
        return clip;
    }

    ModelChannel ReadChannel(const tinygltf::AnimationChannel& target, const tinygltf::AnimationSampler& keys) const {
        using enum ModelChannel::Property;
        // A target path other than rotation or scale is taken for a position.
        ModelChannel channel{.path = PathOf(NodeIndex(target.target_node)),
                             .property = target.target_path == "rotation" ? Rotation
                                         : target.target_path == "scale"  ? Scale
                                                                          : Position,
                             .stepped = keys.interpolation == "STEP",
                             .times = Elements<float>(keys.input),
                             .values = Elements<Vector4>(keys.output)};
        const bool isSpline = keys.interpolation == "CUBICSPLINE";
        Require(channel.values.size() == channel.times.size() * (isSpline ? 3 : 1), "a clip's keys lack values");
        // Flattening comes first, so the loop below meets plain values and no slopes, which must
        // not be normalized.
        if (isSpline) FlattenSpline(channel);
        for (Vector4& value : channel.values) {
            if (channel.property == Position) value *= MirrorPosition;
            // Samples between two spline keys are not of unit length, so rotations are normalized
            // here.
            if (channel.property == Rotation) value = Normalized(value * MirrorRotation);
        }
        return channel;
    }

    const tinygltf::Model source;
    // A reference, so the caller's string must outlive the Reader.
    const std::string& path;
    File file;
    // From a node's number in the source to its index in file.nodes.
    std::map<int, int> nodeIndexes;
    // From the numbers of a mesh and a skin, negative for no skin, to an index in file.shapes.
    std::map<std::pair<int, int>, int> shapeIndexes;
};

}  // namespace

File Read(std::span<const std::uint8_t> bytes, const std::string& path) { return Reader(bytes, path).Read(); }

}  // namespace Engine::Gltf
