// Cross-promotion tiles over a feed manager and a loopback server: the cache, the tile's own downloads, the
// classic remove-ads flag, the slot picked per activation and the guarded operations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/Keys.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "services/ShowCP.h"
#include "services/VelmoCPManager.h"
#include "tests/services/CrossPromotionFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing_support::LoopbackServer;

// Adds the two starting points the tests need: a manager with a filled cache, where tiles show at
// once, and one with empty slots, where tiles have to download for themselves.
class CrossPromotionTiles : public CrossPromotionTest {
protected:
    /// A manager that fetched the feed (served whole first, unless `serve` is false).
    VelmoCPManager* FetchedManager(bool serve = true) {
        // Has to come before the frames of Settle, or the manager would fetch nothing but
        // failures. A test passes false when it has already served a feed with a spoiled file.
        if (serve) ServeFeed();
        VelmoCPManager* manager = MakeManager();
        Settle();
        return manager;
    }
    /// A manager whose fetch found nothing (every file a 404), then the whole feed served for the tiles;
    /// it keeps only `slots` slots, so that every tile shows one of those.
    VelmoCPManager* EmptyManager(int slots = VelmoCPManager::kSlots) {
        VelmoCPManager* manager = MakeManager();
        Settle();
        // Comes after Settle, so the manager's own fetch is over and cannot fill the slots again.
        // What a tile shows later is then its own download.
        manager->PopulateLinks(slots);
        ServeFeed();
        return manager;
    }
    // Clicks the button instead of calling the tile, so the binding made in MakeTile is covered
    // too.
    void Press(ShowCP& tile) { tile.gameObject()->GetComponent<engine::Button>()->Click(); }
};

TEST_F(CrossPromotionTiles, ATileShowsACachedSlotAtOnceAndOpensItsStorePage) {
    VelmoCPManager* manager = FetchedManager();
    // Taken once the manager has finished, so any later growth is the tile's doing.
    const std::size_t before = Requests().size();
    ShowCP* tile = MakeTile("CPTile1");
    // The slot is picked at random, so the checks below follow CpID; these two bounds keep it a
    // valid index for them.
    ASSERT_GE(tile->CpID, 0);
    ASSERT_LT(tile->CpID, 4);
    // No frame has run since MakeTile, so the picture can only have been set during the activation
    // itself.
    EXPECT_TRUE(Shown(*tile));
    EXPECT_EQ(PictureSize(*tile), SizeOf(tile->CpID));
    // Compares the texture itself, because a second download of the same image would have the
    // right size as well.
    EXPECT_EQ(tile->YourRawImage->texture, manager->_links[static_cast<std::size_t>(tile->CpID)].IconTexture);
    EXPECT_EQ(tile->link, kSlots[static_cast<std::size_t>(tile->CpID)].storePage);
    Press(*tile);
    EXPECT_THAT(engine::Application::openedUrls,
                ElementsAre(kSlots[static_cast<std::size_t>(tile->CpID)].storePage));
    // Gives a stray request the time to reach the server before the count is compared.
    world.RunFrames(5);
    EXPECT_EQ(Requests().size(), before) << "a cached slot costs no request";
}

TEST_F(CrossPromotionTiles, ATileDownloadsWhatIsMissingAndFillsTheCacheForTheNextTile) {
    // With a single slot the random pick can only be 0, which fixes the paths expected below.
    VelmoCPManager* manager = EmptyManager(1);
    const std::size_t before = Requests().size();
    ShowCP* first = MakeTile("CPTile1");
    EXPECT_EQ(first->CpID, 0);
    EXPECT_FALSE(Shown(*first));
    Settle();
    EXPECT_EQ(Requests().size() - before, 3u) << "the image address, the image and the store page";
    EXPECT_THAT(RequestsEndingWith(".png"), ElementsAre(ImagePath(0)));
    EXPECT_TRUE(Shown(*first));
    EXPECT_EQ(PictureSize(*first), SizeOf(0));
    EXPECT_EQ(first->temp, server.Url(ImagePath(0)));
    // The tile has to write both results back to the manager's slot, as the second tile below
    // depends on them.
    EXPECT_NE(manager->_links[0].IconTexture, nullptr);
    EXPECT_EQ(manager->_links[0].GitHublink, kSlots[0].storePage);
    Press(*first);
    EXPECT_THAT(engine::Application::openedUrls, ElementsAre(kSlots[0].storePage));

    const std::size_t filled = Requests().size();
    // Checked without running a frame, so this tile must have taken its picture and link from the
    // cache.
    ShowCP* second = MakeTile("CPTile2");
    EXPECT_TRUE(Shown(*second));
    EXPECT_EQ(second->link, kSlots[0].storePage);
    world.RunFrames(5);
    EXPECT_EQ(Requests().size(), filled);
}

