#include <gtest/gtest.h>

#include <memory>

#include "classic/data/Database.h"
#include "classic/data/LODMaterial.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using classic::LODMaterial;
using testing_support::TestWorld;

namespace {

class LODMaterialTest : public ::testing::Test {
protected:
    // A rendered object with a quality-dependent material, switched on after it is set up.
    LODMaterial& MakeLod() {
        auto& object = world.Create("Building");
        object.SetActive(false);
        renderer = object.AddComponent<engine::MeshRenderer>();
        auto* lod = object.AddComponent<LODMaterial>();
        lod->low = low;
        lod->high = high;
        object.SetActive(true);
        return *lod;
    }

    TestWorld world;
    std::shared_ptr<engine::Material> low = std::make_shared<engine::Material>("low", "Mobile/Diffuse");
    std::shared_ptr<engine::Material> high = std::make_shared<engine::Material>("high", "Standard");
    engine::MeshRenderer* renderer = nullptr;
};

TEST_F(LODMaterialTest, FollowsTheStoredQualityLevel) {
    Database& db = Database::Instance();
    db.QualityLevel = 1;
    MakeLod();
    EXPECT_EQ(renderer->sharedMaterial(), low);
    db.QualityLevel = 2;
    EXPECT_EQ(renderer->sharedMaterial(), high);
    db.QualityLevel = 0;
    EXPECT_EQ(renderer->sharedMaterial(), low);
}

TEST_F(LODMaterialTest, TheStoresFirstCreationRetriesTheCheckLater) {
    // Switching it on makes the store, whose defaults set the quality level and visit this component while
    // the store is still being made: that visit is put off by 5 s.
    LODMaterial& lod = MakeLod();
    EXPECT_TRUE(Database::HasInstance());
    EXPECT_EQ(renderer->sharedMaterial(), high);
    EXPECT_TRUE(lod.IsInvoking("Check"));

    Database::Instance().QualityLevel = 1;
    world.RunSeconds(5.1f);
    EXPECT_FALSE(lod.IsInvoking("Check"));
    EXPECT_EQ(renderer->sharedMaterial(), low);
}

TEST_F(LODMaterialTest, WithoutARendererTheCheckDoesNothing) {
    Database::Instance();
    auto* lod = world.Make<LODMaterial>("Empty");
    lod->Check();
    EXPECT_FALSE(lod->IsInvoking("Check"));
}

}  // namespace
