#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LoopbackServer.h"
#include "tests/support/TestWorld.h"

namespace engine {
class GameObject;
}
class ShowCP;
class VelmoCPManager;

/// A fresh engine and a loopback server holding the cross-promotion feed of "ParkingGame", with the feed's
/// base address pointing at it. Every web answer is taken in the frame after its request.
class CrossPromotionTest : public ::testing::Test {
protected:
    /// Each slot's store page and image size, in slot order.
    struct SlotContent {
        std::string storePage;
        int width;
        int height;
    };
    static const std::vector<SlotContent> kSlots;
    /// The size of a slot's image as "WxH".
    static std::string SizeOf(int slot);

    CrossPromotionTest();

    /// Serves the whole feed: every slot's two files and its image.
    void ServeFeed();
    /// The feed path of a slot's file ("PsURL.txt" or "ImgUrl.txt"): "/ParkingGame/Dialogues/Ad1/PsURL.txt".
    static std::string FilePath(int slot, const std::string& file);
    /// The path of a slot's image on the server.
    static std::string ImagePath(int slot);
    /// Answers that path with a status and a body.
    void Serve(const std::string& path, int status, const std::string& body);

    /// A manager object in the test scene with this game's folder; it starts fetching on the next frame.
    VelmoCPManager* MakeManager();
    /// A tile as the menus hold one: picture off, button bound to OpenLink and not interactable, a hidden
    /// first child "AdBadge". Its object is switched on last, when `active`.
    ShowCP* MakeTile(const std::string& name, bool active = true);
    /// Runs frames enough for every request chain of the feed to finish.
    void Settle() { world.RunFrames(20); }

    /// Paths the server was asked for so far.
    std::vector<std::string> Requests() const { return server.Requests(); }
    /// Requests so far whose path ends with `suffix`.
    std::vector<std::string> RequestsEndingWith(const std::string& suffix) const;

    /// Whether the tile shows a picture: its picture enabled, with the badge on and the button interactable.
    static bool Shown(const ShowCP& tile);
    /// The tile's picture's size as "WxH", or "none" when it shows none.
    static std::string PictureSize(const ShowCP& tile);

    testing_support::TestWorld world;
    testing_support::LoopbackServer server;
};
