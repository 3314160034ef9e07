#pragma once

#include "Classes/frame/GlobalGameState.h"

namespace wobbly {

struct ExitRules {
    /// How long the loading cover shows. With 0 there is none, and the scene leaves at once.
    double coverSeconds = 2;
    bool disablesBackButton = true;
    /// For a scene that was pushed over earlier ones of its task.
    bool toRootScene = false;
    /// Asks the host for an advertisement and for its promotion button.
    bool tellsHost = true;
};

/// The order in which the host is asked for an advertisement and for its promotion button.
enum class HostOrder { advertisementFirst, promotionFirst };

/// The way back to the house screen. It keeps its own time, so nothing that the scene cancels can strand it.
class ExitSequence final : public Node {
public:
    ExitSequence(Task task, const ExitRules& rules) : task_(task), rules_(rules) {}

    /// Asked again meanwhile, it goes on waiting as it was.
    void leaveAfter(double seconds, HostOrder order);
    bool begun() const { return begun_; }

private:
    void redirect();
    void redirect_main();
    void returnToHouse() const;

    Task task_;
    ExitRules rules_;
    bool begun_ = false;
};

} // namespace wobbly
