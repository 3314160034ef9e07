/*
 * Draws small scenes on the stage's screen and checks single pixels or whole images. The first
 * tests cover how pictures, blends, canvases and clips look; the later ones cover ways to draw
 * less, such as skipping repeated frames, drawing only what changed, keeping still parts in a
 * backdrop and leaving out what is hidden. For those, the result is compared with a frame drawn
 * whole, and the number of pixels drawn is checked as well. The window is 100 x 80 points at two
 * pixels a point, with y upwards, whereas rows of an image run down from the top.
 */
#include "engine/core/Notifications.h"
#include "engine/graphics/Backdrop.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/ScrollView.h"
#include "tests/engine/Stage.h"

#include <GLES2/gl2.h>

#include <numeric>

namespace engine {
namespace {

class Drawing : public Stage {
protected:
    Drawing() {
        // Clear but for its upper-left quarter.
        Image corner(20, 20);
        for (int i = 0; i < 100; ++i)
            corner.at(i % 10, i / 10) = colors::red;
        writePicture("corner.png", corner);
    }

    static RenderTexture& addCanvas() {
        // Centred and as large as the window, so that a point on the canvas lies at the same point
        // of the window.
        RenderTexture* canvas = root().add(make<RenderTexture>(window));
        canvas->setPosition(window.centre());
        return *canvas;
    }
    // A sprite without a parent, which appears nowhere but where it is stamped.
    static Ptr<Sprite> brush(std::string_view picture, Vec2 position, Blend blend = blends::normal) {
        auto sprite = make<Sprite>(picture);
        sprite->setPosition(position);
        sprite->setBlend(blend);
        return sprite;
    }
    // Turns a y that counts upwards into a row from the top: at a height of 80, y = 65 is row 14.
    static Color at(const Image& readBack, int x, int y) { return readBack.at(x, readBack.height - 1 - y); }
};

/// A red square drawn through a clip.
class Clipped final : public Node {
public:
    // In window coordinates, not those of the node. Without a value nothing is cut off.
    std::optional<Rect> clip;

private:
    void draw(const Transform& toWindow, Color) override {
        renderer().setClip(clip);
        renderer().fill(toWindow, {0, 0, 20, 20}, colors::red);
        // The clip belongs to the renderer and would otherwise hold for the nodes drawn after this
        // one.
        renderer().setClip({});
    }
};

TEST_F(Drawing, PicturesAreUprightAndFlipInsideTheirBox) {
    // The picture covers 40 to 60 by 30 to 50, and its red quarter 40 to 50 by 40 to 50. Flipped,
    // the red goes to the other half of the same box.
    Sprite* sprite = addSprite("corner.png", {50, 40});
    EXPECT_EQ(pixel({45, 45}), colors::red);
    EXPECT_EQ(pixel({45, 35}), colors::black);

    sprite->setFlippedX(true);
    EXPECT_EQ(pixel({45, 45}), colors::black);
    EXPECT_EQ(pixel({55, 45}), colors::red);
}

TEST_F(Drawing, EachBlendMixesPremultipliedColours) {
    writePicture("glass.png", {20, 20, {128, 0, 0, 128}});
    root().add(make<ColorLayer>(Color{100, 100, 100}));
    Sprite* glass = addSprite("glass.png", {50, 40});
    // The glass is half covering red, already multiplied by its alpha, over grey 100. Normal keeps
    // 127/255 of the grey, about 50, and adds 128 of red: 178. Additive keeps all of it: 228.
    // Light adds the grey times the glass, 100 x 128/255 = 50, and so leaves green and blue alone.
    const std::pair<Blend, Color> cases[] = {
        {blends::normal, {178, 50, 50}}, {blends::additive, {228, 100, 100}}, {blends::light, {150, 100, 100}},
        {blends::replace, {128, 0, 0}},  {blends::erase, {50, 50, 50}},       {blends::wipe, colors::black},
    };
    for (const auto& [blend, expected] : cases) {
        glass->setBlend(blend);
        EXPECT_THAT(pixel({50, 40}), Looks(expected));
    }

    glass->setBlend(blends::normal);
    // The opacity scales colour and alpha alike: 128 becomes 64, three quarters of the grey stay,
    // and 64 + 75 gives 139.
    glass->setOpacity(128);
    EXPECT_THAT(pixel({50, 40}), Looks(Color{139, 75, 75}));
}

TEST_F(Drawing, AnEnlargedPictureHasNoDarkFringe) {
    root().add(make<ColorLayer>(colors::red));
    // Enlarging mixes red texels with clear ones at the edge. With premultiplied colours half red
    // and half clear is still red over red; if the black of the clear texels counted as a colour,
    // a dark line would show.
    addSprite("corner.png", {50, 40})->setScale(3.3f);
    EXPECT_THAT(screen().pixels, testing::Each(Looks(colors::red)));
}

TEST_F(Drawing, AProgressBarIsUncoveredFromTheLeftWithoutBeingSqueezed) {
    ProgressBar* bar = root().add(make<ProgressBar>("corner.png"));
    bar->setPosition({50, 40});
    // 30 percent of 20 points show 40 to 46. At 45 the picture is red in its own size; squeezed
    // into six points its red half would end at 43.
    bar->setPercentage(30);
    EXPECT_EQ(pixel({45, 45}), colors::red);
    EXPECT_EQ(pixel({47, 45}), colors::black);
}

TEST_F(Drawing, ARenderTextureKeepsItsStampsUprightAndReadsBackOnePixelAPoint) {
    RenderTexture& canvas = addCanvas();
    const auto stamp = brush("corner.png", {20, 60});
    canvas.stamp(*stamp);
    // Moving the sprite afterwards must not move the stamp already made with it.
    stamp->setPosition({80, 20});
    canvas.stamp(*stamp);

    EXPECT_EQ(pixel({15, 65}), colors::red);
    EXPECT_EQ(pixel({75, 25}), colors::red);
    EXPECT_EQ(pixel({15, 55}), colors::black);

    // The canvas is stored at the density of the screen but read back at one pixel a point, so
    // points can be used as indices.
    const Image picture = canvas.readBack();
    ASSERT_EQ(Vec2(picture.width, picture.height), window.extent());
    EXPECT_EQ(at(picture, 15, 65), colors::red);
    // The canvas itself is clear here. The black seen at this place above is that of the window
    // behind it.
    EXPECT_EQ(at(picture, 15, 55), colors::transparent);

    canvas.stamp(*stamp);
    // Also takes away the stamp made just before, whether it was drawn yet or not.
    canvas.clear();
    EXPECT_EQ(pixel({75, 25}), colors::black);
}

TEST_F(Drawing, WhatIsClearIsLeftOutOnlyWhereThatChangesNothing) {
    root().add(make<ColorLayer>(colors::green));
    RenderTexture& canvas = addCanvas();
    canvas.stamp(*brush("corner.png", {20, 60}));
    // Only a small part of this canvas is painted. Flipping has to mirror that part about the
    // middle of the whole canvas, from x = 15 to 85, and not within its own bounds.
    canvas.setFlippedX(true);
    EXPECT_EQ(pixel({85, 65}), colors::red);
    EXPECT_EQ(pixel({15, 65}), colors::green);

    canvas.setFlippedX(false);
    // Scaled about its centre (50, 40), the point (15, 65) comes to (32.5, 52.5). The whole box
    // now spans 25 to 75 by 20 to 60.
    canvas.setScale(0.5);
    EXPECT_EQ(pixel({32.5, 52.5}), colors::red);
    EXPECT_EQ(pixel({70, 25}), colors::green);

    // These two take the whole box, clear or not.
    for (const Blend blend : {blends::wipe, blends::replace}) {
        // The point (70, 25) lies inside the box but on no paint, and these blends turn it black
        // all the same. The point (80, 70) lies outside and must keep the green.
        canvas.setBlend(blend);
        EXPECT_EQ(pixel({70, 25}), colors::black);
        EXPECT_EQ(pixel({80, 70}), colors::green);
    }
}

TEST_F(Drawing, ARenderTextureIsAsDenseAsTheScreen) {
    Image stripes(40, 40, colors::white);
    // The width is even, so every second texel makes upright stripes, with the even columns blue.
    for (std::size_t i = 0; i < stripes.pixels.size(); i += 2)
        stripes.pixels[i] = colors::blue;
    writePicture("stripes.png", stripes);
    const auto stamp = brush("stripes.png", {50, 40});
    // At one texel a pixel the stripes are half a point wide. A canvas stored at one pixel a point
    // would mix blue and white here.
    stamp->setScale(1.0f / density);
    addCanvas().stamp(*stamp);

    EXPECT_THAT(pixel({50, 40}), Looks(colors::blue));
    EXPECT_THAT(pixel({50.5, 40}), Looks(colors::white));
}

TEST_F(Drawing, ARenderTargetThatTheDriverCannotMakeIsLoggedOnce) {
    // Wider than any driver lets a texture be.
    const auto canvas = make<RenderTexture>(Size{40000, 1});
    // Each stroke needs the target again, but the failure is to be reported for the first alone.
    for (int stroke = 0; stroke < 3; ++stroke) {
        canvas->stamp(*brush("red.png", {10, 0}));
        renderer().flush();
    }

    EXPECT_THAT(log(),
                ElementsAre(StartsWith("a render target of 80000 x 2 pixels is incomplete: framebuffer status")));
}

TEST_F(Drawing, AnAlphaOnlyStampCutsAHoleAndLeavesTheColours) {
    root().add(make<ColorLayer>(colors::green));
    RenderTexture& mask = addCanvas();
    // After the stamp below, the canvas holds blue with an alpha of zero, which is no
    // premultiplied colour. A normal blend would add that blue to the green; this one multiplies
    // by the alpha first.
    mask.setBlend(blends::straightAlpha);
    mask.clear(colors::blue);
    // Erases in the alpha channel alone, so the pixel keeps its 255 of blue under an alpha of 0.
    mask.stamp(*brush("corner.png", {50, 40}, blends::erase), Channels::alphaOnly);
    // Drawn after the stamp, it shows that colours are written again once the stamp is done.
    addSprite("red.png", {10, 10});

    EXPECT_EQ(at(mask.readBack(), 45, 45), (Color{0, 0, 255, 0}));
    EXPECT_EQ(pixel({45, 45}), colors::green);
    EXPECT_EQ(pixel({55, 45}), colors::blue);
    EXPECT_EQ(pixel({10, 10}), colors::red);
}

TEST_F(Drawing, ASnapshotOfACanvasIsSavedWithItsAlphaAndLoadsByItsPath) {
    const auto stamp = brush("red.png", {20, 60});
    // Half covering red passes through two canvases and a file. Were the alpha applied once too
    // often on the way, the mix over blue would not come out as 128 and 127.
    stamp->setOpacity(128);
    const auto paint = make<RenderTexture>(window);
    paint->setPosition(window.centre());
    paint->stamp(*stamp);
    const auto photo = make<RenderTexture>(window);
    photo->stamp(*paint);
    const std::string path = simulated.writableDirectory() + "/photo.png";
    ASSERT_TRUE(photo->readBack().savePng(path));

    root().add(make<ColorLayer>(colors::blue));
    addSprite(path, window.centre());
    EXPECT_THAT(pixel({20, 60}), Looks(Color{128, 0, 127}));
    EXPECT_EQ(pixel({20, 20}), colors::blue);
}

TEST_F(Drawing, AScrollViewClipsItsContentAndNothingElseOnScreenAndInATexture) {
    ScrollView* view = root().add(make<ScrollView>(Size{30, 20}, 100));
    view->setPosition({10, 50});
    // Enlarged far beyond the view, so that without the clip red would cover every point checked
    // below.
    addSprite("red.png", {}, 0, view->content())->setScale(20);
    addSprite("blue.png", {80, 20});
    const auto expectClipped = [] {
        for (const Vec2 inside : {Vec2{10, 50.5}, {39.5, 70}})
            EXPECT_EQ(pixel(inside), colors::red);
        // The view spans 10 to 40 by 50 to 70. Its left edge belongs to it and its right one does
        // not. Vertically it is the other way round, since rows are counted from the top: y = 70
        // is inside and y = 50 outside.
        for (const Vec2 outside : {Vec2{9.5, 60}, {40, 60}, {20, 50}, {20, 70.5}})
            EXPECT_EQ(pixel(outside), colors::black);
        EXPECT_EQ(pixel({80, 20}), colors::blue);
    };
    expectClipped();

    // The same checks again, with the view gone and its stamp in its place: the clip has to hold
    // while drawing into a texture too.
    addCanvas().stamp(*view);
    view->removeFromParent();
    expectClipped();
}

TEST_F(Drawing, WhatIsOffScreenIsNotEvenDecoded) {
    int decoded = 0;
    // Counts how often the pixels are asked for; the size is known without them, which is enough
    // to tell whether the picture is on screen.
    Sprite* sprite = root().add(make<Sprite>(std::make_shared<Texture>("", Size{20, 20}, [&] {
        ++decoded;
        return Image(1, 1, colors::red);
    })));
    // In the first place the picture ends exactly at the left edge of the window, in the second it
    // begins at the upper one. The last checks that huge coordinates do not wrap back into view.
    for (const Vec2 away : {Vec2{-10, 40}, {50, 90}, {1e11, 1e11}}) {
        sprite->setPosition(away);
        screen();
    }
    EXPECT_EQ(decoded, 0);

    // One point of the picture now shows. A second frame must use the pixels already decoded.
    sprite->setPosition({-9, 40});
    EXPECT_EQ(pixel({0, 40}), colors::red);
    screen();
    EXPECT_EQ(decoded, 1);
}

TEST_F(Drawing, APictureAskedForBeforeTheFirstFrameIsDrawnAsItWasThenUnlessItWaitedLongUndrawn) {
    // Such a file is read when the picture is asked for, and decoded meanwhile; undrawn for a frame, those pixels are
    // let go. A picture asked for later is read when it is first drawn.
    const auto ask = [&](std::string_view name, Vec2 at) {
        writePicture(name, {20, 20, colors::red});
        Sprite* sprite = addSprite(name, at);
        // The file changes after the picture was asked for, so its colour tells when it was read:
        // red for at once, green for later.
        writePicture(name, {20, 20, colors::green});
        // Hidden, so that frames can pass before the picture is first drawn.
        sprite->setVisible(false);
        return sprite;
    };
    Sprite* drawnAtOnce = ask("first.png", {15, 40});
    Sprite* drawnNext = ask("second.png", {50, 40});
    Sprite* drawnLate = ask("third.png", {85, 40});
    drawnAtOnce->setVisible(true);
    EXPECT_EQ(pixel({15, 40}), colors::red);
    frames();
    drawnNext->setVisible(true);
    EXPECT_EQ(pixel({50, 40}), colors::red);
    frames();
    // Undrawn for too long, its early pixels were given up, and the file is read again with what
    // it holds now.
    drawnLate->setVisible(true);
    EXPECT_EQ(pixel({85, 40}), colors::green);

    ask("later.png", {50, 20})->setVisible(true);
    EXPECT_EQ(pixel({50, 20}), colors::green);
}

TEST_F(Drawing, APowerOfTwoSideIsWidenedByItsLastTexelsAndDrawsAsBefore) {
    const auto stripes = [](int width, int height) {
        Image image(width, height);
        // The factor of 7 gives the texels different colours, so that a wrong neighbour is
        // noticed.
        for (int texel = 0; texel < width * height; ++texel)
            image.pixels[texel] = {static_cast<std::uint8_t>(texel * 7), static_cast<std::uint8_t>(texel), 200, 255};
        return image;
    };
    const struct {
        // Sides of 4 and 8 grow by one. A side of 1 grows to 3, since 2 would be a power of two
        // again. Sides of 3 and 5 stay.
        int width, height, wide, high;
    } cases[] = {{4, 3, 5, 3}, {3, 4, 3, 5}, {1, 1, 3, 3}, {2, 8, 3, 9}, {3, 5, 3, 5}};
    for (const auto& [width, height, wide, high] : cases) {
        const Image image = stripes(width, height);
        const Picture picture(image);
        ASSERT_EQ(picture.image.width, wide);
        ASSERT_EQ(picture.image.height, high);
        // The part of the widened image that is the picture proper: for 4 of 5 columns it is 0.8.
        // Drawing has to stop there, or the added texels would show.
        EXPECT_EQ(picture.share.x, static_cast<float>(width) / wide);
        EXPECT_EQ(picture.share.y, static_cast<float>(height) / high);
        // The added columns and rows repeat the last real one, so that mixing with a neighbour at
        // the edge changes nothing.
        for (int row = 0; row < high; ++row) {
            for (int column = 0; column < wide; ++column)
                EXPECT_EQ(picture.image.at(column, row),
                          image.at(std::min(column, width - 1), std::min(row, height - 1)));
        }
        // With the second argument set, the sides are left as they are.
        EXPECT_EQ(Picture(image, true).image.width, width);
    }

    // Four columns of ten points each: each shows its own colour at its middle and at the outer edges.
    const Image four = stripes(4, 1);
    writePicture("four.png", four);
    addSprite("four.png", {50, 40})->setScale(10);
    const Image shown = screen();
    // The picture spans 30 to 70. The samples at 30.2 and 69.8 would show if the outer columns
    // were mixed with the added texels or with the opposite edge.
    for (const auto& [x, column] : {std::pair{30.2f, 0}, {35.0f, 0}, {45.0f, 1}, {55.0f, 2}, {65.0f, 3}, {69.8f, 3}}) {
        const Color pixel = shown.at(static_cast<int>(x * density), static_cast<int>(40 * density));
        EXPECT_THAT(pixel, Looks(four.at(column, 0))) << x;
    }
}

TEST_F(Drawing, PicturesTextAndPaintComeBackAfterALostContext) {
    root().add(make<ColorLayer>(colors::white));
    RenderTexture& canvas = addCanvas();
    canvas.clear(colors::green);
    addSprite("corner.png", {20, 20});
    root().add(make<Label>("Hi", "Quicksand", 20))->setPosition({70, 20});
    const auto subscription = notifications().observe(comeToForegroundEvent, note("restored"));

    // Two rounds, because paint added after the first recovery must survive the second loss as
    // well.
    for (const int x : {20, 50}) {
        canvas.stamp(*brush("blue.png", {x, 60}));
        const Image before = screen();
        loseContext();
        EXPECT_TRUE(screen().pixels == before.pixels);
        EXPECT_THAT(traced(), ElementsAre("restored"));
    }

    // The canvas must still take paint after coming back. Erasing its green lets the white layer
    // through.
    canvas.stamp(*brush("red.png", {80, 60}, blends::erase));
    EXPECT_EQ(pixel({80, 60}), colors::white);
}

TEST_F(Drawing, APictureWithAnOpaqueMiddleDrawsAsItWouldInOnePiece) {
    // Texels as dense as the screen's pixels, so that a canvas can hold a copy of them, which has no opaque middle
    // that the renderer knows of. Both have some ink in every texel, so neither is trimmed.
    const auto noise = [](int column, int row, int alpha) {
        // Scaled by the alpha, so that no channel exceeds it, as premultiplied colours demand.
        const auto channel = [&](int salt) {
            return static_cast<std::uint8_t>((column * 37 + row * 91 + salt) % 256 * alpha / 255);
        };
        return Color{channel(0), channel(85), channel(170), static_cast<std::uint8_t>(alpha)};
    };
    Image busy(200, 160), framed(192, 160);
    for (int row = 0; row < 160; ++row) {
        for (int column = 0; column < 200; ++column)
            busy.at(column, row) = noise(column, row * 3, 255);
        for (int column = 0; column < 192; ++column) {
            // The distance in texels to the nearest edge. Below 12 the alpha lies between 1 and
            // 254, neither clear nor opaque; from there inwards all is opaque, a middle of 168 x
            // 136 texels.
            const int border = std::min({column, row, 191 - column, 159 - row});
            framed.at(column, row) = noise(column, row, border < 12 ? 1 + (column + row) % 254 : 255);
        }
    }
    writePicture("busy.png", busy, window);
    writePicture("framed.png", framed, {96, 80});
    addSprite("busy.png", window.centre());
    Sprite* picture = addSprite("framed.png", {});
    RenderTexture& copy = *root().add(make<RenderTexture>(Size{96, 80}));
    // Replaces instead of blending, so that the canvas holds the exact texels, border alpha
    // included.
    copy.stamp(*brush("framed.png", {48, 40}, blends::replace));

    const struct {
        Vec2 position;
        float scale;
        bool flipped;
        float rotation;
    } placings[] = {{{50, 40}, 1, false, 0},
                    {{50.37f, 40.21f}, 1.03f, false, 0},
                    {{47.9f, 41.3f}, 0.97f, true, 0},
                    {{50.2f, 39.6f}, 1, false, 90}};
    for (const auto& placing : placings) {
        // Shows one of the two in the given placing and hides the other, so that both are drawn
        // over the same background.
        const auto shows = [&](Sprite& sprite) {
            picture->setVisible(&sprite == picture);
            copy.setVisible(&sprite == &copy);
            sprite.setPosition(placing.position);
            sprite.setScale(placing.scale);
            sprite.setFlippedX(placing.flipped);
            sprite.setRotation(placing.rotation);
            return screen();
        };
        const Image whole = shows(copy);
        const Image split = shows(*picture);
        // Compared bit by bit: a seam between the middle and the border, or a row blended twice,
        // would differ slightly.
        EXPECT_TRUE(split.pixels == whole.pixels) << placing.position.x;
    }
}

TEST_F(Drawing, AFrameIsLeftOutOnlyWhereNothingOnScreenWouldDiffer) {
    renderer().setSkipsRepeatedFrames(true);
    root().add(make<ColorLayer>(colors::white));
    Sprite* sprite = addSprite("corner.png", {20, 20});
    Label* label = root().add(make<Label>("Hi", "Quicksand", 20));
    label->setPosition({70, 20});
    RenderTexture& canvas = addCanvas();
    const auto paint = brush("blue.png", {50, 60});
    RenderTexture* hidden = root().add(make<RenderTexture>(Size{20, 20}));
    hidden->setVisible(false);
    const auto hiddenPaint = brush("blue.png", {10, 10});
    Clipped* clipped = root().add(make<Clipped>());
    clipped->setPosition({40, 10});

    const struct {
        std::string_view change;
        std::function<void()> make;
        // Whether the change has to bring a new frame. Painting the same again on a visible canvas
        // counts as a change, although it may look the same; setting the same text does not.
        bool drawn;
    } cases[] = {
        {"nothing", [] {}, false},
        {"a move by a thousandth of a point",
         [&] {
             sprite->setPosition({20.001f, 20});
         },
         true},
        {"a tint",
         [&] {
             sprite->setColor({255, 254, 255});
         },
         true},
        {"an opacity", [&] { sprite->setOpacity(254); }, true},
        {"paint on a canvas that shows", [&] { canvas.stamp(*paint); }, true},
        {"the same paint again", [&] { canvas.stamp(*paint); }, true},
        {"paint on a canvas that does not show", [&] { hidden->stamp(*hiddenPaint); }, false},
        {"a canvas cleared", [&] { canvas.clear(); }, true},
        {"a text", [&] { label->setText("Ho"); }, true},
        {"the same text", [&] { label->setText("Ho"); }, false},
        {"a clip",
         [&] {
             clipped->clip = Rect{45, 10, 60, 30};
         },
         true},
        {"a window uncovered", [] { renderer().redrawNextFrame(); }, true},
        {"another surface",
         [] {
             renderer().setSurfacePixels({100, 80});
         },
         true},
        {"another scene",
         [] {
             // Has to come last, as the nodes that the other changes use go away with their scene.
             director().replaceScene(emptyScene());
             frames();
         },
         true},
    };
    // The first frame blends what later ones copy, and so never repeats.
    director().draw();
    for (const auto& [change, make, drawn] : cases) {
        director().draw();
        // Settles first: the change before is drawn, and the next frame repeats it and is left
        // out. Without this, a frame drawn later could be due to an earlier change.
        ASSERT_FALSE(director().draw()) << "before " << change;
        make();
        EXPECT_EQ(director().draw(), drawn) << change;
    }
}

/// Busy texels in every channel, so that a pixel drawn from the wrong texel or blended once too often shows.
Image noise(int width, int height, int alpha, int salt = 0) {
    Image image(width, height);
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const auto channel = [&](int offset) {
                return static_cast<std::uint8_t>((column * 37 + row * 91 + salt + offset) % 256 * alpha / 255);
            };
            image.at(column, row) = Color{channel(0), channel(85), channel(170), static_cast<std::uint8_t>(alpha)};
        }
    }
    return image;
}

