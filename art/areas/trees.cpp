// The garden of planted money trees, and the hourly tree.

#include "kit/kit.h"

namespace art {
namespace {

// The place in this list plus one is the seed's number in the file names. Another hue at the end
// adds a full set of eight pictures without further changes, while a new order recolours existing
// seeds.
constexpr std::array kSeedHues{kGreen, kSilver, kGold, kTeal, kPurple};
// The last stage. It sets how many pictures each seed gets and also divides the growth in tree, so
// raising it makes every earlier stage smaller.
constexpr int kFullGrown = 6;
constexpr Hue kEarth{0x9A6238, 0x6E4022, 0x452412};

Brush crown(Hue hue) {
    struct Clump {
        double x, y, side;
    };
    // Positions and sizes are fractions of the crown, and the order matters, since later clumps
    // cover earlier ones: the last, near the middle, closes the gap between its neighbours. Static
    // storage lets the callback below use the table without capturing it.
    static constexpr Clump kClumps[] = {{0.5, 0.78, 0.42},  {0.28, 0.69, 0.36}, {0.72, 0.69, 0.36}, {0.17, 0.52, 0.31},
                                        {0.83, 0.52, 0.31}, {0.37, 0.52, 0.35}, {0.63, 0.52, 0.35}, {0.5, 0.66, 0.33}};
    return each(std::size(kClumps), [=](int i) {
        const auto [x, y, side] = kClumps[i];
        const Brush clump = fill(ellipse(), hue.paint()) + stroke(ellipse(), hue.dark.alpha(0.5), 1.5) +
                            glow(kWhite.alpha(0.25)).part(0.4, 0.72, 0.6, 0.45);
        return clump.part(x, y, side, side * 0.88);
    });
}

/// Coins on a sunflower's spiral, so that any number of them hangs evenly.
Brush fruit(int count) {
    return each(count, [=](int i) {
        // The area of a disc grows with the square of its radius, so the root keeps the coins
        // equally dense from the middle to the rim. Three coins get a reach of about 0.41, 0.71
        // and 0.91. The half keeps the first coin off the centre and the last one inside the rim.
        const double reach = std::sqrt((i + 0.5) / count);
        return coin().shadowed(2).part(0.5 + 0.38 * reach * std::cos(i * 2.4), 0.63 + 0.22 * reach * std::sin(i * 2.4),
                                       0.1, 0.1);
    });
}

Brush tree(Hue hue, int stage) {
    const Brush mound = fill(ellipse(), kBlack.alpha(0.3)).part(0.5, 0.06, 0.8, 0.11) +
                        fill(ellipse(), kEarth.paint()).part(0.5, 0.08, 0.6, 0.12);
    // A sprout has no trunk, crown or coins, so the first stage leaves before any of them is
    // built.
    if (stage == 1) return mound + emoji("🌱").part(0.5, 0.21, 0.28, 0.28);

    // The foot is at height 0 and the trunk forks into two branches that end near 0.46. The crown
    // is added after it and hides their tips.
    const Shape trunk = polygon({{0.38, 0},
                                 {0.45, 0.08},
                                 {0.46, 0.25},
                                 {0.3, 0.45},
                                 {0.35, 0.46},
                                 {0.5, 0.33},
                                 {0.65, 0.46},
                                 {0.7, 0.45},
                                 {0.54, 0.25},
                                 {0.55, 0.08},
                                 {0.62, 0}});
    // Stages 3 to 6 carry 3, 7, 11 and 15 coins. For stage 2 the sum is -1, which max turns into
    // no coins at all.
    const Brush plant = fill(trunk, horizontal({kEarth.dark, kEarth.light, kEarth.dark})) + crown(hue) +
                        fruit(std::max(0, (stage - 2) * 4 - 1));
    // Growth is linear in the stage: stage 2 gets about 0.42 of the picture, stage 3 about 0.54
    // and stage 6 the full 0.92. The multiplication by 0.82 comes first, so the division is not a
    // whole-number one.
    const double size = 0.92 * (0.18 + 0.82 * stage / kFullGrown);
    // The centre rises by half the size, so the foot stays at 0.08, the middle of the mound,
    // however large the tree is. A fixed centre would lift small trees off the ground.
    Brush grown = mound + plant.part(0.5, 0.08 + size / 2, size, size);
    if (stage < kFullGrown) return grown;
    // The glow must come before the tree and the coins and sparkles after it, or it would wash
    // over the leaves.
    return glow(kGoldLight.alpha(0.5)) + grown + coins(6).part(0.3, 0.12, 0.2, 0.2) +
           sparkles(0.3, 7).part(0.5, 0.65, 0.9, 0.6);
}

Brush treasurePot() {
    // The coins come first, so the pot covers the lower ones and they seem to fill it. Pot, rim
    // and medal are joined before the shadow is cast, so they throw one shadow together.
    return halo(0) + coins(10).part(0.5, 0.6, 0.66, 0.66) +
           (glossy(wedge(90, 270), kRed, 3).part(0.5, 0.42, 0.78, 0.66) +
            glossy(pill(), kGold).part(0.5, 0.42, 0.86, 0.09) + medal("宝").part(0.5, 0.25, 0.22, 0.22))
               .shadowed();
}

/// Drawn at half size: nothing in it is sharp.
Brush gardenAtNight() {
    // The order goes from far to near: sky, rays, sparkles, then three hills, the largest last.
    // The hills are ellipses centred close to the bottom edge, so only their upper parts show. The
    // dark band at the top comes last and dims whatever is behind it.
    return backdrop(0x17606A, 0x06141E) + rays(kGoldLight.alpha(0.2), 18).at(344, 190, 460, 460) +
           sparkles(0.4, 18).top(200) + fill(ellipse(), vertical({0x17603E, 0x06200F})).at(120, 20, 560, 220) +
           fill(ellipse(), vertical({0x17603E, 0x06200F})).at(560, 20, 520, 230) +
           fill(ellipse(), vertical({0x2A8A52, 0x0A3018, 0x06200F})).at(344, -10, 700, 250) +
           fill(vertical({kBlack.alpha(0.6), kBlack.alpha(0.4)})).top(44);
}

void garden(Catalog& art) {
    // Adds the folder and the extension, so a name may hold a folder of its own: seed 2 at stage 3
    // becomes tree2/tree2_3.png under LayerCornucopia.
    const auto picture = [&](const std::string& name, Size size, Brush brush) {
        art.picture("UI/xol/LayerCornucopia/" + name + ".png", size, std::move(brush));
    };
    picture("bg", {640, 360}, gardenAtNight());
    picture("title", {190, 64}, title("聚宝园", 48));
    picture("back", {64, 64}, roundButton(chevron().mirrored(), kRed));
    picture("help", {64, 64}, roundButton(text("?"), kBlue));
    picture("next", {68, 68}, roundButton(chevron(), kGreen));
    picture("pot", {190, 190}, treasurePot());
    picture("growing", {230, 76}, button("生长中", kSlate));
    picture("seeds_bg", {1240, 540}, titledPanel("种子商店"));
    picture("fer_bg", {780, 460}, titledPanel("施 肥"));
    picture("help_bg", {880, 560}, titledPanel("玩法说明"));

    // The ground, the locked ground and the frame of the chosen one share this size so that they
    // cover each other exactly. The frame is only an outline, so the land shows through it.
    constexpr Size kLand{141, 85};
    picture("land", kLand, plate(kGreen) + fill(ellipse(), kEarth.paint()).at(70, 26, 104, 32));
    picture("locked", kLand, plate(kSlate) + emoji("🔒").at(70, 56, 38, 38));
    picture("chosen", kLand, stroke(rounded(14), gold(), 4));
    for (int seed = 1; seed <= std::ssize(kSeedHues); ++seed) {
        const Hue hue = kSeedHues[seed - 1];
        // The small picture stops one stage short of full growth, which spares it the glow, the
        // coin heap and the sparkles that tree adds at the last stage.
        picture(fmt::format("shu{}", seed), {70, 70}, tree(hue, kFullGrown - 1));
        picture(fmt::format("zhongzi{}", seed), {130, 130}, tree(hue, kFullGrown));
        for (int stage = 1; stage <= kFullGrown; ++stage) {
            picture(fmt::format("tree{0}/tree{0}_{1}", seed, stage), {400, 400}, tree(hue, stage));
        }
    }
}

void tools(Album& sheet) {
    // Handle, spout and spout head come before the body, which covers the ends where they join it.
    // The spout and its head are turned by the same 38 degrees and need to stay in line.
    const Brush can = stroke(ellipse(), kBlue.mid, 8).at(108, 56, 50, 56) +
                      fill(pill(), kBlue.paint()).turned(38).at(32, 62, 62, 13) +
                      glossy(ellipse(), kBlue).turned(38).at(11, 79, 14, 30) +
                      glossy(rounded(14), kBlue).at(78, 50, 66, 72);
    sheet.picture("watera.png", {140, 110}, can);
    sheet.picture("fera.png", {110, 110},
                  glossy(polygon({{0, 1}, {1, 1}, {0.7, 0}, {0.3, 0}}), kOrange).at(55, 92, 54, 28) +
                      glossy(rounded(28), kOrange).at(55, 44, 88, 82) + title("肥").at(55, 44, 54, 54));
    // The 0 in the name is a plain character, so the numbers have to stay below 10 for the names
    // to keep two digits.
    sheet.frames("jinzhujiaoshui_0%d.png", 0, 9, {110, 140},
                 [](double t) { return shower(t, fill(ellipse(), kBlue.light), 26, 10); });
    sheet.frames("jinzhushifei_0%d.png", 0, 9, {110, 140},
                 [](double t) { return shower(t, fill(ellipse(), kOrange.light), 26, 8); });
}

void hourlyTree(Catalog& art) {
    art.atlas("Tree/Money_Tree_num.png", {18, 24}, "0123456789");
    Album& sheet = art.sheet("Tree/Money_Tree");
    sheet.picture("tree_Title.png", {300, 70}, ribbon("摇钱树"));
    sheet.picture("tree_yaoqianshu.png", {320, 320}, tree(kGreen, kFullGrown));
    sheet.picture("Money_Tree_lv.png", {46, 30}, outlined("LV.", 24, kAmount));
    sheet.picture("jichuxinxi.png", {140, 36}, badge("基础信息"));
    sheet.picture("dengjijiacheng.png", {140, 36}, badge("等级加成", kBlue));
    sheet.picture("vipjiacheng.png", {140, 36}, badge("VIP加成", kPurple));
    sheet.picture("Money_tree_text.png", {84, 36}, badge("合计", kGreen));
    sheet.picture("tree_shengji.png", {44, 44}, roundButton(plus(), kGreen));

    constexpr Size kButton{192, 70};
    sheet.button({"Money_Tree_Get_Btn.png", "Money_Tree_Get_Btn_h.png", "Money_Tree_Get_Btn_f.png"}, kButton,
                 button("收 获"));
    sheet.button({"tree_lijihuode_a.png", "tree_lijihuode_b.png"}, kButton, button("立即获得"));
    // The frame at t = 0 is empty, so the sparkles start from a bare button. The frames have the
    // button's size so that they can lie right over it.
    sheet.frames("Money_Tree_action_%d.png", 1, 7, kButton,
                 [](double t) { return t > 0 ? sparkles(t, 6, kWhite) : Brush(); });
}

const Area kArea("trees", [](Catalog& art) {
    garden(art);
    tools(art.sheet("newRes/water_fer/waterandfer"));
    hourlyTree(art);
});

}  // namespace
}  // namespace art
