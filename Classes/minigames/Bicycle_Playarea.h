#pragma once

#include "Classes/minigames/MiniGameFrame.h"

#include <array>

namespace wobbly {

/// The bicycle run: two buttons steer between three lanes, past hurdles and onto watches (more time) and arrows
/// (more speed). Every hurdle left behind is a point.
class Bicycle_Playarea final : public MiniGameFrame, public SceneMaker<Bicycle_Playarea> {
public:
    Bicycle_Playarea();

private:
    void buildGame() override;
    void startGame() override;
    void Open_Pause_Screen() override;
    void Close_Pause_Screen() override;
    void timeUp() override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesMoved(const Touch& touch) override;

    void buildRoad();
    void fun_Start_game();
    void fun_btn_UpAction() { changeLane(1, *up_); }
    void fun_btn_DownAction() { changeLane(-1, *down_); }
    void changeLane(int by, Node& button);

    void fun_backGround_Move();
    void fun_SpeedAction();
    void fun_Reset_Speed() { unschedule(&Bicycle_Playarea::fun_SpeedAction); }
    void scroll(float units);
    /// Takes a scroll step now, and counts the next ones from it.
    void stepNow(void (Bicycle_Playarea::*step)());

    void fun_Generate_Pattern();
    void addHurdle(Vec2 position);
    Sprite* addPickUp(std::string_view picture, Vec2 scale);

    void fun_Check_InterSect();
    Sprite* firstMet(const std::vector<Sprite*>& things) const;
    void knockOver(Sprite& hurdle);
    void takeWatch(Sprite& watch);
    void takeArrow(Sprite& arrow);
    void fun_ProgressFill();

    /// From 0, the lowest.
    int lane_ = 0;
    std::array<Sprite*, 4> tiles_{};
    std::vector<Sprite*> hurdles_;
    std::vector<Sprite*> watches_;
    std::vector<Sprite*> arrows_;
    Sprite* rider_ = nullptr;
    std::array<Sprite*, 2> wheels_{};
    MenuItem* up_ = nullptr;
    MenuItem* down_ = nullptr;
    Label* plusThree_ = nullptr;
};

} // namespace wobbly
