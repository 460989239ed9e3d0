/*
 * Sets up what the cross-promotion tests share: a loopback server plays the feed, the constructor
 * points the manager's base address at it, and helpers publish slot files and build managers and
 * tiles. A slot number ties the parts together, since it selects the content, the feed folder and
 * the image path alike. A manager fetches what is served when its frames run, so a test that wants
 * a filled cache serves the feed before running them. The request helpers read the server's log,
 * while the picture helpers read the tile's own components.
 */
#include "tests/services/CrossPromotionFixture.h"

#include <cstdlib>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/web/WebRequest.h"
#include "services/ShowCP.h"
#include "services/VelmoCPManager.h"
#include "tests/support/PngFile.h"

using testing_support::LoopbackServer;

// No two slots share a page or an image size, so a size such as "64x32" is enough to tell that
// slot 0 is on show. The order must match the folders in FilePath.
const std::vector<CrossPromotionTest::SlotContent> CrossPromotionTest::kSlots = {
    {"https://store.example.com/game1", 64, 32},
    {"https://store.example.com/game2", 48, 48},
    {"https://store.example.com/game3", 40, 20},
    {"https://store.example.com/game4", 24, 72},
};

std::string CrossPromotionTest::SizeOf(int slot) {
    // A negative slot becomes a huge unsigned index, so at() throws for it just as it does for 4.
    const SlotContent& content = kSlots.at(static_cast<std::size_t>(slot));
    return std::to_string(content.width) + "x" + std::to_string(content.height);
}

CrossPromotionTest::CrossPromotionTest() {
    // A proxy from the environment would take loopback requests elsewhere.
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
    engine::WebRequest::deliverNextFrame = true;
    // The loopback server answers at once; a busy machine must not make an answer miss the frame after its
    // request, which these tests count on.
    engine::WebRequest::frameWaitMilliseconds = 60 * 1000;
    // The server is a member, so it is already constructed here and can give its address.
    VelmoCPManager::feedBaseUrl = server.Url("/");
}

std::string CrossPromotionTest::FilePath(int slot, const std::string& file) {
    static const char* const kFolders[] = {"/Dialogues/Ad1/", "/Dialogues/Ad2/", "/MainMenu/Ad1/",
                                           "/MainMenu/Ad2/"};
    // Slot 2 with "PsURL.txt" gives "/ParkingGame/MainMenu/Ad1/PsURL.txt". The index is not
    // checked and must be 0 to 3.
    return std::string("/ParkingGame") + kFolders[slot] + file;
}

std::string CrossPromotionTest::ImagePath(int slot) {
    // Slots count from 0 but image names from 1: slot 0 is "/images/game1.png".
    return "/images/game" + std::to_string(slot + 1) + ".png";
}

void CrossPromotionTest::Serve(const std::string& path, int status, const std::string& body) {
    server.Serve(path, LoopbackServer::Reply(status, status < 400 ? "OK" : "Not Found", body));
}

void CrossPromotionTest::ServeFeed() {
    for (int i = 0; i < static_cast<int>(kSlots.size()); ++i) {
        const SlotContent& slot = kSlots[static_cast<std::size_t>(i)];
        Serve(FilePath(i, "PsURL.txt"), 200, slot.storePage);
        // This file holds an address rather than the image, so a picture costs two requests in a
        // row. With the store page that makes three per slot, 12 for the feed.
        Serve(FilePath(i, "ImgUrl.txt"), 200, server.Url(ImagePath(i)));
        server.Serve(ImagePath(i),
                     LoopbackServer::Reply(
                         200, "OK", testing_support::PngFile::Plain(slot.width, slot.height), "image/png"));
    }
}

VelmoCPManager* CrossPromotionTest::MakeManager() {
    auto* manager = world.Make<VelmoCPManager>("VelmoCPManager");
    // Must equal the first folder in FilePath, and must be set before the first frame, when
    // fetching starts.
    manager->CPName = "ParkingGame";
    return manager;
}

ShowCP* CrossPromotionTest::MakeTile(const std::string& name, bool active) {
    engine::GameObject& object = world.Create(name);
    // Kept off while the parts are added, so that the tile's first activation finds its picture
    // and button already wired.
    object.SetActive(false);
    auto* picture = object.AddComponent<engine::RawImage>();
    picture->SetEnabled(false);
    auto* button = object.AddComponent<engine::Button>();
    button->interactable = false;
    // Shown looks the badge up as child 0, so it has to stay the first child.
    engine::GameObject& badge = world.Create("AdBadge", &object);
    badge.AddComponent<engine::Image>();
    badge.SetActive(false);
    auto* tile = object.AddComponent<ShowCP>();
    tile->YourRawImage = picture;
    button->onClick.Bind(tile, "OpenLink");
    if (active) object.SetActive(true);
    return tile;
}

std::vector<std::string> CrossPromotionTest::RequestsEndingWith(const std::string& suffix) const {
    std::vector<std::string> found;
    // Matches keep the order of the requests, repeats included. The length test comes first
    // because the subtraction would wrap round for a path shorter than the suffix.
    for (const std::string& path : server.Requests())
        if (path.size() >= suffix.size() &&
            path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
            found.push_back(path);
    return found;
}

bool CrossPromotionTest::Shown(const ShowCP& tile) {
    const engine::RawImage* picture = tile.YourRawImage.get();
    if (!picture || !picture->enabled() || !picture->texture) return false;
    // From here on the object must have a button and a first child, as MakeTile gives it; neither
    // is checked for null.
    const engine::GameObject* object = picture->gameObject();
    return object->GetComponent<engine::Button>()->interactable &&
           object->transform()->GetChild(0)->gameObject()->activeSelf();
}

std::string CrossPromotionTest::PictureSize(const ShowCP& tile) {
    const engine::RawImage* picture = tile.YourRawImage.get();
    if (!picture || !picture->enabled() || !picture->texture) return "none";
    return std::to_string(picture->texture->width()) + "x" + std::to_string(picture->texture->height());
}
