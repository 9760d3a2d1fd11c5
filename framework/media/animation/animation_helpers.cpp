/*
 * Moves textures on a material and gives an animator a fixed number. The sheet gathers time in
 * Update, steps to the next frame when one is due and then writes the material's scale and offset;
 * the scroller adds to its offset on each update and writes that. Both look up their renderer in
 * Awake and write nothing without a material.
 */
#include "framework/media/animation/animation_helpers.hpp"

#include "engine/animation/animator.hpp"
#include "engine/core/type.hpp"

namespace Kavo::Animation {
namespace {

constexpr std::string_view MainTextureName = "_MainTex";

// What is written to a shared material shows on every renderer that uses it, so two sheets on one
// material overwrite each other's frame.
Engine::Handle<Engine::Material> SharedMaterialOf(Engine::Handle<Engine::Renderer> renderer) {
    return renderer ? renderer->SharedMaterial() : nullptr;
}

}  // namespace

void AnimatedTextureSheet::Describe(Engine::Type<AnimatedTextureSheet>& type) {
    type.Base<CachedComponent>()
        .Field("fps", &AnimatedTextureSheet::fps)
        .Field("height", &AnimatedTextureSheet::height)
        .Field("width", &AnimatedTextureSheet::width)
        .Field("wrapeMode", &AnimatedTextureSheet::wrapeMode)
        .Field("autoStart", &AnimatedTextureSheet::autoStart);
}

void AnimatedTextureSheet::Awake() {
    cachedRenderer = GetComponent<Engine::Renderer>();
    time = 0;
    play = autoStart;
    numTotalFrames = Engine::Math::ToInt(static_cast<double>(Height()) * Width());
    currentFrame = 0;
    UpdateUVs();
}

void AnimatedTextureSheet::Update() {
    if (!play) return;
    time += Engine::Time::DeltaTime();
    // With fps at 30 a frame is due after 1/30 second. One update moves on by one frame at most,
    // and an fps of zero holds the picture.
    if (time * fps < 1) return;
    time = 0;
    UpdateFrame();
    UpdateUVs();
}

void AnimatedTextureSheet::UpdateFrame() {
    // With four frames, stepping on from frame 3 gives 4: Loop returns to 0 and runs on,
    // ClampForever stops on 3, and the other modes stop on 0.
    if (++currentFrame < numTotalFrames) return;
    play = wrapeMode == WrapMode::Loop;
    currentFrame = wrapeMode == WrapMode::ClampForever ? numTotalFrames - 1 : 0;
}

void AnimatedTextureSheet::UpdateUVs() const {
    const auto material = SharedMaterialOf(cachedRenderer);
    if (!material) return;
    const Engine::Vector2 size = 1.0f / Engine::Vector2(Width(), Height());
    // Frames count along the rows: on a sheet 4 wide and 2 high, frame 5 is column 1 of row 1,
    // which gives (0.25, 0.5).
    const Engine::Vector2 frame = Engine::Vector2(currentFrame % Width(), currentFrame / Width()) * size;
    material->SetTextureScale(MainTextureName, size);
    material->SetTextureOffset(MainTextureName, {frame.x, 1 - frame.y});
}

void AnimatedTexture::Describe(Engine::Type<AnimatedTexture>& type) {
    type.Base<CachedComponent>()
        .Field("speed", &AnimatedTexture::speed)
        .Field("useMainTexture", &AnimatedTexture::useMainTexture)
        .Field("texture", &AnimatedTexture::texture);
}

void AnimatedTexture::Update() {
    const auto material = SharedMaterialOf(cachedRenderer);
    if (!material) return;
    offset += speed * Engine::Time::DeltaTime();
    const Engine::Vector2 scale = material->GetTextureScale(MainTextureName);
    for (const int axis : {0, 1}) offset[axis] = scale[axis] != 0 ? std::fmod(offset[axis], scale[axis]) : 0;
    material->SetTextureOffset(useMainTexture ? MainTextureName : texture, offset);
}

void CycleOffset::Describe(Engine::Type<CycleOffset>& type) {
    type.Base<CachedComponent>()
        .Field("offsetParameter", &CycleOffset::offsetParameter)
        .Field("offset", &CycleOffset::offset);
}

void CycleOffset::ApplyOffset() const {
    if (const auto animator = GetComponent<Engine::Animator>()) animator->SetFloat(offsetParameter, offset);
}

}  // namespace Kavo::Animation
