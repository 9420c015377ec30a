/*
 * Sends, grabs and shows red packets, and plays the fireworks show with its banner. Packets on
 * offer live in four parallel lists in the model, and their nodes on the main layer are found
 * again by a tag made from the uuid, so both can be redrawn or removed at any time. A fireworks
 * show first clears the previous one, then runs a sprite, a looping sound and a banner, each with
 * its own ending.
 */
#include "core/bridge.h"
#include "core/checked.h"
#include "core/commands.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "engine/gfx/pictures.h"
#include "engine/services/audio.h"
#include "net/clients.h"
#include "protocol/fields.h"
#include "widgets/ink.h"

namespace game {

namespace field = protocol::field;

namespace {

constexpr int kWan = 10'000;
constexpr int kPacketZ = 100;
constexpr float kPacketStagger = 40;
constexpr int kPacketSoundGapSeconds = 6;

constexpr int kFireworksTag = 17;
constexpr int kBannerTag = 18;
constexpr int kFireworksZ = 1'000'000;
constexpr float kBannerBelowTop = 200;
constexpr float kBannerHeight = 56;
constexpr float kBannerSeconds = 13;
constexpr float kBannerStartSeconds = 0.01f;
constexpr float kBannerPauseSeconds = 0.1f;
constexpr float kBannerFadeSeconds = 0.1f;
constexpr int kBannerFadedOpacity = 100;
constexpr float kSpritePauseSeconds = 0.1f;

// The frames pattern is filled with numbers from 1 to frameCount. The seconds are how long the
// music loops; the sprite stays a tenth of a second longer.
struct Fireworks {
    const char* frames;
    int frameCount;
    float seconds;
    const char* music;
};

constexpr Fireworks kPlainFireworks{"TX_putongyanhua_%02d.png", 12, 1.1f, "Sound/fireWorkmusic1.mp3"};
constexpr Fireworks kSuperFireworks{"TX_chaojiyanhua_%02d.png", 25, 2, "Sound/fireWorkmusic2.mp3"};

// The same uuid gives the same tag, which is how a packet's node is found and removed later. Uuid
// 5 gives 16093; as shown packets have positive uuids, their tags stay clear of the fireworks' 17
// and 18.
int packetTag(int uuid) {
    return saturate(std::int64_t{uuid} + 16088);
}

Vec2 firstPacketPlace() {
    const auto [width, height] = screenSize();
    if (!model().inTable) return {width - 210, 170};
    const PacketSpot spot = tableKind(model().curRoomID).firstPacket;
    return {width - spot.fromRight, spot.fromMiddle ? height / 2 + spot.y : spot.y};
}

void announcePacket() {
    const char* voice = tableKind(model().curRoomID).packetVoice;
    // The throttle is asked last, so a packet that would be silent anyway does not reach it.
    if (!model().inTable || !voice || !model().lastRedSoundTime.pass(kPacketSoundGapSeconds)) return;
    sound().playEffect(fmt::format("Sound/{}/player_hongbao{}.mp3", voice, Utils::Random(1, 2)));
}

Own<Node> makeBanner(const std::string& name) {
    const std::pair<std::string, Color> pieces[] = {{"玩家", kWhite},
                                                    {"[" + name + "]", ink::kGreen},
                                                    {"点燃了烟花，祝所有玩家", kWhite},
                                                    {"[新年快乐！大吉大利！！！]", ink::kYellow}};
    auto banner = make<Node>();
    float end = 0;
    for (const auto& [text, color] : pieces) {
        const auto* label = banner->add<Label>({.at = {end, kBannerHeight / 2}, .anchor = anchor::kLeft}, text,
                                               TextStyle{.size = 34, .color = color, .outline = ink::kOutline});
        // Each piece starts where the one before it ended, rounded down to a whole pixel.
        end = std::floor(label->bounds().right());
    }
    // The size must be set before the backdrop is added, as the backdrop takes its own size from
    // it.
    banner->setSize({end + 10, kBannerHeight});
    banner->add<ColorLayer>({.z = -1}, kBlack, 200, banner->size());
    return banner;
}

}  // namespace

// --- Red packets

void XOLModel::sendredPacketsToServer(int amount, int size, int veneu, int tid) {
    // The product is compared in 64 bits, because an amount of 300,000 already means 3,000,000,000
    // gold, more than an int holds. Nothing is deducted from money here.
    if (money < std::int64_t{amount} * kWan) return showToast("余额不足,红包发送失败");
    MyTcpClient::getInstance().send(HallCommand::SendRedPacket, {{field::kUid, uid},
                                                                 {field::kAmount, amount * kWan},
                                                                 {field::kSize, size},
                                                                 {field::kVeneu, veneu},
                                                                 {field::kTid, tid}});
}

void XOLModel::robredPacketsToServer(int uuid) {
    if (std::ranges::find(redUuids, uuid) == redUuids.end()) return showToast("可惜了，红包被人抢了");
    MyTcpClient::getInstance().send(HallCommand::GrabRedPacket, {{field::kUid, uid}, {field::kRedUuid, uuid}});
    // The packet goes at once, without waiting for the server's answer, so a second tap ends at
    // the message above and sends nothing.
    removeRedPackets(uuid);
}

void XOLModel::removeRedPackets(int uuid) {
    // The four lists share their indices, so the same position must leave each of them. With uuids
    // 7, 9, 12, removing 9 moves 12 to index 1 in step with its table, venue and sender. A uuid
    // that is not listed erases nothing, but its node is still looked for below.
    if (const auto index = std::ranges::find(redUuids, uuid) - redUuids.begin(); index < std::ssize(redUuids)) {
        for (auto* list : {&redUuids, &redTids, &redVenues, &redSenders}) list->erase(list->begin() + index);
    }
    if (Node* layer = mainLayer()) layer->removeChild(packetTag(uuid));
}

void XOLModel::checkRedPackets() {
    Node* layer = mainLayer();
    // The list index is also the place in the row, so a packet that is filtered out leaves a gap.
    // Without a main layer the loop does not start.
    for (int i = 0; layer && i < std::ssize(redUuids); ++i) {
        addRedPackets(*layer, redUuids[i], redTids[i], redVenues[i], i, redSenders[i]);
    }
}

void XOLModel::addRedPackets(Node& layer, int uuid, int tid, int veneu, int index, int senderUid) {
    // A veneu of 0 fits every room; any other must be the current one.
    if (uuid <= 0 || senderUid <= 0 || (veneu != 0 && veneu != curRoomID)) return;
    // At a classic table a packet tied to a room and a table shows at that table only; a tid of 0
    // fits all tables of the room.
    if (inTable && RoomType::isClassic(curRoomID) && veneu != 0 && tid != 0 && tid != tableId) return;

    const bool shown = inTable || senderUid == uid;  // The others' packets are for those who play.
    Node* packet = layer.child(packetTag(uuid));
    // An existing node is reused, so repeated checks move and show or hide a packet instead of
    // stacking copies of it.
    if (!packet) {
        packet =
            layer.addChild(screens::makeRedPacket({uuid, tid, veneu, senderUid, shown}), kPacketZ, packetTag(uuid));
    }
    // Later packets stand further left: index 2 is 80 to the left of the first.
    packet->setPosition(firstPacketPlace() - Vec2{kPacketStagger * index, 0});
    packet->setVisible(shown);
    announcePacket();
}

// --- Fireworks

void XOLModel::checkFrieWorks(int tag, const std::string& name) {
    if (Node* layer = mainLayer()) playFrieWorks(*layer, tag, name);
}

void XOLModel::delayFireWorksData() {
    checkFrieWorks(fireworksTag, fireworksName);
}

void XOLModel::playFrieWorks(Node& layer, int tag, const std::string& name) {
    pictures::addSheet("newRes/allInEffect/superFireWorks");
    pictures::addSheet("newRes/FireWorks/simpleFireWorks");
    Node& scene = *layer.parent();
    // An earlier show may hang on either parent, depending on whether the offer was open when it
    // began, so both are cleared.
    for (Node* parent : {&layer, &scene}) {
        parent->removeChild(kFireworksTag);
        parent->removeChild(kBannerTag);
    }
    // Must come before the new sound's id is stored, or the earlier loop could no longer be
    // stopped through fireworksSoundId.
    playFireWorksMusic();

    // The offer stays open after a purchase and would hide the show; the show then goes just above it, under dialogs.
    const Node* offer = scene.child(kFireworksOfferTag);
    Node& sky = offer ? scene : layer;
    const int z = offer ? offer->z() + 1 : kFireworksZ;

    const Fireworks& show = tag == 2 || tag == 3 ? kSuperFireworks : kPlainFireworks;
    auto* sprite = sky.add<Sprite>({.at = screenCenter(), .z = z, .tag = kFireworksTag, .scale = 3});
    sprite->run(Utils::getAnimate(show.frames, 1, show.frameCount, 0.1f));
    // The plain show's sprite goes after 1.2 seconds and the super one's after 2.1, just after the
    // timer below has ended the music.
    sprite->run(act::sequence(act::delay(show.seconds + kSpritePauseSeconds),
                              act::call([this, sprite] { fireWorksAnimationOver(*sprite); })));
    // The model's own timer ends the looping music, as the scene may go first.
    fireworksSoundId = sound().playEffect(show.music, true);
    after(show.seconds, &XOLModel::playFireWorksMusic);

    // The banner's left edge starts at the right border and travels to minus its own width, so all
    // of it crosses the screen: 600 wide on a 1280 screen, it moves 1880 in 13 seconds.
    const Vec2 start{screenSize().width, screenSize().height - kBannerBelowTop};
    Node* banner = sky.addChild(makeBanner(name), {.at = start, .anchor = anchor::kLeft, .z = z, .tag = kBannerTag});
    banner->run(act::sequence(act::delay(kBannerStartSeconds), act::moveTo(kBannerSeconds, {-banner->width(), start.y}),
                              act::delay(kBannerPauseSeconds), act::fadeTo(kBannerFadeSeconds, kBannerFadedOpacity),
                              act::call([this, banner] { actionEnd(*banner); })));
}

// Stops the looping sound. The id is set to 0 as it is handed over, so the timer, the sprite's end
// and the next show can all call this and only the first call has an effect.
void XOLModel::playFireWorksMusic() {
    if (fireworksSoundId != 0) audio().stopEffect(std::exchange(fireworksSoundId, 0));
}

void XOLModel::fireWorksAnimationOver(Node& node) {
    playFireWorksMusic();
    node.stopActions();
    node.remove();
}

// Leaves the music alone: the banner runs for about 13 seconds, far longer than its show, and a
// newer sound may be playing by then.
void XOLModel::actionEnd(Node& node) {
    node.stopActions();
    node.removeChildren();
    node.remove();
}

}  // namespace game
