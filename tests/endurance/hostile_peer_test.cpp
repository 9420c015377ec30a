#include <json/writer.h>

#include <cstdlib>

#include "economy/lottery/global_service.h"
#include "economy/lottery/lottery_popups.h"
#include "endurance/mangle.h"
#include "endurance/random_player.h"
#include "net/web_agent.h"
#include "support/memory.h"
#include "support/test_peer.h"
#include "tables/kit/table_scene.h"

namespace game {
namespace {

/// What the practice server sends on a channel to a player who stays a while: the packets of real rounds.
std::vector<Json::Value> record(support::TestServer& server, int channel, double seconds) {
    support::TestPeer peer(server);
    server.world().wallet.set(peer.uid(), server::Asset::Gold, 50'000'000);
    peer.join(channel);
    std::ignore = peer.await(-1, seconds);  // A command that never comes: the server plays on all that while.
    return peer.takeAll();
}

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer keeps freed blocks resident in its quarantine, up to 256 MB, whatever the game gives back.
constexpr bool kResidentIsTheGames = false;
#else
constexpr bool kResidentIsTheGames = true;
#endif

/// GAMEHALL_HOSTILE_PACKETS mangled packets (some thousands in CI) go to each table's handler and to the hall's, built
/// from what real rounds sent and handed over in any order. Now and then the game runs on for a while, so that what
/// they started plays out. Nothing may crash or hang, the nodes on screen may not grow without bound, and after a
/// calm minute a table's memory is within 40 MB of what it was before its flood.
class HostilePeer : public RandomPlayer {
protected:
    explicit HostilePeer(bool measuresMemory = true)
        : RandomPlayer(seed(measuresMemory)),
          mangler_(static_cast<unsigned>(fromEnvironment("GAMEHALL_SEED", 20261228))) {}

    /// The run's seed. Memory is measured with the software renderer drawing on the game's own thread: its threads
    /// keep 15 to 120 MB more after a flood, more the busier the machine, which the game can neither see nor free.
    static unsigned seed(bool measuresMemory) {
        if (measuresMemory) setenv("LP_NUM_THREADS", "0", 0);
        return static_cast<unsigned>(fromEnvironment("GAMEHALL_SEED", 20261228));
    }

    /// Feeds `count` packets to the handler, and returns how many nodes there were at most.
    int feed(const std::vector<Json::Value>& recorded, long count, const std::function<void(const JPacket&)>& handle) {
        int most = 0;
        for (long fed = 0; fed < count && !HasFatalFailure(); ++fed) {
            Json::Value mangled = mangler_.mangle(recorded[mangler_.below(std::ssize(recorded))]);
            JPacket packet;
            packet.tojson() = std::move(mangled);
            handle(packet);
            ++packets_;
            if (fed % 50 == 49) {
                step();
                // Drawn, as a player's screen would be: what a label shows becomes a picture only then.
                window().present();
                // A packet that raised a question would otherwise wait for an answer for ever.
                if (fed % 1000 == 999) {
                    advance(5);
                    most = std::max(most, nodeCount());
                    closePopups();
                    openRecords();
                }
            }
        }
        return most;
    }

    /// The pop-ups that show what was pushed: the lottery's winners, a table's jackpot with its records, its road map,
    /// its latest results, its settlement, its queue for the bank and its chat.
    void openRecords() {
        startPopup<LotteryHistory>({.z = 1000});
        advance(0.5);
        closePopups();
        for (const char* list : {"Button_pot", "Button_shark"}) {
            if (!tapIfShown("jackpot")) break;
            advance(0.5);
            if (tapIfShown(list)) advance(0.5);
            closePopups();
        }
        for (const char* button : {"roadMap", "marks", "latest", "settlement", "queue", "chat"}) {
            if (!tapIfShown(button)) continue;
            advance(0.5);
            closePopups();
        }
    }

    /// A minute of drawn frames, with no pop-ups over the table at its start and at its end.
    void calmMinute() {
        closePopups();
        for (int frame = 0; frame < 60 * 30; frame += 50) {
            step(50);
            window().present();
        }
        closePopups();
        step();
        window().present();
    }

    void closePopups() {
        for (Node* child : scene().children()) {
            if (child != mainLayer()) child->remove();
        }
        for (Node* child : director().overlay().children()) child->remove();
    }

