// The cross-promotion feed manager against a loopback server: request order, the two chains side by side,
// and what each kind of answer leaves in a slot.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/render/Texture2D.h"
#include "engine/web/WebRequest.h"
#include "services/FeedAddress.h"
#include "services/FeedRequest.h"
#include "services/VelmoCPManager.h"
#include "tests/services/CrossPromotionFixture.h"
#include "tests/support/PngFile.h"

namespace {

using ::testing::ElementsAre;
using testing_support::LoopbackServer;

// Gives the size as text, such as "1024x8", or "none" for an empty slot, so that a missing picture
// and a wrong size can be compared in the same way.
std::string TextureSize(const VelmoCPManager::Links& slot) {
    if (!slot.IconTexture) return "none";
    return std::to_string(slot.IconTexture->width()) + "x" + std::to_string(slot.IconTexture->height());
}

TEST_F(CrossPromotionTest, TheManagerFetchesStorePagesAndImageAddressesSideBySideThenTheImages) {
    ServeFeed();
    VelmoCPManager* manager = MakeManager();
    std::vector<std::size_t> perFrame;
    for (int frame = 0; frame < 20; ++frame) {
        const std::size_t before = Requests().size();
        world.Frame();
        // What one frame sent, each answered before the next frame: those were in flight together.
        ASSERT_TRUE(engine::WebRequest::AwaitSentTransfers(5000));
        // The difference counts what this frame alone sent. Waiting for the answers first ensures
        // that the next frame finds both chains ready to go on.
        perFrame.push_back(Requests().size() - before);
    }
    // Each chain has one request open at a time, so two chains never send more than two in a
    // frame.
    for (std::size_t n : perFrame) EXPECT_LE(n, 2u);
    EXPECT_EQ(perFrame.front(), 2u) << "both chains start at once";

    const std::vector<std::string> requests = Requests();
    // Four slots with three requests each: a store page, an image address and the image itself.
    ASSERT_EQ(requests.size(), 12u);
    // The server's record mixes both chains, so each kind of request is picked out and checked for
    // its own order.
    EXPECT_THAT(RequestsEndingWith("PsURL.txt"),
                ElementsAre(FilePath(0, "PsURL.txt"), FilePath(1, "PsURL.txt"), FilePath(2, "PsURL.txt"),
                            FilePath(3, "PsURL.txt")));
    EXPECT_THAT(RequestsEndingWith("ImgUrl.txt"),
                ElementsAre(FilePath(0, "ImgUrl.txt"), FilePath(1, "ImgUrl.txt"), FilePath(2, "ImgUrl.txt"),
                            FilePath(3, "ImgUrl.txt")));
    EXPECT_THAT(RequestsEndingWith(".png"),
                ElementsAre(ImagePath(0), ImagePath(1), ImagePath(2), ImagePath(3)));
    // The starting value of firstImage, the number of requests, means that none was found yet. It
    // is set once, at the first picture, while lastAddress moves on to the last match.
    std::size_t lastAddress = 0, firstImage = requests.size();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].ends_with("ImgUrl.txt")) lastAddress = i;
        if (requests[i].ends_with(".png") && firstImage == requests.size()) firstImage = i;
    }
    EXPECT_LT(lastAddress, firstImage) << "no image before the four image addresses";

    ASSERT_EQ(manager->_links.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const VelmoCPManager::Links& slot = manager->_links[i];
        // GitHublink holds the text answered for the store page. PlayStoreLink and IconLink hold
        // the addresses of the two text files that were asked for, not what those files contained.
        EXPECT_EQ(slot.GitHublink, kSlots[i].storePage);
        EXPECT_EQ(TextureSize(slot), SizeOf(static_cast<int>(i)));
        EXPECT_EQ(slot.PlayStoreLink, server.Url(FilePath(static_cast<int>(i), "PsURL.txt")));
        EXPECT_EQ(slot.IconLink, server.Url(FilePath(static_cast<int>(i), "ImgUrl.txt")));
        EXPECT_TRUE(world.Logged("PS: " + slot.PlayStoreLink));
        EXPECT_TRUE(world.Logged("Img: " + slot.IconLink));
    }
    world.RunFrames(60);
    EXPECT_EQ(Requests().size(), 12u) << "nothing is fetched twice";
}

