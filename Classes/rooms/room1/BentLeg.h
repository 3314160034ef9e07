#pragma once

#include "Classes/frame/Props.h"
#include "Classes/rooms/common/RotaryControl.h"
#include "Classes/rooms/common/VoiceCue.h"
#include "engine/audio/Audio.h"

#include <array>

namespace wobbly {

/// A leg of the broken chair, which a circling finger turns until it is straight.
class BentLeg final : public Node {
public:
    /// Where the loose foot sits while it is turned by no more than so many degrees.
    struct Seat {
        int upToDegrees;
        GridPoint at;
    };

    struct Setup {
        Prop splinters;
        Prop loose;
        Prop straight;
        int lowestDegrees;
        /// In rising order; the last one ends the range.
        std::array<Seat, 3> seats;
        int straightDegrees;
        std::string_view logName;
        Sentence praise;
    };

    explicit BentLeg(const Setup& setup);

    bool fixed() const { return straight_->visible(); }
    bool turnableAt(Vec2 point) const { return !fixed() && loose_->contains(point); }
    Vec2 joint() const { return loose_->position(); }
    Sentence praise() const { return setup_.praise; }

    /// It creaks for as long as the finger moves over it.
    void creakUnder(Vec2 point);
    void fallSilent() { creak_.stop(); }
    void turn(const Touch& touch);

private:
    void straighten();

    Setup setup_;
    Sprite* splinters_;
    Sprite* loose_;
    Sprite* straight_;
    RotaryControl dial_;
    LoopingSound creak_{"chair repair.mp3"};
};

} // namespace wobbly
