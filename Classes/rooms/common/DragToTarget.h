#pragma once

#include "Classes/frame/Grid.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

#include <optional>

namespace wobbly {

/// Pieces that the child carries to their targets, one at a time. Pieces are numbered as they are added, from 0.
class DragToTarget {
public:
    struct Piece {
        /// What follows the finger.
        Node* node = nullptr;
        /// The box to bring it to.
        Rect target;
        /// Where it is picked up, if not by its own box.
        std::optional<Rect> pickArea;
        /// Where it goes back to, if not to where it stands as it is added.
        std::optional<Vec2> home;
        /// It can no longer be picked up.
        bool used = false;
    };

    struct Rules {
        /// The z-order that a piece gets while it is dragged.
        std::optional<int> heldZ;
        double returnSeconds = 0.3;
        Ease returnEase = Ease::none;
    };

    DragToTarget() = default;
    explicit DragToTarget(const Rules& rules) : rules_(rules) {}

    void add(Piece piece);
    Piece& piece(int number) { return pieces_.at(number); }
    int usedCount() const;

    /// The unused pieces that a touch here could pick up, in order.
    std::vector<int> piecesAt(Vec2 point) const;
    /// Picks up the last of them, unless a piece is held already. Returns whether it did.
    bool pick(Vec2 point);
    void hold(int number) { held_ = number; }
    std::optional<int> held() const { return held_; }

    /// Moves the held piece to the finger. Returns whether there is one and it meets its target.
    bool dragTo(Vec2 point);
    bool onTarget() const;

    /// These three let go of the held piece: for good, where it is, or to fly home.
    void use();
    void drop() { held_.reset(); }
    void sendBack();
    /// The flight home of any piece.
    Action homeward(int number) const;

private:
    Rules rules_;
    std::vector<Piece> pieces_;
    std::optional<int> held_;
};

} // namespace wobbly
