// What stands for a player: default portraits, VIP insignia and chat faces.

#include "kit/kit.h"

namespace art {
namespace {

// Draws the default portraits, the chat faces and the insignia of VIP levels 0 to kTopVip. The
// insignia are small brushes that take a level; series calls them once for each number in a file
// name, so level and file number are the same. Level 0 is a player without VIP, and several
// brushes treat it apart.
constexpr int kTopVip = 13;
constexpr int kTopNumberedVip = 8;
constexpr Size kPortrait{128, 128};

std::string vipName(int level) {
    constexpr std::array kNamed{"黄金VIP", "铂金VIP", "蓝钻VIP", "皇冠VIP", "至尊VIP"};
    // Levels up to 8 are numbered, and those above take a name: 9 gives kNamed[0] and 13 gives
    // kNamed[4]. Raising kTopVip needs another name here, or the index runs past the array.
    return level <= kTopNumberedVip ? fmt::format("VIP{}", level) : kNamed[level - kTopNumberedVip - 1];
}

// Shows the number at every level, so 13 reads V13 here although vipName gives it a title.
Brush vipShield(int level) {
    return rimmed(shield(), vipHue(level).paint(), 2) +
           outlined(fmt::format("V{}", level), 0, kAmount).part(0.5, 0.54, 0.88, 0.6);
}

Brush vipCrest(int level) {
    return glow(vipHue(level).light.alpha(0.8)) + vipShield(level).shadowed().part(0.5, 0.38, 0.6, 0.64) +
           emoji("👑").part(0.5, 0.79, 0.42, 0.42);
}

/// A ring whose middle is left clear for the portrait.
Brush vipFrame(int level) {
    const Brush ring = stroke(ellipse(), gold(), 9) + stroke(ellipse(), vipHue(level).paint(), 5).inset(2);
    // Level 0 gets the ring without the crown.
    return ring.inset(6) + (level > 0 ? emoji("👑").part(0.5, 0.89, 0.26, 0.26) : Brush());
}

Brush vipCard(int level) {
    return glossy(rounded(10), vipHue(level)) + emoji("👑").part(0.5, 0.68, 0.5, 0.46) +
           outlined(vipName(level), 0, kAmount).part(0.5, 0.27, 0.88, 0.34);
}

void insignia(Catalog& art) {
    art.series("Common/UserInfo/user-info-vip-%d.png", 0, kTopVip, {120, 120}, vipCrest);

    Album& sheet = art.sheet("newRes/newVip/newvip");
    // Level 0 still gets its file, but an empty one, so the numbering has no gap.
    sheet.series("newvip%d.png", 0, kTopVip, {36, 38}, [](int level) { return level ? vipShield(level) : Brush(); });
    // A player without a level wears no title.
    sheet.series("viptitle_%d.png", 0, kTopVip, {84, 24},
                 [](int level) { return level ? badge(vipName(level), vipHue(level)) : Brush(); });
    // The frames stop at level 8, unlike the other series, which run on to 13.
    sheet.series("vip%d.png", 0, kTopNumberedVip, {110, 110}, vipFrame);
    sheet.series("card_vip%d.png", 0, kTopVip, {112, 72}, vipCard);
}

void portraits(Catalog& art) {
    art.picture("Common/gg.png", kPortrait, portrait("👨🏻", kBlue));
    art.picture("Common/mm.png", kPortrait, portrait("👩🏻", kPink));
    art.picture("Common/system.png", kPortrait, portrait("🤵🏻", kRed));
    art.picture("Room/million2/system_uid_0.png", kPortrait, portrait("🤵🏻", kPurple));
    art.picture("Common/systemOlsa.png", kPortrait, portrait("👱🏻‍♀️", kTeal));
    art.picture("Common/systemnilu.png", kPortrait, portrait("👩🏻‍🦰", kGreen));
    art.picture("Common/systemtiluo.png", kPortrait, portrait("👸🏻", kPurple));
    art.picture("Common/systemyunlan.png", kPortrait, portrait("👧🏻", kOrange));
}

void faces(Catalog& art) {
    // A face's place in the list is its number in the file name: the first is game_face01.png. New
    // faces belong at the end, where the count follows the array by itself; inserting one earlier
    // would change what the later numbers show.
    constexpr std::array kFaces{"😀",    "😂",    "😊", "😍", "😘", "😜", "😎", "🤑", "🥳", "😏",
                                "🤔", "🙄", "😅", "😳", "😱", "😭", "😤", "😡",    "😴",    "😵",
                                "🤐", "🥺", "😈", "👍", "👏", "🙏", "💪", "🌹",    "👌",    "🤝"};
    art.series("Room/face/game_face%02d.png", 1, kFaces.size(), {72, 72},
               [&](int id) { return emoji(kFaces[id - 1]); });
}

const Area kArea("players", [](Catalog& art) {
    portraits(art);
    insignia(art);
    faces(art);
});

}  // namespace
}  // namespace art
