#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/Props.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// On the result board.
inline constexpr GridPoint coinPlateAt{665, 620};

/// Where the games' displays differ.
struct MiniGameLook {
    /// Of the timer's digits.
    float timerScale = 0.7F;
    /// How much higher the panel, the score and the target stand.
    float panelLift = 0;
    /// The game is dimmed during the countdown.
    bool dimsCountdown = false;
    int countdownZ = 100;

    Prop backdrop{"Pausegame_Bg.png", gridCentre, 0, gridScale + Vec2{0.5, 0.5}};
    GridPoint closeAt{790, 640};
    float quitY = 270;

    float resultNumberSize = 50;
    /// The heights of the result's titles.
    struct Titles {
        float score = 555;
        float target = 400;
        float highScore = 400;
    } titles{};

    GridPoint rewardFrom = gridCentre;
    GridPoint rewardTo = coinPlateAt;
};

inline constexpr MiniGameLook::Titles closeSetTitles{543.75, 405, 402.75};

/// Gives a look the board that the sliding block and the colour pile have in common.
constexpr MiniGameLook withPuzzleBoard(MiniGameLook look) {
    look.backdrop = {"Complete_PopupBg.png", gridCentre, 0, gridScale + Vec2{0, 0.2}};
    look.closeAt = {782, 649};
    look.quitY = 280;
    look.titles = closeSetTitles;
    return look;
}

/// What a game tells its frame. Times are in seconds.
struct MiniGameRules {
    MiniGame id{};
    /// Builds the game anew, for the restart button.
    SceneFactory scene = nullptr;
    std::string_view helpKey;
    std::string_view helpPicture;
    std::string_view highScoreKey;
    /// The score that earns the coins.
    int target = 0;
    /// One of the timer's sixty steps.
    double tick = 1;
    /// From the countdown's last picture to the start of play.
    double startDelay = 1.1;
    /// From the result to the flight of the coins.
    double rewardDelay = 0;
    /// The child cannot leave while the coins fly.
    bool waitsForReward = false;
    /// The result opens with a thud.
    bool endsWithThud = false;
    MiniGameLook look{};
};

} // namespace wobbly
