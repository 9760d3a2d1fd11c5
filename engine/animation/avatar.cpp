/*
 * Reads an avatar from content, matching each key under `bones` to a HumanBone by its enumerator's
 * name and storing the object's name for it.
 */
#include "engine/animation/avatar.hpp"

#include "engine/assets/content_reader.hpp"

namespace Engine {
namespace {

// `Hips: pelvis`, a line for each bone.
void ReadBones(Avatar& avatar, const ContentNode& node, ContentReader& reader) {
    const std::span<const Enumerator> known = EnumeratorsOf<HumanBone>();
    // Gathered only to list the possible bones in a complaint; an unknown key is reported and
    // skipped, and the other bones are still read.
    std::vector<std::string_view> names;
    for (const Enumerator& bone : known) names.push_back(bone.name);

    for (const ContentNode& entry : node.Items()) {
        const auto found = std::ranges::find(known, entry.Key(), &Enumerator::name);
        if (found == known.end()) {
            reader.Unknown(entry, "there is no bone", entry.Key(), names);
        } else {
            reader.Read(entry, avatar.bones[static_cast<HumanBone>(found->value)]);
        }
    }
}

}  // namespace

void Avatar::Describe(Type<Avatar>& type) {
    type.Base<DataAsset>().Field("motionBone", &Avatar::motionBone).Key("bones", &ReadBones);
}

}  // namespace Engine