TEST_F(CrossPromotionTest, OnlyASuccessfulAnswerHoldingOneWebAddressFillsASlot) {
    ServeFeed();
    // Slot 0: a 404 whose page looks like an address; its image address a line-ended one.
    Serve(FilePath(0, "PsURL.txt"), 404, "https://store.example.com/not-found");
    // The blanks and the line end are cut off before the address is used, so this picture is still
    // fetched.
    Serve(FilePath(0, "ImgUrl.txt"), 200, "  " + server.Url(ImagePath(0)) + "\r\n");
    // Slot 1: a store page with a line end; its image address a 404, so its image is never asked for.
    Serve(FilePath(1, "PsURL.txt"), 200, kSlots[1].storePage + "\n");
    // The body is a valid address, but the status is 404, so it must not be followed.
    Serve(FilePath(1, "ImgUrl.txt"), 404, server.Url(ImagePath(1)));
    // Slot 2: bodies that are not a single web address; the image address is not followed.
    Serve(FilePath(2, "PsURL.txt"), 200, "javascript:alert(1)");
    // Only http and https addresses are accepted; a file address must not lead to a request.
    Serve(FilePath(2, "ImgUrl.txt"), 200, "file:///etc/passwd");
    // Slot 3: two addresses in one body, and an image that does not decode.
    Serve(FilePath(3, "PsURL.txt"), 200, kSlots[3].storePage + " https://elsewhere.example.com/");
    // The picture is asked for and arrives with status 200, but its bytes cannot be decoded, so
    // the slot ends without a texture.
    server.Serve(ImagePath(3), LoopbackServer::Reply(200, "OK", "these bytes are no picture", "image/png"));
    VelmoCPManager* manager = MakeManager();
    Settle();

    ASSERT_EQ(manager->_links.size(), 4u);
    // Store page and picture size for each slot. Slot 0 has a picture without a page and slot 1 a
    // page without a picture, since the two are filled independently.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", SizeOf(0)},
        {kSlots[1].storePage, "none"},
        {"", "none"},
        {"", "none"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(manager->_links[i].GitHublink, expected[i].first) << "slot " << i;
        EXPECT_EQ(TextureSize(manager->_links[i]), expected[i].second) << "slot " << i;
    }
    // Slots 1 and 2 have no usable image address, so their pictures are never requested. Slot 3's
    // is, and fails only at decoding.
    EXPECT_THAT(RequestsEndingWith(".png"), ElementsAre(ImagePath(0), ImagePath(3)));
    // An image address that failed or was refused leaves its holder empty, so nothing of the
    // answer is kept.
    EXPECT_EQ(manager->tempHolders[1], "");
    EXPECT_EQ(manager->tempHolders[2], "");

    // A refused address is logged with its reason; a failed request is not.
    EXPECT_TRUE(world.Logged("Cross-promotion: refused the address in " +
                             server.Url(FilePath(2, "PsURL.txt")) +
                             ": it is not an http:// or https:// address"));
    EXPECT_TRUE(world.Logged("Cross-promotion: refused the address in " +
                             server.Url(FilePath(3, "PsURL.txt")) + ": it holds a space"));
    // The colon matters: the address itself is logged when it is asked for, but a refusal puts a
    // colon and the reason after it.
    EXPECT_FALSE(world.Logged(FilePath(1, "ImgUrl.txt") + ":"));

    // An address as long as a link is expected to hold is used; a longer one, or one with a C1 control
    // character, is refused.
    const std::string prefix = "https://store.example.com/";
    // The prefix has 26 characters, so with a limit of 8000 it is filled up with 7974 letters.
    const std::string longest = prefix + std::string(FeedAddress::kMaxLength - prefix.size(), 'a');
    Serve(FilePath(0, "PsURL.txt"), 200, longest);
    Serve(FilePath(1, "PsURL.txt"), 200, longest + "a");
    // The literal is split because the 3 that follows is a hex digit as well and would otherwise
    // be read as part of the escape.
    Serve(FilePath(2, "PsURL.txt"), 200, kSlots[2].storePage + "\xc2\x9b" + "31m");
    // While an instance is registered, a further manager removes itself, so the old one has to be
    // cleared before a second can fetch the new answers.
    VelmoCPManager::instance = nullptr;
    VelmoCPManager* second = MakeManager();
    Settle();
    EXPECT_EQ(second->_links[0].GitHublink, longest);
    EXPECT_EQ(second->_links[1].GitHublink, "");
    EXPECT_EQ(second->_links[2].GitHublink, "");
    EXPECT_TRUE(world.Logged("Cross-promotion: refused the address in " +
                             server.Url(FilePath(1, "PsURL.txt")) + ": it is longer than 8000 bytes"));
    EXPECT_TRUE(world.Logged("Cross-promotion: refused the address in " +
                             server.Url(FilePath(2, "PsURL.txt")) + ": it holds a control character"));
}

