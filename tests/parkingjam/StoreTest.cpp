// The skin store's file: what a damaged one gives, that it is kept aside rather than saved over, that no
// FIFO or device in its place is waited on or read through, how a save replaces it, and the products that
// only hold a place or only leave notes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "parkingjam/CarSkinProduct.h"
#include "parkingjam/CharacterSkinProduct.h"
#include "parkingjam/CommingSoonProduct.h"
#include "parkingjam/EnvironmentSkinProduct.h"
#include "sdk/puzzlecore/SkinStore.h"
#include "tests/support/TestWorld.h"

using sdk::ProductType;
using sdk::SkinStore;

namespace {

// Gives each test an empty folder as the application's data path, which has to be set before
// SkinStore::Init looks for its file there. The path is cleared again before the folder is
// deleted, so nothing later saves into it.
class SkinStoreFile : public ::testing::Test {
protected:
    SkinStoreFile() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("skinstore-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same name would otherwise bring its store file
        // into this test.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        engine::Application::persistentDataPath = folder_;
    }
    ~SkinStoreFile() override {
        engine::Application::persistentDataPath.clear();
        std::filesystem::remove_all(folder_);
    }

    // Products are made anew on every call, so state that one Init leaves on a product can't reach
    // the next. Cars and lots have one default each, which is what a damaged file falls back to,
    // while the placeholder and the character have none.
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
        auto placeholder = std::make_shared<parkingjam::CommingSoonProduct>();
        placeholder->id = 5;
        auto character = std::make_shared<parkingjam::CharacterSkinProduct>();
        character->id = 6;
        return {car(0, true), car(1, false), lot(10, true), lot(11, false), placeholder, character};
    }
    void Write(const std::string& content) const {
        // The stream is a temporary, so the file is written and closed by the end of the
        // statement, before any Init reads it. Opening it also empties what was there.
        std::ofstream(folder_ / SkinStore::kFileName, std::ios::binary) << content;
    }
    std::filesystem::path File() const { return folder_ / SkinStore::kFileName; }
    std::filesystem::path Kept(int n = 1) const {
        return folder_ / (std::string(SkinStore::kFileName) + ".corrupt-" + std::to_string(n));
    }
    static int Selected(ProductType type) {
        auto product = SkinStore::GetSelectedProduct(type);
        // -1 stands for no selection, as no product in the catalogue has that id.
        return product ? product->id : -1;
    }

    testing_support::TestWorld world;
    std::filesystem::path folder_;
};

// A file is used whole or not at all. The one cut short has two good selections, car 1 and lot 11,
// yet without its closing end line both are dropped for 0 and 10. One unknown id among the
// unlocked ones likewise costs the valid car selection.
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
        // Without this, a warning from the case before would still count as logged.
        engine::Debug::ClearCapture();
        Write(c.content);
        // The first case selects 1 and 11, and the second expects 0 and 10, so Init has to start
        // afresh and not keep the selection already in memory.
        SkinStore::Init(Catalogue());
        EXPECT_EQ(Selected(ProductType::Car), c.car) << c.what;
        EXPECT_EQ(Selected(ProductType::Environment), c.lot) << c.what;
        // Comparing with warned works both ways: a damaged file must be reported and a good one
        // must not be.
        EXPECT_EQ(testing_support::TestWorld::Logged("using the default products"), c.warned) << c.what;
        EXPECT_TRUE(SkinStore::IsProductUnlocked(c.car)) << c.what;
        // A file that was not used is kept aside whole, never left where a save would replace it.
        EXPECT_EQ(std::filesystem::exists(File()), !c.warned) << c.what;
        if (c.warned) {
            std::ifstream kept(Kept(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), c.content) << c.what;
            // The next damaged file can then take the number 1 again, which is the name Kept()
            // looks for.
            std::filesystem::remove(Kept());
        }
    }
}

// Opening a FIFO for reading blocks until a writer comes, and /dev/zero never reaches an end, so a
// store that simply opened and read its path would hang here instead of failing. The kind of file
// has to be checked before its content.
TEST_F(SkinStoreFile, WhatIsNoRegularFileOrTooLargeIsNeitherWaitedOnNorReadButKeptAside) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO without a writer", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
         "is not a regular file"},
        {"a link to the endless zero device",
         [](const auto& p) { std::filesystem::create_symlink("/dev/zero", p); }, "is not a regular file"},
        {"a folder", [](const auto& p) { std::filesystem::create_directory(p); }, "is a folder"},
        {"a file over the cap",
         [](const auto& p) {
             // The filler alone is as long as the cap, so the lines around it push the file over.
             std::ofstream(p) << "StoreData 1\n" << std::string(SkinStore::kMaxFileBytes, '#') << "\nend\n";
         },
         "is larger than 64 KiB"},
    };
    for (const Case& c : cases) {
        engine::Debug::ClearCapture();
        c.make(File());
        SkinStore::Init(Catalogue());
        EXPECT_EQ(Selected(ProductType::Car), 0) << c.what;
        EXPECT_EQ(Selected(ProductType::Environment), 10) << c.what;
        EXPECT_TRUE(testing_support::TestWorld::Logged(std::string("StoreData.dat ") + c.reason +
                                                       ": using the default products; kept it as "
                                                       "StoreData.dat.corrupt-1"))
            << c.what;
        // symlink_status looks at the entry itself and doesn't follow it, so the link is judged
        // and not the device behind it. It is an ASSERT because an entry left in place would spoil
        // the next case too.
        ASSERT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(File()))) << c.what;
        ASSERT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Kept()))) << c.what;
        // A choice is saved in a fresh file of its own, next to the one kept.
        ASSERT_TRUE(SkinStore::SelectProduct(11)) << c.what;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(File()))) << c.what;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(Kept()))) << c.what;
        // remove_all is needed for the case that kept a folder, and for the link it removes the
        // link only. Both paths must be empty before the next case creates its entry.
        std::filesystem::remove_all(Kept());
        std::filesystem::remove(File());
    }
}

