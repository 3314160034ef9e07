/*
 * Draws short labels and judges them by their pixels, their measured sizes and the log. The
 * fixture points the font alias "game" at a list of fonts, and its helpers add a label under the
 * shared root, take a picture and reduce it to ink per column. A label that stays under the root
 * also shows in later pictures, so a test removes one before it draws another to compare with it.
 */
#include "engine/scene/Label.h"
#include "tests/engine/Stage.h"

#include <algorithm>

namespace engine {
namespace {

class Labels : public Stage {
protected:
    Labels() {
        typesetter().aliasFont("game", "Quicksand, Noto Sans, Noto Sans Arabic, Noto Sans Devanagari, "
                                       "WenQuanYi Micro Hei, Bold");
    }

    static Label* addLabel(std::string_view text, float fontSize = 20) {
        Label* label = root().add(make<Label>(text, "game", fontSize));
        label->setPosition(window.centre());
        return label;
    }
    static float widthOf(const char* text) { return typesetter().measure({text, "game", 40}).width; }

    /// How many pixels of each column of the text hold ink, from its first to its last.
    static std::vector<int> inkOf(std::string_view text) {
        Label* label = addLabel(text);
        const Image image = screen();
        label->removeFromParent();
        std::vector<int> columns(image.width);
        // The pixels lie row after row, so the remainder gives the column: in a picture 240 wide,
        // pixel 245 counts for column 5.
        for (std::size_t i = 0; i < image.pixels.size(); ++i)
            columns[i % image.width] += image.pixels[i].r > 128;
        // Only blank columns at the two ends are cut off, so a gap inside the text stays as a 0. A
        // picture without ink gives an empty list.
        while (!columns.empty() && columns.back() == 0)
            columns.pop_back();
        return {std::ranges::find_if(columns, std::identity()), columns.end()};
    }
};

TEST_F(Labels, SixScriptsHaveTheirGlyphsAndAnEmptyBoxIsReported) {
    for (const char* text : {"النتيجة", "लक्ष्य", "目标分数", "もう一度", "다시 시작", "Счёт"})
        EXPECT_GT(inkOf(text).size(), 40) << text;
    EXPECT_THAT(log(), IsEmpty());

    addLabel("\U0010fffd");
    // Exactly one entry may be there, so the six texts above must have added none.
    EXPECT_THAT(log(), ElementsAre(StartsWith("missing:")));
}

TEST_F(Labels, ArabicIsJoinedAndRunsFromTheRightAndHindiIsShaped) {
    // A 0 would be a gap between two letters that should join.
    EXPECT_THAT(inkOf("ببب"), testing::Each(testing::Gt(0)));

    // The tall alef comes first, so it stands on the right.
    const std::vector<int> ink = inkOf("ابب");
    // The fullest column must lie in the last quarter, for example past column 60 of 80.
    EXPECT_GT(std::ranges::max_element(ink) - ink.begin(), std::ssize(ink) * 3 / 4);

    // Two consonants make one conjunct.
    EXPECT_LT(widthOf("क्ष"), widthOf("कष") * 0.7);
}

TEST_F(Labels, AreRasterisedAtTheirSizeOnScreen) {
    const auto blurredPixels = [] {
        // Pixels between dark and bright are the soft edges of the glyphs; a stretched small
        // picture has many more of them.
        return std::ranges::count_if(screen().pixels, [](Color pixel) { return pixel.r > 30 && pixel.r < 225; });
    };
    Label* large = addLabel("H", 60);
    const auto whenSetLarge = blurredPixels();
    large->removeFromParent();

    Label* small = addLabel("H", 6);
    // Size 6 is drawn once before the scale of 10 brings it to the 60 of the first label, so a
    // picture kept from the small size would give itself away.
    screen();
    small->setScale(10);
    // Without this, an empty screen would pass the upper limit below.
    EXPECT_GT(blurredPixels(), 0);
    EXPECT_LT(blurredPixels(), 2 * whenSetLarge);
}

TEST_F(Labels, LookTheSameOnceStillHoweverTheyGrew) {
    Label* label = addLabel("Hop", 30);
    const Image direct = screen();
    label->removeFromParent();

    Label* growing = addLabel("Hop", 30);
    for (const float scale : {0.5f, 0.7f, 0.9f}) {
        growing->setScale(scale);
        screen();
    }
    growing->setScale(1);
    // One picture passes at the final scale before the one that is compared, since the match is
    // asked for only once the label is still.
    screen();
    EXPECT_TRUE(screen().pixels == direct.pixels);
}

TEST_F(Labels, ANewTextIsShownWithinItsWidthAndTheSameTextIsNotSetAgain) {
    Label* label = addLabel("1");
    label->setMaxWidth(50);
    const Size narrow = label->contentSize();
    const Image before = screen();
    label->setText("1234567890");
    EXPECT_NEAR(label->contentSize().width, 49, 1);
    EXPECT_FALSE(screen().pixels == before.pixels);

    // The size must return to what it was, so the squeeze for the long text may not stick.
    label->setText("1");
    EXPECT_EQ(label->contentSize(), narrow);

    // Were it set again now, it would come out in another font.
    screen();
    typesetter().aliasFont("game", "Comic Neue Italic");
    label->setText("1");
    EXPECT_TRUE(screen().pixels == before.pixels);
}

} // namespace
} // namespace engine
