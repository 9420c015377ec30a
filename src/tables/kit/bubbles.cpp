/*
 * Shows a chat message at the table as a face, a speech bubble or a line that crosses the screen.
 * Messages from chairs and the banker become either a face or a bubble of text; those from the
 * crowd are laid out as a Line, which either flies past or sits in a bubble, depending on a
 * setting. Sizes come from the finished label or line, so the content is made before its bubble.
 * Bubbles and lines remove themselves when their time is up.
 */
#include "tables/kit/bubbles.h"

#include "core/model.h"
#include "core/utils.h"
#include "engine/services/settings.h"
#include "protocol/fields.h"
#include "tables/kit/effects.h"

namespace game::bubbles {

namespace field = protocol::field;

namespace {

constexpr int kBubbleTag = 2001;
constexpr int kFaceZ = 1324200;
constexpr float kHeight = 56;
constexpr float kTextSize = 30;
constexpr float kShowSeconds = 3.5f;
constexpr Color kVipInk{255, 215, 0};

std::string textOf(JsonView message) {
    return Utils::parseName(30, message[field::kText].asString());
}

bool isFace(JsonView message) {
    return effects::isFace(message[field::kFaceid].asInt());
}

Action lingerAndGo() {
    return act::sequence(act::delay(kShowSeconds), act::removeSelf());
}

/// Badge, name, face and text, side by side.
class Line : public Node {
public:
    Line(JsonView message, const NameColors& names, const TextStyle& style, float faceScale) {
        const int vip = message[field::kVlevelNew].asInt();
        const int sex = message[field::kSex].asInt();
        TextStyle nameStyle = style;
        // The three colours are for male, female and, last, any other value.
        nameStyle.color = names[sex == kMale ? 0 : sex == kFemale ? 1 : 2];

        // No badge for level 0, nor for a level that has no picture.
        if (const auto badge = fmt::format("newvip{}.png", vip); vip > 0 && pictures::exists(badge)) {
            append(make<Sprite>(badge));
        }
        append(make<Label>(Utils::parseName(6, message[field::kName].asString() + ":"), nameStyle));
        if (isFace(message)) append(make<Sprite>(effects::facePicture(message[field::kFaceid].asInt())), faceScale);
        textWidth_ = append(make<Label>(textOf(message), style));
    }

    float textWidth() const { return textWidth_; }

private:
    float append(Own<Node> piece, float scale = 1) {
        constexpr float kGap = 4;
        // Each piece starts at the current width: after a badge 40 wide the name begins at 44. The
        // line's height stays 0, so the pieces are centred on its y. The width is read from the
        // added child, since a face is scaled.
        const float added =
            addChild(std::move(piece), {.at = {width(), 0}, .anchor = anchor::kLeft, .scale = scale})->bounds().width;
        setSize({width() + added + kGap, 0});
        return added;
    }

