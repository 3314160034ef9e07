#pragma once

#include "Classes/frame/Props.h"

namespace wobbly {

/// A bucket of pure paint on the mixing table. While it is carried, a copy takes its place and follows the finger.
class PaintBucket {
public:
    struct Setup {
        Color paint;
        Prop standing;
        Prop shadow;
        Prop pickArea;
    };

    PaintBucket(Node& scene, const Setup& setup);

    Color paint() const { return paint_; }
    Node& carried() const { return *carried_; }

    void lift() const;
    void empty() const;
    /// It stands on the table again once the copy has flown there.
    void putBack(const Action& flight) const;
    void leaveTable() const;

private:
    Color paint_;
    Sprite* shadow_;
    Sprite* standing_;
    Sprite* carried_;
};

} // namespace wobbly
