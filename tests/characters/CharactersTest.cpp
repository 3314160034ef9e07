/*
 * Builds one figure for each pairing of family and outfit, in a scene of its own, and checks how
 * it blinks, follows a finger and cheers. Time is simulated, so the tests wait for a state and
 * read off how many seconds passed. Looks are judged by drawing the figure, or a part of it, into
 * a canvas of its own and comparing alpha or colour pixel by pixel. The eyes are shared state: a
 * check of the pupils leaves them turned until they are told to stop.
 */
#include "Classes/characters/Characters.h"
#include "Classes/characters/CharacterCheer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/Player.h"

#include <algorithm>

namespace wobbly {
namespace {

using enum BodyPart;

// The first and the last are opposite corners, which pupilsShow relies on for the widest swing of
// the eyes.
constexpr Vec2 windowCorners[] = {grid(0, 0), grid(1024, 0), grid(0, 768), grid(1024, 768)};

Image drawn(Node& node) {
    // A fresh canvas each time, so that the image holds this node and nothing drawn before it.
    const Ptr<RenderTexture> canvas = make<RenderTexture>(window);
    canvas->stamp(node);
    return canvas->readBack();
}

bool solid(Color pixel) {
    // Pixels at half alpha or less count as empty, which keeps faint soft edges from joining or
    // widening shapes.
    return pixel.a > 128;
}

/// The number of solid shapes that do not touch one another.
int countPieces(Image image) {
    // The image is taken by value because the fill below erases it. The first solid pixel of a
    // shape adds one, then the whole shape is wiped, so its other pixels add nothing when the scan
    // reaches them.
    int pieces = 0;
    for (int start = 0; start < std::ssize(image.pixels); ++start) {
        pieces += solid(image.pixels[start]);
        for (std::vector<int> open{start}; !open.empty();) {
            const int at = open.back();
            open.pop_back();
            if (at < 0 || at >= std::ssize(image.pixels) || !solid(image.pixels[at]))
                continue;
            image.pixels[at] = colors::transparent;
            open.insert(open.end(), {at - 1, at + 1, at - image.width, at + image.width});
        }
    }
    return pieces;
}

bool covers(const Image& outer, const Image& inner) {
    return std::ranges::equal(outer.pixels, inner.pixels, [](Color o, Color i) { return solid(o) || !solid(i); });
}

bool alike(const Image& a, const Image& b) {
    return std::ranges::equal(a.pixels, b.pixels, [](Color p, Color q) { return similar(p, q); });
}

/// Each of the twelve, alone in a scene.
class Character : public testing::TestWithParam<std::tuple<Family, Outfit>> {
protected:
    Character() {
        play.open([] { return make<Scene>(make<Layer>()); });
        figure = addCharacter(director().runningScene()->layer(), outfit, {}, 0, kind);
    }

    bool eyesShut() const {
        return figure->part(eye_ani_L).picture().ends_with("_10.png") &&
               figure->part(eye_ani_R).picture().ends_with("_10.png");
    }
    // Turns the eyes to two opposite corners and looks for a difference. Shut lids hide the
    // pupils, so both drawings are then alike. The eyes stay turned to the last corner.
    bool pupilsShow() {
        figure->fun_eyeRotateStart(windowCorners[0]);
        const Image before = drawn(*figure);
        figure->fun_eyeRotateStart(windowCorners[3]);
        return !alike(before, drawn(*figure));
    }