    Mangler mangler_;
    long packets_ = 0;
};

/// The web actions whose answers a screen reads, and their slots.
constexpr std::pair<WebTag, const char*> kWebActions[] = {
    {WebTag::AchievementList, "AchievementList"},
    {WebTag::AchievementReward, "AchievementReward"},
    {WebTag::ActivityInfo, "ActivityInfo"},
    {WebTag::ActivityReward, "ActivityReward"},
    {WebTag::AutoRegister, "AutoRegister"},
    {WebTag::BoxDrawMoney, "BoxDrawMoney"},
    {WebTag::BoxPwdChecked, "BoxPwdChecked"},
    {WebTag::BoxPwdSave, "BoxPwdSave"},
    {WebTag::BoxSaveMoney, "BoxSaveMoney"},
    {WebTag::BrokeGet, "BrokeGet"},
    {WebTag::CardGetNew, "CardGetNew"},
    {WebTag::ChannelGift, "ChannelGift"},
    {WebTag::DailyLogin, "DailyLogin"},
    {WebTag::ExchangeAward, "ExchangeAward"},
    {WebTag::ExchangeMoney, "ExchangeMoney"},
    {WebTag::Feedback, "Feedback"},
    {WebTag::FriendsAdd, "FriendsAdd"},
    {WebTag::FriendsDel, "FriendsDel"},
    {WebTag::FriendsList, "FriendsList"},
    {WebTag::FriendsReferred, "FriendsReferred"},
    {WebTag::GamePort, "GamePort"},
    {WebTag::GetChestReward, "GetChestReward"},
    {WebTag::GetDaysReward, "GetDaysReward"},
    {WebTag::GetExpReward, "GetExpReward"},
    {WebTag::GetMessageMoney, "GetMessageMoney"},
    {WebTag::GetTreeReward, "GetTreeReward"},
    {WebTag::GetYesWinReward, "GetYesWinReward"},
    {WebTag::GoodsList, "GoodsList"},
    {WebTag::GoodsLog, "GoodsLog"},
    {WebTag::HeartBeat, "HeartBeat"},
    {WebTag::Login, "Login"},
    {WebTag::LoginVipReward, "LoginVipReward"},
    {WebTag::LuckyDraw, "LuckyDraw"},
    {WebTag::LuckyDrawRecord, "LuckyDrawRecord"},
    {WebTag::MessageList, "MessageList"},
    {WebTag::ModifyInfo, "ModifyInfo"},
    {WebTag::PayGiftsInfo, "PayGiftsInfo"},
    {WebTag::PayGiftsReward, "PayGiftsReward"},
    {WebTag::PayLotteryReward, "PayLotteryReward"},
    {WebTag::PayLotteryTimes, "PayLotteryTimes"},
    {WebTag::PayOrder, "PayOrder"},
    {WebTag::PayOrder, "PayOrderWXNew"},
    {WebTag::PiggyReward, "PiggyReward"},
    {WebTag::RankList, "RankList"},
    {WebTag::RedPacketGet, "RedPacketGet"},
    {WebTag::RedPacketGive, "RedPacketGive"},
    {WebTag::RedPacketList, "RedPacketList"},
    {WebTag::RedPacketReturn, "RedPacketReturn"},
    {WebTag::Register, "Register"},
    {WebTag::RouletteReward, "RouletteReward"},
    {WebTag::ToUserGift, "ToUserGift"},
    {WebTag::Transfer, "Transfer"},
    {WebTag::TransferList, "TransferList"},
    {WebTag::TreeFer, "TreeFer"},
    {WebTag::TreeInfo, "TreeInfo"},
    {WebTag::TreePen, "TreePen"},
    {WebTag::TreePick, "TreePick"},
    {WebTag::TreeSeed, "TreeSeed"},
    {WebTag::TreeWater, "TreeWater"},
    {WebTag::Update, "Update"},
    {WebTag::UserInfo, "UserInfo"},
    {WebTag::VenueList, "VenueList"},
    {WebTag::XolConfig, "XolConfig"},
};

/// While hostile, every web answer is a mangled copy of one that the practice server gave for that action earlier,
/// or now and then no JSON or a failed request.
class HostileWeb : public HostilePeer {
protected:
    HostileWeb() : HostilePeer(false) {}

    /// What the slots hold after a while of play: the answers of real requests.
    void recordAnswers() {
        for (const auto& [tag, action] : kWebActions) {
            if (const Json::Value& answer = web().slot(tag).answer; answer.isObject()) recorded_[action] = answer;
        }
    }

    void beforeFrame() override {
        if (hostile_ && frames_++ % 10 == 0) {
            for (const auto& [action, answer] : recorded_) {
                if (!saneStartUp_ || !kStartUp.contains(action)) world().web.replyOnce(action, mangledReply(answer));
            }
        }
        RandomPlayer::beforeFrame();
        if (hostile_) countAnswers();
    }

    server::HttpReply mangledReply(const Json::Value& answer) {
        switch (mangler_.below(20)) {
            case 0: return {.status = server::HttpReply::kServerError, .body = "{}"};
            case 1: return {.body = "<html>gateway</html>"};
            case 2: return {.body = ""};
            case 3: return {.body = "[1,2,"};
            default: return {.body = Json::writeString(writer_, mangler_.mangle(answer))};
        }
    }

    /// A slot whose answer has changed has received one more.
    void countAnswers() {
        for (const auto& [tag, action] : kWebActions) {
            const Json::Value& answer = web().slot(tag).answer;
            if (Json::Value& seen = seen_[tag]; answer != seen) {
                seen = answer;
                ++answers_;
            }
        }
    }

    /// The start-up's actions, which can keep the player from the hall.
    inline static const std::set<std::string> kStartUp = {"Update",    "Login",     "AutoRegister",
                                                          "VenueList", "XolConfig", "FriendsList"};

