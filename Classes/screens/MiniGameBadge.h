#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "engine/scene/Label.h"

namespace wobbly {

/// The number on a mini-games button: how many of the six games the child has never opened.
class MiniGameBadge final : public Node {
public:
    static void addTo(Node& button);
    /// Notes that a game was opened. The next badge to run counts it, if it has not been counted before.
    static void markOpened(MiniGame miniGame);

private:
    void init() override;
    void CheckMiniGameCounter();

    Label* badge_label = nullptr;
};

} // namespace wobbly
