#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "engine/scene/Director.h"
#include "tests/support/Values.h"
#include "tools/rehearse/Rehearsal.h"

#include <gmock/gmock.h>

namespace wobbly {

using rehearse::Options;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A child at the screen. Points are on the grid. The test fails if a resource was missing.
class Player : public rehearse::Rehearsal {
public:
    explicit Player(const Options& options = {});
    ~Player();

    /// Moves a finger that is down in a straight line, at so many grid units a second.
    void slideTo(GridPoint point, float speed = 900, int finger = 0);
    /// Down, slide, up.
    void drag(GridPoint from, GridPoint to, float speed = 900);
    /// Moves a finger that is down round `centre`; positive degrees are clockwise.
    void circle(GridPoint centre, float degrees, float degreesPerSecond = 360, int finger = 0);

    /// Runs frames until the condition holds. Returns false if it still does not after `seconds`.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double seconds = 15);
    [[nodiscard]] bool waitForScene(std::string_view name, double seconds = 15);

    /// The boxes of the sprites with this picture that are at least partly on the screen.
    std::vector<Rect> onScreen(std::string_view picture) const;
    bool sees(std::string_view picture) const { return !onScreen(picture).empty(); }
    /// The middle of the first of them; the test stops if there is none.
    GridPoint find(std::string_view picture) const;
    void tapOn(std::string_view picture) { tap(find(picture)); }
    /// The texts of the labels on the screen.
    std::vector<std::string> texts() const;
    /// Whether a particle system from this file has living particles.
    bool sparkling(std::string_view file) const;
    /// Draws the screen; for many points, take `screen()` once and use `colorAt`.
    Color pixel(GridPoint point);

    /// Saves the screen as NAME.png if the environment variable WOBBLY_SHOTS names a folder.
    void shot(std::string_view name);

    /// Every line of the log so far.
    const std::vector<std::string>& log() const { return *log_; }
    /// For a test that takes a resource away on purpose.
    void expectMissing() { missingExpected_ = true; }

private:
    Player(const Options& options, std::shared_ptr<std::vector<std::string>> log);

    std::shared_ptr<std::vector<std::string>> log_;
    bool missingExpected_ = false;
};

/// The visible nodes of this class in the running scene, on the screen or off it.
template <class T>
std::vector<T*> shownNodes() {
    std::vector<T*> found;
    director().runningScene()->forEachNode([&](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node); match && match->shown())
            found.push_back(match);
    });
    return found;
}

/// The pixel at a grid point of a picture of the whole window.
Color colorAt(const Image& screen, GridPoint point);

/// For `INSTANTIATE_TEST_SUITE_P`: a playthrough must hold at both.
inline auto frameRates() {
    return testing::Values(60, 30);
}

} // namespace wobbly