    const Family kind = std::get<Family>(GetParam());
    const Outfit outfit = std::get<Outfit>(GetParam());
    Player play;
    Characters* figure = nullptr;
};

TEST_P(Character, BlinksRightShutAtItsOwnPace) {
    // The row is 1 for the bear and 0 for the others, the column is the outfit's value less one. A
    // bear of outfit 1 blinks every 4.2 seconds, where the others take 3.7.
    constexpr double periods[][3] = {{3.7, 4.2, 4.7}, {4.2, 4.2, 4.7}};
    EXPECT_TRUE(pupilsShow());
    ASSERT_TRUE(play.waitUntil([&] { return eyesShut(); }, 0.6));
    EXPECT_FALSE(pupilsShow());

    const double firstBlink = play.host().secondsSimulated;
    // Lets the lids open again; without this the next wait would end at once on the same blink.
    play.wait(1);
    EXPECT_TRUE(pupilsShow());
    ASSERT_TRUE(play.waitUntil([&] { return eyesShut(); }));
    EXPECT_NEAR(play.host().secondsSimulated - firstBlink, periods[kind == Family::bear][static_cast<int>(outfit) - 1],
                0.04);
}

TEST_P(Character, FollowsTheFingerInsideItsWhitesAndLooksBack) {
    for (const auto& [ball, eyeWhite] : {std::pair{leftEyeBall, leftEyeWhite}, {rightEyeBall, rightEyeWhite}}) {
        Sprite& eyeBall = figure->part(ball);
        const Vec2 rest = eyeBall.position();
        const Image white = drawn(figure->part(eyeWhite));
        for (const Vec2 finger : windowCorners) {
            figure->fun_eyeRotateStart(finger);
            // The ball goes 0.5 percent of the way from its rest: for a finger 1000 points off it
            // moves 5 and is 995 away. The distance is taken from the rest for each corner, so
            // moves must not add up.
            EXPECT_NEAR(distance(eyeBall.position(), finger), 0.995 * distance(rest, finger), 0.01);
            EXPECT_TRUE(covers(white, drawn(eyeBall))) << eyeBall.picture();
        }
        figure->fun_eyeRotateStop();
        play.wait(0.25);
        EXPECT_NEAR(distance(eyeBall.position(), rest), 0, 0.001);
    }
}

TEST_P(Character, CheersInOnePieceAndComesToRest) {
    EXPECT_EQ(game.Character_Selected, kind);
    // Past the first blink, since this image is compared at the end with one taken between blinks.
    play.wait(1.3);
    const Image standing = drawn(*figure);
    const Sprite& left = figure->part(leftHand);
    const Sprite& right = figure->part(rightHand);

    CharacterCheer::play(*figure);
    for (const float degrees : {-6.f, 6.f}) {
        ASSERT_TRUE(play.waitUntil([&] { return std::abs(left.rotation() - degrees) < 0.5; }, 0.25));
        EXPECT_NEAR(right.rotation(), -left.rotation(), 0.01);
        // At either end of the swing no hand may come away from the body.
        EXPECT_EQ(countPieces(drawn(*figure)), 1);
    }
    ASSERT_TRUE(play.waitUntil([&] { return eyesShut(); }, 0.4));
    EXPECT_FALSE(pupilsShow()) << "the child's lids must fit";

    // Cheering a second time must leave no action behind and no hand displaced. The eyes, turned
    // by the check above, are sent back so that the last image can match.
    CharacterCheer::play(*figure);
    figure->fun_eyeRotateStop();
    play.wait(3.6);
    EXPECT_EQ(left.actionCount() + right.actionCount(), 0);
    ASSERT_TRUE(play.waitUntil([&] { return eyesShut(); })) << "blinking goes on";
    play.wait(1);
    EXPECT_TRUE(alike(drawn(*figure), standing));
}

std::string nameOf(const testing::TestParamInfo<Character::ParamType>& info) {
    constexpr const char* kinds[] = {"Hippo", "Cow", "Bear", "Elephant"};
    constexpr const char* members[] = {"Father", "Mother", "Child"};
    const auto [kind, outfit] = info.param;
    // Both enumerations count from 1, so the values 3 and 3 give BearChild.
    return std::string(kinds[static_cast<int>(kind) - 1]) + members[static_cast<int>(outfit) - 1];
}

INSTANTIATE_TEST_SUITE_P(Cast, Character,
                         testing::Combine(testing::Values(Family::hippo, Family::cow, Family::bear, Family::elephant),
                                          testing::ValuesIn(outfits)),
                         nameOf);

} // namespace
} // namespace wobbly
