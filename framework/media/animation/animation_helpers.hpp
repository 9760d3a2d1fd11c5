#pragma once

#include "engine/render/renderer.hpp"
#include "framework/foundation/general/cached_component.hpp"

namespace Kavo::Animation {

// Plays a sprite sheet on its renderer's shared material.
class AnimatedTextureSheet final : public General::CachedComponent {
public:
    enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

    static void Describe(Engine::Type<AnimatedTextureSheet>& type);

    float FPS() const { return fps; }
    void SetFPS(float value) { fps = value; }
    // Rows and columns. The number of frames stays what it was at waking.
    int Height() const { return std::max(height, 1); }
    void SetHeight(int value) { height = value; }
    int Width() const { return std::max(width, 1); }
    void SetWidth(int value) { width = value; }
    void Play() { play = true; }

    void Awake() override;
    void Update() override;

private:
    void UpdateFrame();
    void UpdateUVs() const;

    float fps = 30;
    int height = 1;
    int width = 1;
    WrapMode wrapeMode = WrapMode::Loop;
    bool autoStart = true;

    float time = 0;
    int numTotalFrames = 1;
    int currentFrame = 0;
    bool play = true;
    Engine::Handle<Engine::Renderer> cachedRenderer;
};

// Scrolls a texture of its renderer's shared material.
class AnimatedTexture final : public General::CachedComponent {
public:
    static void Describe(Engine::Type<AnimatedTexture>& type);

    void Awake() override { cachedRenderer = GetComponent<Engine::Renderer>(); }
    void Update() override;

private:
    Engine::Vector2 speed;
    bool useMainTexture = true;
    std::string texture = "_MainTex";

    Engine::Vector2 offset;
    Engine::Handle<Engine::Renderer> cachedRenderer;
};

// Gives its animator a fixed number, so that copies of one animation do not move in step.
class CycleOffset final : public General::CachedComponent {
public:
    static void Describe(Engine::Type<CycleOffset>& type);

    void Awake() override { ApplyOffset(); }
    void OnEnable() override { ApplyOffset(); }

private:
    void ApplyOffset() const;

    std::string offsetParameter;
    float offset = 0;
};

}  // namespace Kavo::Animation
