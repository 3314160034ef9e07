#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/Popup.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// The menu of the six mini-games. It stays open under a game, so the child comes back to it.
class MiniGame_LevelScreen final : public Popup {
public:
    explicit MiniGame_LevelScreen(bool& openFlag) : Popup(openFlag) {}

    /// The flag tells who opened the menu: a screen, or the not-enough-coins popup.
    static Ptr<MiniGame_LevelScreen> create(bool& openFlag) { return make<MiniGame_LevelScreen>(openFlag); }
    /// Opens the menu on the title or the house screen. It grows while it swoops in from the given offset.
    static MiniGame_LevelScreen* popUpOver(Node& screen, Vec2 from = {});

private:
    void init() override;
    bool ccTouchBegan(const Touch&) override { return true; }
    void ccTouchEnded(const Touch& touch) override;
    void backKey() override { dismiss(); }
    void dismiss();
};

} // namespace wobbly
