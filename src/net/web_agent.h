#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "net/await_answer.h"
#include "net/web_answer.h"

namespace engine {
struct HttpResponse;
}

namespace game {

/// The slot of a web action. A failed request leaves the previous answer in it.
struct CCHttpPacket {
    HttpSlotStatus status = HttpSlotStatus::Pending;
    Json::Value answer;

    void receive(const engine::HttpResponse& response);
};

/// The slot of a download.
struct CCHttpImagePacket {
    HttpSlotStatus status = HttpSlotStatus::Pending;
    std::string localPath;
};
using CCHttpBaiDuASRPacket = CCHttpImagePacket;

/// The client of the web API. An action returns at once, with the tag of the slot that its answer will land in:
///
///     awaitAnswer(*this, web().doRankList(), [this](const WebAnswer& answer) { ... });
class CCHttpAgent {
public:
    static constexpr int kImageSlots = 20;
    static constexpr int kVoiceSlots = 10;
    static constexpr int kVoiceQueueSlot = 0;
    static constexpr int kConnectSeconds = 15;

    static CCHttpAgent& getInstance();

    void setUrl(std::string url) { baseUrl_ = std::move(url); }
    void setImageUrl(std::string url) { imageUrl_ = std::move(url); }
    void setBaiDuASRUrl(std::string url) { voiceUrl_ = std::move(url); }
    void setUidAndSkey(int uid, std::string skey);

    // --- Answers

    /// How the latest request of this slot stands.
    WebAnswer answer(WebTag tag);
    /// The same, and sets the slot back to pending so that the answer is handled once.
    WebAnswer takeAnswer(WebTag tag);
    /// The "data" of the last answer that did arrive, for the screens that read configuration, goods or sign-in again.
    JsonView cachedData(WebTag tag);
    /// A value inside that "data", for keeping it current.
    Json::Value& editCachedData(WebTag tag, std::initializer_list<const char*> path);
    CCHttpPacket& slot(WebTag tag) { return slots_[tag]; }

    // --- Signing in. These tell the server about the device, as the host describes it.

    WebTag doUpdate();
    WebTag doAutoRegister();
    WebTag doLogin(const std::string& user, const std::string& password);
    WebTag doRegister(const std::string& user, const std::string& password, const std::string& invitation,
                      const std::string& name);
    WebTag doGameConfig();

    // --- Start-up and hall

    WebTag doVenueList();
    WebTag doGoodsList();
    WebTag doHeartBeat();
    WebTag doRoomPort(int id);
    WebTag doRankList();
    WebTag doAchievementList();

    // --- Friends, profile and mail

    WebTag doGetFirendList();
    WebTag doAddFirend(int fuid);
    WebTag doFlushRecommendList();
    WebTag doNewUserInfo(int uid);
    WebTag doSendUserGift(int toUid, int giftId);
    WebTag doModifyInfo(const std::string& name, int sex, const std::string& ps);
    WebTag doMessageList();
    WebTag doGetMessageMoney(int mid);
    WebTag doFeedback(const std::string& content);
    WebTag lingquReward(int index);
    /// The customer-service account cannot be deleted: that shows a toast, sends nothing and gives no tag.
    std::optional<WebTag> doDelFirend(int fuid);

    // --- Shop

    WebTag doExchangeMoney(int goodsId, int pos);
    WebTag doExchangeAward(int goodsId, const std::string& mobile, const std::string& name, const std::string& addr,
                           int pos);
    WebTag doGoodsLog(int pos);
    WebTag doGetPayOrder(int totalFee, int payType, int pos, const std::string& channelId);
    WebTag doWXPayNotify(int totalFee, int payType, int pos, const std::string& channelId, const std::string& exData);

    // --- Safe box

    WebTag doCreateNewSafeBox(int saveMoney);
    WebTag doCreateNewOpenSafeBox(int drawMoney);
    WebTag doTranferSafeBox(int giveMoney, int tuid);
    WebTag doNewTransferList(int time);
    WebTag doNewSetBoxPwd(const std::string& newpwd, const std::string& oldpwd);
    WebTag doNewComfireBoxPwd(const std::string& password);

    // --- Events

    WebTag doPayGiftsInfo();
    WebTag doPayGiftsReward(int gifts);
    WebTag doLoginVipReward();
    WebTag doPayLotteryReward();
    WebTag doPayLotteryTime();
    WebTag doGetAutoActivity();
    WebTag doGetAutoActivityReward(int id);

    // --- Rewards