    std::map<std::string, Json::Value> recorded_;
    std::map<WebTag, Json::Value> seen_;
    bool saneStartUp_ = false;
    Json::StreamWriterBuilder writer_;
    bool hostile_ = false;
    long frames_ = 0;
    long answers_ = 0;
};

TEST_F(HostileWeb, NoAnswerBreaksAScreenOrTheSignIn) {
    const double seconds = fromEnvironment("GAMEHALL_HOSTILE_SECONDS", 240);
    enterHall();
    setGold(kRichGold);
    play(600);
    recordAnswers();
    // What the player did not reach, another player asks for, with no parameters.
    support::TestPeer other(server);
    for (const auto& [tag, action] : kWebActions) {
        if (!recorded_.contains(action)) recorded_[action] = other.call(action);
    }

    hostile_ = true;
    // Every screen that the hall opens shows mangled answers; the way back to the hall stays open meanwhile. (What a
    // table's pop-ups list comes from its socket, which the packets below mangle.)
    saneStartUp_ = true;
    visitEverything(false);
    saneStartUp_ = false;
    for (double left = seconds; left > 0 && !HasFatalFailure(); left -= 30) {
        play(15);
        // A sign-in from the start, on answers that make no sense.
        screens::goToLoading();
        advance(15);
    }
    hostile_ = false;
    std::cout << fmt::format("[ figures  ] {} mangled web answers received, for {} actions, {} actions played\n",
                             answers_, recorded_.size(), actions());

    // With sane answers again, a new sign-in leads to the hall.
    settle();
    advance(2);
    screens::goToLoading();
    EXPECT_TRUE(goHome()) << whereabouts();
}

TEST_F(HostilePeer, NoPacketBreaksATableOrTheHall) {
    const auto perHandler = static_cast<long>(fromEnvironment("GAMEHALL_HOSTILE_PACKETS", 4000));
    std::vector<std::pair<const char*, std::vector<Json::Value>>> recordings;
    recordings.emplace_back("hall", record(server, server::Channel::kHall, 30));
    recordings.emplace_back("lottery", record(server, server::Channel::kLottery, 60));
    for (const TableKind& kind : tableKinds()) recordings.emplace_back(kind.name, record(server, kind.roomType, 60));
    for (const auto& [name, packets] : recordings) ASSERT_GE(packets.size(), 1U) << name;
    // The hall pushes little by itself, and a packet for another channel is as hostile as any.
    for (const auto& [name, packets] : std::span(recordings).subspan(1)) {
        recordings[0].second.insert(recordings[0].second.end(), packets.begin(), packets.end());
    }

    enterHall();
    setGold(kRichGold);
    const int hallNodes = nodeCount();
    const int hallMost =
        feed(recordings[0].second, perHandler, [](const JPacket& packet) { model().handler_cmd(packet); });
    const int lotteryMost = feed(recordings[1].second, perHandler,
                                 [](const JPacket& packet) { GlobalService::getInstance().handler_cmd(packet); });
    EXPECT_LE(std::max(hallMost, lotteryMost), hallNodes * 12 + 1000);

    for (std::size_t table = 0; table < tableKinds().size(); ++table) {
        SCOPED_TRACE(tableKinds()[table].name);
        // GAMEHALL_HOSTILE_TABLE, when set, names the one table to flood.
        if (const char* only = std::getenv("GAMEHALL_HOSTILE_TABLE");
            only && tableKinds()[table].name != std::string_view(only)) {
            continue;
        }
        ASSERT_TRUE(goHome()) << whereabouts();
        setGold(kRichGold);
        enterRoom(tableKinds()[table].roomType);
        advance(2);
        auto* scene = dynamic_cast<TableScene*>(mainLayer());
        ASSERT_NE(scene, nullptr);
        // Calm as the player sees it: drawn, with the table's pictures loaded.
        calmMinute();
        const int calm = nodeCount();
        const support::Memory calmMemory = support::memory();
        // The table may leave by itself, as on a refused login; the handler is then the hall's.
        const int most = feed(recordings[table + 2].second, perHandler, [&](const JPacket& packet) {
            if (auto* table = dynamic_cast<TableScene*>(mainLayer())) {
                table->receive(packet);
            } else {
                model().handler_cmd(packet);
            }
        });
        const support::Memory floodMemory = support::memory();
        // A calm minute lets what the flood started play out and leave the screen.
        calmMinute();
        const support::Memory afterMemory = support::memory();
        std::cout << fmt::format("[ figures  ] {}: {} nodes when calm, {} at most\n", tableKinds()[table].name, calm,
                                 most)
                  << "[ figures  ]   calm: " << calmMemory.describe() << "\n"
                  << "[ figures  ]   after the flood: " << floodMemory.describe() << "\n"
                  << "[ figures  ]   after a calm minute: " << afterMemory.describe() << "\n";
        EXPECT_LE(most, calm * 12 + 1000);
        // All that the process holds, the pages of the fonts that the flood's characters touched included.
        if (kResidentIsTheGames) {
            EXPECT_LE(afterMemory.resident - calmMemory.resident, 40);
        }
    }
    ASSERT_TRUE(goHome());
    std::cout << fmt::format("[ figures  ] {} mangled packets fed\n", packets_);
}

}  // namespace
}  // namespace game