TEST_F(CrossPromotionTest, AnswersOverTheFeedsCapsAreRefusedWithALogLineAndLeaveTheirSlotsEmpty) {
    ServeFeed();
    // The prefix comes on top of a full kMaxTextBytes, which puts the answer 26 bytes over the
    // cap.
    const std::string longPage = "https://store.example.com/" + std::string(FeedRequest::kMaxTextBytes, 'a');
    Serve(FilePath(0, "PsURL.txt"), 200, longPage);
    // Sent in pieces of 4096 bytes, so the cap of 16384 is used up after four of them.
    server.Serve(FilePath(1, "ImgUrl.txt"), LoopbackServer::Repeated(std::string(4096, 'a'), 0));
    // A width of exactly kMaxPictureSide is still accepted. The picture for slot 2 is one pixel
    // wider and is refused.
    server.Serve(
        ImagePath(0),
        LoopbackServer::Reply(200, "OK", testing_support::PngFile::Plain(FeedRequest::kMaxPictureSide, 8),
                              "image/png"));
    server.Serve(
        ImagePath(2),
        LoopbackServer::Reply(200, "OK", testing_support::PngFile::Blank(FeedRequest::kMaxPictureSide + 1, 8),
                              "image/png"));
    // One byte more than allowed. The answer is refused for its size, before the question of
    // whether it is a picture comes up.
    server.Serve(ImagePath(3), LoopbackServer::Repeated("x", FeedRequest::kMaxPictureBytes + 1, "image/png"));
    VelmoCPManager* manager = MakeManager();
    Settle();

    ASSERT_EQ(manager->_links.size(), 4u);
    // A refusal empties only its own part: slot 0 loses its page but keeps its picture, and the
    // other three keep their pages.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"", "1024x8"},
        {kSlots[1].storePage, "none"},
        {kSlots[2].storePage, "none"},
        {kSlots[3].storePage, "none"},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(manager->_links[i].GitHublink, expected[i].first) << "slot " << i;
        EXPECT_EQ(TextureSize(manager->_links[i]), expected[i].second) << "slot " << i;
    }
    // The limits appear here as plain numbers, so changing a constant in FeedRequest means
    // changing these texts too.
    for (const std::string& line :
         {"Cross-promotion: refused " + server.Url(FilePath(0, "PsURL.txt")) +
              ": The answer is larger than 16384 bytes",
          "Cross-promotion: refused " + server.Url(FilePath(1, "ImgUrl.txt")) +
              ": The answer is larger than 16384 bytes",
          "Cross-promotion: refused " + server.Url(ImagePath(2)) +
              ": Failed to decode the image: 1025 x 8 pixels is larger than 1024 a side",
          "Cross-promotion: refused " + server.Url(ImagePath(3)) +
              ": The answer is larger than 2097152 bytes"})
        EXPECT_TRUE(world.Logged(line)) << line;
}

// An address of exactly the longest length is used; one character more is refused. The blanks and line end
// around a body do not count.
TEST_F(CrossPromotionTest, AnAddressOfTheLongestLengthIsUsedAndOneCharacterMoreIsNot) {
    ServeFeed();
    const std::string prefix = "https://store.example.com/";
    const std::string longest = prefix + std::string(FeedAddress::kMaxLength - prefix.size(), 'a');
    // Confirms the arithmetic above, so that the slots below really test the limit itself and the
    // length one past it.
    ASSERT_EQ(longest.size(), FeedAddress::kMaxLength);
    Serve(FilePath(0, "PsURL.txt"), 200, longest);
    Serve(FilePath(1, "PsURL.txt"), 200, longest + "a");
    // The body is 8004 bytes long, but the four around the address are removed before its length
    // is checked. It also stays well below the cap of 16384 for a text answer, so only the address
    // rule is at work.
    Serve(FilePath(2, "PsURL.txt"), 200, "  " + longest + "\r\n");
    VelmoCPManager* manager = MakeManager();
    Settle();
    ASSERT_EQ(manager->_links.size(), 4u);
    EXPECT_EQ(manager->_links[0].GitHublink, longest);
    EXPECT_EQ(manager->_links[1].GitHublink, "");
    EXPECT_EQ(manager->_links[2].GitHublink, longest);
    // Asks the rule directly as well, so that a failure here can be told from one in the manager.
    EXPECT_TRUE(FeedAddress::IsWebAddress(longest));
    EXPECT_FALSE(FeedAddress::IsWebAddress(longest + "a"));
}

