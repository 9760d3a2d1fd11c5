/*
 * Registers the actions that set colours, numbers, vectors and textures on one material of a
 * renderer. The base class extends a cached renderer lookup: its Target first finds the renderer,
 * then picks a material by index from either the shared or the renderer's own list. The registered
 * setters are applied to that material.
 */
#include "engine/render/renderer.hpp"
#include "framework/actions/families.hpp"
#include "framework/actions/scene_object_action.hpp"
#include "framework/statemachine/declaration.hpp"

namespace Kavo::StateMachine::Actions {
namespace {

using Engine::Handle;
using Engine::Material;
using Engine::Vector2;
using RendererAction = SceneComponentAction<Engine::Renderer, Lookup::Cached>;

class AbstractMaterialAction : public RendererAction {
public:
    static void Describe(Engine::Type<AbstractMaterialAction>& type) {
        type.Base<RendererAction>()
            .Field("materialIndex", &AbstractMaterialAction::materialIndex)
            .Field("useSharedMaterial", &AbstractMaterialAction::useSharedMaterial);
    }

    // The renderer goes over to the materials that are edited, so that the edit shows.
    Handle<Material> Target() {
        const Handle<Engine::Renderer> renderer = RendererAction::Target();
        // A missing renderer and an index out of range both give a null material.
        if (!renderer) return nullptr;
        const auto& materials = useSharedMaterial ? renderer->SharedMaterials() : renderer->Materials();
        const int index = materialIndex.Value();
        // std::ssize is signed, so the comparison with an int is sound: with two materials, 0 and
        // 1 pass while -1 and 2 give null.
        if (index < 0 || index >= std::ssize(materials)) return nullptr;
        // The handle is copied out before the list is handed back to the renderer, so the result
        // does not depend on the list reference after that call.
        const Handle<Material> material = materials[index];
        if (useSharedMaterial) renderer->SetSharedMaterials(materials);
        return material;
    }

private:
    IntParameter materialIndex;
    bool useSharedMaterial = false;
};

// The action's field is a general object, so it is converted to a texture here before the material
// sees it.
void SetTexture(Material& target, const std::string& propertyName, Handle<Engine::Object> texture) {
    target.SetTexture(propertyName, texture.As<Engine::Texture>());
}

}  // namespace

void RegisterMaterialActions(Engine::TypeRegistry& types) {
    const Family<AbstractMaterialAction> material(types, "Kavo.StateMachine.Actions.Material");
    // Three declarations of the same field, differing only in default. An action gets the one that
    // suits its kind of value, and a designer can still enter another property name.
    const In<std::string> color("propertyName", "_Color"), number("propertyName", "_Shininess"),
        texture("propertyName", "_MainTex");
    material.Function("SetColor", color, In<Engine::Color>("color", Engine::Color::White), EveryFrame,
                      &Material::SetColor);
    material.Function("SetFloat", number, In<float>("value"), EveryFrame, &Material::SetFloat);
    material.Function("SetInt", number, In<int>("value"), EveryFrame, &Material::SetInt);
    material.Function("SetVector", number, Plain<Engine::Vector4>("value"), EveryFrame, &Material::SetVector);
    material.Function("SetTexture", texture, In<Engine::Object>("texture"), EveryFrame, SetTexture);
    material.Function("SetTextureOffset", texture, In<Vector2>("offset"), EveryFrame, &Material::SetTextureOffset);
    material.Function("SetTextureScale", texture, In<Vector2>("scale", Vector2(1)), EveryFrame,
                      &Material::SetTextureScale);
}

}  // namespace Kavo::StateMachine::Actions
