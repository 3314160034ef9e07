#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture button; it works as a child of a `Menu`. Without a callback it only takes the touch.
class MenuItem final : public Sprite {
public:
    using Callback = std::function<void(MenuItem& sender)>;

    explicit MenuItem(std::string_view picture, Callback callback = {});
    MenuItem(std::string_view picture, std::function<void()> callback);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void activate();

private:
    Callback callback_;
    bool enabled_ = true;
};

/// Holds buttons. It is offered touches before other layers, swallows those that land on a button, and fires
/// the one under the finger on release. Its colour and opacity pass down to them.
class Menu : public Layer {
public:
    Menu();

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

protected:
    /// The first visible, enabled button under the touch; none in a hidden or disabled menu.
    MenuItem* itemAt(const Touch& touch) const;

    bool ccTouchBegan(const Touch& touch) override;
    void ccTouchEnded(const Touch& touch) override;
    void ccTouchCancelled(const Touch& touch) override;

private:
    bool enabled_ = true;
    std::optional<int> finger_;
};

} // namespace engine
