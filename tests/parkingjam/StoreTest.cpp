// The skin store's file: what a damaged one gives, and how a save replaces it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "parkingjam/CarSkinProduct.h"
#include "parkingjam/EnvironmentSkinProduct.h"
#include "sdk/puzzlecore/SkinStore.h"
#include "tests/support/TestWorld.h"

using sdk::ProductType;
using sdk::SkinStore;

namespace {

class SkinStoreFile : public ::testing::Test {
protected:
    SkinStoreFile() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("skinstore-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::persistentDataPath = folder_;
    }
    ~SkinStoreFile() override {
        engine::Application::persistentDataPath.clear();
        std::filesystem::remove_all(folder_);
    }

    static std::vector<std::shared_ptr<sdk::StoreProduct>> Catalogue() {
        auto car = [](int id, bool isDefault) {
            auto p = std::make_shared<parkingjam::CarSkinProduct>();
            p->id = id;
            p->isDefault = isDefault;
            return p;
        };
        auto lot = [](int id, bool isDefault) {
            auto p = std::make_shared<parkingjam::EnvironmentSkinProduct>();
            p->id = id;
            p->isDefault = isDefault;
            return p;
        };
        auto placeholder = std::make_shared<parkingjam::CarSkinProduct>();
        placeholder->id = 5;
        placeholder->behaviour = sdk::ProductBehaviour::Placeholder;
        return {car(0, true), car(1, false), lot(10, true), lot(11, false), placeholder};
    }
    void Write(const std::string& content) const {
        std::ofstream(folder_ / SkinStore::kFileName, std::ios::binary) << content;
    }
    static int Selected(ProductType type) {
        auto product = SkinStore::GetSelectedProduct(type);
        return product ? product->id : -1;
    }

    testing_support::TestWorld world;
    std::filesystem::path folder_;
};

TEST_F(SkinStoreFile, AGoodFileIsReadBackAndADamagedOneGivesTheDefaultsAndSaysSo) {
    struct Case {
        const char* what;
        std::string content;
        int car;
        int lot;
        bool warned;
    };
    const Case cases[] = {
        {"complete", "StoreData 1\nselected 0 1\nselected 1 11\nunlocked 0 1 10 11\nend\n", 1, 11, false},
        {"cut short", "StoreData 1\nselected 0 1\nselected 1 11\nunlo", 0, 10, true},
        {"empty", "", 0, 10, true},
        {"not a store file", "\x7f\x45LF garbage\n", 0, 10, true},
        {"unknown product", "StoreData 1\nselected 0 99\nunlocked 0 10\nend\n", 0, 10, true},
        {"a lot selected as a car", "StoreData 1\nselected 0 10\nunlocked 10\nend\n", 0, 10, true},
        {"unknown unlocked id", "StoreData 1\nselected 0 1\nunlocked 0 1 77\nend\n", 0, 10, true},
        {"a bad line", "StoreData 1\nselected zero\nend\n", 0, 10, true},
    };
    for (const Case& c : cases) {
        engine::Debug::ClearCapture();
        Write(c.content);
        SkinStore::Init(Catalogue());
        EXPECT_EQ(Selected(ProductType::Car), c.car) << c.what;
        EXPECT_EQ(Selected(ProductType::Environment), c.lot) << c.what;
        EXPECT_EQ(testing_support::TestWorld::Logged("using the default products"), c.warned) << c.what;
        EXPECT_TRUE(SkinStore::IsProductUnlocked(c.car)) << c.what;
    }
}

TEST_F(SkinStoreFile, NoFileGivesTheDefaultsQuietly) {
    SkinStore::Init(Catalogue());
    EXPECT_EQ(Selected(ProductType::Car), 0);
    EXPECT_EQ(Selected(ProductType::Environment), 10);
    EXPECT_FALSE(SkinStore::IsProductUnlocked(1));
    EXPECT_FALSE(testing_support::TestWorld::Logged("[Store Module]"));
}

TEST_F(SkinStoreFile, ASelectionIsSavedWholeThroughATemporaryFile) {
    SkinStore::Init(Catalogue());
    int heard = -1;
    SkinStore::OnProductSelected().Add([&](sdk::StoreProduct* p) { heard = p->id; });
    ASSERT_TRUE(SkinStore::SelectProduct(11));
    EXPECT_EQ(heard, 11);
    EXPECT_FALSE(SkinStore::SelectProduct(5));  // a placeholder is never had
    EXPECT_FALSE(SkinStore::SelectProduct(42));
    EXPECT_TRUE(std::filesystem::exists(folder_ / SkinStore::kFileName));
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename(), SkinStore::kFileName);

    SkinStore::Clear();
    SkinStore::Init(Catalogue());
    EXPECT_EQ(Selected(ProductType::Environment), 11);
    EXPECT_EQ(Selected(ProductType::Car), 0);
    EXPECT_TRUE(SkinStore::IsProductUnlocked(11));
    EXPECT_FALSE(testing_support::TestWorld::Logged("using the default products"));
}

}  // namespace
