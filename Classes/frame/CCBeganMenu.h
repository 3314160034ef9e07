#pragma once

#include "Classes/frame/Grid.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

namespace wobbly {

/// A menu that fires as the finger comes down and lets the touch go on, so that a strip of them can scroll.
class CCBeganMenu final : public Menu, public Creatable<CCBeganMenu> {
public:
    CCBeganMenu() { registerWithTouchDispatcher(); }

private:
    void registerWithTouchDispatcher();
    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch&) override { tracking_ = false; }
    void ccTouchCancelled(const Touch&) override { tracking_ = false; }

    bool tracking_ = false;
};

} // namespace wobbly