/// Of the stage's screen.
constexpr long screenPixels = 200L * 160;

/// A node that draws a canvas and then paints on it, in the same frame.
class PaintedWhileShown final : public Node {
public:
    // Not owned, and used only when there is paint to put on it.
    RenderTexture* canvas = nullptr;
    Ptr<Sprite> paint;

private:
    void draw(const Transform&, Color) override {
        if (!paint)
            return;
        canvas->stamp(*paint);
        // Given up after one stamp, so that the frames after this one are quiet again.
        paint.reset();
    }
};

TEST_F(Drawing, AFrameIsDrawnOnlyWhereItChangedAndShowsWhatAWholeOneWould) {
    // As a surface that keeps its pixels: every frame after the first is drawn where it changed, then whole again to
    // be compared.
    renderer().setSurfaceAge(1);
    renderer().setChecksDamage(true);
    writePicture("busy.png", noise(200, 160, 255), window);
    writePicture("glass.png", noise(16, 16, 160, 7), {8, 8});
    writePicture("haze.png", noise(200, 160, 90, 3), window);
    addSprite("busy.png", window.centre());
    addSprite("haze.png", window.centre());
    addSprite("haze.png", window.centre())->setFlippedX(true);
    Sprite* glass = addSprite("glass.png", {20, 20});
    Sprite* other = addSprite("glass.png", {85, 65});
    Sprite* turning = addSprite("glass.png", {60, 20});
    Sprite* under = addSprite("red.png", {40, 60});
    Sprite* over = addSprite("green.png", {45, 62});
    Label* label = root().add(make<Label>("Hi", "Quicksand", 12));
    label->setPosition({30, 40});
    Clipped* clipped = root().add(make<Clipped>());
    clipped->setPosition({70, 30});
    clipped->clip = Rect{70, 30, 80, 40};
    RenderTexture* canvas = root().add(make<RenderTexture>(Size{30, 20}));
    canvas->setPosition({75, 15});
    const auto paint = brush("blue.png", {10, 10});
    RenderTexture* target = root().add(make<RenderTexture>(Size{20, 20}));
    target->setVisible(false);
    // The high order makes it draw after the canvas. Its stamp thus changes a texture that the
    // same frame has already shown.
    PaintedWhileShown* painter = root().add(make<PaintedWhileShown>(), 10);
    painter->canvas = canvas;

    // Each is made three times, with a frame drawn after each.
    const struct {
        std::string_view change;
        // Takes the number of the round, 0 to 2. The changes use it to differ from round to round,
        // since a repeated value would be no change.
        std::function<void(int)> make;
        /// Whether the screen changes, and whether all of it does.
        bool drawn = true;
        // Whether the boxes redrawn are expected to add up to the whole surface.
        bool whole = false;
    } cases[] = {
        {"nothing", [](int) {}, false},
        {"a picture moves",
         [&](int) {
             glass->setPosition(glass->position() + Vec2{1.3f, 0.7f});
         }},
        {"a picture turns", [&](int) { turning->setRotation(turning->rotation() + 7); }},
        {"a tint",
         [&](int time) {
             glass->setColor({255, static_cast<std::uint8_t>(200 + time), 255});
         }},
        {"two pictures swap their order", [&](int time) { (time % 2 == 0 ? under : over)->setZOrder(time + 1); }},
        {"a picture hides", [&](int time) { other->setVisible(time % 2 == 1); }},
        {"a picture shows", [&](int time) { other->setVisible(time % 2 == 0); }},
        {"two far apart move",
         [&](int) {
             glass->setPosition(glass->position() + Vec2{-1, 0.5f});
             other->setPosition(other->position() + Vec2{0.5f, -1});
         }},
        {"a clip",
         [&](int time) {
             clipped->clip = Rect{70, 30, 81 + static_cast<float>(time), 40};
         }},
        {"a text", [&](int time) { label->setText(time % 2 == 0 ? "Ho" : "Hi"); }},
        {"a painting that shows",
         [&](int time) {
             canvas->stamp(*brush("red.png", {5.0f + 5 * time, 10}));
         }},
        {"a target that does not show", [&](int) { target->stamp(*paint); }, false},
        {"a painting drawn on after it was drawn, in the same frame",
         [&](int time) {
             painter->paint = brush("green.png", {5.0f + 5 * time, 5});
         },
         true, true},
        {"the window uncovered", [](int) { renderer().redrawNextFrame(); }, true, true},
        {"another surface",
         [](int time) {
             // Rounds 0 and 2 use 158 rows and round 1 uses 160, so each is a change. The size is
             // set back at the end of the test.
             renderer().setSurfacePixels(time % 2 == 0 ? Size{200, 158} : Size{200, 160});
         },
         true, true},
        {"the context lost and found",
         [&](int) {
             loseContext();
             // A new surface holds nothing of the frame before, which an age of 0 says.
             renderer().setSurfaceAge(0);
         },
         true, true},
    };
    director().draw();
    director().draw();
    for (const auto& [change, make, drawn, whole] : cases) {
        for (int time = 0; time < 3; ++time) {
            make(time);
            EXPECT_EQ(director().draw(), drawn) << change;
            // Set again after each frame, because losing the context has put it to 0.
            renderer().setSurfaceAge(1);
            if (drawn) {
                // The area redrawn, in pixels. A small change must stay below the whole surface,
                // and a change to everything must reach it.
                const long area = std::accumulate(renderer().redrawn().begin(), renderer().redrawn().end(), 0L,
                                                  [](long sum, const PixelBox& box) { return sum + box.area(); });
                const Size surface = renderer().surfacePixels();
                // A frame that keeps the backdrop anew is drawn whole, to keep it from the screen.
                EXPECT_EQ(area == static_cast<long>(surface.width * surface.height), whole || renderer().keptBackdrop())
                    << change;
            }
        }
        // Counts the frames where the partly drawn screen differed from the whole one.
        EXPECT_EQ(renderer().staleFrames(), 0) << change;
    }
    renderer().setSurfacePixels({200, 160});
}