TEST_F(CrossPromotionTest, WithoutAReachableFeedEverySlotStaysEmptyAndNoImageIsAskedFor) {
    ServeFeed();
    // Two ways of having no feed: a port that refuses the connection, and addresses that are not
    // complete enough to be requested.
    const std::vector<std::string> bases = {
        "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/",  // nothing listens
        "",  // no feed setting: addresses without a scheme
    };
    for (const std::string& base : bases) {
        // Each pass needs a new manager, and one that finds an instance already registered would
        // remove itself. The base address has to be set before the manager is made.
        VelmoCPManager::instance = nullptr;
        VelmoCPManager::feedBaseUrl = base;
        // Drops the lines of the previous pass, so that the check at the end of this one sees only
        // its own.
        engine::Debug::ClearCapture();
        VelmoCPManager* manager = MakeManager();
        Settle();
        ASSERT_EQ(manager->_links.size(), 4u) << base;
        for (const VelmoCPManager::Links& slot : manager->_links) {
            EXPECT_EQ(slot.GitHublink, "") << base;
            EXPECT_EQ(slot.IconTexture, nullptr) << base;
        }
        // Ordinary log lines, such as the addresses asked for, are allowed; a warning or an error
        // is not.
        for (const auto& entry : engine::Debug::Captured())
            EXPECT_EQ(entry.type, engine::LogType::Log)
                << "a failed request writes no line: " << entry.message;
    }
    // The loopback server was ready with a full feed, so an empty record shows that neither base
    // led to it.
    EXPECT_TRUE(Requests().empty());
}

TEST_F(CrossPromotionTest, ASecondManagerFromAReloadedSceneRemovesItselfWithoutARequest) {
    ServeFeed();
    // The scene creates a manager each time it is loaded, so the second load brings a rival to the
    // one that survived the first.
    engine::SceneManager::AddToBuild("Start", [](engine::Scene& scene) {
        scene.CreateObject("VelmoCPManager").AddComponent<VelmoCPManager>()->CPName = "ParkingGame";
    });
    engine::SceneManager::LoadSceneNow("Start");
    Settle();
    VelmoCPManager* first = VelmoCPManager::instance.get();
    ASSERT_NE(first, nullptr);
    // Waits for the complete set of requests, so that any sent by the second manager would raise
    // the number.
    ASSERT_EQ(Requests().size(), 12u);

    engine::SceneManager::LoadScene("Start");
    Settle();
    // The first manager outlives the scene change and stays the registered one.
    EXPECT_EQ(VelmoCPManager::instance.get(), first);
    // The second manager is really gone, not merely idle beside the first.
    EXPECT_EQ(engine::FindObjectsOfType<VelmoCPManager>(true).size(), 1u);
    EXPECT_EQ(Requests().size(), 12u);
    EXPECT_EQ(first->_links[0].GitHublink, kSlots[0].storePage) << "the first keeps its slots";
}

TEST_F(CrossPromotionTest, AShortFolderNameIsReportedAndStillUsed) {
    auto* manager = world.Make<VelmoCPManager>("VelmoCPManager");
    // The name is set before the first frame, in which the manager checks it and builds its
    // addresses.
    manager->CPName = "P";
    world.Frame();
    EXPECT_TRUE(world.Logged("Enter a valid CP Name"));
    ASSERT_EQ(manager->_links.size(), 4u);
    // The name becomes the first folder of the path even though it was reported. Folders count
    // from 1, so slot 0 belongs to Ad1.
    EXPECT_EQ(manager->_links[0].PlayStoreLink, server.Url("/P/Dialogues/Ad1/PsURL.txt"));
}

}  // namespace
