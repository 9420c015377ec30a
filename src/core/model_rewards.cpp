#include "core/bridge.h"
#include "core/checked.h"
#include "core/friend_refusal.h"
#include "core/model.h"
#include "core/screens.h"
#include "core/sound.h"
#include "core/tip_panel.h"
#include "core/utils.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

using Icons = std::map<int, const char*>;

const Icons kRewardIcons{
    {RewardKind::Diamonds, "Common/zuanshi.png"},     {RewardKind::Gold, "Common/jinbi.png"},
    {RewardKind::Tickets, "Common/duijiangquan.png"}, {RewardKind::ForbiddenCard, "Common/jinbika.png"},
    {RewardKind::ChangeCard, "Common/huanpaika.png"}, {RewardKind::Jackpot, "Common/jiangchi.png"}};
const Icons kExchangeIcons{
    {1, "Common/jinbika.png"}, {2, "Common/huanpaika.png"}, {3, "Common/sibeika.png"}, {4, "Common/jinbi.png"}};
const Icons kGainIcons{{GainKind::Gold, "Common/addjinbi.png"},
                       {GainKind::Lottery, "Common/addLottery.png"},
                       {GainKind::RedPacket, "Common/addredpackets.png"},
                       {GainKind::TurnCard, "Common/addTurnCard.png"},
                       {GainKind::Rich, "Common/addRich.png"},
                       {GainKind::Charm, "Common/addCharm.png"}};

constexpr Vec2 kRewardStart{640, 50};
constexpr int kRewardZ = 100000;
constexpr int kExchangeZ = 1000;
constexpr int kGainZ = 10000;

/// The recharge totals that stand for the trial cards of VIP 1 to 8.
constexpr std::array kVipTrialTotals{28, 88, 188, 888, 1888, 5888, 10888, 18888};

/// Adds an icon with a number to its right, as one node, to the running scene.
/// On the running scene, or with `behindPopups` on the screen's main layer, so that a dialog opened over it hides it.
void flyIn(const char* iconPicture, float iconScale, Own<Node> number, const Place& where, Action motion,
           bool behindPopups = false) {
    Node* stage = behindPopups ? mainLayer() : nullptr;
    if (!stage) stage = director().runningScene();
    if (!stage) return;

    auto* pair = stage->add<Node>(where);
    const float iconWidth =
        pair->add<Sprite>({.anchor = anchor::kLeft, .scale = iconScale}, iconPicture)->bounds().width;
    const float width =
        pair->addChild(std::move(number), {.at = {iconWidth, 0}, .anchor = anchor::kLeft})->bounds().right();
    pair->setSize({width, 0});
    pair->setFadesChildren(true);
    pair->run(act::sequence(std::move(motion), act::removeSelf()));
    sound().playGameEffect(GameEffectId::Reward);
}

void showReward(const char* const* icon, float iconScale, int n, float delay, int z) {
    if (!icon || n == 0) return;
    // The glyph after "9" is the multiplication sign.
    flyIn(*icon, iconScale, make<AtlasLabel>(fmt::format(":{}", n), "Common/nums.png", Size{38, 46}, '0'),
          {.at = kRewardStart, .anchor = anchor::kCenter, .z = z, .visible = false},
          act::sequence(act::delay(delay), act::show(), act::moveBy(1.5f, {0, 150}),
                        act::parallel(act::moveBy(0.5f, {0, 50}), act::fadeOut(0.5f))));
}

void showGain(const char* const* icon, int n, Vec2 at, Vec2 anchor, float scale = 1) {
    if (!icon || n == 0) return;
    // The two glyphs before "0" are the minus and the plus sign.
    const std::string text = fmt::format("{}{}", n < 0 ? '.' : '/', std::abs(std::int64_t{n}));
    flyIn(*icon, 1, make<AtlasLabel>(text, "newRes/cardstype/addnums.png", Size{22, 28}, '.'),
          {.at = at, .anchor = anchor, .z = kGainZ, .scale = scale},
          act::sequence(act::moveBy(1.5f, {0, 60}), act::parallel(act::moveBy(1, {0, 80}), act::fadeOut(1))), true);
}

/// For the forms that know only four kinds, and take any other for gold.
const char* const* gainIconOrGold(int type) {
    return lookup(kGainIcons, type >= GainKind::Gold && type <= GainKind::TurnCard ? type : GainKind::Gold);
}

std::optional<int> vipTrialLevel(int payTotal) {
    const auto found = std::ranges::find(kVipTrialTotals, payTotal);
    if (found == kVipTrialTotals.end()) return std::nullopt;
    return static_cast<int>(found - kVipTrialTotals.begin()) + 1;
}

void decorateHall(Node& hall) {
    hall.add<Sprite>({.at = {640, 135}, .z = 101}, "newRes/spring/springsnow.png");
    Node* ground = hall.find("imag_hall_bg");
    if (!ground) return;
    const Vec2 center = ground->size().center();
    ground->add<Sprite>({.at = center + Vec2{-610, 20}}, "newRes/spring/lantern_left.png");
    ground->add<Sprite>({.at = center + Vec2{610, 20}}, "newRes/spring/lantern_right.png");
}

