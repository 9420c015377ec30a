// Both kinds of red packet.

#include "kit/kit.h"

namespace art {
namespace {

// Draws the red packets that players scatter and those of the new year, each with its panels,
// buttons and opening animation. Both kinds are made of the same parts: paper is the body,
// envelope closes it with a flap and a seal, and opened shows it with something rising out. The
// animations lay haloes, coins or a banner around these.
constexpr Hue kLacquer{0xB8302C, 0x8E1C1E, 0x5A0E14};

Brush paper() {
    return rimmed(rounded(12), vertical({0xE2463C, 0xA81C20}), 2);
}

/// Closed, with its seal at that fraction of its height.
Brush envelope(std::string seal, double sealAt = 0.62) {
    // The ellipse is centred on the top edge, so just its lower half shows. At sealAt = 0.62 its
    // height is 0.76, and the half of 0.38 reaches down to 0.62, where the seal is centred. It is
    // wider than the paper, which is why it is clipped to the paper's corners on the next line.
    const Brush flap = rimmed(ellipse(), vertical({0xFF6A55, 0xD8352F}), 2).part(0.5, 1, 1.5, 2 * (1 - sealAt));
    return paper() + flap.clipped(rounded(12)) + stroke(rounded(12), gold()) +
           medal(std::move(seal)).square().part(0.5, sealAt, 0.4, 0.4);
}

/// Open, with something rising from it.
Brush opened(const Brush& content, double rise) {
    // The order of the sum matters: flap at the back, then the content, then the paper, which
    // hides the content's lower part. As rise goes from 0 to 1, the content's centre climbs from
    // 0.56 to 0.80 of the height. The flap begins at 0.62 and the paper ends at 0.64, so no gap
    // opens between them.
    return rimmed(polygon({{0, 0}, {0.5, 1}, {1, 0}}), kLacquer.mid, 2).part(0.5, 0.78, 1, 0.32) +
           content.part(0.5, 0.56 + 0.24 * rise, 0.84, 0.6) +
           (paper() + medal("福").sized(44, 44)).part(0.5, 0.32, 1, 0.64);
}

void scattered(Catalog& art) {
    art.picture("newRes/RedPackets/redpackets_bg.png", {540, 560},
                titledPanel("发红包", kLacquer) + glow(kGoldLight.alpha(0.4)).at(270, 436, 240, 110) +
                    coins(3).at(200, 424, 64, 64) + coins(3).at(340, 424, 64, 64) + emoji("🧧").at(270, 436, 84, 84) +
                    well().at(270, 310, 484, 152) + well().at(270, 175, 484, 76));
    Album& sheet = art.sheet("newRes/RedPackets/redpackets");
    // The _b file comes first here and on the next line, while send lists _a first. The place in
    // the list tells the two states apart, not the letter.
    sheet.button({"sub_btn_b.png", "sub_btn_a.png"}, {48, 48}, roundButton(minus(kGold.ink), kGold));
    sheet.button({"add_btn_b.png", "add_btn_a.png"}, {48, 48}, roundButton(plus(kGold.ink), kGold));
    sheet.picture("show_nums_bg.png", {176, 50}, capsule().moved(-5, 0).inset(5, 0));
    sheet.picture("select_a.png", {46, 46}, checkBox(false));
    sheet.picture("select_b.png", {46, 46}, checkBox(true));
    sheet.button({"send_a.png", "send_b.png"}, {170, 64}, button("塞进红包"));

    Album& packet = art.sheet("Common/redPacket");
    packet.picture("redPacket_unopen.png", {100, 130}, envelope("抢").glowing().inset(10));
    packet.frames("redPacket_open_%d.png", 1, 3, {130, 130},
                  [](double t) { return halo(t) + opened(coins(3), t).sized(66, 100) + spray(t, coin(), 8, 18); });
}

void newYear(Catalog& art) {
    constexpr Size kPrize{240, 240};
    art.picture(
        "UI/xol/LayerNewYear/bg.png", {1180, 680},
        titledPanel("新年压岁钱", kLacquer) + emoji("🏮").at(400, 604, 70, 70) + emoji("🏮").at(780, 604, 70, 70));
    art.picture("UI/xol/LayerNewYear/item.png", {200, 246},
                (paper() + rimmed(rounded(12), vertical({0xFF6A55, 0xC92C2A}), 2).top(44)).inset(2, 4));
    // The halo gets a fixed time of 0, since this is a still picture.
    art.picture(
        "UI/xol/LayerNewYear/send_bg.png", {662, 460},
        titledPanel("发压岁钱", kLacquer) + halo(0).at(331, 310, 190, 150) + envelope("福").at(331, 310, 84, 112));
    art.picture("UI/xol/LayerNewYear/minus.png", {60, 60}, roundButton(minus(kGold.ink), kGold));
    art.picture("UI/xol/LayerNewYear/plus.png", {60, 60}, roundButton(plus(kGold.ink), kGold));
    art.picture(
        "UI/xol/LayerNewYear/help.png", {820, 520},
        rulesPage(
            "压岁钱玩法",
            "<b>抢压岁钱</b>\n每抢一次要付红包上标明的金币。抢中了，整个红包归您；没抢中，付出的金币会放进红包里。\n\n"
            "<b>发压岁钱</b>\n时间到了还没有人抢中，您就可以在“我的红包”里连本带利领回。\n\n"
            "<b>免费机会</b>\n系统的红包每隔一段时间可以免费抢一次。"));

    Album& sheet = art.sheet("newRes/NewYear/newyearActiviy");
    // The closed packet is number 0 and the frames below go on from 1, so together they form one
    // run from prize_0 to prize_11.
    sheet.picture("prize_0.png", kPrize, envelope("開").glowing().sized(130, 170));
    sheet.frames("prize_%d.png", 1, 11, kPrize, [](double t) {
        // The content rises three times as fast as the loop and then stays up: at t = 0.25 rise is
        // 0.75, and from a third onwards it is held at 1. Without the limit it would leave the
        // packet.
        return halo(t) + opened(coins(6), std::min(1.0, 3 * t)).sized(130, 200) + spray(t, coin(), 10, 28);
    });
    // Has no closed picture of its own. The rise is the same as for a prize, and the banner pops
    // up 80 points below the middle.
    sheet.frames("noprize_%d.png", 1, 11, kPrize, [](double t) {
        return opened(emoji("😢"), std::min(1.0, 3 * t)).sized(130, 200) +
               popping(banner("没抢到").sized(220, 44), t).moved(0, -80);
    });
}

const Area kArea("red_packets", [](Catalog& art) {
    scattered(art);
    newYear(art);
});

}  // namespace
}  // namespace art