TEST_F(Drawing, ACheckedFrameOnASurfaceThatLostItsPixelsCountsAsStale) {
    renderer().setSurfaceAge(1);
    renderer().setChecksDamage(true);
    addSprite("red.png", {20, 20});
    Sprite* moving = addSprite("blue.png", {60, 40});
    director().draw();
    director().draw();

    // Behind the renderer's back, as a surface that said it kept its pixels and did not.
    moving->setPosition({61, 40});
    // Paints the screen white through OpenGL itself, while the renderer goes on believing that the
    // last frame is there.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Only the surroundings of the moving square are drawn, and the rest stays white. The
    // comparison with the whole frame has to notice, count it once and log it.
    director().draw();
    EXPECT_EQ(renderer().staleFrames(), 1);
    EXPECT_THAT(log(),
                ElementsAre(StartsWith("a frame drawn where it changed differs from the same frame drawn whole")));
    // Drawn whole again, the screen is right once more.
    moving->setPosition({62, 40});
    director().draw();
    EXPECT_EQ(renderer().staleFrames(), 1);
    EXPECT_EQ(pixel({20, 20}), colors::red);
}

TEST_F(Drawing, AnOpaquePictureOnAHalfPixelKeepsItsEdgeRowsInEveryFrame) {
    renderer().setSurfacePixels({64, 64});
    // One pixel a point from here on, so that half a point is half a pixel.
    renderer().setWindowSize({64, 64});
    renderer().setSurfaceAge(1);
    renderer().setChecksDamage(true);
    writePicture("tall.png", noise(20, 21, 255));
    // Its lower edge lies on y = 10.5.
    addSprite("tall.png", {32, 21});
    Sprite* moving = addSprite("blue.png", {10, 50});
    moving->setScale(0.25f);
    const auto pictureRows = [] {
        const Image shown = renderer().read(nullptr);
        // The last row of the image is y = 0, so this takes the rows of y from 10 to 32. The
        // picture spans 10.5 to 31.5, and both of its edges are among them.
        return std::vector<Color>(shown.pixels.end() - 64L * 33, shown.pixels.end() - 64L * 10);
    };
    director().draw();
    const std::vector<Color> first = pictureRows();
    for (int frame = 1; frame < 6; ++frame) {
        moving->setPosition({10.0f + static_cast<float>(frame), 50});
        director().draw();
        // The first frame is drawn whole and these only in part. An edge row that came or went
        // with the way of drawing would show here.
        EXPECT_TRUE(pictureRows() == first) << frame;
    }
    EXPECT_EQ(renderer().staleFrames(), 0);
}

