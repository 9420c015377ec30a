/*
 * Lays out one row of the chat history and plays the recording behind it. The constructor takes a
 * face picture or a text label as content, derives the row's height from it and has `makeBubble`
 * wrap it before name and avatar are placed. A tap runs from `tapAt` to `voiceCallBack`, which
 * finds the message again in the model by its id, as the row itself keeps no copy.
 */
#include "tables/chat/chat_row.h"

#include "core/model.h"
#include "core/sound.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "tables/kit/effects.h"
#include "widgets/avatar.h"

namespace game::chat {
namespace {

constexpr float kWidth = 360;
constexpr float kLeastHeight = 70;
constexpr float kWidestText = 300;
constexpr Size kAvatar{66, 66};
constexpr Size kFrame{70, 70};
constexpr Color kSystemName{255, 0, 0};
constexpr Color kPlayerName{255, 255, 5};

// The label gets a width only when the unbounded text measures over 300; shorter text keeps its
// natural width, and the bubble sized from it stays narrow.
Own<Label> makeText(const std::string& text) {
    TextStyle style{.size = 20, .align = Align::Left};
    if (measureText(text, style).width > kWidestText) style.width = kWidestText;
    return make<Label>(text, style);
}

/// The tables whose rows say in the log which recording they play.
bool logsVoiceName(int roomType) {
    return tableKind(roomType).chat.logsVoiceName;
}

// Width and height are scaled separately, so a picture of other proportions is stretched to the
// exact size.
void fitTo(Sprite& sprite, Size size) {
    sprite.setScale(Vec2{size.width / sprite.width(), size.height / sprite.height()});
}

bool isPlayable(const MsgData& message) {
    return !message.voice.empty() && message.blockVoice == 0;
}

}  // namespace

RoomChatRecordItem::RoomChatRecordItem(const MsgData& message, int roomType) : roomType_(roomType) {
    const bool own = message.uid == model().uid;
    const bool system = message.uid == 0;
    const std::string face = effects::facePicture(message.faceid);
    key_ = message.id;
    // Set before `makeBubble`, which reads it. A face wins over a recording: a row with a face is
    // not playable.
    hasVoice_ = face.empty() && isPlayable(message);

    auto name = make<Label>(Utils::parseName(6, message.name),
                            TextStyle{.size = 24, .color = system ? kSystemName : kPlayerName});
    Own<Node> content = face.empty() ? Own<Node>{makeText(message.str)} : make<Sprite>(face);
    // Sizes are read now because content and name are moved away further down.
    const Size inner = content->size();
    const float nameHeight = name->height();
    const float shown = face.empty() ? inner.height + nameHeight : nameHeight + inner.height;
    const float share = face.empty() ? inner.height + 0.9f * nameHeight : nameHeight + 0.8f * inner.height;
    // With a name 28 high, text 60 high sums to 88, over 70, so the height is trunc(60 + 25.2) +
    // 25 = 110; text 40 high sums to 68 and gets 70 + 25 = 95.
    const float height = (shown > kLeastHeight ? std::trunc(share) : kLeastHeight) + 25;
    setSize({kWidth, height});

    const float x0 = own ? 330 : 90;
    auto bubble = makeBubble(std::move(content), !face.empty(), own, system);
    bubble_ = bubble.get();
    addChild(std::move(bubble), own ? Place{.at = {x0, height - nameHeight}, .anchor = anchor::kTopRight}
                                    : Place{.at = {x0 + 2, height - nameHeight}, .anchor = anchor::kTopLeft});
    addChild(std::move(name), own ? Place{.at = {x0, height}, .anchor = anchor::kTopRight}
                                  : Place{.at = {x0, height - 3}, .anchor = anchor::kTopLeft});

    const AvatarOwner owner{message.uid, message.name, message.sex};
    if (own) {
        add<Avatar>({.at = {x0 + 13, height - 1}, .anchor = anchor::kTopLeft}, owner, kAvatar);
        fitTo(*add<Sprite>({.at = {x0 + 12, height}, .anchor = anchor::kTopLeft}, "hall-avator-bg.png"), kFrame);
    } else {
        add<Avatar>({.at = {x0 - 10, height - 9}, .anchor = anchor::kTopRight}, owner, kAvatar);
        fitTo(*add<Sprite>({.at = {x0 - 10, height - 8}, .anchor = anchor::kTopRight}, "hall-avator-bg.png"), kFrame);
    }
}

Own<Node> RoomChatRecordItem::makeBubble(Own<Node> content, bool face, bool own, bool system) {
    const Size inner = content->size();
    const bool voice = hasVoice_;
    const char* picture = !voice ? (own ? "marquee_ltk_bg2.png" : "marquee_ltk_bg1.png")
                                 : (own ? "chat_voicebg2.png" : "chat_voicebg1.png");
    auto speaker = make<Sprite>("voice3.png");
    const float iconWidth = voice ? std::trunc(speaker->width()) : 0;

    Size size{inner.width + 15 + iconWidth, inner.height + 20};
    // A face of 100 by 100 gets a bubble 100 by 70, the very height the picture has once scaled by
    // 0.7 below.
    if (face) size = {inner.width, 0.5f * inner.height + 20};
    if (system && !face) size = {inner.width + 20, inner.height + 20};
    auto bubble = make<NineSlice>(picture, size);

    float textX = size.width / 2 + (own ? 0 : 2);
    if (voice) {
        // Shifts the text right by half the icon. Own text 100 wide with an icon 30 wide makes a
        // bubble of 145: the text is centred at 72.5 + 15 = 87.5 and starts at 37.5, clear of the
        // icon, which ends at 35.
        textX += speaker->width() / 2;
        speaker_ =
            bubble->addChild(std::move(speaker), {.at = {own ? 5.f : 7.f, size.height / 2}, .anchor = anchor::kLeft});
    }
    if (system && !face) textX = size.width / 2 + 7;
    if (face) {
        content->setScale(0.7f);
        textX = size.width / 2;
    }
    bubble->addChild(std::move(content), {.at = {textX, size.height / 2}});
    return bubble;
}

void RoomChatRecordItem::tapAt(Vec2 screen) {
    if (!hasVoice_ || !bubble_->covers(screen)) return;
    sound().playGameEffect(GameEffectId::Click);
    voiceCallBack(key_);
}

void RoomChatRecordItem::voiceCallBack(int key) {
    const auto& history = model().chatHistory(roomType_);
    const auto message = std::ranges::find(history, key, &MsgData::id);
    // The history may have dropped the message, or its voice may have been blocked, since the row
    // was built, so both are checked again at each tap.
    if (message == history.end() || !isPlayable(*message)) return;
    XOLModel::startListenGetVoice(message->voice);
    if (logsVoiceName(roomType_)) engine::log("the voice name is {}", message->voice);
    if (speaker_) speaker_->run(act::repeat(Utils::getAnimate("newRes/newChat/voice%d.png", 1, 3, 0.1f), 2));
}

}  // namespace game::chat
