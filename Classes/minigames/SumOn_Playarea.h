#pragma once

#include "Classes/minigames/AddBox.h"
#include "Classes/minigames/MiniGameFrame.h"

namespace wobbly {

/// The number pile: crates whose numbers add up to the target fly off. One scene is one board; a cleared board
/// is replaced by a new one, which carries on with the time and the score.
class SumOn_Playarea final : public MiniGameFrame, public SceneMaker<SumOn_Playarea> {
public:
    SumOn_Playarea();

    /// Makes the next board the first of a new game.
    static void forgetGame();

private:
    void buildGame() override;
    void startCountdown() override;
    void startGame() override;
    void Open_Pause_Screen() override;
    void Close_Pause_Screen() override;
    void timeUp() override;
    void prepareRestart() override;
    void leaveScene() override;
    void update(float seconds) override;
    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override { logLift(touch); }

    void addTargetDisplay();
    void createNoofBox();
    void addCrate(Vec2 at);
    void createEdge(GridPoint from, GridPoint to);
    void setTarget(int target);
    std::vector<int> valuesLeft() const;
    int selectedSum() const;

    void select(AddBox& box);
    void removeSelected();
    void getingTouch() { tapsOpen_ = true; }
    void createNextTarget();
    void replaceIfCleared();

    b2World world_;
    b2Body* ground_ = nullptr;
    std::vector<AddBox*> boxes_;
    /// 0 when no crate is left.
    int target_ = 0;
    Label* targetLabel_ = nullptr;
    bool tapsOpen_ = true;
    bool pauseScreenUp_ = false;
};

} // namespace wobbly
