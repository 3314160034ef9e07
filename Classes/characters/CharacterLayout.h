#pragma once

#include "Classes/frame/GlobalGameState.h"
#include "Classes/frame/Grid.h"

#include <string>
#include <vector>

namespace wobbly {

/// The number is the second digit in the names of a character's pictures.
enum class Outfit { father = 1, mother = 2, child = 3 };

inline constexpr Outfit outfits[] = {Outfit::father, Outfit::mother, Outfit::child};

/// No family has them all. Left and right are the viewer's.
enum class BodyPart {
    body,
    face,
    shadow,
    leftCloth,
    rightCloth,
    shirt,
    leftEar,
    rightEar,
    leftEyeBall,
    rightEyeBall,
    leftEyeWhite,
    rightEyeWhite,
    /// The lids.
    eye_ani_L,
    eye_ani_R,
    leftBrow,
    rightBrow,
    leftHand,
    rightHand,
    leftLeg,
    rightLeg,
    lips,
    nose,
    /// The cow's nostrils.
    leftNose,
    rightNose,
    leftHorn,
    rightHorn,
    /// The cow's muzzle, and the head behind it.
    faceUp,
    faceDown,
    cap,
    tail,
    /// The elephant's two lower garments.
    cloth4,
    cloth5,
    flower,
};

/// Back to front.
enum class BodyLayer { lower, middle, head };

struct CharacterPart {
    BodyPart name;
    BodyLayer layer;
    std::string picture;
    /// In the character's own space: the picture's centre, or a hand's inner top corner.
    GridPoint at;
};

/// Back to front.
std::vector<CharacterPart> characterParts(Family kind, Outfit outfit);

enum class Eye { left, right };

/// One picture for each step of a lid from open to shut.
std::vector<std::string> closingLid(Family kind, Outfit outfit, Eye eye);

} // namespace wobbly
