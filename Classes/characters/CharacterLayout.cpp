#include "Classes/characters/CharacterLayout.h"

#include "engine/actions/Actions.h"

#include <fmt/format.h>

#include <span>

namespace wobbly {
namespace {

using enum PartRole;

struct Row {
    /// "{outfit}" stands for the outfit's own set of pictures, "{fur}" for a set that outfits may share.
    std::string_view picture;
    /// For the father, the mother and the child.
    GridPoint at[3];
    PartRole role = still;
};

constexpr GridPoint absent{0, 0};

// clang-format off
constexpr Row hippoRows[] = {
    {"{outfit}_leftLeg.png",              {{262, 87}, {262, 87}, {253, 107}}},
    {"{outfit}_rightLeg.png",             {{186, 88}, {186, 88}, {199, 110}}},
    {"{outfit}_body.png",                 {{229, 159}, {229, 159}, {229, 159}}},
    {"{outfit}_leftHand.png",             {{193, 221}, {196, 230}, {209, 207}}, leftHand},
    {"{outfit}_rightHand.png",            {{248, 227}, {256, 226}, {248, 207}}, rightHand},
    {"{outfit}_shadow.png",               {{226, 86}, {226, 86}, {226, 86}}},
    {"{outfit}_clotht_shirt.png",         {{219, 165}, {229, 168}, {228, 165}}},
    {"{outfit}_clothleft_side.png",       {{165, 172}, {165, 183}, {191, 169}}},
    {"{outfit}_clothright_side.png",      {{283, 176}, {286, 178}, {266, 168}}},
    {"{outfit}_leftEar.png",              {{176, 311}, {176, 311}, {198, 266}}},
    {"{outfit}_rightEar.png",             {{271, 315}, {271, 315}, {253, 270}}},
    {"{outfit}_face.png",                 {{225, 249}, {225, 249}, {229, 221}}},
    {"{outfit}_left_eye_white_part.png",  {{214, 290}, {214, 290}, {220, 250}}},
    {"{outfit}_right_eye_white_part.png", {{235, 292}, {235, 292}, {234, 251}}},
    {"{outfit}_left_eye_boll.png",        {{214, 289}, {214, 289}, {220, 250}}, leftEyeBall},
    {"{outfit}_right_eye_boll.png",       {{234, 290}, {234, 290}, {234, 251}}, rightEyeBall},
    {"{outfit}_eye_ani_L_1.png",          {{214, 291}, {214, 291}, {220, 250}}, leftLid},
    {"{outfit}_eye_ani_R_1.png",          {{236, 292}, {236, 292}, {234, 251}}, rightLid},
    {"{outfit}_lips_10.png",              {{225, 220}, {225, 220}, {226, 202}}},
    {"{outfit}_nose.png",                 {{223, 252}, {223, 252}, {226, 224}}},
    {"{outfit}_eyebrow_L_6.png",          {{207, 299}, {207, 299}, {214, 255}}},
    {"{outfit}_eyebrow_R_6.png",          {{240, 299}, {240, 299}, {238, 255}}},
};

constexpr Row cowRows[] = {
    {"{outfit}_leftLeg.png",              {{231, 120}, {231, 120}, {231, 120}}},
    {"{outfit}_rightLeg.png",             {{309, 121}, {309, 121}, {309, 121}}},
    {"{outfit}_leftHand.png",             {{245, 291}, {238, 281}, {240, 310}}, leftHand},
    {"{outfit}_rightHand.png",            {{294, 282}, {306, 278}, {302, 308}}, rightHand},
    {"{outfit}_body.png",                 {{269, 230}, {269, 230}, {269, 230}}},
    {"{outfit}_Clothleft_side_hend.png",  {absent, {209, 250}, absent}},
    {"{outfit}_Clothright_side_hend.png", {absent, {336, 251}, absent}},
    {"{outfit}_Cloth.png",                {{268, 239}, {268, 239}, {268, 239}}},
    {"{outfit}_leftEar.png",              {{214, 421}, {214, 421}, {214, 421}}},
    {"{outfit}_rightEar.png",             {{323, 424}, {323, 424}, {323, 424}}},
    {"{outfit}_leftHorn.png",             {{245, 448}, {245, 448}, {245, 448}}},
    {"{outfit}_rightHorn.png",            {{290, 450}, {290, 450}, {290, 450}}},
    {"{outfit}_Facedowndown.png",         {{267, 385}, {267, 385}, {267, 385}}},
    {"{outfit}_Faceup.png",               {{266, 342}, {266, 342}, {266, 342}}},
    {"{outfit}_left_eye_whitepart.png",   {{248, 406}, {248, 406}, {248, 406}}},
    {"{outfit}_right_eye_whitepart.png",  {{282, 407}, {282, 407}, {282, 407}}},
    {"{outfit}_left_eyebol.png",          {{248, 406}, {248, 406}, {248, 406}}, leftEyeBall},
    {"{outfit}_right_eyebol.png",         {{282, 407}, {282, 407}, {282, 407}}, rightEyeBall},
    {"{outfit}_eye_ani_L_1.png",          {{248, 406}, {248, 406}, {248, 406}}, leftLid},
    {"{outfit}_eye_ani_R_1.png",          {{282, 407}, {282, 407}, {282, 407}}, rightLid},
    {"{outfit}_lips_17.png",              {{266, 323}, {266, 323}, {266, 323}}},
    {"{outfit}leftNose.png",              {{242, 355}, {242, 355}, {242, 355}}},
    {"{outfit}rightNose.png",             {{291, 357}, {291, 357}, {291, 357}}},
};

constexpr Row bearRows[] = {
    {"{fur}_leftLeg.png",                 {{226, 117}, {226, 117}, {234, 117}}},
    {"{fur}_rightLeg.png",                {{304, 113}, {304, 113}, {304, 113}}},
    {"{fur}_body.png",                    {{265, 195}, {265, 195}, {265, 195}}},
    {"{fur}_leftHand.png",                {{226, 265}, {236, 265}, {235, 268}}, leftHand},
    {"{fur}_rightHand.png",               {{298, 263}, {287, 265}, {289, 267}}, rightHand},
    {"{outfit}_Clothleft_side.png",       {{202, 232}, {202, 232}, {200, 232}}},
    {"{outfit}_Clothright_side.png",      {{327, 230}, {327, 230}, {327, 230}}},
    {"{outfit}_t_shirt.png",              {{266, 191}, {266, 191}, {266, 191}}},
    {"{fur}_leftEar.png",                 {{197, 369}, {197, 369}, {197, 369}}},
    {"{fur}_rightEar.png",                {{335, 367}, {335, 367}, {335, 367}}},
    {"{fur}_face.png",                    {{264, 311}, {264, 311}, {264, 311}}},
    {"{fur}_left_eye_white_part.png",     {{217, 316}, {217, 316}, {217, 316}}},
    {"{fur}_right_eye_white_part.png",    {{316, 318}, {316, 318}, {316, 318}}},
    {"{fur}_left_eye_boll.png",           {{217, 316}, {217, 316}, {217, 316}}, leftEyeBall},
    {"{fur}_right_eye_boll.png",          {{316, 318}, {316, 318}, {316, 318}}, rightEyeBall},
    {"{fur}_eye_ani_L_1.png",             {{217, 316}, {217, 316}, {217, 316}}, leftLid},
    {"{fur}_eye_ani_R_1.png",             {{316, 318}, {316, 318}, {316, 318}}, rightLid},
    {"{fur}_lips_10.png",                 {{266, 271}, {266, 271}, {266, 271}}},
    {"{fur}_nose.png",                    {{267, 299}, {267, 299}, {267, 299}}},
    {"{fur}_cap.png",                     {{266, 376}, absent, absent}},
    {"{fur}_flower.png",                  {absent, {266, 376}, absent}},
};

constexpr Row elephantRows[] = {
    {"{outfit}_leg_L.png",                {{240, 117}, {240, 117}, {240, 117}}},
    {"{outfit}_leg_R.png",                {{300, 121}, {300, 121}, {300, 121}}},
    {"{outfit}_taIL.png",                 {{268, 108}, {268, 108}, {271, 109}}},
    {"{outfit}_body.png",                 {{270, 180}, {270, 180}, {268, 169}}},
    {"{outfit}_hand-L.png",               {{223, 233}, {226, 233}, {223, 208}}, leftHand},
    {"{outfit}_hand-R.png",               {{319, 231}, {315, 234}, {301, 208}}, rightHand},
    {"{outfit}_CothP4.png",               {{268, 158}, {245, 128}, {238, 113}}},
    {"{outfit}_CothP5.png",               {{274, 161}, {293, 131}, {299, 114}}},
    {"{outfit}_CothP1.png",               {{220, 210}, {226, 210}, {240, 193}}},
    {"{outfit}_CothP2.png",               {{328, 207}, {314, 204}, {281, 201}}},
    {"{outfit}_CothP3.png",               {{270, 180}, {269, 181}, {260, 175}}},
    {"{outfit}_ear_L.png",                {{201, 293}, {201, 293}, {213, 255}}},
    {"{outfit}_ear_R.png",                {{347, 288}, {347, 288}, {329, 255}}},
    {"{outfit}_face.png",                 {{270, 267}, {270, 267}, {269, 237}}},
    {"{outfit}_nose.png",                 {{293, 220}, {295, 229}, {289, 207}}},
    {"{outfit}_white_part_L.png",         {{242, 278}, {242, 278}, {250, 246}}},
    {"{outfit}_white_part_R.png",         {{298, 281}, {298, 281}, {290, 247}}},
    {"{outfit}_eyeball_L.png",            {{242, 278}, {242, 278}, {250, 246}}, leftEyeBall},
    {"{outfit}_eyeball_R.png",            {{298, 281}, {298, 281}, {290, 247}}, rightEyeBall},
    {"{outfit}_eye_ani_L_1.png",          {{242, 278}, {242, 278}, {250, 246}}, leftLid},
    {"{outfit}_eye_ani_R_1.png",          {{298, 281}, {298, 281}, {290, 247}}, rightLid},
    {"{outfit}_cap.png",                  {{266, 329}, {236, 315}, {267, 282}}},
};
// clang-format on

std::span<const Row> rowsOf(Family kind) {
    switch (kind) {
    case Family::hippo: return hippoRows;
    case Family::cow: return cowRows;
    case Family::bear: return bearRows;
    case Family::elephant: return elephantRows;
    }
    return {};
}

std::string pictureSet(Family kind, int number) {
    return fmt::format("Char{}{}", static_cast<int>(kind), number);
}

/// The bear parents share one set of fur, which makes the cub's the second.
std::string furSet(Family kind, Outfit outfit) {
    if (kind == Family::bear)
        return pictureSet(kind, outfit == Outfit::child ? 2 : 1);
    return pictureSet(kind, static_cast<int>(outfit));
}

} // namespace

std::vector<CharacterPart> characterParts(Family kind, Outfit outfit) {
    const int number = static_cast<int>(outfit);
    const std::string own = pictureSet(kind, number);
    const std::string fur = furSet(kind, outfit);

    std::vector<CharacterPart> parts;
    for (const Row& row : rowsOf(kind)) {
        const GridPoint at = row.at[number - 1];
        if (Vec2(at) == Vec2(absent))
            continue;
        parts.push_back(
            {fmt::format(fmt::runtime(row.picture), fmt::arg("outfit", own), fmt::arg("fur", fur)), at, row.role});
    }
    return parts;
}

std::vector<std::string> closingLid(Family kind, Outfit outfit, Eye eye) {
    constexpr int open = 5;
    constexpr int shut = 10;
    return numberedFrames(furSet(kind, outfit) + (eye == Eye::left ? "_eye_ani_L_{}.png" : "_eye_ani_R_{}.png"), open,
                          shut);
}

} // namespace wobbly
