#pragma once

#include "engine/math/curve.hpp"
#include "engine/ui/mesh_effect.hpp"

// These work quad by quad, so they belong before any shadow, outline or colour effect of their object.
namespace Kavo::UI::Widgets::Effects {

// Mirrors the picture inside each quad. A change shows when the mesh is next built.
class Flip : public Engine::MeshEffect {
public:
    static void Describe(Engine::Type<Flip>& type);

    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

private:
    bool flipX = false;
    bool flipY = false;
};

// Bends a text along a sine wave.
class VertexBendEffect : public Engine::MeshEffect {
public:
    static void Describe(Engine::Type<VertexBendEffect>& type);

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

private:
    float LiftAt(float x) const;

    // Radians to a unit of x.
    float scale = 10;
    float amplitude = 35;
    float phase = 0;
    bool keepCharacter = true;
    bool keepBaseLine = false;
};

// Bends a text along a curve that runs from 0 to 1 across its rectangle. In the local mode the curve runs across the
// letters and lowers each of them whole.
class CurvedText : public Engine::MeshEffect {
public:
    static void Describe(Engine::Type<CurvedText>& type);

    void ModifyMesh(Engine::MeshBuilder& mesh) override;

private:
    float HeightAt(float time) const { return curve.Evaluate(time) * multiplier; }
    void BendVertices(Engine::MeshBuilder& mesh) const;
    void LowerLetters(Engine::MeshBuilder& mesh) const;

    Engine::AnimationCurve curve = Engine::AnimationCurve::Linear(0, 0, 1, 10);
    float multiplier = 1;
    bool local = false;
    bool alignAlongCurve = true;
};

// Shows the letters of a text one after another.
class TypewriterText : public Engine::MeshEffect {
public:
    static void Describe(Engine::Type<TypewriterText>& type);

    bool IsPlaying() const { return isPlaying; }
    // In seconds for each letter.
    float Speed() const { return secondsPerLetter; }
    void SetSpeed(float value) { secondsPerLetter = value; }

    void Play();
    void SetProgress(float seconds) { currentProgress = seconds; }
    // Shows every letter.
    void Stop();

    void ModifyMesh(Engine::MeshBuilder& mesh) override;
    void Awake() override;
    void Update() override;

private:
    static constexpr float Idle = -1;

    bool playOnAwake = false;
    float secondsPerLetter = 0.005f;

    float currentProgress = Idle;
    bool isPlaying = false;
};

}  // namespace Kavo::UI::Widgets::Effects
