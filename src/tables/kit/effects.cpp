/*
 * Turns the numbers in table messages into short animations and sounds. Magic items, gifts and
 * boxes are looked up first, and an unknown id ends the call before anything is added or heard.
 * Every node gets one action sequence whose last step removes it, so callers hold no pointer and
 * no state is kept between calls. Where several nodes play together, as with the treasure box,
 * nothing links them but their delays, so changing one duration means adjusting the others.
 */
#include "tables/kit/effects.h"

#include "core/checked.h"
#include "core/gift_frames.h"
#include "core/model.h"
#include "core/sound.h"
#include "core/utils.h"

namespace game::effects {
namespace {

struct MagicItem {
    const char* pictures;
    // Picture numbers in playing order, where a repeat holds a picture longer: the bomb's four 2s
    // at 0.1 s each show it for 0.4 s. Picture 1 is missing because it is the one that flies.
    std::vector<int> frames;
    float frameSeconds;
    const char* word;    ///< In the names of the thrower's lines.
    const char* impact;  ///< Null for the kiss, which has one for each sex.
    float flightSeconds = 0.5f;
    bool spins = false;
    // How far below the target the item lands.
    float drop = 0;
};

// Keyed by the `kind` given to showBigFace. An entry may stop early and take the defaults for the
// rest; those that spin must spell out the flight time to reach that field.
const std::map<int, MagicItem> kMagicItems = {
    {1, {"Room/bigface/flower/flower%d.png", {2, 3, 4, 5, 6, 7}, 0.2f, "xianhua", "Sound/xianhua.mp3"}},
    {2,
     {"Room/bigface/cheers/cheers%d.png", {2, 3, 4, 5, 6, 7, 7, 8, 8, 9, 9}, 0.1f, "pijiu", "Sound/pijiu.mp3", 0.7f}},
    {3, {"Room/bigface/kiss/kiss%d.png", {2, 3, 3, 4, 5, 6, 7, 8, 9}, 0.2f, "kiss", nullptr}},
    {4, {"Room/bigface/eggs/egg%d.png", {2, 2, 2, 3, 4, 5, 6}, 0.2f, "jidan", "Sound/jidan.mp3", 0.5f, true, 30}},
    {5,
     {"Room/bigface/shoe/shoe%d.png", {2, 2, 2, 3, 4, 5, 6, 7, 8}, 0.2f, "tuoxie", "Sound/tuoxie.mp3", 0.5f, true, 10}},
    {6,
     {"Room/bigface/bomb/bomb%d.png",
      {2, 2, 2, 2, 3, 3, 3, 4, 4, 5, 6, 7, 8, 9, 10, 10, 10},
      0.1f,
      "zhadan",
      "Sound/zhadan.mp3",
      0.5f,
      true}},
};

// Keyed by the box's reward type. There is no entry for 4, so a box of that type shows nothing at
// all.
const std::map<int, const char*> kBoxRewards = {
    {1, "Common/zuanshi.png"}, {2, "Common/jinbi.png"},     {3, "Common/duijiangquan.png"},
    {5, "Common/jinbika.png"}, {6, "Common/huanpaika.png"}, {7, "Common/sibeika.png"},
};

// Higher than the 28 that isFace accepts: 29 to 32 have pictures although isFace turns them down.
constexpr int kLastFacePicture = 32;

// Any sex other than kFemale gets the male voice: kind 1 plays "Sound/M_xianhua.mp3".
void bigFacePlayTalk(const MagicItem& item, int sex) {
    sound().playEffect(fmt::format("Sound/{}_{}.mp3", sex == kFemale ? "F" : "M", item.word));
}

const char* impactSound(const MagicItem& item, int sex) {
    if (item.impact) return item.impact;
    return sex == kFemale ? "Sound/f_wen.mp3" : "Sound/m_wen.mp3";
}

// Added to both ends of the flight, so a shifted gift still travels the same path.
Vec2 giftOffset(int giftId, const GiftLook& look) {
    switch (giftId) {
        case 2: return {look.bottleShift, 70};
        case 8: return {0, 40};
        case 10: return {0, 50};
        default: return {};
    }
}

void playOnce(Node& stage, const Place& where, Action frames) {
    stage.add<Sprite>(where)->run(act::sequence(std::move(frames), act::removeSelf()));
}

void raiseBoxReward(Node& stage, Vec2 at, const char* picture, int count, int z) {
    // Hidden for its first 1.2 s, because the open box appears only after 1 s. It then rises 100
    // points in 1 s and another 50 while fading, and is gone after 2.7 s.
    auto* reward = stage.add<Node>({.at = at + Vec2{0, 20}, .z = z, .scale = 0.5f, .visible = false});
    // The node draws nothing itself, so the fade has to reach its children.
    reward->setFadesChildren(true);
    const auto* icon = reward->add<Sprite>({.anchor = anchor::kLeft}, picture);
    // The sheet's cells start at '0'. The colon comes right after '9' in ASCII, so it is taken
    // from the eleventh cell.
    const auto* digits = reward->add<AtlasLabel>({.at = {icon->width(), 0}, .anchor = anchor::kLeft},
                                                 fmt::format(":{}", count), "Common/nums.png", Size{38, 46}, '0');
    // The joint width of picture and digits lets the centre anchor put the pair, not just the
    // picture, over the box.
    reward->setSize({icon->width() + digits->width(), 0});
    reward->setAnchor(anchor::kCenter);
    reward->run(act::sequence(act::delay(1.2f), act::show(), act::moveBy(1, {0, 100}),
                              act::parallel(act::moveBy(0.5f, {0, 50}), act::fadeOut(0.5f)), act::removeSelf()));
}

}  // namespace

// Two digits with a leading zero: 7 gives "Room/face/game_face07.png".
std::string facePicture(int faceId) {
    return faceId >= 1 && faceId <= kLastFacePicture ? fmt::format("Room/face/game_face{:02}.png", faceId) : "";
}

void showFace(Node& stage, Vec2 at, int faceId, float bounce, int z) {
    // One hop lasts 1.2 s and ends where it began, so it can be repeated. Two hops and the 0.3 s
    // fade make 2.7 s.
    const Action hop = act::sequence(act::moveTo(0.6f, at + Vec2{0, bounce}), act::moveTo(0.6f, at));
    stage.add<Sprite>({.at = at, .z = z}, facePicture(faceId))
        ->run(act::sequence(act::repeat(hop, 2), act::fadeTo(0.3f, 100), act::removeSelf()));
}

void showBigFace(Node& stage, Vec2 from, Vec2 to, int kind, int sex) {
    const MagicItem* item = lookup(kMagicItems, kind);
    if (!item) return;

    bigFacePlayTalk(*item, sex);
    // A spinning item makes two full turns on its way. The others turn to 0, which leaves them
    // upright and lets both use one action.
    const Action flight = act::parallel(act::moveTo(item->flightSeconds, to - Vec2{0, item->drop}),
                                        act::rotateTo(item->flightSeconds, item->spins ? 720 : 0));
    // The item fades in for 0.5 s at the thrower before it flies. The impact sound waits for the
    // landing; its callback keeps a copy of the pointer, which stays valid because it points into
    // the constant map.
    stage.add<Sprite>({.at = from, .opacity = 0}, Utils::fillIn(item->pictures, {"1"}))
        ->run(act::sequence(act::fadeIn(0.5f), flight, act::call([=] { sound().playEffect(impactSound(*item, sex)); }),
                            Utils::getAnimate(item->pictures, item->frames, item->frameSeconds), act::removeSelf()));
}

void playGiftAnimate(Node& stage, int giftId, Vec2 from, Vec2 to, const GiftLook& look) {
    constexpr int kLargeGift = 14;
    const std::vector<std::string> frames = giftFrames(giftId);
    // Must come before `frames[0]` is used for the flying picture.
    if (frames.empty()) return;

    const Vec2 offset = giftOffset(giftId, look);
    // Gift 14 has its own scale of 1.2, whatever the table's look says.
    stage
        .add<Sprite>({.at = from + offset, .z = kEffectZ, .scale = giftId == kLargeGift ? 1.2f : look.scale}, frames[0])
        ->run(
            act::sequence(act::moveTo(0.5f, to + offset), act::animate(frames, kGiftFrameSeconds), act::removeSelf()));
}

void showBox(Node& stage, Vec2 at, int type, int count, int z) {
    const auto* reward = lookup(kBoxRewards, type);
    if (!reward) return;

    // One shake takes 0.2 s, so five fill exactly the second after which the open box takes over.
    const Action shake = act::sequence(act::rotateTo(0.05f, 5), act::rotateTo(0.05f, 0), act::rotateTo(0.05f, -5),
                                       act::rotateTo(0.05f, 0));
    stage.add<Sprite>({.at = at - Vec2{0, 20}, .z = z, .scale = 1.7f}, "Room/box/box.png")
        ->run(act::sequence(act::repeat(shake, 5), act::removeSelf()));

    auto* open = stage.add<Sprite>({.at = at - Vec2{0, 60}, .anchor = anchor::kBottom, .z = z}, "Room/box/boxopen.png");
    // Flattened to no height, the open box cannot be seen during its delay. Anchored at the
    // bottom, it then springs upwards.
    open->setScale({1, 0});
    open->run(act::sequence(act::delay(1), act::scaleTo(0.05f, 1.5f), act::delay(1.5f), act::removeSelf()));

    raiseBoxReward(stage, at, *reward, count, z);
}

void showLottery(Node& stage, Vec2 at, int type, int value, float amountShift) {
    sound().playGameEffect(GameEffectId::Celebration);
    pictures::addSheet("newRes/lotteryEffect/caipiao_tx");
    // 22 frames at 1/11 s last 2 s.
    playOnce(stage, {.at = at, .z = kEffectZ}, Utils::getAnimate("TX_caipiao_%02d.png", 1, 22, 1.f / 11));
    XOLModel::showSomeAdd(type, value, at + Vec2{amountShift, 0});
}

void showLevel(Node& stage, Vec2 at, float scale) {
    playOnce(stage, {.at = at, .z = kEffectZ, .scale = scale}, Utils::getAnimate("shengji01_%02d.png", 1, 10, 0.1f));
}

void showMyLevel(Node& stage, Vec2 at, float scale, int z) {
    playOnce(stage, {.at = at, .z = z, .scale = scale}, Utils::getAnimate("jingyanzengji01_%02d.png", 1, 10, 0.1f));
}

}  // namespace game::effects
