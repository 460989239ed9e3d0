/*
 * Checks which textures can be read, how sampling behaves at the edges, and how sprites and raw
 * textures decide an element's native size. A two-texel ramp serves the sampling checks, since its
 * alpha shows directly how much of each texel went into a blend.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/ui/UiFixture.h"

using namespace engine;

namespace {

// A 2 × 1 texture: a transparent black texel, then an opaque white one.
Texture2D BlackToWhite() {
    // Starts empty because SetPixels sets the size along with the data, four bytes to a texel.
    Texture2D t("ramp", 0, 0);
    EXPECT_TRUE(t.SetPixels(2, 1, {0, 0, 0, 0, 255, 255, 255, 255}));
    return t;
}

TEST(Texture2D, PixelsAreReadableOnlyWhenHeldAndSizesMustMatch) {
    Texture2D sized("icon", 64, 32);
    // Giving only a size stores no pixels, so the dimensions are known but reading throws.
    EXPECT_EQ(sized.width(), 64);
    EXPECT_FALSE(sized.isReadable());
    EXPECT_THROW(sized.GetPixels(), std::runtime_error);
    EXPECT_THROW(sized.GetPixelBilinear(0.5f, 0.5f), std::runtime_error);

    // 2 × 2 texels need 16 bytes. A refused call must leave the old size and state untouched, as
    // checked below.
    EXPECT_FALSE(sized.SetPixels(2, 2, std::vector<unsigned char>(15)));  // one byte short
    EXPECT_FALSE(sized.SetPixels(-1, 2, {}));
    EXPECT_EQ(sized.width(), 64);
    EXPECT_FALSE(sized.isReadable());

    Texture2D ramp = BlackToWhite();
    EXPECT_EQ(ramp.width(), 2);
    EXPECT_EQ(ramp.GetPixels().size(), 2u);
}

TEST(Texture2D, BilinearSamplesBlendNeighboursAndWrapAtTheEdges) {
    Texture2D ramp = BlackToWhite();
    EXPECT_NEAR(ramp.GetPixelBilinear(0.5f, 0.5f).a, 0.5f, 1e-5f);  // midway between the texel centres
    EXPECT_NEAR(ramp.GetPixelBilinear(0.25f, 0.5f).a, 0.0f, 1e-5f);
    // The texel centres lie at 0.25 and 0.75, so 1.0 falls halfway between the last texel and the
    // one after it.
    EXPECT_NEAR(ramp.GetPixelBilinear(1.0f, 0.5f).a, 0.5f,
                1e-5f);  // repeat: blends back into the first texel
    // Repeating turns column -1 into column 1, the white one, and row 7 into the only row.
    EXPECT_EQ(ramp.GetPixel(-1, 7), Color::white());
    ramp.wrapMode = TextureWrapMode::Clamp;
    // Clamped, the neighbour past the edge is the last texel itself, so nothing is blended in.
    EXPECT_NEAR(ramp.GetPixelBilinear(1.0f, 0.5f).a, 1.0f, 1e-5f);
    EXPECT_EQ(ramp.GetPixel(-1, 7), Color(0, 0, 0, 0));
    // Coordinates this large do not fit an int, so they must be dealt with before being used as
    // texel indices.
    EXPECT_NO_THROW(ramp.GetPixelBilinear(1e30f, -1e30f));
}

TEST(Sprite, NativeSizesComeFromTheSpriteOrTexture) {
    ui_testing::UiWorld world;
    auto texture = std::make_shared<Texture2D>("prizes", 512, 256);
    auto sprite = Sprite::Create(texture, {0, 0, 128, 64}, {0.5f, 0.5f}, 200.0f);
    EXPECT_EQ(sprite->name, "prizes");
    // The pivot is given as a fraction of the rectangle and stored in pixels: half of 128 × 64.
    EXPECT_EQ(sprite->pivot, Vector2(64, 32));

    Image* image = world.Element("Prize", {0, 0}, {10, 10}).GetComponent<Image>();
    image->sprite = sprite;
    image->SetNativeSize();
    // 128 × 100 / 200 is 64, and 64 × 100 / 200 is 32.
    EXPECT_EQ(image->rectTransform()->sizeDelta, Vector2(64, 32));  // 200 pixels a unit on a canvas of 100

    RawImage* raw = world.Create("Icon", &world.canvasObject()).AddComponent<RawImage>();
    raw->texture = texture;
    raw->SetNativeSize();
    // A raw image takes the texture's size as it is, with no pixels-per-unit scaling.
    EXPECT_EQ(raw->rectTransform()->sizeDelta, Vector2(512, 256));
}

}  // namespace