void decorateTable(Node& table, int roomType) {
    const float right = screenSize().width;
    const float lanternY = screenCenter().y + 140;
    const float crackerY = roomType == RoomType::Dice ? 100 : RoomType::isClassic(roomType) ? 140 : 220;
    table.add<Sprite>({.at = {0, lanternY}}, "newRes/spring/lantern_left.png");
    table.add<Sprite>({.at = {right, lanternY}}, "newRes/spring/lantern_right.png");
    table.add<Sprite>({.at = {50, crackerY}}, "newRes/spring/firecracker1.png");
    table.add<Sprite>({.at = {right - 50, crackerY}}, "newRes/spring/firecracker2.png");
}

}  // namespace

void XOLModel::showSomeAdd(int type, int n, float delay) {
    if (type != RewardKind::VipTrial) return showReward(lookup(kRewardIcons, type), 0.65f, n, delay, kRewardZ);
    if (n == 0) return;
    showToast("成功领取vip体验卡！");
    sound().playGameEffect(GameEffectId::Reward);
}

void XOLModel::showSomeAddExchange(int type, int n, float delay) {
    showReward(lookup(kExchangeIcons, type), 1, n, delay, kExchangeZ);
}

void XOLModel::showSomeAdd(int type, int n, Vec2 at) {
    showGain(gainIconOrGold(type), n, at, anchor::kCenter);
}

void XOLModel::showSomeAdd(int type, int n, Vec2 at, int align) {
    constexpr Vec2 kOverhang{20, 0};
    const auto* icon = lookup(kGainIcons, type);
    switch (align) {
        case 1: return showGain(icon, n, at + kOverhang, anchor::kRight);
        case 3: return showGain(icon, n, at, anchor::kCenter);
        default: return showGain(icon, n, at - kOverhang, anchor::kLeft);
    }
}

void XOLModel::showSomeAddNew(int type, int n, Vec2 at, float scale, int align) {
    const Vec2 edge = align == 1 ? anchor::kLeft : anchor::kRight;
    showGain(gainIconOrGold(type), n, {screenSize().at(edge).x, at.y}, edge, scale);
}

void XOLModel::levelGift(int reachedExp) {
    if (levelOpen == 0) return;
    auto panel = make<Sprite>("newRes/levelGift/tip_bg.png");
    panel->add<AtlasLabel>({.at = panel->size().center() - Vec2{10, 20}, .anchor = anchor::kCenter},
                           std::to_string(getLevel(reachedExp)), "newRes/levelGift/nums.png", Size{36, 50}, '0');
    showTipPanel(std::move(panel));
    isGetExpReward = 1;
}

void XOLModel::showNewSpringInScene(Node* layer, int kind) {
    if (!layer) layer = mainLayer();
    if (redPacketOpen == 0 || !layer) return;
    kind == kHallDecorations ? decorateHall(*layer) : decorateTable(*layer, curRoomID);
}

std::string XOLModel::showAddTipsIndex(std::string_view key, int value) {
    if (key == "money") return fmt::format("{}金币", value);
    if (key == "coin") return fmt::format("{}奖券", value);
    if (key == "rmb") return fmt::format("{}钻石", value);
    const auto level = key == "pay_total" ? vipTrialLevel(value) : std::nullopt;
    return level ? fmt::format("VIP{}体验卡(三天)", *level) : "";
}

std::string XOLModel::getNewPlayerGiftIconName(std::string_view key, int value) {
    if (key == "rmb") return "gift_rmb.png";
    if (key == "coin") return "gift_coin.png";
    if (key != "pay_total") return "gift_money.png";

    const auto level = vipTrialLevel(value);
    if (!level) return {};
    if (level == 2 || level == 3) return fmt::format("gift_vip{}.png", *level);
    return fmt::format("Common/UserInfo/user-info-vip-{}.png", *level);
}

void XOLModel::checkAddMoney(Node* parent) {
    if (parent && money < reliefThreshold && reliefTimesLeft > 0) screens::openRelief(*parent);
}

void XOLModel::roomAddFriendsCallBack() {
    awaitAnswer(*this, WebTag::FriendsAdd, [this](const WebAnswer&) { updataAddFriends(); });
}

void XOLModel::updataAddFriends() {
    const WebAnswer answer = web().answer(WebTag::FriendsAdd);
    answer.ok() ? showToast("成功添加好友") : showFriendRefusal(answer.ret());
}

void XOLModel::alertUpdate() {
    const JsonView update = web().cachedData(WebTag::Update);
    AlertDialog* dialog = AlertDialog::startAlertDialog(AlertDialogKind::Update);
    dialog->initUpdateStr(
        "小伙伴们" + update["verName"].asString() + "最新版本来咯！",
        Utils::fillIn(getStr("xolmodel_update_content"), {update["features"].asString(), std::to_string(versionCode)}));
    dialog->setSelector({this, &XOLModel::updateCallback});
}

void XOLModel::updateCallback(int answer) {
    if (answer == AlertDialog::kOk) {
        showToast(getStr("xolmodel_update_download"));
        openURL(web().cachedData(WebTag::Update)["url"].asString());
    }
    if (updateForced == 1) quitGame();
}

}  // namespace game
