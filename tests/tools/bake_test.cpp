/*
 * Tests the baking of SVG sheets into PNG pictures on real files in a temporary folder. draw
 * writes a sheet into sources and cuts it into cuts; gathered then merges all cuts into out and
 * returns the faults, so it must run before a test looks at a picture. Boxes are given as centre
 * x, centre y counted from the bottom of the 768 units, width and height. Unless a sheet asks for
 * another density, a unit becomes 1.25 pixels.
 */
#include "Files.h"
#include "Image.h"
#include "Steps.h"

#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spng.h>

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace bake {
namespace {

// Eight hex digits, red, green, blue, then alpha, as colourAt writes them.
constexpr auto clear = "00000000", red = "ff0000ff", green = "00ff00ff", blue = "0000ffff";

std::string colourAt(const Image& image, int x, int y) {
    const Pixel pixel = image.at(x, y);
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel.red, pixel.green, pixel.blue, pixel.alpha);
}

std::string square(const std::string& name, const std::string& fill) {
    // The centre 764 lies 4 units below the top, so the box covers just the 8 by 8 units at the
    // top left corner, 10 by 10 pixels once baked.
    return fmt::format("<rect data-picture='{}' data-box='4 764 8 8' width='8' height='8' fill='{}'/>", name, fill);
}

class Bake : public testing::Test {
protected:
    void SetUp() override {
        // The space puts every path of the tests to the proof, which the check of faults.d relies
        // on. mkdtemp replaces the six X in place, so it needs a string it can write to.
        std::string pattern = fs::temp_directory_path() / "bake test XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        // The comment in the style sheet holds a class name and braces, which must not be taken
        // for a rule.
        write("palette.css", "/* Not .green, {green}. */ .red { fill: #f00 } .green { fill: #0f0 }");
    }

    void TearDown() override { fs::remove_all(folder); }

    void write(const std::string& name, const std::string& content) {
        fs::create_directories((folder / "sources" / name).parent_path());
        writeFile(folder / "sources" / name, content);
    }

    /// Saves a sheet and cuts it, as the build would.
    void draw(const std::string& name, const std::string& body) {
        write(name, "<?xml-stylesheet type='text/css' href='../palette.css'?>\n"
                    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 1024 768'>\n" +
                        body + "</svg>");
        cutSheet(folder / "sources" / name, folder / "cuts" / name);
    }

    Faults gathered() { return gather(folder / "sources", folder / "cuts", folder / "out"); }

    std::vector<std::string> output() {
        std::vector<std::string> names;
        // The directory is listed in no particular order, so several names must be compared
        // without regard to it.
        for (const auto& entry : fs::directory_iterator(folder / "out"))
            names.push_back(entry.path().filename());
        return names;
    }

    static Image decoded(const fs::path& file) {
        // libspng reads from this string without copying it, so it is declared before the decoder
        // and outlives it.
        const std::string png = readFile(file);
        const std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> decoder(spng_ctx_new(0), spng_ctx_free);
        spng_set_png_buffer(decoder.get(), png.data(), png.size());
        spng_ihdr header{};
        EXPECT_EQ(spng_get_ihdr(decoder.get(), &header), SPNG_OK);
        Image image{static_cast<int>(header.width), static_cast<int>(header.height),
                    std::vector<Pixel>(std::size_t{header.width} * header.height)};
        // The decoder writes RGBA8 straight over the pixels, which holds only while a Pixel is
        // four bytes in that order.
        const size_t bytes = image.pixels.size() * sizeof(Pixel);
        EXPECT_EQ(spng_decode_image(decoder.get(), image.pixels.data(), bytes, SPNG_FMT_RGBA8, 0), SPNG_OK);
        return image;
    }

    Image picture(const std::string& name) { return decoded(folder / "out" / name); }

    fs::path folder;
};

TEST_F(Bake, CutsJustTheElementAtItsBoxAndRecordsItsSize) {
    draw("room/a.svg", R"svg(
        <rect x='-2000' width='4000' height='768' fill='#00f'/>
        <g class='red' transform='translate(-500 100)' data-density='2'>
          <g data-picture='Tool (2).png' data-box='-480 657.875 40 20.25'>
            <rect width='10' height='10'/>
            <rect data-picture='inner.png' data-box='-465 653 10 10' x='30' y='10' width='10' height='10'
                  class='green' opacity='.6'/>
          </g>
        </g>)svg");
    ASSERT_THAT(gathered(), IsEmpty());

    const Image tool = picture("Tool (2).png");
    // At density 2, 40 units give 80 pixels and 20.25 give 40.5, rounded up to 41.
    ASSERT_EQ(std::pair(tool.width, tool.height), std::pair(80, 41));
    EXPECT_EQ(colourAt(tool, 0, 0), red);
    EXPECT_EQ(colourAt(tool, 19, 19), red);
    EXPECT_EQ(colourAt(tool, 20, 0), clear);
    // The inner square covers pixels 60 to 79 across and 20 to 39 down. Its opacity of .6 gives an
    // alpha of 153, hex 99, while green stays at ff because the colour is not multiplied by alpha.
    EXPECT_EQ(colourAt(tool, 79, 30), "00ff0099") << "straight alpha, even beside the scene";
    EXPECT_EQ(colourAt(picture("inner.png"), 0, 0), "00ff0099");

    const std::string png = readFile(folder / "out/Tool (2).png");
    // The s suffix keeps the zero byte between keyword and text, where a plain literal would end.
    // If the text is missing, find returns npos, which is not less, so the check fails then too.
    EXPECT_LT(png.find("tEXtsize\0"s + "40 20.25"), png.find("IDAT"));
}

TEST_F(Bake, MakesABackdropOpaqueToItsEdgesButKeepsHolesAndVeils) {
    // The two rects meet at 570 units, pixel 712.5, so each covers half of row 712. Plain blending
    // would leave that row at about three quarters alpha, a see-through seam in the backdrop.
    draw("room/a.svg", R"(
        <g data-picture='backdrop.png' data-box='512 384 1024 768'>
          <rect width='100%' height='570'/><rect y='570' width='1024' height='198'/><circle r='90'/>
        </g>
        <path data-picture='front.png' data-box='512 384 1024 768' d='M0 0h1024v768H0zM8 8v8h8V8z'/>
        <rect data-picture='veil.png' data-box='512 384 1024 768' width='1024' height='768' opacity='.6'/>)");
    ASSERT_THAT(gathered(), IsEmpty());

    const Image backdrop = picture("backdrop.png");
    EXPECT_EQ(std::pair(backdrop.width, backdrop.height), std::pair(1280, 960));
    EXPECT_TRUE(std::ranges::all_of(backdrop.pixels, [](Pixel pixel) { return pixel.alpha == 255; }));
    // The hole spans 8 to 16 units, pixels 10 to 20, because its path runs against the outer one.
    EXPECT_EQ(colourAt(picture("front.png"), 15, 15), clear);
    EXPECT_EQ(colourAt(picture("veil.png"), 15, 15), "00000099");
}

TEST_F(Bake, ReportsAllFaultsAtOnceAndStillWritesWhatItCan) {
    // The box of cut.png spans 0 to 40 units both ways and its rect -8 to 40 across, so 8 units
    // stick out on the left. bleeds.png and faint.png overhang too but must stay unreported: one
    // inherits data-bleed, the other is almost invisible. A hitbox may be empty, so only its
    // second definition counts.
    draw("room/a.svg", R"(
        <rect data-picture='cut.png' data-box='20 748 40 40' x='-8' width='48' height='200'/>
        <g data-bleed='yes'><rect data-picture='bleeds.png' data-box='20 748 40 40' width='99' height='99'/></g>
        <rect data-picture='faint.png' data-box='20 748 40 40' width='99' height='99' opacity='.05'/>
        <g data-picture='empty.png' data-box='20 748 40 40'/>
        <g data-picture='hitbox.png' data-box='20 748 40 40' data-hitbox='yes'/>
        <g data-picture='hitbox.png' data-box='20 748 40 40' data-hitbox='yes'/>
        <g data-picture='boxless.png' data-box='20 748 40'/>
        <g data-picture='../astray.png' data-box='20 748 40 40'/>
        <use data-picture='unlinked.png' data-box='20 748 40 40' href='#nothing'/>)");
    draw("room/b.svg", "<g></path>");

    EXPECT_THAT(gathered(),
                UnorderedElementsAre(
                    "room/a.svg: \"cut.png\" is cut off by its box: left by 8, bottom by 40+ units",
                    HasSubstr("\"empty.png\" has nothing visible"), HasSubstr("\"hitbox.png\" is defined twice"),
                    HasSubstr("\"boxless.png\" needs data-box"), HasSubstr("\"../astray.png\" is not the name"),
                    HasSubstr("\"unlinked.png\" links to \"#nothing\""),
                    AllOf(HasSubstr("room/b.svg: "), HasSubstr("line 3"))));
    // A picture with a fault in its drawing is still written; one without a usable box, name or
    // link is not.
    EXPECT_THAT(output(), UnorderedElementsAre("cut.png", "bleeds.png", "faint.png", "empty.png", "hitbox.png"));
}

TEST_F(Bake, FollowsAPictureFromOneSheetToAnother) {
    write("room/It's a & b.mp3", "la la");
    draw("room/a.svg", square("duck.png", "#f00") + square("old.png", "#f00"));
    ASSERT_THAT(gathered(), IsEmpty());

    draw("shop/b.svg", square("duck.png", "#00f"));
    EXPECT_THAT(gathered(), ElementsAre("\"duck.png\" is defined twice: in room/a.svg and in shop/b.svg"));

    // Emptying the sheet settles the clash and must also take old.png out of the output, while the
    // blue duck replaces the red one. The sound is no sheet and is passed on as it is, without its
    // folder.
    draw("room/a.svg", "");
    EXPECT_THAT(gathered(), IsEmpty());
    EXPECT_THAT(output(), UnorderedElementsAre("duck.png", "It's a & b.mp3"));
    EXPECT_EQ(colourAt(picture("duck.png"), 5, 5), blue);

    // Only the source is deleted here, not the cuts made from it, and still the duck must go.
    fs::remove(folder / "sources/shop/b.svg");
    EXPECT_THAT(gathered(), IsEmpty());
    EXPECT_THAT(output(), ElementsAre("It's a & b.mp3"));
}

TEST_F(Bake, BorrowsShapesFromOtherSheetsWithoutMixingUpTheirNames) {
    draw("frame/shapes.svg", "<rect id='tile' width='8' height='8'/>");
    // Both this sheet and the next define .coat and #paint, with different colours. The duck must
    // keep its own blue coat when borrowed, while its last rect has no fill and takes the red of
    // the use element.
    draw("shop/props.svg", R"svg(
        <style>.coat { fill: url(#paint) }</style>
        <linearGradient id='paint'><stop stop-color='#00f'/></linearGradient>
        <clipPath id='edge'><rect width='24' height='8'/></clipPath>
        <g id='duck' data-picture='duck.png' data-box='16 764 32 8' clip-path='url(#edge)'>
          <use href='../frame/shapes.svg#tile' class='coat'/>
          <use href='../frame/shapes.svg#tile' x='8' class='green'/>
          <rect x='16' width='99' height='8'/>
        </g>)svg");
    draw("room/a.svg", R"svg(
        <style>.coat { fill: url(#paint); opacity: .6 }</style>
        <linearGradient id='paint'><stop stop-color='#0f0'/></linearGradient>
        <use data-picture='toy.png' data-box='16 764 32 8' href='../shop/props.svg#duck' class='red'/>
        <rect data-picture='coat.png' data-box='4 764 8 8' width='8' height='8' class='coat'/>)svg");
    ASSERT_THAT(gathered(), IsEmpty());

    const Image toy = picture("toy.png");
    // Each 8 units make 10 pixels: blue up to 10, green up to 20, then red until the clip ends at
    // 24 units, pixel 30.
    EXPECT_EQ(colourAt(toy, 5, 5), blue);
    EXPECT_EQ(colourAt(toy, 15, 5), green);
    EXPECT_EQ(colourAt(toy, 25, 5), red);
    EXPECT_EQ(colourAt(toy, 35, 5), clear);
    EXPECT_EQ(colourAt(picture("coat.png"), 5, 5), "00ff0099");
    // Names the palette, the sheet borrowed from and the sheet that one borrows from in turn, with
    // the space in the folder's name escaped.
    EXPECT_THAT(readFile(folder / "cuts/room/a.svg/faults.d"),
                AllOf(HasSubstr("bake\\ test"), HasSubstr("palette.css"), HasSubstr("shop/props.svg"),
                      HasSubstr("frame/shapes.svg")));
}

TEST_F(Bake, PreviewTakesInWhatLiesBesideTheScene) {
    draw("room/a.svg",
         "<rect data-picture='a.png' data-box='-90 758 20 20' x='-100' width='20' height='20' class='red'/>");
    ASSERT_THAT(previewSheet(folder / "sources/room/a.svg", folder / "preview.png", false), IsEmpty());

    const Image preview = decoded(folder / "preview.png");
    // The square begins 100 units left of the scene, so the preview is 100 + 1024 wide at one
    // pixel a unit, and the square lies at its left edge.
    ASSERT_EQ(std::pair(preview.width, preview.height), std::pair(1124, 768));
    EXPECT_EQ(colourAt(preview, 10, 10), red);
}

} // namespace
} // namespace bake