TEST_F(CrossPromotionTiles, APressBeforeTheStorePageArrivesOpensNothing) {
    // The start-up fetch got the picture but not the store page.
    ServeFeed();
    // Replaces the answer ServeFeed has just set, so the order of these two calls matters.
    Serve(FilePath(0, "PsURL.txt"), 404, "");
    VelmoCPManager* manager = FetchedManager(/*serve=*/false);
    // Dropping the other slots keeps slot 0 with its cached picture and forces the tile to pick
    // it.
    manager->_links.resize(1);
    ASSERT_EQ(manager->_links[0].GitHublink, "");
    // Served again only after the manager is done, so the page can reach the slot through the
    // tile's own request alone.
    Serve(FilePath(0, "PsURL.txt"), 200, kSlots[0].storePage);
    const std::size_t before = Requests().size();

    ShowCP* tile = MakeTile("CPTile1");
    ASSERT_TRUE(Shown(*tile)) << "the cached picture shows at once";
    Press(*tile);
    EXPECT_THAT(engine::Application::openedUrls, IsEmpty());
    Settle();
    // The manager asked for this same path earlier, so the count from the baseline is what proves
    // that the tile asked again.
    EXPECT_EQ(RequestsEndingWith("PsURL.txt").back(), FilePath(0, "PsURL.txt"));
    EXPECT_EQ(Requests().size() - before, 1u) << "one request, for the store page";
    Press(*tile);
    EXPECT_THAT(engine::Application::openedUrls, ElementsAre(kSlots[0].storePage));
}

TEST_F(CrossPromotionTiles, ATileUsesOnlyUsableAnswersForItsSlot) {
    // Picture and link are expected separately, because a spoiled answer for one must not hold
    // back the other.
    struct Case {
        const char* what;
        std::string file;  // the slot file or image path to spoil
        int status;
        std::string body;
        bool pictureShown;
        bool linkOpened;
    };
    // The first case sends a well-formed address with its 404, so the status alone must rule it
    // out. The last one ends in "\r\n" and must open the bare address.
    const std::vector<Case> cases = {
        {"store page 404", FilePath(0, "PsURL.txt"), 404, "https://store.example.com/not-found", true, false},
        {"store page not an address", FilePath(0, "PsURL.txt"), 200, "market://details?id=x", true, false},
        {"image address 404", FilePath(0, "ImgUrl.txt"), 404, "", false, true},
        {"image does not decode", ImagePath(0), 200, "GIF89a but not really", false, true},
        {"store page with a line end", FilePath(0, "PsURL.txt"), 200, kSlots[0].storePage + "\r\n", true,
         true},
    };
    for (const Case& c : cases) {
        // All cases run in one world, so the manager and the opened addresses left by the previous
        // case are cleared first.
        VelmoCPManager::instance = nullptr;
        engine::Application::openedUrls.clear();
        VelmoCPManager* manager = EmptyManager(1);
        // Must follow EmptyManager, which serves the whole feed: that repairs the file spoiled by
        // the previous case and would repair this one too.
        Serve(c.file, c.status, c.body);
        ShowCP* tile = MakeTile(std::string("Tile ") + c.what);
        Settle();
        EXPECT_EQ(Shown(*tile), c.pictureShown) << c.what;
        // A picture that failed must stay out of the cache too, or the next tile would take it
        // from there.
        if (!c.pictureShown) {
            EXPECT_EQ(manager->_links[0].IconTexture, nullptr) << c.what;
        }
        // Called directly, since MakeTile leaves the button not interactable and a tile without a
        // picture has no reason to turn it on.
        tile->OpenLink();
        if (c.linkOpened)
            EXPECT_THAT(engine::Application::openedUrls, ElementsAre(kSlots[0].storePage)) << c.what;
        else
            EXPECT_THAT(engine::Application::openedUrls, IsEmpty()) << c.what;
        // Keeps this tile from acting during the frames of the next case.
        tile->gameObject()->SetActive(false);
    }
}