    WebTag doGiveMoney();
    WebTag doTaskGetRewStart(int id, int itemId);
    WebTag doLuckyCardByDiamond(int cardRmb);
    WebTag doGiftboxOpenBySeries(const std::string& code);
    WebTag doGetDaysReward(int days);
    WebTag doGetLevelReward();
    WebTag doGetonLineReward();
    WebTag doGetPiggyReward(int piggyMoney, int piggyRmb);
    WebTag doDayLoginReward(int rewardMoney);

    // --- Prize wheel and luck draw

    WebTag doBigWheelStart(int index);
    WebTag doLuckyDrawStart(int uid);
    WebTag doGetonLuckyDrawRecord();

    // --- Money trees

    WebTag GetTreeReward();
    WebTag doGetNewTreeInfoData();
    WebTag doPlantTree(int landId, int seedId);
    WebTag doShakeTree(int landId, int seedId, int pickMoney);
    WebTag doGetTreePen();
    WebTag doTreeWater(int landId, int seedId);
    WebTag doTreeFer(int landId, int seedId, int times);

    // --- New-year red packets

    WebTag doRedPacketList(int type);
    WebTag doRedPacketGive(int uid, int gid);
    WebTag doRedPacketGet(int redId, int uid);
    WebTag doRedPacketReturn(int redId, int uid);

    // --- Pictures. The caller picks a slot, and polls it; a file that is cached is Done at once.

    /// The player's cached avatar, or else a default picture.
    static std::string getImagePath(int uid, std::string_view avatar, int sex);
    /// A slot that does not exist has failed.
    CCHttpImagePacket imageSlot(int slot) const;
    void doGetImageByUri(int slot, int uid, const std::string& uri);
    void doGetPhotoImageByUri(int slot, int uid, int pos, const std::string& uri);
    /// Stores a full address as that uid's avatar, cached or not.
    void doGetImageByUrl(int slot, int uid, const std::string& url);
    void doGetImageByURLWithOutUid(const std::string& uri, const std::string& localPath, int slot);

    /// An upload ends in `imageUploadStatus` as Done or Unusable; at once, and false, if the file cannot be read.
    bool doPostImage(const std::string& file);
    bool doPostPhotoImage(const std::string& file, int pos);
    WebTag doDelPhotoImage(int pos);
    HttpSlotStatus imageUploadStatus = HttpSlotStatus::Pending;

    // --- Voice messages

    /// The cached file; empty when there is none.
    static std::string getHttpVoicePath(const std::string& url);
    CCHttpBaiDuASRPacket voiceSlot(int slot) const;
    /// Only an address on the voice or the image server is fetched.
    void doGetBaiduASRByUrl(int slot, const std::string& url);
    /// Downloads the first of the model's `pendingVoices` into kVoiceQueueSlot, for the model to play.
    void doGetBaiduASRUrlFormList();

    bool doPostBaiDuASR(const std::string& file);
    HttpSlotStatus voiceUploadStatus = HttpSlotStatus::Pending;
    std::string uploadedVoiceUrl;

private:
    /// A download slot, and the number of the request that it is waiting for.
    struct Download : CCHttpImagePacket {
        unsigned request = 0;

        unsigned begin(HttpSlotStatus firstStatus, const std::string& path) {
            status = firstStatus;
            localPath = path;
            return ++request;
        }
    };

    CCHttpAgent() = default;

    WebTag sendHttp(WebTag tag, const char* action, const Json::Value& request = {});
    WebTag sendNoVerSionHttp(WebTag tag, const char* action, const Json::Value& request);
    WebTag sendHttp2(WebTag tag, const std::string& url);
    void httpCallback(WebTag tag, const engine::HttpResponse& response);

    static bool takeCached(Download* slot, const std::string& file);
    static void download(Download* slot, const std::string& url, const std::string& localPath);
    void sendHttpImage(int slot, const std::string& url, const std::string& localPath);
    void getHttpVoice(int slot, const std::string& url, const std::string& localPath);
    bool sendHttpImagePost(const std::string& query, const std::string& file);
    bool sendHttpBaiDuASRPost(const std::string& query, const std::string& file);
    void httpBaiDuASRPostCallback(const WebAnswer& answer);
    /// The deletion of an album photo, answered into its slot.
    WebTag sendHttpDelImagePost(const std::string& url);
    std::string mediaQuery(const char* action, std::optional<int> imagePos = {}, std::string_view param = "null") const;

    std::string baseUrl_;
    std::string imageUrl_;
    std::string voiceUrl_;
    std::string uid_;
    std::string skey_;
    std::map<WebTag, CCHttpPacket> slots_;
    std::array<Download, kImageSlots> imageSlots_;
    std::array<Download, kVoiceSlots> voiceSlots_;
};

inline CCHttpAgent& web() {
    return CCHttpAgent::getInstance();
}

}  // namespace game
