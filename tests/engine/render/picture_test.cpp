/*
 * Checks pictures in memory, in files and as loaded content. The first tests encode, decode and
 * bleed colours on a bare Picture, where row 0 is the bottom one. The later ones put encoded files
 * into a TestApplication and load them through its Content service as textures and sprites, with
 * damage reported in the log and as notices.
 */
#include "engine/render/picture.hpp"

#include "engine/core/notices.hpp"
#include "engine/crypto/crypto.hpp"
#include "engine/render/sprite.hpp"
#include "tests/support/offscreen.hpp"
#include "tests/support/test_application.hpp"

namespace Engine {
namespace {

using Testing::LooksLike;

// The first 16 * 16 pixels are rows 0 to 15, the lower half, so blue lies on top. A decoder that
// forgets to turn the rows over swaps the two colours.
Picture RedUnderBlue() {
    Picture picture(16, 32, Color::Blue);
    std::ranges::fill(picture.Pixels().first(16 * 16), Color32(Color::Red));
    return picture;
}

TEST(PictureTest, SurvivesPngAndJpegTheRightWayUp) {
    for (const std::vector<std::uint8_t>& bytes : {RedUnderBlue().EncodePng(), RedUnderBlue().EncodeJpeg()}) {
        const std::optional<Picture> picture = Picture::Decode(bytes);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->Height(), 32);
        // JPEG loses detail, so the colours are compared loosely, and in the outermost rows, far
        // from the edge between them.
        EXPECT_THAT(picture->At(3, 0), LooksLike(Color::Red));
        EXPECT_THAT(picture->At(3, 31), LooksLike(Color::Blue));
        // In the PNG, 20 bytes end inside the header, after the width and before the height.
        EXPECT_FALSE(Picture::Decode(std::span(bytes).first(20)));
    }
    EXPECT_FALSE(Picture::Decode({}));
}

TEST(PictureTest, AnInterlacedPngComesTheRightWayUpToo) {
    // Two by two pixels, blue over red, in the seven passes of an interlaced file.
    const std::string png(
        "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\x01\x05\xB1\x3D\xB2\0\0\0\x14IDAT\x78\xDA"
        "\x63\x60\x60\xF8\xFF\x9F\x01\x4C\xFC\x87\x30\xFF\x03\0\x45\xCD\x07\xF9\xE4\x01\x1F\x56\0\0\0\0IEND\xAE\x42\x60"
        "\x82",
        77);
    const std::optional<Picture> picture = Picture::Decode(AsBytes(png));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->At(1, 0), Color32(Color::Red));
    EXPECT_EQ(picture->At(1, 1), Color32(Color::Blue));
}

TEST(PictureTest, InvisiblePixelsBorrowTheColourBesideThem) {
    Picture picture(5, 5);
    // Alpha 10 still counts as visible: this pixel keeps its value, and its neighbours with alpha
    // 0 take its red but stay at alpha 0.
    picture.At(2, 2) = {255, 0, 0, 10};
    picture.BleedColors();
    EXPECT_EQ(picture.At(2, 2), Color32(255, 0, 0, 10));
    for (const auto& [x, y] : {std::pair(1, 1), {3, 1}, {1, 3}, {3, 3}})
        EXPECT_EQ(picture.At(x, y), Color32(255, 0, 0, 0));
}

TEST(PictureTest, AFileIsBothATextureAndASprite) {
    Testing::TestApplication app;
    const std::vector<std::uint8_t> png = RedUnderBlue().EncodePng();
    app.AddFile("panel.png", {png.begin(), png.end()});
    app.AddFile("panel.png.yaml", "{border: [1, 2, 3, 4], pixelsPerUnit: 2}");
    app.AddFile("damaged.png", "not a picture");

    const Handle<Sprite> sprite = Service<Content>().Load<Sprite>("panel.png");
    EXPECT_EQ(sprite->GetTexture(), Service<Content>().Load<Texture>("panel.png"));
    // The yaml gives no rectangle, so the sprite covers the whole 16 by 32 picture.
    EXPECT_EQ(sprite->GetRect(), Rect(0, 0, 16, 32));
    EXPECT_EQ(sprite->Border(), Vector4(1, 2, 3, 4));
    EXPECT_EQ(sprite->PixelsPerUnit(), 2);

    EXPECT_FALSE(Service<Content>().Load<Sprite>("damaged.png"));
    EXPECT_TRUE(app.LoggedError("damaged.png"));
}

TEST(PictureTest, DamageBehindTheHeaderShowsWhenThePixelsAreNeededOrChecked) {
    Testing::TestApplication app;
    const std::vector<std::uint8_t> png = RedUnderBlue().EncodePng();
    app.AddFile("whole.png", {png.begin(), png.end()});
    // The last 12 bytes of a PNG are its end chunk, so cutting 30 also takes away something before
    // it. The header stays whole, which is why loading still works.
    for (const char* path : {"shown.png", "checked.png"}) app.AddFile(path, {png.begin(), png.end() - 30});

    const Handle<Texture> whole = Service<Content>().Load<Texture>("whole.png");
    // Writing one pixel before any have been read must not lose the rest of the file's picture,
    // hence the look at the blue row 31 below.
    whole->SetPixels(0, 0, 1, 1, std::array<std::uint8_t, 4>{0, 255, 0, 255});
    EXPECT_THAT(whole->ReadPixels().At(0, 0), LooksLike(Color::Green));
    EXPECT_THAT(whole->ReadPixels().At(3, 31), LooksLike(Color::Blue));

    const Handle<Texture> shown = Service<Content>().Load<Texture>("shown.png");
    // The damaged texture still answers with a picture of the height that its header gave.
    EXPECT_EQ(shown->ReadPixels().Height(), 32);
    EXPECT_TRUE(app.LoggedError("The picture in \"shown.png\" cannot be shown: the file is damaged."));
    // Reading again must not tell the player again; the queue holds one notice for both reads.
    EXPECT_EQ(shown->ReadPixels().Height(), 32);
    EXPECT_EQ(Notices::Next()->german, "Das Bild in „shown.png“ kann nicht gezeigt werden: Die Datei ist beschädigt.");
    EXPECT_FALSE(Notices::Next()) << "told once";
    // Nothing above loads checked.png, so its error comes from this check.
    Service<Content>().CheckAll();
    EXPECT_TRUE(app.LoggedError("checked.png"));
}

}  // namespace
}  // namespace Engine
