#pragma once

#include "engine/Application.h"

namespace wobbly {

/// What every host runs.
class GameApplication final : public engine::Application {
public:
    void didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

} // namespace wobbly
