/*
 * Carries pieces one at a time: pick or hold sets the held number, dragTo moves that piece's node,
 * and use, drop or sendBack clears the number again. Numbers are indexes into a list that only
 * grows, so they stay good for the life of the object.
 */
#include "Classes/rooms/common/DragToTarget.h"

#include <algorithm>

namespace wobbly {

void DragToTarget::add(Piece piece) {
    // Fixed at this moment, so a node without a given home must already stand in its place;
    // homeward relies on the value being set.
    piece.home = piece.home.value_or(piece.node->position());
    pieces_.push_back(piece);
}

int DragToTarget::usedCount() const {
    return static_cast<int>(std::ranges::count_if(pieces_, &Piece::used));
}

std::vector<int> DragToTarget::piecesAt(Vec2 point) const {
    std::vector<int> found;
    for (int number = 0; number < std::ssize(pieces_); ++number) {
        const Piece& piece = pieces_[number];
        // Without a pick area the node's box is read at each touch, so it follows the piece
        // wherever it was dropped.
        if (!piece.used && piece.pickArea.value_or(piece.node->box()).contains(point))
            found.push_back(number);
    }
    return found;
}

bool DragToTarget::pick(Vec2 point) {
    const std::vector<int> candidates = piecesAt(point);
    // Changing over to a second finger's piece would leave the first one hanging in the air.
    if (held_ || candidates.empty())
        return false;
    // Where pieces overlap, the one added last wins.
    hold(candidates.back());
    return true;
}

bool DragToTarget::dragTo(Vec2 point) {
    if (!held_)
        return false;
    Node& node = *pieces_[*held_].node;
    // A piece caught on its flight home would otherwise go on moving against the finger.
    node.stopActions();
    node.setPosition(point);
    if (rules_.heldZ)
        node.setZOrder(*rules_.heldZ);
    return onTarget();
}

bool DragToTarget::onTarget() const {
    return held_ && pieces_[*held_].node->box().intersects(pieces_[*held_].target);
}

void DragToTarget::use() {
    if (held_)
        pieces_[*held_].used = true;
    drop();
}

void DragToTarget::sendBack() {
    // Must come before drop, which clears the number. The piece stays unused, so it can be caught
    // in flight.
    if (held_)
        pieces_[*held_].node->runAlone(homeward(*held_));
    drop();
}

Action DragToTarget::homeward(int number) const {
    return eased(rules_.returnEase, moveTo(rules_.returnSeconds, *pieces_.at(number).home));
}

} // namespace wobbly
