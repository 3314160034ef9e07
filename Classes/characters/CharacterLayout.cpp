/*
 * Holds the figures of four families as tables and turns them into the parts of one family in one
 * outfit. characterParts picks the family's table, reads the outfit's column of places, drops the
 * parts that outfit lacks and fills in the picture names from two sets, the outfit's own and the
 * fur. closingLid names its lid pictures from the same fur set, so that they match the eyes in the
 * tables. The tables are constant and nothing is kept between calls, so the functions can be
 * called in any order.
 */
#include "Classes/characters/CharacterLayout.h"

#include "engine/actions/Actions.h"

#include <fmt/format.h>

#include <span>

namespace wobbly {
namespace {

using enum BodyPart;
using enum BodyLayer;

// One part in a family's table. Rows stand from back to front, lower ones before middle ones and
// those before the head, and characterParts keeps that order. Moving a row therefore changes what
// covers what.
struct Row {
    BodyPart name;
    // Chooses which of the figure's three nodes takes the part. Within a layer the order of the
    // rows decides.
    BodyLayer layer;
    /// "{outfit}" stands for the outfit's own set of pictures, "{fur}" for a set that outfits may share.
    std::string_view picture;
    /// For the father, the mother and the child.
    GridPoint at[3];
};

// Marks an outfit that lacks the part. The origin can therefore not serve as a real place: a part
// put there would be left out.
constexpr GridPoint absent{0, 0};

// clang-format off
constexpr Row hippoRows[] = {
    {leftLeg,       lower,  "{outfit}_leftLeg.png",              {{262, 87}, {262, 87}, {253, 107}}},
    {rightLeg,      lower,  "{outfit}_rightLeg.png",             {{186, 88}, {186, 88}, {199, 110}}},
    {body,          lower,  "{outfit}_body.png",                 {{229, 159}, {229, 159}, {229, 159}}},
    {leftHand,      lower,  "{outfit}_leftHand.png",             {{193, 221}, {196, 230}, {209, 207}}},
    {rightHand,     lower,  "{outfit}_rightHand.png",            {{248, 227}, {256, 226}, {248, 207}}},
    {shadow,        lower,  "{outfit}_shadow.png",               {{226, 86}, {226, 86}, {226, 86}}},
    {shirt,         middle, "{outfit}_clotht_shirt.png",         {{219, 165}, {229, 168}, {228, 165}}},
    {leftCloth,     middle, "{outfit}_clothleft_side.png",       {{165, 172}, {165, 183}, {191, 169}}},
    {rightCloth,    middle, "{outfit}_clothright_side.png",      {{283, 176}, {286, 178}, {266, 168}}},
    {leftEar,       head,   "{outfit}_leftEar.png",              {{176, 311}, {176, 311}, {198, 266}}},
    {rightEar,      head,   "{outfit}_rightEar.png",             {{271, 315}, {271, 315}, {253, 270}}},
    {face,          head,   "{outfit}_face.png",                 {{225, 249}, {225, 249}, {229, 221}}},
    {leftEyeWhite,  head,   "{outfit}_left_eye_white_part.png",  {{214, 290}, {214, 290}, {220, 250}}},
    {rightEyeWhite, head,   "{outfit}_right_eye_white_part.png", {{235, 292}, {235, 292}, {234, 251}}},
    {leftEyeBall,   head,   "{outfit}_left_eye_boll.png",        {{214, 289}, {214, 289}, {220, 250}}},
    {rightEyeBall,  head,   "{outfit}_right_eye_boll.png",       {{234, 290}, {234, 290}, {234, 251}}},
    {eye_ani_L,     head,   "{outfit}_eye_ani_L_1.png",          {{214, 291}, {214, 291}, {220, 250}}},
    {eye_ani_R,     head,   "{outfit}_eye_ani_R_1.png",          {{236, 292}, {236, 292}, {234, 251}}},
    {lips,          head,   "{outfit}_lips_10.png",              {{225, 220}, {225, 220}, {226, 202}}},
    {nose,          head,   "{outfit}_nose.png",                 {{223, 252}, {223, 252}, {226, 224}}},
    {leftBrow,      head,   "{outfit}_eyebrow_L_6.png",          {{207, 299}, {207, 299}, {214, 255}}},
    {rightBrow,     head,   "{outfit}_eyebrow_R_6.png",          {{240, 299}, {240, 299}, {238, 255}}},
};

// Every part of the cow lies in the middle layer, so the order of the rows alone settles what
// covers what; ears and horns come before the face and lie behind it. Only the mother has the two
// side cloths, and asking another cow for them through Characters::part throws. The nostrils'
// names have no underscore after the set: the father's left one is Char21leftNose.png.
constexpr Row cowRows[] = {
    {leftLeg,       middle, "{outfit}_leftLeg.png",              {{231, 120}, {231, 120}, {231, 120}}},
    {rightLeg,      middle, "{outfit}_rightLeg.png",             {{309, 121}, {309, 121}, {309, 121}}},
    {leftHand,      middle, "{outfit}_leftHand.png",             {{245, 291}, {238, 281}, {240, 310}}},
    {rightHand,     middle, "{outfit}_rightHand.png",            {{294, 282}, {306, 278}, {302, 308}}},
    {body,          middle, "{outfit}_body.png",                 {{269, 230}, {269, 230}, {269, 230}}},
    {leftCloth,     middle, "{outfit}_Clothleft_side_hend.png",  {absent, {209, 250}, absent}},
    {rightCloth,    middle, "{outfit}_Clothright_side_hend.png", {absent, {336, 251}, absent}},
    {shirt,         middle, "{outfit}_Cloth.png",                {{268, 239}, {268, 239}, {268, 239}}},
    {leftEar,       middle, "{outfit}_leftEar.png",              {{214, 421}, {214, 421}, {214, 421}}},
    {rightEar,      middle, "{outfit}_rightEar.png",             {{323, 424}, {323, 424}, {323, 424}}},
    {leftHorn,      middle, "{outfit}_leftHorn.png",             {{245, 448}, {245, 448}, {245, 448}}},
    {rightHorn,     middle, "{outfit}_rightHorn.png",            {{290, 450}, {290, 450}, {290, 450}}},
    {faceDown,      middle, "{outfit}_Facedowndown.png",         {{267, 385}, {267, 385}, {267, 385}}},
    {faceUp,        middle, "{outfit}_Faceup.png",               {{266, 342}, {266, 342}, {266, 342}}},
    {leftEyeWhite,  middle, "{outfit}_left_eye_whitepart.png",   {{248, 406}, {248, 406}, {248, 406}}},
    {rightEyeWhite, middle, "{outfit}_right_eye_whitepart.png",  {{282, 407}, {282, 407}, {282, 407}}},
    {leftEyeBall,   middle, "{outfit}_left_eyebol.png",          {{248, 406}, {248, 406}, {248, 406}}},
    {rightEyeBall,  middle, "{outfit}_right_eyebol.png",         {{282, 407}, {282, 407}, {282, 407}}},
    {eye_ani_L,     middle, "{outfit}_eye_ani_L_1.png",          {{248, 406}, {248, 406}, {248, 406}}},
    {eye_ani_R,     middle, "{outfit}_eye_ani_R_1.png",          {{282, 407}, {282, 407}, {282, 407}}},
    {lips,          middle, "{outfit}_lips_17.png",              {{266, 323}, {266, 323}, {266, 323}}},
    {leftNose,      middle, "{outfit}leftNose.png",              {{242, 355}, {242, 355}, {242, 355}}},
    {rightNose,     middle, "{outfit}rightNose.png",             {{291, 357}, {291, 357}, {291, 357}}},
};

// Here the two sets differ: the side cloths and the shirt come from the outfit, everything else
// from the fur. The mother's left leg is Char31_leftLeg.png, but her shirt is Char32_t_shirt.png.
// The cub has fur from Char32 and clothes from Char33. Cap and flower share one place on the head,
// and each is absent for all but one parent.
constexpr Row bearRows[] = {
    {leftLeg,       lower,  "{fur}_leftLeg.png",                 {{226, 117}, {226, 117}, {234, 117}}},
    {rightLeg,      lower,  "{fur}_rightLeg.png",                {{304, 113}, {304, 113}, {304, 113}}},
    {body,          middle, "{fur}_body.png",                    {{265, 195}, {265, 195}, {265, 195}}},
    {leftHand,      middle, "{fur}_leftHand.png",                {{226, 265}, {236, 265}, {235, 268}}},
    {rightHand,     middle, "{fur}_rightHand.png",               {{298, 263}, {287, 265}, {289, 267}}},
    {leftCloth,     middle, "{outfit}_Clothleft_side.png",       {{202, 232}, {202, 232}, {200, 232}}},
    {rightCloth,    middle, "{outfit}_Clothright_side.png",      {{327, 230}, {327, 230}, {327, 230}}},
    {shirt,         middle, "{outfit}_t_shirt.png",              {{266, 191}, {266, 191}, {266, 191}}},
    {leftEar,       head,   "{fur}_leftEar.png",                 {{197, 369}, {197, 369}, {197, 369}}},
    {rightEar,      head,   "{fur}_rightEar.png",                {{335, 367}, {335, 367}, {335, 367}}},
    {face,          head,   "{fur}_face.png",                    {{264, 311}, {264, 311}, {264, 311}}},
    {leftEyeWhite,  head,   "{fur}_left_eye_white_part.png",     {{217, 316}, {217, 316}, {217, 316}}},
    {rightEyeWhite, head,   "{fur}_right_eye_white_part.png",    {{316, 318}, {316, 318}, {316, 318}}},
    {leftEyeBall,   head,   "{fur}_left_eye_boll.png",           {{217, 316}, {217, 316}, {217, 316}}},
    {rightEyeBall,  head,   "{fur}_right_eye_boll.png",          {{316, 318}, {316, 318}, {316, 318}}},
    {eye_ani_L,     head,   "{fur}_eye_ani_L_1.png",             {{217, 316}, {217, 316}, {217, 316}}},
    {eye_ani_R,     head,   "{fur}_eye_ani_R_1.png",             {{316, 318}, {316, 318}, {316, 318}}},
    {lips,          head,   "{fur}_lips_10.png",                 {{266, 271}, {266, 271}, {266, 271}}},
    {nose,          head,   "{fur}_nose.png",                    {{267, 299}, {267, 299}, {267, 299}}},
    {cap,           head,   "{fur}_cap.png",                     {{266, 376}, absent, absent}},
    {flower,        head,   "{fur}_flower.png",                  {absent, {266, 376}, absent}},
};

// The tail comes before the body and the ears lie a layer below the face, so both are partly
// hidden by what follows. Hands come before the garments, whose edges then cover them. This is the
// only table with a tail and the two lower garments, and each outfit has a cap.
constexpr Row elephantRows[] = {
    {leftLeg,       lower,  "{outfit}_leg_L.png",                {{240, 117}, {240, 117}, {240, 117}}},
    {rightLeg,      lower,  "{outfit}_leg_R.png",                {{300, 121}, {300, 121}, {300, 121}}},
    {tail,          middle, "{outfit}_taIL.png",                 {{268, 108}, {268, 108}, {271, 109}}},
    {body,          middle, "{outfit}_body.png",                 {{270, 180}, {270, 180}, {268, 169}}},
    {leftHand,      middle, "{outfit}_hand-L.png",               {{223, 233}, {226, 233}, {223, 208}}},
    {rightHand,     middle, "{outfit}_hand-R.png",               {{319, 231}, {315, 234}, {301, 208}}},
    {cloth4,        middle, "{outfit}_CothP4.png",               {{268, 158}, {245, 128}, {238, 113}}},
    {cloth5,        middle, "{outfit}_CothP5.png",               {{274, 161}, {293, 131}, {299, 114}}},
    {leftCloth,     middle, "{outfit}_CothP1.png",               {{220, 210}, {226, 210}, {240, 193}}},
    {rightCloth,    middle, "{outfit}_CothP2.png",               {{328, 207}, {314, 204}, {281, 201}}},
    {shirt,         middle, "{outfit}_CothP3.png",               {{270, 180}, {269, 181}, {260, 175}}},
    {leftEar,       middle, "{outfit}_ear_L.png",                {{201, 293}, {201, 293}, {213, 255}}},
    {rightEar,      middle, "{outfit}_ear_R.png",                {{347, 288}, {347, 288}, {329, 255}}},
    {face,          head,   "{outfit}_face.png",                 {{270, 267}, {270, 267}, {269, 237}}},
    {nose,          head,   "{outfit}_nose.png",                 {{293, 220}, {295, 229}, {289, 207}}},
    {leftEyeWhite,  head,   "{outfit}_white_part_L.png",         {{242, 278}, {242, 278}, {250, 246}}},
    {rightEyeWhite, head,   "{outfit}_white_part_R.png",         {{298, 281}, {298, 281}, {290, 247}}},
    {leftEyeBall,   head,   "{outfit}_eyeball_L.png",            {{242, 278}, {242, 278}, {250, 246}}},
    {rightEyeBall,  head,   "{outfit}_eyeball_R.png",            {{298, 281}, {298, 281}, {290, 247}}},
    {eye_ani_L,     head,   "{outfit}_eye_ani_L_1.png",          {{242, 278}, {242, 278}, {250, 246}}},
    {eye_ani_R,     head,   "{outfit}_eye_ani_R_1.png",          {{298, 281}, {298, 281}, {290, 247}}},
    {cap,           head,   "{outfit}_cap.png",                  {{266, 329}, {236, 315}, {267, 282}}},
};
// clang-format on

std::span<const Row> rowsOf(Family kind) {
    // The tables differ in length, which the span carries along. They live as long as the program,
    // so the span stays valid after the return.
    switch (kind) {
    case Family::hippo: return hippoRows;
    case Family::cow: return cowRows;
    case Family::bear: return bearRows;
    case Family::elephant: return elephantRows;
    }
    // Reached only with a value outside the four families. No rows means no parts, and
    // Character_Create would then throw when it asks for the left hand.
    return {};
}

// The first digit is the family and the second the set within it, so the cow mother's pictures
// begin with Char22.
std::string pictureSet(Family kind, int number) {
    return fmt::format("Char{}{}", static_cast<int>(kind), number);
}

/// The bear parents share one set of fur, which makes the cub's the second.
std::string furSet(Family kind, Outfit outfit) {
    // Father and mother bear both get Char31 and the cub gets Char32, although its outfit is
    // number 3. The mother's clothes are in Char32 too, so that set serves two characters.
    if (kind == Family::bear)
        return pictureSet(kind, outfit == Outfit::child ? 2 : 1);
    // In the other families each outfit has its own body, so this is the same set that "{outfit}"
    // stands for.
    return pictureSet(kind, static_cast<int>(outfit));
}

} // namespace

// For the bear mother, own is Char32 and fur is Char31. The cap's row is absent in her column and
// is passed over, while the flower's row gives Char31_flower.png at (266, 376).
std::vector<CharacterPart> characterParts(Family kind, Outfit outfit) {
    const int number = static_cast<int>(outfit);
    const std::string own = pictureSet(kind, number);
    const std::string fur = furSet(kind, outfit);

    std::vector<CharacterPart> parts;
    for (const Row& row : rowsOf(kind)) {
        // Outfits count from 1 and columns from 0: the father reads at[0] and the child at[2]. A
        // new outfit needs a fourth column in every table, or this reads past the end.
        const GridPoint at = row.at[number - 1];
        // A part that is passed over leaves no gap or empty entry. The cow mother keeps all 23
        // rows, the father only 21.
        if (Vec2(at) == Vec2(absent))
            continue;
        // The pattern comes from a table, so fmt can check it only at run time, and a misspelt
        // placeholder throws here. Both names are passed for each row, because fmt ignores a named
        // argument that the pattern does not use.
        std::string picture = fmt::format(fmt::runtime(row.picture), fmt::arg("outfit", own), fmt::arg("fur", fur));
        // The place goes out as the table has it; Characters keeps it as the part's rest point.
        parts.push_back({row.name, row.layer, std::move(picture), at});
    }
    return parts;
}

// Both users play the list forwards and then backwards, so its order matters: the open lid must
// come first and the shut one last.
std::vector<std::string> closingLid(Family kind, Outfit outfit, Eye eye) {
    // The numbers grow as the lid closes, so the cub's left lid runs from Char32_eye_ani_L_5.png
    // to Char32_eye_ani_L_10.png. The tables start the lids on picture 1, outside this range,
    // which shows only until the first blink begins.
    constexpr int open = 5;
    constexpr int shut = 10;
    // The braces are left in the name for the frame number. The set's name has none of its own, so
    // joining the two keeps a single placeholder.
    return numberedFrames(furSet(kind, outfit) + (eye == Eye::left ? "_eye_ani_L_{}.png" : "_eye_ani_R_{}.png"), open,
                          shut);
}

} // namespace wobbly
