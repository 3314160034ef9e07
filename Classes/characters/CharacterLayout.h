#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/Grid.h"

#include <string>
#include <vector>

namespace wobbly {

/// The number is the second digit in the names of a character's pictures.
enum class Outfit { father = 1, mother = 2, child = 3 };

inline constexpr Outfit outfits[] = {Outfit::father, Outfit::mother, Outfit::child};

/// The parts that move, and `still` for all the others. Left and right are the viewer's.
enum class PartRole { still, leftHand, rightHand, leftEyeBall, rightEyeBall, leftLid, rightLid };

struct CharacterPart {
    std::string picture;
    /// In the character's own space: the picture's centre, or a hand's inner top corner.
    GridPoint at;
    PartRole role = PartRole::still;
};

/// Back to front.
std::vector<CharacterPart> characterParts(Family kind, Outfit outfit);

enum class Eye { left, right };

/// One picture for each step of a lid from open to shut.
std::vector<std::string> closingLid(Family kind, Outfit outfit, Eye eye);

} // namespace wobbly
