/*
 * Finds the group of one colour around a tapped block by a depth-first walk over positions, with
 * no grid behind it. Geometry picks at most one neighbour for each side, and then colour decides
 * whether the walk goes on through it. A record of the sides already tried from each block ends
 * the recursion, even where the group forms a ring.
 */
#include "Classes/minigames/MatchingRules.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace wobbly::matching {
namespace {

/// How far a block may be out of line and still be above or below another.
constexpr float columnTolerance = gridX(10);

// One object serves one tap, since its record and its group are filled on the way and not cleared.
class GroupSearch {
public:
    GroupSearch(std::span<const Block> blocks, Reach reach)
        : blocks_(blocks), reach_(reach), searched_(blocks.size()) {}

    std::vector<int> from(int tapped) {
        check_right(tapped);
        check_left(tapped);
        check_up(tapped);
        check_down(tapped);
        // This covers a block without matching neighbours, which still yields a group of one. If
        // the walk has come back to the tapped block, it is not added twice.
        include(tapped);
        return group_;
    }

private:
    enum Side { left, right, up, down };
    static constexpr std::string_view sideNames[] = {"left", "right", "up", "down"};
    using Neighbour = std::optional<int>;

    // Horizontal reach must be the larger one. With reaches of 42 and 34, an offset of 40 is
    // beside, one of 32 straight up is stacked, and a diagonal of 51 is neither.
    bool beside(Vec2 offset) const { return offset.length() < reach_.horizontal && offset.length() > reach_.vertical; }
    bool stacked(Vec2 offset) const {
        return offset.length() < reach_.vertical && std::abs(offset.x) < columnTolerance;
    }

    /// The last block whose offset from this one qualifies.
    Neighbour neighbour(int block, const auto& qualifies) const {
        // The block itself is tested too, but its offset is zero and every caller asks for an x or
        // y strictly above or below zero.
        for (int other = static_cast<int>(blocks_.size()) - 1; other >= 0; --other)
            if (qualifies(blocks_[other].at - blocks_[block].at))
                return other;
        return std::nullopt;
    }

    Neighbour Get_Left(int block) const {
        return neighbour(block, [this](Vec2 offset) { return beside(offset) && offset.x < 0; });
    }
    Neighbour Get_Right(int block) const {
        return neighbour(block, [this](Vec2 offset) { return beside(offset) && offset.x > 0; });
    }
    Neighbour Get_Up(int block) const {
        return neighbour(block, [this](Vec2 offset) { return stacked(offset) && offset.y > 0; });
    }
    Neighbour Get_Down(int block) const {
        return neighbour(block, [this](Vec2 offset) { return stacked(offset) && offset.y < 0; });
    }

    void check_left(int block) { step(block, left, Get_Left(block)); }
    void check_right(int block) { step(block, right, Get_Right(block)); }
    void check_up(int block) { step(block, up, Get_Up(block)); }
    void check_down(int block) { step(block, down, Get_Down(block)); }

    /// Takes in a neighbour of the same colour, and goes on from it: straight ahead, then to both sides.
    void step(int block, Side side, Neighbour next) {
        // The side is marked before anything else is tested, so each is followed at most once: for
        // 66 blocks, 264 times in all.
        if (std::exchange(searched_[block][side], true) || !next || blocks_[*next].color != blocks_[block].color)
            return;
        logDebug("check_{}{} {} ", sideNames[side], *next / columns, *next % columns);
        include(*next);
        const bool sideways = side == left || side == right;
        // The way back is left out: after a step right the list is right, up, down.
        for (const Side onward : {side, sideways ? up : left, sideways ? down : right})
            check(*next, onward);
    }

    void check(int block, Side side) {
        switch (side) {
        case left: check_left(block); break;
        case right: check_right(block); break;
        case up: check_up(block); break;
        case down: check_down(block); break;
        }
    }

    bool Check_For_Duplicate_Control_Point(int block) const {
        logDebug("Count-->{}", group_.size());
        return std::ranges::find(group_, block) != group_.end();
    }

    void include(int block) {
        if (!Check_For_Duplicate_Control_Point(block))
            group_.push_back(block);
    }

    std::span<const Block> blocks_;
    Reach reach_;
    /// For each block, the sides to which the search has already gone from it.
    std::vector<std::array<bool, 4>> searched_;
    std::vector<int> group_;
};

} // namespace

std::vector<int> groupOf(int tapped, std::span<const Block> blocks, Reach reach) {
    return GroupSearch(blocks, reach).from(tapped);
}

} // namespace wobbly::matching
