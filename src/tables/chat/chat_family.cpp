#include "tables/chat/chat_family.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/commands.h"
#include "core/model.h"
#include "core/utils.h"
#include "net/clients.h"
#include "protocol/fields.h"

namespace game::chat {

namespace field = protocol::field;

namespace {

constexpr int kCardText = protocol::kThreeCardSocial.chat.request;
constexpr int kCardFace = protocol::kThreeCardSocial.face.request;
constexpr int kBankerText = protocol::kBankerSocial.chat.request;
constexpr int kBankerFace = protocol::kBankerSocial.face.request;
constexpr int kBetText = protocol::kBettingSocial.chat.request;
constexpr int kBetFace = protocol::kBettingSocial.face.request;

// clang-format off
//                                        tag      gap text         face         text:voice face:voice vid
constexpr Family kClassic                {123321,  5,  kCardText,   kCardFace,   true,      true,      true,  nullptr};
const std::map<int, Family> kFamilies = {
    {RoomType::Banker,                   {123137,  4,  kBankerText, kBankerFace, true,      false,     false, "roomChat1"}},
    {RoomType::Contest,                  {2233111, 4,  kCardText,   kCardFace,   false,     false,     false, nullptr}},
    {RoomType::DragonTiger,              {223311,  4,  kBetText,    kBetFace,    false,     false,     false, "roomChat4"}},
    {RoomType::Baccarat,                 {22311,   4,  kBetText,    kBetFace,    true,      true,      false, "roomChat2"}},
    {RoomType::Dice,                     {223311,  4,  kBetText,    kBetFace,    false,     false,     false, "roomChat3"}},
    {RoomType::Animals,                  {223311,  4,  kBetText,    kBetFace,    false,     false,     false, "roomChat5"}},
};
// clang-format on

constexpr int kCrowdPhrases = 8;
constexpr int kSeatedPhrases = 15;

}  // namespace

bool maySpeak(int gapSeconds) {
    if (model().lastVoiceTime.pass(gapSeconds)) return true;
    showToast(XOLModel::getStr("roomuserinfo_tip"));
    return false;
}

const Family& familyOf(int roomType) {
    const Family* family = lookup(kFamilies, roomType);
    return family ? *family : kClassic;
}

const std::string& Phrases::text(int row) const {
    return XOLModel::getConfigStr(fmt::format("{}_{}", key, first + row - 1));
}

Phrases phrasesFor(int roomType) {
    if (const char* key = familyOf(roomType).crowdPhrases) {
        return {key, model().isBanker == 1 ? 1 : 1 + kCrowdPhrases, kCrowdPhrases};
    }
    if (roomType == RoomType::Contest && model().mySeat == -1) return {"room2_chatmillion", 1, kCrowdPhrases};
    return {model().sex == kMale ? "g_roomChat" : "f_roomChat", 1, kSeatedPhrases};
}

bool sendText(int roomType, std::string text, std::optional<int> chatId, int gapSeconds) {
    if (!maySpeak(gapSeconds)) return false;
    Utils::isShield(text);

    const Family& family = familyOf(roomType);
    JPacket packet(family.textCommand, {{field::kSeatid, model().mySeat}, {field::kText, text}, {field::kFaceid, 0}});
    if (family.textHasVoice) packet.tojson()[field::kVoice] = "";
    if (chatId) packet.tojson()[field::kChatid] = *chatId;
    tableClient(roomType).send(std::move(packet));
    return true;
}

bool sendFace(int roomType, int faceId, int gapSeconds) {
    if (!maySpeak(gapSeconds)) return false;

    const Family& family = familyOf(roomType);
    JPacket packet(family.faceCommand, {{field::kFaceid, faceId}, {field::kStr, ""}, {field::kChatid, 0}});
    if (family.faceHasVoice) packet.tojson()[field::kVoice] = "";
    if (family.faceHasVid) packet.tojson()[field::kVid] = kVenueId;
    tableClient(roomType).send(std::move(packet));
    return true;
}

}  // namespace game::chat
