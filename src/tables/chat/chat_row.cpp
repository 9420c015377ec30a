#include "tables/chat/chat_row.h"

#include "core/model.h"
#include "core/room_type.h"
#include "core/sound.h"
#include "core/utils.h"
#include "tables/kit/effects.h"
#include "widgets/avatar.h"

namespace game::chat {
namespace {

constexpr float kWidth = 360;
constexpr float kLeastHeight = 70;
constexpr float kWidestText = 300;
constexpr Size kAvatar{66, 66};
constexpr Color kSystemName{255, 0, 0};
constexpr Color kPlayerName{255, 255, 5};

/// Where the avatar's centre and the bubble's near edge stand.
struct Side {
    float avatarX;
    float edgeX;
    Vec2 anchor;
};

constexpr Side kOwnSide{377, 330, anchor::kTopRight};
constexpr Side kOtherSide{45, 92, anchor::kTopLeft};

Own<Label> makeText(const std::string& text) {
    TextStyle style{.size = 20, .align = Align::Left};
    if (measureText(text, style).width > kWidestText) style.width = kWidestText;
    return make<Label>(text, style);
}

/// The tables whose rows say in the log which recording they play.
bool logsVoiceName(int roomType) {
    return roomType == RoomType::DragonTiger || roomType == RoomType::Dice || roomType == RoomType::Animals;
}

bool isPlayable(const MsgData& message) {
    return !message.voice.empty() && message.blockVoice == 0;
}

}  // namespace

RoomChatRecordItem::RoomChatRecordItem(const MsgData& message, int roomType) : roomType_(roomType) {
    const bool own = message.uid == model().uid;
    const Side& side = own ? kOwnSide : kOtherSide;
    auto name = make<Label>(Utils::parseName(6, message.name),
                            TextStyle{.size = 24, .color = message.uid == 0 ? kSystemName : kPlayerName});
    auto bubble = makeBubble(message, own);
    bubble_ = bubble.get();

    const float nameHeight = std::max(name->height(), 30.f);
    const float top = std::max(kLeastHeight, nameHeight + bubble->height());
    setSize({kWidth, top + 6});
    addChild(std::move(name), {.at = {side.edgeX, top}, .anchor = side.anchor});
    addChild(std::move(bubble), {.at = {side.edgeX, top - nameHeight}, .anchor = side.anchor});

    const Vec2 avatarAt{side.avatarX, top - 36};
    add<Avatar>({.at = avatarAt}, AvatarOwner{message.uid, message.name, message.sex}, kAvatar);
    add<Sprite>({.at = avatarAt}, "hall-avator-bg.png");
}

Own<Node> RoomChatRecordItem::makeBubble(const MsgData& message, bool own) {
    const std::string face = effects::facePicture(message.faceid);
    key_ = message.id;
    hasVoice_ = face.empty() && isPlayable(message);
    const bool voice = hasVoice_;
    const char* picture = !voice ? (own ? "marquee_ltk_bg2.png" : "marquee_ltk_bg1.png")
                                 : (own ? "chat_voicebg2.png" : "chat_voicebg1.png");

    Own<Node> content = face.empty() ? Own<Node>{makeText(message.str)} : make<Sprite>(face);
    if (!face.empty()) content->setScale(0.7f);
    const Size inner = content->bounds().size();
    const float indent = voice ? 28 : 0;
    const Size size{indent + inner.width + 20, inner.height + (face.empty() ? 16 : 8)};

    auto bubble = make<NineSlice>(picture, size);
    bubble->addChild(std::move(content), {.at = size.center() + Vec2{indent / 2, 0}});
    if (voice) speaker_ = bubble->add<Sprite>({.at = {8, size.height / 2}, .anchor = anchor::kLeft}, "voice3.png");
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
    if (message == history.end() || !isPlayable(*message)) return;
    XOLModel::startListenGetVoice(message->voice);
    if (logsVoiceName(roomType_)) engine::log("the voice name is {}", message->voice);
    if (speaker_) speaker_->run(act::repeat(Utils::getAnimate("newRes/newChat/voice%d.png", 1, 3, 0.1f), 2));
}

}  // namespace game::chat