TEST_F(Drawing, WhatHoldsStillIsCopiedFromTheBackdropAndShowsWhatAWholeFrameWould) {
    // Every frame is drawn where it changed, or whole, and drawn whole again from its batches to be compared.
    renderer().setSurfaceAge(1);
    renderer().setChecksDamage(true);
    writePicture("busy.png", noise(200, 160, 255), window);
    writePicture("haze.png", noise(200, 160, 90, 3), window);
    writePicture("glass.png", noise(16, 16, 160, 7), {8, 8});
    // Its left and right edges lie on the centres of pixels: it is kept only within the prefix, never after it.
    writePicture("tall.png", noise(20, 20, 255, 5), {10, 10});
    addSprite("busy.png", window.centre());
    Sprite* haze = addSprite("haze.png", window.centre());
    writePicture("mist.png", noise(16, 16, 120, 11), {8, 8});
    // The order of adding is the order of drawing. Two pictures that hold still at first lie at
    // the bottom, then come those that move, and opaque ones lie over them, with one that moves in
    // every frame on top.
    Sprite* under = addSprite("glass.png", {30, 40});
    Sprite* between = addSprite("mist.png", {44, 34});
    Sprite* tall = addSprite("tall.png", {50.25f, 40});
    // Opaque too, on whole pixels: once still, kept after the prefix, with a picture moving beneath it.
    writePicture("slab.png", noise(20, 20, 255, 13), {10, 10});
    addSprite("slab.png", {44.1f, 44});
    Sprite* over = addSprite("glass.png", {20, 60});

    // Each is made in the first of eight frames, or in each; something small moves over the rest in every one.
    const struct {
        std::string_view change;
        // Takes the number of the frame, 0 to 7. Changes that test it against 0 happen once and
        // leave seven frames for the backdrop to settle again.
        std::function<void(int)> make;
    } cases[] = {
        {"only that", [](int) {}},
        {"a picture moves under a still opaque one",
         [&](int) {
             under->setPosition(under->position() + Vec2{1.5f, 0.25f});
             between->setPosition(between->position() + Vec2{0, 0.5f});
         }},
        {"a picture moves between the still prefix and the still opaque picture",
         [&](int) {
             between->setPosition(between->position() + Vec2{0, 0.5f});
         }},
        {"the still opaque picture moves",
         [&](int time) {
             tall->setPosition(tall->position() + Vec2{static_cast<float>(time % 2), 0});
         }},
        {"a picture of the still prefix moves again",
         [&](int time) {
             haze->setPosition(window.centre() + Vec2{time % 2 == 0 ? 0.5f : 0.0f, 0});
         }},
        {"the still opaque picture moves once",
         [&](int time) {
             // Away for one frame and back for the rest, so that what was kept of the picture has
             // to be dropped and then kept anew.
             tall->setPosition({50.25f, time == 0 ? 41 : 40});
         }},
        // Level edges on the centres of pixels too, which the rasteriser gives to one row or the other by its own rule.
        {"the still opaque picture moves up half a pixel",
         [&](int) {
             // A quarter of a point is half a pixel here.
             tall->setPosition({50.25f, 40.25f});
         }},
        {"and back",
         [&](int) {
             tall->setPosition({50.25f, 40});
         }},
        {"the window uncovered",
         [](int time) {
             if (time == 0)
                 renderer().redrawNextFrame();
         }},
        {"the context lost and found",
         [&](int time) {
             if (time == 0) {
                 loseContext();
                 renderer().setSurfaceAge(0);
             }
         }},
        {"another surface",
         [](int time) {
             if (time == 0)
                 renderer().setSurfacePixels({200, 158});
         }},
        {"the surface as before",
         [](int time) {
             if (time == 0)
                 renderer().setSurfacePixels({200, 160});
         }},
    };
    director().draw();
    for (const auto& [change, make] : cases) {
        for (int time = 0; time < 8; ++time) {
            make(time);
            // Keeps every frame from being a repetition, so each has to be drawn, and in part
            // where that is possible.
            over->setPosition(over->position() + Vec2{0.75f, -0.25f});
            EXPECT_TRUE(director().draw()) << change;
            renderer().setSurfaceAge(1);
        }
        // No frame of the case may differ from the same one drawn whole, including those in which
        // the backdrop is filled or given up.
        EXPECT_EQ(renderer().staleFrames(), 0) << change;
    }
}

