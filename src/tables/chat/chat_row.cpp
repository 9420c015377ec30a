#include "tables/chat/chat_row.h"

#include "core/model.h"
#include "core/sound.h"
#include "core/utils.h"
#include "tables/kit/effects.h"
#include "widgets/avatar.h"

namespace game {
namespace {

constexpr float kWidth = 360;
constexpr float kLeastHeight = 70;
constexpr float kWidestText = 280;
constexpr Size kAvatar{66, 66};
constexpr Color kSystemName{255, 90, 80};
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

}  // namespace

RoomChatRecordItem::RoomChatRecordItem(const MsgData& message) {
    const bool own = message.uid == model().uid;
    const Side& side = own ? kOwnSide : kOtherSide;
    auto name = make<Label>(Utils::parseName(6, message.name),
                            TextStyle{.size = 24, .color = message.uid == 0 ? kSystemName : kPlayerName});
    auto bubble = makeBubble(message, own);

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
    if (face.empty() && message.blockVoice == 0) voice_ = message.voice;
    const char* picture = voice_.empty() ? (own ? "marquee_ltk_bg2.png" : "marquee_ltk_bg1.png")
                                         : (own ? "chat_voicebg2.png" : "chat_voicebg1.png");

    Own<Node> content = face.empty() ? Own<Node>{makeText(message.str)} : make<Sprite>(face);
    if (!face.empty()) content->setScale(0.7f);
    const Size inner = content->bounds().size();
    const float indent = voice_.empty() ? 0 : 28;
    const Size size{indent + inner.width + 20, inner.height + (face.empty() ? 16 : 8)};

    auto bubble = make<NineSlice>(picture, size);
    bubble->addChild(std::move(content), {.at = size.center() + Vec2{indent / 2, 0}});
    if (!voice_.empty())
        speaker_ = bubble->add<Sprite>({.at = {8, size.height / 2}, .anchor = anchor::kLeft}, "voice3.png");
    return bubble;
}

void RoomChatRecordItem::voiceCallBack() {
    if (!speaker_) return;
    sound().playGameEffect(GameEffectId::Click);
    XOLModel::startListenGetVoice(voice_);
    speaker_->run(act::repeat(Utils::getAnimate("newRes/newChat/voice%d.png", 1, 3, 0.1f), 2));
}

}  // namespace game