// The second damaged file finds corrupt-1 taken and moves on to corrupt-2. Reusing the name would
// destroy the first, which may be the only copy of a player's data.
TEST_F(SkinStoreFile, AKeptFileIsNeverReplacedByTheNextOneKept) {
    Write("garbage one");
    SkinStore::Init(Catalogue());
    Write("garbage two");
    SkinStore::Init(Catalogue());
    EXPECT_TRUE(testing_support::TestWorld::Logged("kept it as StoreData.dat.corrupt-2"));
    std::ifstream first(Kept(1));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), "garbage one");
}

TEST_F(SkinStoreFile, APlaceholderIsNeverHadWhateverTheFileListsAndIsNeverTheSelectedSkin) {
    Write("StoreData 1\nselected 0 1\nunlocked 0 1 5 10\nend\n");
    SkinStore::Init(Catalogue());
    EXPECT_EQ(Selected(ProductType::Car), 1);
    // Being listed in the file and being unlocked are two separate questions. The listing of 5 is
    // kept and doesn't make the file damaged, since car 1 is still selected, but the product
    // itself refuses to count as unlocked.
    EXPECT_TRUE(SkinStore::IsListedUnlocked(5));
    EXPECT_FALSE(SkinStore::IsProductUnlocked(5));
    EXPECT_FALSE(SkinStore::GetProduct(5)->IsUnlocked());
    EXPECT_FALSE(SkinStore::GetProduct(5)->CanBeUnlocked());
    // A refused selection must leave the current one as it was.
    EXPECT_FALSE(SkinStore::SelectProduct(5));
    EXPECT_EQ(Selected(ProductType::Car), 1);

    // Selecting the placeholder is different from listing it: the car falls back to the default 0
    // and the log names the product.
    Write("StoreData 1\nselected 0 5\nunlocked 0 5 10\nend\n");
    SkinStore::Init(Catalogue());
    EXPECT_EQ(Selected(ProductType::Car), 0);
    EXPECT_TRUE(testing_support::TestWorld::Logged("selects the placeholder product 5"));
}

TEST_F(SkinStoreFile, ACharacterSkinLeavesItsTwoNotesWhenItIsHad) {
    SkinStore::Init(Catalogue());
    EXPECT_FALSE(SkinStore::IsProductUnlocked(6));
    // The character is still locked here, so selecting it also unlocks it, and both notes are
    // logged on the way.
    ASSERT_TRUE(SkinStore::SelectProduct(6));
    EXPECT_TRUE(testing_support::TestWorld::Logged("[Store Module] Add unlock condition check here."));
    EXPECT_TRUE(
        testing_support::TestWorld::Logged("[Store Module] Add coins reducing or something related here."));
    EXPECT_TRUE(SkinStore::IsProductUnlocked(6));
}

TEST_F(SkinStoreFile, NoFileGivesTheDefaultsQuietly) {
    SkinStore::Init(Catalogue());
    EXPECT_EQ(Selected(ProductType::Car), 0);
    EXPECT_EQ(Selected(ProductType::Environment), 10);
    EXPECT_FALSE(SkinStore::IsProductUnlocked(1));
    // A missing file is the normal first start and not damage, so the store may not log anything
    // under its tag.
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
    // The store file has to be the only entry left in the folder, so a temporary file that was not
    // renamed or removed would fail here.
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
        EXPECT_EQ(entry.path().filename(), SkinStore::kFileName);

    // Clear comes first so that the selection can only return from the saved file and not from
    // memory.
    SkinStore::Clear();
    SkinStore::Init(Catalogue());
    EXPECT_EQ(Selected(ProductType::Environment), 11);
    EXPECT_EQ(Selected(ProductType::Car), 0);
    // Lot 11 was locked in the catalogue, so the save has to hold what was unlocked as well as
    // what was selected.
    EXPECT_TRUE(SkinStore::IsProductUnlocked(11));
    EXPECT_FALSE(testing_support::TestWorld::Logged("using the default products"));
}

}  // namespace