TEST_F(Drawing, TheBackdropPaysWhereLittleMovesAndIsNeverDrawnWhereAllDoes) {
    renderer().setSurfaceAge(1);
    writePicture("busy.png", noise(200, 160, 255), window);
    writePicture("haze.png", noise(200, 160, 90, 3), window);
    writePicture("glass.png", noise(16, 16, 160, 7), {8, 8});
    Sprite* busy = addSprite("busy.png", window.centre());
    Sprite* haze = addSprite("haze.png", window.centre());
    Sprite* glass = addSprite("glass.png", {20, 20});
    director().draw();

    // The first frames are drawn before the backdrop holds what stays still; the same frames after it cost less,
    // and in all, drawing into it costs less than it saves.
    constexpr int moves = 100;
    renderer().resetTally();
    std::vector<long> drawn;
    for (int frame = 0; frame < moves; ++frame) {
        // Goes through 40 places and starts over, so the picture moves in every frame while the
        // two large ones below it hold still.
        glass->setPosition({20.0f + static_cast<float>(frame % 40), 20});
        ASSERT_TRUE(director().draw());
        drawn.push_back(renderer().pixelsDrawn());
    }
    // Taken before anything is kept, this is the cost of a frame without the backdrop.
    const long without = drawn.front();
    // Begins once the still pictures have repeated often enough to be kept and the frame that
    // keeps them is past. From then on a copy stands in for two blended layers.
    for (int frame = Backdrop::repeatsBeforeKeeping + 1; frame < moves; ++frame)
        EXPECT_LT(drawn[frame], without * 2 / 3) << frame;
    // The tally is in screens, hence the factor. It includes the frames that fill the backdrop, so
    // the saving has to outweigh that cost over all the moves.
    EXPECT_LT(renderer().tally().drawn * screenPixels, static_cast<double>(without) * moves);

    // Everything changes in every frame, which is drawn whole: both pictures, and nothing more.
    glass->setVisible(false);
    for (int frame = 0; frame < 20; ++frame) {
        const auto tint = static_cast<std::uint8_t>(200 + frame);
        busy->setColor({255, tint, 255});
        haze->setColor({tint, 255, 255});
        ASSERT_TRUE(director().draw());
        // Two pictures of the size of the screen, and no third screenful for filling or copying a
        // backdrop that would be out of date at once.
        EXPECT_EQ(renderer().pixelsDrawn(), 2 * screenPixels) << frame;
    }
}

