#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

#include <optional>

namespace engine {

/// A window-sized node, placed by its lower-left corner, that can take touches and the back key.
class Layer : public Node {
public:
    Layer();

    /// While off the layer gets nothing; switched on again it gets the rest of a touch in progress.
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    void setBackKeyEnabled(bool enabled) { backKeyEnabled_ = enabled; }

protected:
    /// One-by-one handlers are offered a touch before all others: lowest priority number first, and among
    /// equals the one that entered the scene last. A swallowed touch goes no further.
    struct OneByOne {
        int priority = 0;
        bool swallows = false;
    };
    void takeTouchesOneByOne(OneByOne how) { oneByOne_ = how; }

    /// Returns whether the layer claims the touch, and so gets the rest of it.
    virtual bool ccTouchBegan(const Touch&) { return false; }
    virtual void ccTouchMoved(const Touch&) {}
    virtual void ccTouchEnded(const Touch&) {}
    /// Comes in place of an end that the layer would miss.
    virtual void ccTouchCancelled(const Touch&) {}

    /// Every other layer gets every finger that nobody swallowed.
    virtual void ccTouchesBegan(const Touch&) {}
    virtual void ccTouchesMoved(const Touch&) {}
    virtual void ccTouchesEnded(const Touch&) {}
    /// The host took the touch away. Unless overridden, it ends where it is.
    virtual void ccTouchesCancelled(const Touch& touch) { ccTouchesEnded(touch); }

    /// Goes to the oldest layer first: a screen, then each popup over it.
    virtual void keyBackClicked() {}

private:
    friend class Input;

    std::optional<OneByOne> oneByOne_;
    unsigned long birthOrder_ = 0;
    bool touchEnabled_ = false;
    bool backKeyEnabled_ = false;
};

/// A layer filled with its colour.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

protected:
    void draw(const Transform& toWindow, Color tint) override;
};

} // namespace engine
