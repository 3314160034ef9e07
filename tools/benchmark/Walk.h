#pragma once

#include "engine/scene/Scene.h"
#include "tools/rehearse/SimulatedHost.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace benchmark {

constexpr int fps = 60;

/// A span of the walk, named as its figures are: `cpu house`, `drawn house`.
struct Screen {
    enum class Counted {
        /// What the renderer drew; the title's CPU and frames are measured in a window of the game itself.
        drawing,
        drawingAndTime,
        /// Only the wall time of its one frame, from the push of a scene to its first frame shown.
        opening,
    };
    std::string_view name;
    Counted counted = Counted::drawingAndTime;
};

inline constexpr Screen titlePanning{"title panning", Screen::Counted::drawing};
inline constexpr Screen titleSettled{"title settled", Screen::Counted::drawing};
inline constexpr Screen titleWithoutPopup{"title without popup", Screen::Counted::drawing};
inline constexpr Screen houseOpening{"LevelScreen", Screen::Counted::opening};
inline constexpr Screen houseTour{"tour"};
inline constexpr Screen house{"house"};
inline constexpr Screen stroke{"stroke"};
inline constexpr Screen still{"still"};
inline constexpr Screen bicycle{"bicycle"};

/// What the walk plays the game on: a window paced at sixty frames a second, or an off-screen surface.
class Stage {
public:
    virtual ~Stage() = default;
    /// Steps the game by 1/60 s and draws the frame as the desktop host does.
    virtual void frame() = 0;
    /// The frames from the next one until `end` are counted for `screen`.
    virtual void begin(const Screen& screen) = 0;
    virtual void end(const Screen& screen) = 0;

    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
};

/// The title of a game just started, from its first frame: with its reward popup, while the garden behind it pans
/// (2-5 s) and once settled (8-11 s); without the popup, settled (8-11 s).
void walkTheTitle(Stage& stage, bool withPopup);

/// On a first launch: the house with its tour of the rooms, and the house after it; then the chair's painting during
/// a stroke and once still, and the bicycle's game in play. Throws if one of them cannot be reached.
void walkTheHouse(Stage& stage);

/// Every scene, by its class's name.
engine::SceneFactory sceneNamed(std::string_view name);

/// The chair's brush, dragged to and fro across the chair for 3 s, faster than any child would; `frame` runs one
/// frame. Returns false if there was no brush.
bool paintStroke(const std::function<void()>& frame);

/// Leaves in the game's data folder what its first launch on `date` leaves there once the title has offered the
/// day's reward, so that a launch on it shows the title without the popup.
void takeTheDaysReward(const std::filesystem::path& gameData, rehearse::Date date, int width, int height);

} // namespace benchmark
