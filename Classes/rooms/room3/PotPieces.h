#pragma once

#include "Classes/frame/Props.h"
#include "Classes/rooms/common/VoiceCue.h"

#include <box2d/box2d.h>

namespace wobbly {

/// The nine pieces of the pot, as bodies that fall and knock each other about. A joint pulls one after the finger.
class PotPieces {
public:
    /// What a piece is, whatever happens to it.
    struct Shard {
        std::string_view name;
        GridPoint startSpot;
        GridPoint place;
        Sentence praise;
    };

    PotPieces();

    void set_boopart(Node& scene);
    void step(float seconds);

    /// Takes the lowest-numbered loose piece under the point, unless one is held. Returns whether it did.
    bool pick(Vec2 point);
    void pullTo(Vec2 point);
    /// Over its place the held piece snaps in, and is returned. Anywhere else it falls.
    const Shard* letGo();

    bool allPlaced() const;
    void hide() const;

private:
    struct Piece {
        const Shard* shard;
        Sprite* sprite;
        /// Null once it is placed.
        b2Body* body;
    };

    void addWall(Vec2 centre);
    void boo_part_down() const;
    void hold(Piece& piece);

    b2World world_;
    b2Body* ground_;
    std::vector<Piece> pieces_;
    /// Both or neither.
    Piece* held_ = nullptr;
    b2MouseJoint* joint_ = nullptr;
};

} // namespace wobbly
