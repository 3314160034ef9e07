/*
 * Sets up the engine off screen for each test and takes it down again. Tests queue input, `frames`
 * steps the director by fixed ticks, probes write what they get into the shared trace, and
 * `screen` draws and reads the result back.
 */
#include "tests/engine/Stage.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"

namespace engine {

Stage::Stage() {
    writePicture("red.png", {20, 20, colors::red});
    writePicture("green.png", {20, 20, colors::green});
    writePicture("blue.png", {20, 20, colors::blue});
    writePicture("white.png", {20, 20, colors::white});
    // Set before the engine exists, so that lines from its start are caught too.
    setLogSink([this](LogLevel, std::string_view line) { log_.emplace_back(line); });

    context.emplace(window.width * density, window.height * density);
    engine.emplace(simulated, Size{window.width * density, window.height * density});
    renderer().setWindowSize(window);
    director().runWithScene(emptyScene());
}

Stage::~Stage() {
    // The engine goes first, so what it logs on the way out still counts. The sink holds `this`
    // and must be gone before the fixture is.
    engine.reset();
    setLogSink({});
    EXPECT_THAT(log_, IsEmpty());
}

std::string Stage::resource(std::string_view name) const {
    return fmt::format("{}/{}", resources.path(), name);
}

void Stage::writeFile(std::string_view name, std::string_view bytes) const {
    // A failed assertion leaves only this function; the test is marked as failed but runs on.
    ASSERT_TRUE(replaceFile(resource(name), bytes));
}

void Stage::writePicture(std::string_view name, const Image& image) const {
    ASSERT_TRUE(image.savePng(resource(name)));
}

Sprite* Stage::addSprite(std::string_view picture, Vec2 position, int zOrder, Node& parent) {
    Sprite* sprite = parent.add(make<Sprite>(picture), zOrder);
    sprite->setPosition(position);
    return sprite;
}

void Stage::frames(int count) {
    for (; count > 0; --count)
        director().step(tick);
}

void Stage::tap(Vec2 point) {
    input().touchDown(0, point);
    frames();
    input().touchUp(0, point);
    frames();
}

Image Stage::screen() {
    director().draw();
    return renderer().read(nullptr);
}

Color Stage::pixel(Vec2 point) {
    // Image rows count from the top: {50, 15} is column 100, row (80 - 15) * 2 = 130. A y of 0
    // would give row 160, one past the last.
    return screen().at(static_cast<int>(point.x * density), static_cast<int>((window.height - point.y) * density));
}

void Stage::loseContext() {
    engine->enterBackground();
    // `emplace` destroys the old context before making the new one, so the engine has to restore
    // what it had there.
    context.emplace(window.width * density, window.height * density);
    engine->restoreContext();
    engine->enterForeground();
}

void Stage::writePicture(std::string_view name, const Image& image, Size units) const {
    // The CRC-32 that PNG asks for, bit by bit; the subtraction gives a mask of all ones when the
    // lowest bit is set.
    const auto crc = [](std::string_view bytes) {
        std::uint32_t sum = 0xffffffff;
        for (const unsigned char byte : bytes) {
            sum ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                sum = (sum >> 1) ^ (0xedb88320 & (0 - (sum & 1)));
        }
        return ~sum;
    };
    const auto bigEndian = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const std::string body = fmt::format("tEXtsize{}{} {}", '\0', units.width, units.height);
    // The length leaves out the four bytes of the type, while the checksum includes them: for "20
    // 20", body has 14 bytes and the length is 10.
    const std::string chunk = bigEndian(static_cast<std::uint32_t>(body.size() - 4)) + body + bigEndian(crc(body));

    writePicture(name, image);
    std::string png = readFile(resource(name)).value();
    // After the signature and the header chunk.
    png.insert(8 + 25, chunk);
    writeFile(name, png);
}

std::function<void()> Stage::note(std::string word) {
    return [this, word = std::move(word)] { trace.push_back(word); };
}

Probe::Probe(std::string name, Trace& trace) : name_(std::move(name)), trace_(trace) {
    setTouchEnabled(true);
    setBackKeyEnabled(true);
}

Probe::Probe(std::string name, Trace& trace, int priority, bool swallows) : Probe(std::move(name), trace) {
    takeTouchesOneByOne({priority, swallows});
}

// The callback comes last, as it may remove this probe. Events without a touch reset `lastTouch`.
void Probe::note(std::string_view event, const Touch& touch) {
    trace_.push_back(fmt::format("{} {}", name_, event));
    lastTouch = touch;
    if (then)
        then();
}

bool Probe::ccTouchBegan(const Touch& touch) {
    // Claims the touch, so that its moves and its end come here too.
    note("began", touch);
    return true;
}

} // namespace engine