    float textWidth_ = 0;
};

/// A short line takes longer, so that it too can be read.
int crossingSeconds(bool face, float textWidth) {
    if (face) return Utils::Random(8, 14);
    // A text 100 wide gets at least 13 seconds, one of 300 only 8.
    const int least = textWidth >= 240 ? 8 : textWidth >= 160 ? 10 : textWidth >= 80 ? 13 : 15;
    return Utils::Random(least, least + 1);
}

void showBarrage(Node& stage, JsonView message, const Look& look) {
    const Size screen = screenSize();
    // On a screen 720 high the draw lies between 260 and 600, then drops by half a bubble's
    // height, 28.
    const float y =
        Utils::Random(static_cast<int>(screen.height / 2 - 100), static_cast<int>(screen.height - 120)) - kHeight / 2;
    const TextStyle style{.size = look.barrageTextSize, .color = look.textInk, .outline = kBlack};
    auto* line = stage.add<Line>({.at = {screen.width, y}, .z = look.z, .tag = kBubbleTag}, message, look.barrageNames,
                                 style, 0.6f);
    // It travels its own width past the left edge, so that it is out of sight before it is
    // removed; the text's width, not the whole line's, sets the time.
    line->run(act::sequence(act::delay(0.2f),
                            act::moveTo(crossingSeconds(isFace(message), line->textWidth()), {-line->width(), y}),
                            act::removeSelf()));
}

void showOthersBubble(Node& stage, Vec2 spot, JsonView message, const Look& look) {
    auto line = make<Line>(message, look.othersNames, TextStyle{.size = kTextSize, .color = look.textInk}, 0.5f);
    // A margin of 30 and a line of 200 make 250; a very short line still gets 96.
    const Size size{std::max(96.f, look.othersMargin + line->width() + 20), kHeight};
    auto* bubble = stage.add<NineSlice>(
        {.at = spot + look.othersOffset, .anchor = anchor::kBottomLeft, .z = look.z, .tag = kBubbleTag},
        look.othersPicture, size);
    bubble->addChild(std::move(line), {.at = {look.othersMargin, kHeight / 2 + look.othersLift}});
    bubble->run(lingerAndGo());
}

}  // namespace

void showAtChair(Node& stage, Vec2 spot, bool leftHand, JsonView message, const Look& look) {
    // A face replaces the bubble, and the text is not shown.
    if (isFace(message)) return effects::showFace(stage, spot, message[field::kFaceid].asInt(), 20, kFaceZ);

    const bool gilded = look.goldForVip && message[field::kVlevelNew].asInt() > 0;
    auto label = make<Label>(textOf(message), TextStyle{.size = kTextSize, .color = gilded ? kVipInk : kWhite});
    const Size size{std::max(60.f, label->width() + 30), kHeight};
    // Gap and anchor change sides together, so a left-hand bubble grows rightwards and a
    // right-hand one leftwards. It starts at scale 0 for the spring below, which ends on exactly 1
    // before the 3.5 seconds begin.
    auto* bubble = stage.add<NineSlice>({.at = spot + Vec2{leftHand ? look.chairGap : -look.chairGap, 0},
                                         .anchor = leftHand ? anchor::kLeft : anchor::kRight,
                                         .z = look.z,
                                         .tag = kBubbleTag,
                                         .scale = 0},
                                        leftHand ? "Room/room-chat-bg-bg_b3.png" : "Room/room-chat-bg-bg_b2.png", size);
    bubble->addChild(std::move(label), {.at = size.center()});
    bubble->run(act::sequence(act::scaleTo(0.5f, 1.1f), act::easeIn(act::scaleTo(0.2f, 0.9f), 0.8f),
                              act::easeIn(act::scaleTo(0.2f, 1.05f), 0.8f), act::easeIn(act::scaleTo(0.2f, 1), 0.5f),
                              lingerAndGo()));
}

void showAtBanker(Node& stage, Vec2 spot, JsonView message, const Look& look) {
    if (isFace(message))
        return effects::showFace(stage, spot, message[field::kFaceid].asInt(), look.bankerBounce, kFaceZ);

    auto label = make<Label>(textOf(message), TextStyle{.size = look.bankerTextSize, .color = look.bankerInk});
    const Size size{std::max(96.f, label->width() + 25), look.bankerHeight};
    auto* bubble = stage.add<NineSlice>(
        {.at = spot + look.bankerOffset, .anchor = anchor::kBottomLeft, .z = look.z, .tag = kBubbleTag},
        "newmessage_bg.png", size);
    bubble->addChild(std::move(label), {.at = size.center() + Vec2{0, 5}});
    bubble->run(lingerAndGo());
}

void showFromCrowd(Node& stage, Vec2 spot, JsonView message, const Look& look) {
    // Read anew for each message, so a changed setting counts from the next one on. Only the value
    // 1 selects the flying line, which ignores the spot.
    model().barrageOn = settings().getInt("barrage");
    model().barrageOn == 1 ? showBarrage(stage, message, look) : showOthersBubble(stage, spot, message, look);
}

}  // namespace game::bubbles
