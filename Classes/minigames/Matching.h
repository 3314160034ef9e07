#pragma once

#include "Classes/minigames/MatchingRules.h"
#include "Classes/minigames/MiniGameFrame.h"
#include "engine/physics/DebugDraw.h"
#include "engine/physics/PhysicsWorld.h"

namespace wobbly {

/// The colour pile: a tap on three or more blocks of one colour scores them, and they fall back in new colours.
class Matching final : public MiniGameFrame, public SceneMaker<Matching> {
public:
    Matching();

private:
    struct Block {
        b2Body* body = nullptr;
        Sprite* sprite = nullptr;
    };

    void buildGame() override;
    /// The pile has been falling since it was built.
    void startGame() override {}
    void update(float seconds) override;
    void draw(const Transform& toWindow, Color tint) override;
    void ccTouchesEnded(const Touch& touch) override;

    void addWalls();
    void addBlock(Vec2 at);
    void Init_Box_Gap();
    std::vector<int> groupOf(int tapped) const;
    void dropAgain(const Block& block);
    static void Set_Color(Sprite& sprite);

    DebugDraw debugView_;
    b2World world_;
    /// In order of creation, row by row; play soon mixes up their places.
    std::vector<Block> blocks_;
    matching::Reach reach_;
};

} // namespace wobbly
