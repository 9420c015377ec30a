/*
 * Chooses the quick phrases for the player's place and sends texts and faces to the table's
 * server. Both senders pass the shared time gap first, then build a packet whose optional fields
 * depend on the table's TableChat.
 */
#include "tables/chat/chat_family.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/commands.h"
#include "core/model.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "protocol/fields.h"

namespace game::chat {

namespace field = protocol::field;

namespace {

constexpr int kCrowdPhrases = 8;
constexpr int kSeatedPhrases = 15;

}  // namespace

// A success restarts the gap, so ask once per message: a caller that asks here and then calls
// `sendText` would be refused by its own first question.
bool maySpeak(int gapSeconds) {
    if (model().lastVoiceTime.pass(gapSeconds)) return true;
    showToast(XOLModel::getStr("roomuserinfo_tip"));
    return false;
}

const TableChat& familyOf(int roomType) {
    return tableKind(roomType).chat;
}

const std::string& Phrases::text(int row) const {
    return XOLModel::getConfigStr(fmt::format("{}_{}", key, first + row - 1));
}

// Where there are crowd phrases, the banker gets numbers 1 to 8 and everyone else 9 to 16, so row
// 3 of the second set is number 11. This test comes before the seat is looked at.
Phrases phrasesFor(int roomType) {
    const TableChat& chat = familyOf(roomType);
    if (chat.crowdPhrases) return {chat.crowdPhrases, model().isBanker == 1 ? 1 : 1 + kCrowdPhrases, kCrowdPhrases};
    if (chat.spectatorPhrases && model().mySeat == -1) return {chat.spectatorPhrases, 1, kCrowdPhrases};
    return {model().sex == kMale ? "g_roomChat" : "f_roomChat", 1, kSeatedPhrases};
}

bool sendText(int roomType, std::string text, std::optional<int> chatId, int gapSeconds) {
    if (!maySpeak(gapSeconds)) return false;
    // Masks the words in `text` itself, so it must run before the packet takes the text. The
    // parameter is a copy, and the caller's string stays as typed.
    Utils::isShield(text);

    const TableChat& family = familyOf(roomType);
    JPacket packet(tableKind(roomType).social().chat.request,
                   {{field::kSeatid, model().mySeat}, {field::kText, text}, {field::kFaceid, 0}});
    if (family.textHasVoice) packet.tojson()[field::kVoice] = "";
    if (chatId) packet.tojson()[field::kChatid] = *chatId;
    tableClient(roomType).send(std::move(packet));
    return true;
}

bool sendFace(int roomType, int faceId, int gapSeconds) {
    if (!maySpeak(gapSeconds)) return false;

    const TableChat& family = familyOf(roomType);
    JPacket packet(tableKind(roomType).social().face.request,
                   {{field::kFaceid, faceId}, {field::kStr, ""}, {field::kChatid, 0}});
    if (family.faceHasVoice) packet.tojson()[field::kVoice] = "";
    if (family.faceHasVid) packet.tojson()[field::kVid] = kVenueId;
    tableClient(roomType).send(std::move(packet));
    return true;
}

}  // namespace game::chat