TEST_F(Drawing, WhatAnOpaquePictureHidesIsLeftOutAndItsChangesDrawNoFrame) {
    // It leaves a strip of two points showing on the left and on the right.
    writePicture("busy.png", noise(192, 160, 255), {96, 80});
    writePicture("glass.png", noise(16, 16, 160, 7), {8, 8});
    root().add(make<ColorLayer>(colors::green));
    // Large enough to cover the layer, and itself covered by the busy picture except at the two
    // strips.
    addSprite("blue.png", {50, 40})->setScale(8);
    Sprite* hidden = addSprite("glass.png", {50, 40});
    addSprite("busy.png", {50, 40});
    frames();

    director().draw();
    const Image shown = screen();
    // The busy picture takes 192 x 160 = 30720 pixels and the two strips of four columns 1280
    // more, together one screen. The bound below leaves a fifth of a screen over that.
    const long drawn = renderer().pixelsDrawn();
    hidden->setVisible(false);
    // The hidden picture changes neither the pixels nor the number drawn: it was left out all
    // along.
    EXPECT_TRUE(screen().pixels == shown.pixels);
    EXPECT_EQ(renderer().pixelsDrawn(), drawn);
    // The layer and the square beneath, drawn whole, would each take the screen again.
    EXPECT_LT(drawn, screenPixels * 6 / 5);
    EXPECT_EQ(pixel({1, 40}), colors::blue);
    EXPECT_EQ(pixel({99, 40}), colors::blue);

    hidden->setVisible(true);
    renderer().setSkipsRepeatedFrames(true);
    director().draw();
    ASSERT_FALSE(director().draw());
    // Still wholly under the opaque picture, which spans 2 to 98, so the move is no reason for a
    // frame.
    hidden->setPosition({40, 30});
    EXPECT_FALSE(director().draw());
    // Now a part of it reaches into the left strip and can be seen.
    hidden->setPosition({1, 30});
    EXPECT_TRUE(director().draw());
}

