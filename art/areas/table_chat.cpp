// The chat panel of the tables.

#include "kit/kit.h"

namespace art {
namespace {

// The unlit and lit pictures of a tab share one layout, so the pictograph and caption stay in
// place when the two are swapped. Points are counted from the bottom left and at() takes a centre,
// so the pictograph at 128 stands above the caption at 56.
void tabs(Album& sheet) {
    const auto upright = [&](const std::string& name, const char* pictograph, const char* caption) {
        const auto face = [&](const Brush& ground, Paint ink) {
            return ground + emoji(pictograph).at(38, 128, 42, 42) + text(caption, 28, ink).at(38, 56, 60, 84);
        };
        sheet.picture(name + "1.png", {76, 172}, face(plate(), kCaption));
        sheet.picture(name + "2.png", {76, 172}, face(litPlate(), kBody));
    };
    // The line break stacks the two characters, which keeps the caption inside its column 60
    // points wide.
    upright("chat_face", "😀", "表\n情");
    upright("chat_text", "💬", "短\n语");
    upright("chat_jl", "📜", "记\n录");
}

/// A loudspeaker with up to three waves.
Brush speaker(int waves) {
    // Corners are fractions of the picture. The waves count i from 0 and come out at scales 0.5,
    // 0.84 and 1.18, so each one lies outside the one before.
    return fill(polygon({{0.05, 0.35}, {0.2, 0.35}, {0.42, 0.12}, {0.42, 0.88}, {0.2, 0.65}, {0.05, 0.65}}), kAmount) +
           each(waves, [](int i) {
               return fill(wedge(50, 130, 0.75 + 0.04 * i), kAmount).scaled(0.5 + 0.34 * i).moved(-3, 0);
           });
}

void voice(Catalog& art) {
    Album& sheet = art.sheet("newRes/newChat/voiceChat");
    sheet.picture("voice1.png", {73, 73}, roundButton(emoji("🎤")).inset(6));
    sheet.picture("word1.png", {73, 73}, roundButton(emoji("⌨️")).inset(6));
    // Holding the button changes its words as well as its look, so the two states are separate
    // pictures instead of one button() call, which takes a single brush for all its states.
    sheet.picture("click_speak1.png", {180, 66}, button("按住说话", kGreen));
    sheet.picture("click_speak2.png", {180, 66}, button("松开发送", kGreen).pressed());
    sheet.picture("voice3.png", {24, 24}, speaker(3));
    // The file number is passed to speaker as the number of waves: voice1 has one and voice3 has
    // three. The voice3.png above belongs to the album and this one is a picture of its own, so
    // the names do not clash.
    art.series("newRes/newChat/voice%d.png", 1, 3, {24, 24}, speaker);
    sheet.picture("chat_voicebg1.png", {48, 36}, rimmed(rounded(9), kTeal.dark, 1));
    sheet.picture("chat_voicebg2.png", {48, 36}, rimmed(rounded(9), kGreen.mid, 1));
}

const Area kArea("table_chat", [](Catalog& art) {
    // The well spans 106 to 538 across and 109 to 661 up, which leaves a free strip on the left,
    // wider than a tab's 76 points, and another below.
    art.picture("newRes/newChat/chat_bg.png", {560, 690}, panel() + well().at(322, 385, 432, 552));
    art.picture("Room/room-chat-bg-bg_b.png", {60, 48}, rimmed(rounded(10), kBody, 2));

    Album& sheet = art.sheet("newRes/newChat/NewChat");
    sheet.picture("xiaodi.png", {520, 92}, divider().top(2));
    sheet.button({"chat_send1.png", "chat_send2.png"}, {124, 58}, button("发送"));
    sheet.picture("line.png", {400, 2}, divider());
    sheet.picture("hall-avator-bg.png", {70, 70}, stroke(rounded(5), gold(), 3));
    sheet.picture("marquee_ltk_bg1.png", {48, 36}, fill(rounded(9), kWine.light));
    sheet.picture("marquee_ltk_bg2.png", {48, 36}, fill(rounded(9), kGreen.dark));
    tabs(sheet);
    voice(art);
});

}  // namespace
}  // namespace art
