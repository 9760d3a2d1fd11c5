/*
 * Checks who owns a material, where a property's value comes from, and what a misspelt shader name
 * reports.
 */
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

TEST(MaterialTest, ARenderersOwnMaterialsAreCopiesThatEndWithIt) {
    Testing::TestApplication app;
    const auto original = app.Load<SceneObject>("MeshRenderer: {material: {color: '#f00', floats: {_Rim: 2}}}");
    const auto first = Instantiate(original)->GetComponent<Renderer>();
    const auto second = Instantiate(original)->GetComponent<Renderer>();

    // GetMaterial gives this renderer a copy of its own, while SharedMaterial on the other one
    // still shows the original.
    const Handle<Material> own = first->GetMaterial();
    EXPECT_EQ(own->GetColor(), Color::Red);
    EXPECT_EQ(own->GetFloat("_Rim"), 2);
    own->SetColor("_Color", Color::Blue);
    // Handing a renderer its own copies back must not count as replacing them, or the copy would
    // be destroyed in the next frames.
    first->SetMaterials(first->Materials());
    app.RunFrames();
    EXPECT_EQ(first->GetMaterial(), own);
    EXPECT_EQ(second->SharedMaterial()->GetColor(), Color::Red);

    DestroyImmediate(first->GetSceneObject());
    app.RunFrames();
    EXPECT_FALSE(own);
    EXPECT_TRUE(second->SharedMaterial());
}

TEST(MaterialTest, UnsetPropertiesComeFromTheShaderAndThenFromTheGlobals) {
    Testing::TestApplication app;
    const Handle<Material> material =
        Material::Create(Shader::Define({.name = "Test", .defaults = PropertyBlock().SetFloat("_A", 1)}));
    Shader::Globals().SetFloat("_A", 2).SetFloat("_B", 3);

    // The shader's default of 1 wins over the global 2, _B exists only among the globals, and a
    // name set nowhere reads as 0.
    EXPECT_EQ(material->GetFloat("_A"), 1);
    EXPECT_EQ(material->GetFloat("_B"), 3);
    EXPECT_EQ(material->GetFloat("_C"), 0);

    material->SetTextureOffset("_MainTex", {0.5f, 0});
    // Offset and scale are set separately, and setting one must leave the other as it was.
    EXPECT_EQ(material->GetTextureScale("_MainTex"), Vector2(1));
    material->SetTextureScale("_MainTex", {2, 2});
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), Vector2(0.5f, 0));
}

TEST(MaterialTest, AnUnknownShaderIsAMistakeOfTheContent) {
    Testing::TestApplication app;
    // The name is misspelt on purpose: the error has to quote it and suggest the nearest known
    // shader.
    app.Load<Material>("{type: Material, shader: Unlti}");
    EXPECT_TRUE(app.LoggedError("\"Unlti\" (did you mean \"Unlit\"?)"));
}

}  // namespace
}  // namespace Engine
