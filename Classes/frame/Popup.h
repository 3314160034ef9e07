#pragma once

#include "Classes/frame/Grid.h"
#include "engine/scene/Layer.h"

namespace wobbly {

/// A layer over a screen, with a flag in the global state that is set for exactly as long as it is open.
///
/// The back key reaches a screen first and then each popup over it, so each asks `coveredByPopup` and only the
/// topmost acts.
class Popup : public Layer {
public:
    ~Popup() override;

    /// Clears the flag and removes the popup, with any that it has opened.
    void close();
    /// Closes it just as promptly, but leaves it in sight, taking no key and no touch, until the action ends.
    void closeAfter(const Action& farewell);
    bool isOpen() const { return openFlag_ != nullptr; }

protected:
    explicit Popup(bool& openFlag);

    /// The back key, when this is the topmost popup.
    virtual void backKey() = 0;

private:
    void keyBackClicked() final;
    void shutDown();
    void clearFlag();

    bool* openFlag_;
};

/// Whether a popup is open on this screen or popup.
bool coveredByPopup(const Node& node);

} // namespace wobbly
