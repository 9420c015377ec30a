/*
 * Shows the player what they have gained or can claim, and handles the friend-request and update
 * prompts. The icon animations share one path: a kind is looked up in an icon table, and the
 * pointer found goes to rise or floatUp, which do nothing when it is null. The gift texts and gift
 * pictures both turn a recharge total into a VIP level through vipTrialLevel. The relief, level
 * and decoration methods first check switches and counters in the model.
 */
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
#include "widgets/festival_lanterns.h"
#include "widgets/level_up_tip.h"
#include "widgets/reward_fly_in.h"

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

constexpr int kRewardZ = 100000;
constexpr int kExchangeZ = 1000;

/// The recharge totals that stand for the trial cards of VIP 1 to 8.
constexpr std::array kVipTrialTotals{28, 88, 188, 888, 1888, 5888, 10888, 18888};

void rise(const char* const* icon, float iconScale, int n, float delay, int z) {
    if (icon) RewardFlyIn::rise(*icon, iconScale, n, delay, z);
}

void floatUp(const char* const* icon, int n, Vec2 at, Vec2 anchor, float scale = 1) {
    if (icon) RewardFlyIn::floatUp(*icon, n, at, anchor, scale);
}

/// For the forms that know only four kinds, and take any other for gold.
const char* const* gainIconOrGold(int type) {
    // The kinds are compared as a numeric range, so which of them keep their own icon depends on
    // the numbering of GainKind.
    return lookup(kGainIcons, type >= GainKind::Gold && type <= GainKind::TurnCard ? type : GainKind::Gold);
}

// The level is the position in the list plus one: 188 stands at index 2 and gives 3. Only an exact
// total counts, so 100 gives no level.
std::optional<int> vipTrialLevel(int payTotal) {
    const auto found = std::ranges::find(kVipTrialTotals, payTotal);
    if (found == kVipTrialTotals.end()) return std::nullopt;
    return static_cast<int>(found - kVipTrialTotals.begin()) + 1;
}

}  // namespace

void XOLModel::showSomeAdd(int type, int n, float delay) {
    // A trial card gets a toast and a sound in place of a flying icon, and with an amount of 0 it
    // gets neither.
    if (type != RewardKind::VipTrial) return rise(lookup(kRewardIcons, type), 0.65f, n, delay, kRewardZ);
    if (n == 0) return;
    showToast("成功领取vip体验卡！");
    sound().playGameEffect(GameEffectId::Reward);
}

void XOLModel::showSomeAddExchange(int type, int n, float delay) {
    rise(lookup(kExchangeIcons, type), 1, n, delay, kExchangeZ);
}

void XOLModel::showSomeAdd(int type, int n, Vec2 at) {
    floatUp(gainIconOrGold(type), n, at, anchor::kCenter);
}

// Unlike the overload without `align`, this one has no fallback to gold: the kind is looked up as
// it is.
void XOLModel::showSomeAdd(int type, int n, Vec2 at, int align) {
    constexpr Vec2 kOverhang{20, 0};
    const auto* icon = lookup(kGainIcons, type);
    // With at.x = 300, align 1 places the right anchor at 320, 3 the centre at 300, and any other
    // value the left anchor at 280.
    switch (align) {
        case 1: return floatUp(icon, n, at + kOverhang, anchor::kRight);
        case 3: return floatUp(icon, n, at, anchor::kCenter);
        default: return floatUp(icon, n, at - kOverhang, anchor::kLeft);
    }
}

void XOLModel::showSomeAddNew(int type, int n, Vec2 at, float scale, int align) {
    // Here align 1 means the left side of the screen. Only the height of `at` is used, since x
    // comes from the chosen edge.
    const Vec2 edge = align == 1 ? anchor::kLeft : anchor::kRight;
    floatUp(gainIconOrGold(type), n, {screenSize().at(edge).x, at.y}, edge, scale);
}

void XOLModel::levelGift(int reachedExp) {
    // With levels switched off, the panel stays away and the waiting-gift flag is not set either.
    if (levelOpen == 0) return;
    showTipPanel(make<LevelUpTip>(getLevel(reachedExp)));
    isGetExpReward = 1;
}

void XOLModel::showNewSpringInScene(Node* layer, int kind) {
    // The fallback comes before the null test because the main layer can be missing too.
    if (!layer) layer = mainLayer();
    if (redPacketOpen == 0 || !layer) return;
    kind == kHallDecorations ? FestivalLanterns::hangInHall(*layer) : FestivalLanterns::hangAtTable(*layer, curRoomID);
}

std::string XOLModel::showAddTipsIndex(std::string_view key, int value) {
    if (key == "money") return fmt::format("{}金币", value);
    if (key == "coin") return fmt::format("{}奖券", value);
    if (key == "rmb") return fmt::format("{}钻石", value);
    // A total outside the trial list ends in an empty text, as an unknown key does. For example,
    // 888 is level 4 and gives "VIP4体验卡(三天)".
    const auto level = key == "pay_total" ? vipTrialLevel(value) : std::nullopt;
    return level ? fmt::format("VIP{}体验卡(三天)", *level) : "";
}

std::string XOLModel::getNewPlayerGiftIconName(std::string_view key, int value) {
    if (key == "rmb") return "gift_rmb.png";
    if (key == "coin") return "gift_coin.png";
    // Any key not named here, "money" included, gets the gold picture.
    if (key != "pay_total") return "gift_money.png";

    const auto level = vipTrialLevel(value);
    if (!level) return {};
    // Levels 2 and 3 use gift pictures, the others the user-info badges: 88 gives gift_vip2.png,
    // 28 gives user-info-vip-1.png.
    if (level == 2 || level == 3) return fmt::format("gift_vip{}.png", *level);
    return fmt::format("Common/UserInfo/user-info-vip-{}.png", *level);
}

void XOLModel::checkAddMoney(Node* parent) {
    if (parent && money < reliefThreshold && reliefTimesLeft > 0) screens::openRelief(*parent);
}

void XOLModel::roomAddFriendsCallBack() {
    // The answer passed in is ignored, because updataAddFriends fetches it from the web agent by
    // its tag.
    awaitAnswer(*this, WebTag::FriendsAdd, [this](const WebAnswer&) { updataAddFriends(); });
}

void XOLModel::updataAddFriends() {
    const WebAnswer answer = web().answer(WebTag::FriendsAdd);
    answer.ok() ? showToast("成功添加好友") : showFriendRefusal(answer.ret());
}

void XOLModel::alertUpdate() {
    // updateCallback reads the download address from this same cached answer, so it must still be
    // there when the player responds.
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
    // Stands outside the test for OK, so a forced update ends the game whichever button was
    // pressed. It comes last so that the download address is opened first.
    if (updateForced == 1) quitGame();
}

}  // namespace game