TEST_F(Drawing, ADimOverTheWholeScreenIsDrawnIntoWhatLiesBeneathWhereThatLooksTheSame) {
    writePicture("busy.png", noise(200, 160, 255), window);
    writePicture("glass.png", noise(16, 16, 160, 7), {8, 8});
    // Premultiplied: it adds its colour and lets 71/255 of what lies beneath through. The picture
    // made of it is the same everywhere, which lets it be worked into the colours beneath.
    const Color dimTexel{31, 24, 58, 184};
    writePicture("dim.png", {4, 4, dimTexel}, window);
    addSprite("busy.png", window.centre());
    addSprite("glass.png", {20, 20});
    Sprite* lamp = addSprite("glass.png", {60, 40});
    lamp->setBlend(blends::light);
    lamp->setVisible(false);
    Sprite* dim = addSprite("dim.png", window.centre());
    addSprite("red.png", {80, 60});
    frames();
    director().draw();

    // The same scene without the dim, as the source of the expected colours and as the cost to
    // compare with.
    dim->setVisible(false);
    const Image under = screen();
    const long drawnUnder = renderer().pixelsDrawn();
    dim->setVisible(true);
    const Image dimmed = screen();
    // Drawn into the batches beneath it, the dim itself draws nothing.
    EXPECT_EQ(renderer().pixelsDrawn(), drawnUnder);
    // About 0.278: a red of 200 beneath becomes 31 + 0.278 x 200 = 87.
    const float keep = 1 - dimTexel.a / 255.0f;
    // A sample of the pixels. The step of 97 shares no factor with the 200 of a row, so the
    // samples fall on all columns and not on a few.
    for (std::size_t i = 0; i < under.pixels.size(); i += 97) {
        const Color was = under.pixels[i];
        const Color expected{static_cast<std::uint8_t>(std::lround(dimTexel.r + keep * was.r)),
                             static_cast<std::uint8_t>(std::lround(dimTexel.g + keep * was.g)),
                             static_cast<std::uint8_t>(std::lround(dimTexel.b + keep * was.b))};
        // A red pixel lies over the dim.
        if (was != colors::red) {
            ASSERT_THAT(dimmed.pixels[i], Looks(expected)) << i;
        }
    }
    EXPECT_EQ(pixel({80, 60}), colors::red);

    // Turned, it leaves the corners of the screen uncovered.
    dim->setRotation(45);
    const Image turned = screen();
    // The dim no longer covers everything, so it has to be drawn as a picture of its own, which
    // costs at least another screen.
    EXPECT_GE(renderer().pixelsDrawn(), drawnUnder + screenPixels);
    EXPECT_EQ(turned.pixels.front(), under.pixels.front());
    dim->setRotation(0);

    // A lamp's light is not linear in what it lights, and so keeps the dim over it.
    lamp->setVisible(true);
    const Image lit = screen();
    // One such picture beneath is enough for the dim to be drawn by itself again.
    EXPECT_GE(renderer().pixelsDrawn(), drawnUnder + screenPixels);
    // The corner is away from the lamp and must look the same whichever way the dim is drawn.
    EXPECT_THAT(lit.pixels.front(), Looks(dimmed.pixels.front()));
}

TEST_F(Drawing, RepeatedStampsAllLandWhateverTheScreenShows) {
    renderer().setSkipsRepeatedFrames(true);
    writePicture("glass.png", {20, 20, {0, 0, 128, 128}});
    RenderTexture& canvas = addCanvas();
    // Hidden, so no stamp changes the screen and the frames may be skipped. The stamps still have
    // to reach the canvas.
    canvas.setVisible(false);
    const auto stamp = brush("glass.png", {50, 40});
    // The alpha goes from 128 to 192 to 224. A stamp lost with a skipped frame, or taken for a
    // repetition of the last, would leave it lower.
    for (int frame = 0; frame < 3; ++frame) {
        canvas.stamp(*stamp);
        frames();
        director().draw();
    }
    // Each stamp covers half of what is left.
    EXPECT_THAT(at(canvas.readBack(), 50, 40), Looks(Color{0, 0, 224, 224}));
}

} // namespace
} // namespace engine
