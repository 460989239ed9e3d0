/*
 * Checks how shaders number their properties, how a material stores values under those numbers,
 * and how renderers share, copy and override materials. A property can be given by name or by
 * number, and both lead to the same stored value. Renderers hold shared materials until one is
 * asked for through material() or materials(), which puts a private copy in its place. Property
 * blocks are a further layer, kept on the renderer without touching the material.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

TEST(Shader, FindsByNameAndNumbersPropertiesForTheWholeRun) {
    EXPECT_EQ(Shader::Find("Custom/Car"), Shader::Find("Custom/Car"));
    EXPECT_NE(Shader::Find("Custom/Car"), Shader::Find("Standard"));
    // An empty name gives null, not a default shader.
    EXPECT_EQ(Shader::Find(""), nullptr);
    const int albedo = Shader::PropertyToID("_Albedo");
    EXPECT_EQ(Shader::PropertyToID("_Albedo"), albedo);
    EXPECT_NE(Shader::PropertyToID("_Tint"), albedo);
    {
        TestWorld world;  // a reset keeps the numbers that statics hold
        EXPECT_EQ(Shader::PropertyToID("_Albedo"), albedo);
    }
    EXPECT_EQ(Shader::PropertyName(albedo), "_Albedo");
    // A number that was never handed out reads as an empty name instead of failing.
    EXPECT_EQ(Shader::PropertyName(-5), "");
}

TEST(Material, ValuesByNameAndIdAreTheSameValues) {
    Material material("Car", "Custom/Car");
    EXPECT_EQ(material.shader()->name(), "Custom/Car");
    const int blend = Shader::PropertyToID("_BlendCoef");
    // Written by name and read back by number; the colour below goes the other way, so both
    // directions are covered.
    material.SetFloat("_BlendCoef", 0.25f);
    EXPECT_FLOAT_EQ(material.GetFloat(blend), 0.25f);
    material.SetColor(Shader::PropertyToID("_Tint"), Color::red());
    EXPECT_EQ(material.GetColor("_Tint"), Color::red());
    material.SetVector("_Wind", {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(material.GetVector(Shader::PropertyToID("_Wind")), Vector3(1.0f, 2.0f, 3.0f));
    material.SetInt("_Mode", 3);
    EXPECT_EQ(material.GetInt("_Mode"), 3);

    // Kinds are separate tables, and unset values read neutral.
    EXPECT_EQ(material.GetColor("_BlendCoef"), Color::clear());
    EXPECT_FLOAT_EQ(material.GetFloat("_Tint"), 0.0f);
    EXPECT_TRUE(material.HasProperty("_BlendCoef"));
    EXPECT_FALSE(material.HasProperty("_Nothing"));
    // _Color was never set here, yet it exists from the start and reads white, unlike other unset
    // colours, which read clear.
    EXPECT_TRUE(material.HasProperty("_Color"));
    EXPECT_EQ(material.color(), Color::white());
}

TEST(Material, TexturesWithOffsetsAndScales) {
    Material material;
    auto road = std::make_shared<Texture2D>("road", 64, 64);
    material.SetTexture("_BaseMap", road);
    EXPECT_EQ(material.GetTexture(Shader::PropertyToID("_BaseMap")), road);
    // A texture that is set without further values has no offset and a scale of 1, so it is drawn
    // unchanged.
    EXPECT_EQ(material.GetTextureOffset("_BaseMap"), Vector2(0.0f, 0.0f));
    EXPECT_EQ(material.GetTextureScale("_BaseMap"), Vector2(1.0f, 1.0f));
    material.SetTextureOffset("_BaseMap", {-0.5f, 0.0f});
    EXPECT_EQ(material.GetTextureOffset(Shader::PropertyToID("_BaseMap")), Vector2(-0.5f, 0.0f));
    // The main texture calls work on _MainTex, so the offset given to _BaseMap must not show here.
    EXPECT_EQ(material.mainTextureOffset(), Vector2(0.0f, 0.0f));
    material.SetMainTexture(road);
    material.SetMainTextureScale({2.0f, 2.0f});
    EXPECT_EQ(material.mainTexture(), road);
    EXPECT_EQ(material.GetTextureScale("_MainTex"), Vector2(2.0f, 2.0f));
    EXPECT_EQ(material.GetTexture("_Missing"), nullptr);

    material.EnableKeyword("_EMISSION");
    EXPECT_TRUE(material.IsKeywordEnabled("_EMISSION"));
    material.DisableKeyword("_EMISSION");
    EXPECT_FALSE(material.IsKeywordEnabled("_EMISSION"));
}

TEST(Renderer, MaterialGivesTheRendererItsOwnCopy) {
    TestWorld world;
    auto paint = std::make_shared<Material>("Paint", "Standard");
    auto* first = world.Make<MeshRenderer>("First");
    auto* second = world.Make<MeshRenderer>("Second");
    // The same material fills both slots, and the second renderer uses it too, so a change leaking
    // into the shared one would be seen in several places.
    first->SetSharedMaterials({paint, paint});
    second->SetSharedMaterial(paint);
    // The first call makes the copy and the second returns that same one. A new copy on each call
    // would lose the changes made through the previous one.
    EXPECT_EQ(first->material().get(), first->material().get());
    EXPECT_NE(first->material(), paint);
    EXPECT_EQ(first->material()->name, "Paint (Instance)");

    first->materials()[1]->SetColor(Color::blue());
    EXPECT_EQ(first->sharedMaterials()[1]->color(), Color::blue());  // now the renderer's own copy
    EXPECT_EQ(paint->color(), Color::white());
    // The second renderer was never asked for its own material, so it still holds the original.
    EXPECT_EQ(second->sharedMaterial(), paint);

    auto high = std::make_shared<Material>("High", "Standard");
    // Replaces slot 0 only. The material given here is used as it is, without a copy, and the
    // renderer keeps its two slots.
    first->SetMaterial(high);
    EXPECT_EQ(first->material(), high);
    EXPECT_EQ(first->materialCount(), 2);

    auto* bare = world.Make<MeshRenderer>("Bare");
    // A renderer without materials gives null and an empty list; there is nothing to copy.
    EXPECT_EQ(bare->material(), nullptr);
    EXPECT_TRUE(bare->materials().empty());
}

TEST(Renderer, PropertyBlocksAreKeptApartFromTheMaterials) {
    TestWorld world;
    auto paint = std::make_shared<Material>("Paint", "Standard");
    auto* body = world.Make<MeshRenderer>("Body");
    body->SetSharedMaterial(paint);
    const int albedo = Shader::PropertyToID("_Albedo");
    const int grey = Shader::PropertyToID("_GrayscaleIntensity");

    MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    // Reading from a renderer that has no block leaves the given one empty.
    body->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor(albedo, Color(0.4f, 0.4f, 0.4f, 0.4f));
    block.SetFloat("_GrayscaleIntensity", 0.5f);
    body->SetPropertyBlock(block);
    block.SetFloat(grey, 1.0f);  // the renderer kept a copy

    MaterialPropertyBlock read;
    body->GetPropertyBlock(read);
    EXPECT_EQ(read.GetColor("_Albedo"), Color(0.4f, 0.4f, 0.4f, 0.4f));
    // Still 0.5: the later change to 1.0 was made to the caller's block, after the renderer had
    // taken its copy.
    EXPECT_FLOAT_EQ(read.GetFloat(grey), 0.5f);
    EXPECT_TRUE(read.HasFloat("_GrayscaleIntensity"));
    // The property is known as a float only; asking for it as a colour finds nothing.
    EXPECT_FALSE(read.HasColor("_GrayscaleIntensity"));
    EXPECT_FALSE(paint->HasProperty(albedo));
    EXPECT_TRUE(body->HasPropertyBlock());
    read.Clear();
    // Setting an empty block is how an override is removed, so the renderer then reports that it
    // has none.
    body->SetPropertyBlock(read);
    EXPECT_FALSE(body->HasPropertyBlock());
}
