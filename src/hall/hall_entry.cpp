/*
 * Builds the hall scene, hangs the first due pop-up on it and makes it the running scene. After
 * that it starts the heartbeat, the lottery if it is open, and the requests for the hall's lists.
 * The pop-ups form a chain through callbacks: the daily bonus leads to the announcements, and
 * those to the new player pack and the activity screen. Flags in the shared model decide which
 * links are due.
 */
#include "hall/hall_entry.h"

#include "core/achievements.h"
#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "hall/ann_layer.h"
#include "hall/game_hall.h"
#include "net/web_agent.h"

namespace game {
namespace {

constexpr int kGreetingZ = 1;
constexpr int kActivityZ = 150;
// One above the activity screen, so the pack lies on top when greet adds both at once.
constexpr int kNewPlayerPackZ = 151;

// The picture behind the configuration's "code_url" is cached as the avatar of uid 0.
constexpr int kShareCodeSlot = 0;
constexpr int kShareCodeUid = 0;

bool hasAnnouncements() {
    return JsonView(model().announcementConf)["open"].asInt() == 1 && model().payShowOpen != 0;
}

bool hasNewPlayerPack() {
    return model().newGiftOpen != 0 && model().newPlayerGiftTaken == 0;
}

void addNewPlayerPack(Node& scene, bool visible) {
    scene.addChild(screens::makeNewPlayerPack(),
                   {.z = kNewPlayerPackZ, .tag = GreetingTag::NewPlayerPack, .visible = visible});
}

void annLayerCallBack() {
    // The callbacks look up the running scene because they run after the hall is on show. greet is
    // handed its scene, as that one is not running yet.
    Scene& scene = *director().runningScene();
    if (hasNewPlayerPack()) addNewPlayerPack(scene, true);
    if (model().activityOpen != 0) scene.addChild(screens::makeActivity(), kGreetingZ);
}

void addAnnouncements(Node& scene, bool visible) {
    scene.add<AnnLayer>({.z = kGreetingZ, .tag = GreetingTag::Announcements, .visible = visible})
        ->setSelector(annLayerCallBack);
}

void bonusCallBack() {
    if (hasAnnouncements()) addAnnouncements(*director().runningScene(), true);
}

/// Opens the first pop-up that is due; each opens the next as it closes.
void greet(Scene& scene) {
    const XOLModel& state = model();
    // With loginShowImg at 1 the pop-up is added hidden, and its tag lets other code find it and
    // show it later.
    const bool visible = state.loginShowImg != 1;
    if (state.isGet == 0 && state.loginDays > 0) {
        scene.addChild(screens::makeDailyBonus(bonusCallBack),
                       {.z = kGreetingZ, .tag = GreetingTag::DailyBonus, .visible = visible});
    } else if (hasAnnouncements()) {
        addAnnouncements(scene, visible);
    } else if (hasNewPlayerPack()) {
        addNewPlayerPack(scene, visible);
        if (state.activityOpen != 0) scene.addChild(screens::makeActivity(), kActivityZ);
    }
}

void requestHallLists() {
    web().doRankList();
    web().doGoodsList();
    web().doAchievementList();
    if (!model().codeUrl.empty()) web().doGetImageByUrl(kShareCodeSlot, kShareCodeUid, model().codeUrl);
}

}  // namespace

void enterHall() {
    XOLModel& state = model();
    // Has to come before greet, which reads loginShowImg: once isGet is above 0, the pop-ups start
    // out visible.
    if (state.isGet > 0) state.loginShowImg = 0;

    Own<Scene> scene = GameHall::scene();
    scene->child<GameHall>(kMainLayerTag)->startValify();
    greet(*scene);
    // Their tips go to the running scene, which the hall's is from the next frame on.
    scene->after(0, [] {
        achievementModel().checkwinRankNums(0);
        achievementModel().checkrmbRankNums(0);
    });
    // The move empties the local pointer, so everything that needs the new scene stands above this
    // line.
    director().replaceScene(std::move(scene));

    state.startHeartBeat();
    showToast(XOLModel::getStr("loadGame_login_succ"), kShortToast);
    if (state.lotteryOpen == 1) screens::startLottery();
    requestHallLists();
}

}  // namespace game