TEST_F(CrossPromotionTiles, ClassicRemoveAdsHidesEveryTileWithoutARequestButTheNewerFlagDoesNot) {
    VelmoCPManager* manager = EmptyManager();
    const std::size_t before = Requests().size();
    // The two keys differ in more than spelling: the second one hides tiles, the first does not.
    // Both are set before the tile exists because the flag is read on activation.
    engine::PlayerPrefs::SetInt(Keys::RemoveAds, 1);
    engine::PlayerPrefs::SetInt(Keys::removeads, 1);
    ShowCP* tile = MakeTile("CPTile1");
    EXPECT_FALSE(tile->gameObject()->activeSelf());
    tile->gameObject()->SetActive(true);
    EXPECT_FALSE(tile->gameObject()->activeSelf()) << "every activation hides it";
    Settle();
    EXPECT_EQ(Requests().size(), before);
    // Empty slots confirm that the hidden tile neither fetched nor stored anything.
    for (const VelmoCPManager::Links& slot : manager->_links) {
        EXPECT_EQ(slot.GitHublink, "");
        EXPECT_EQ(slot.IconTexture, nullptr);
    }

    // The other key stays at 1, so this tile shows that it has no effect by itself.
    engine::PlayerPrefs::SetInt(Keys::removeads, 0);
    ShowCP* shown = MakeTile("CPTile2");
    EXPECT_TRUE(shown->gameObject()->activeSelf()) << "\"RemoveAds\" alone leaves the tiles on";
    Settle();
    EXPECT_TRUE(Shown(*shown));
}

TEST_F(CrossPromotionTiles, EachActivationPicksASlotFromTheSeededStream) {
    FetchedManager();
    // Made inactive so that it draws no random number before the seed is set.
    ShowCP* tile = MakeTile("CPTile1", false);
    engine::Random::InitState(7);
    std::vector<int> expected;
    // Range leaves out its upper bound, so this gives slots 0 to 3. Matching it requires exactly
    // one draw per activation; an extra draw anywhere in the tile would shift the sequence.
    for (int i = 0; i < 12; ++i) expected.push_back(engine::Random::Range(0, 4));
    engine::Random::InitState(7);
    std::vector<int> picked;
    for (int i = 0; i < 12; ++i) {
        tile->gameObject()->SetActive(true);
        picked.push_back(tile->CpID);
        EXPECT_EQ(PictureSize(*tile), SizeOf(tile->CpID)) << i;
        // Without switching off, the next SetActive(true) would not be an activation and no slot
        // would be picked.
        tile->gameObject()->SetActive(false);
    }
    EXPECT_EQ(picked, expected);
    EXPECT_GT(std::set<int>(picked.begin(), picked.end()).size(), 1u) << "activations move between slots";
}

TEST_F(CrossPromotionTiles, NextTextureWrapsAfterTheLastSlotAndIsGuarded) {
    FetchedManager();
    ShowCP* tile = MakeTile("CPTile1");
    // Starts from the last slot whatever the random pick was, so the steps are 3 to 0 and then 0
    // to 1.
    tile->CpID = 3;
    tile->GetNextTexture();
    EXPECT_EQ(tile->CpID, 0);
    EXPECT_EQ(PictureSize(*tile), SizeOf(0));
    tile->GetNextTexture();
    EXPECT_EQ(tile->CpID, 1);
    EXPECT_EQ(PictureSize(*tile), SizeOf(1));

    // A slot index outside the manager's slots, then no manager at all: both operations do nothing.
    for (int outside : {4, -1, 1000}) {
        // 4 is the first index past the end, -1 lies before the start and 1000 is far outside.
        // CpID must stay as it is rather than be wrapped or clamped.
        tile->CpID = outside;
        tile->GetNextTexture();
        tile->OpenLink();
        EXPECT_EQ(tile->CpID, outside);
    }
    engine::Object::Destroy(VelmoCPManager::instance->gameObject());
    // The destruction takes effect with the frame, after which the static reference has to read as
    // empty.
    world.Frame();
    ASSERT_FALSE(VelmoCPManager::instance);
    // A valid slot again, so only the absent manager can be what stops both calls.
    tile->CpID = 2;
    tile->GetNextTexture();
    tile->OpenLink();
    EXPECT_EQ(tile->CpID, 2);
    EXPECT_THAT(engine::Application::openedUrls, IsEmpty());
}

TEST_F(CrossPromotionTiles, WithoutAManagerOrItsSlotsATileDoesNothing) {
    ServeFeed();
    // The feed is served but there is no manager, so a tile that tried to download by itself would
    // show up in the final request count.
    ShowCP* lone = MakeTile("CPTile1");
    world.RunFrames(5);
    EXPECT_EQ(lone->CpID, 0);
    EXPECT_FALSE(lone->YourRawImage->enabled());
    lone->OpenLink();
    EXPECT_THAT(engine::Application::openedUrls, IsEmpty());

    VelmoCPManager* manager = MakeManager();  // no slots until its first frame
    ASSERT_TRUE(manager->_links.empty());
    // Made before the manager's first frame, so it activates while there are no slots to pick
    // from. It does not pick again later, even though Settle fills them.
    ShowCP* early = MakeTile("CPTile2");
    Settle();
    EXPECT_FALSE(Shown(*early)) << "it picked nothing while the manager had no slots";
    EXPECT_EQ(Requests().size(), 12u) << "the manager's own requests only";
}

}  // namespace
