/*
 * Sends the player's voice messages and plays received ones, polling the web agent every frame
 * until a transfer ends. On the way out, the recognised text waits in asrText while the recording
 * uploads, and sendVoice then sends both. On the way in, addresses queue in pendingVoices and are
 * handled one at a time from the front.
 */
#include "core/bridge.h"
#include "core/commands.h"
#include "core/model.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "engine/services/audio.h"
#include "net/clients.h"
#include "net/web_agent.h"
#include "protocol/fields.h"

namespace game {

namespace field = protocol::field;

namespace {

constexpr int kVoiceGapSeconds = 2;

}  // namespace

void XOLModel::sendBaiduASRstring(const std::string& text) {
    asrText = text;
    if (!text.empty()) doPostVoice(getMyVoicePath());
}

void XOLModel::doPostVoice(const std::string& file) {
    web().doPostBaiDuASR(file);
    everyFrame(&XOLModel::doPostVoiceUpdate);
}

void XOLModel::doPostVoiceUpdate() {
    if (web().voiceUploadStatus == HttpSlotStatus::Pending) return;
    // Polling stops on failure as well as success, but only a finished upload leads to a message.
    cancel(&XOLModel::doPostVoiceUpdate);
    if (web().voiceUploadStatus == HttpSlotStatus::Done) sendVoice(asrText, web().uploadedVoiceUrl);
}

void XOLModel::sendVoice(std::string text, const std::string& voiceAddress) {
    const bool ownTable = tableClient(curRoomID).isConnect();
    TcpClient& client = ownTable ? tableClient(curRoomID) : CCTcpClient::getInstance();
    // Tested before the throttle, so a message that cannot go out never reaches the time limit
    // shared with the other ways of chatting.
    if (!client.isConnect() || text.empty()) return;
    if (!lastVoiceTime.pass(kVoiceGapSeconds)) return showToast(getStr("roomuserinfo_tip"));

    Utils::isShield(text);
    // The betting command goes only over the table's own connection; the fallback client gets the
    // ordinary chat command.
    const bool betting = ownTable && RoomType::usesBettingCommands(curRoomID);
    JPacket chat(betting ? TableCommand::BettingChat : TableCommand::Chat,
                 {{field::kSeatid, mySeat}, {field::kText, text}, {field::kFaceid, 0}});
    // In text-only mode the recording's address is left out, and the message carries the text
    // alone.
    if (onlyText != 1) chat.tojson()[field::kVoice] = voiceAddress;
    client.send(chat);
}

void XOLModel::listenDownLoadVoice() {
    everyFrame(&XOLModel::updateDownLoadVoice);
}

void XOLModel::updateDownLoadVoice() {
    const HttpSlotStatus status = web().voiceSlot(CCHttpAgent::kVoiceQueueSlot).status;
    if (!pendingVoices.empty() && status == HttpSlotStatus::Pending) return;
    cancel(&XOLModel::updateDownLoadVoice);
    if (pendingVoices.empty()) return;

    // A failed download is tried once more, when the next message arrives; then it must stop holding up the others.
    if (status == HttpSlotStatus::Failed && !std::exchange(firstVoiceFailedOnce_, true)) return;
    if (status == HttpSlotStatus::Done) startListenGetVoice(pendingVoices.front());
    pendingVoices.pop_front();
    // The flag belongs to the entry at the front, so the next one starts with its own second try.
    firstVoiceFailedOnce_ = false;
    web().doGetBaiduASRUrlFormList();
}

void XOLModel::startListenGetVoice(const std::string& voiceAddress) {
    // Past the effects switch: the player has a switch of its own for voices.
    if (const std::string file = Utils::getVoice(voiceAddress); !file.empty()) audio().playEffect(file);
}

}  // namespace game
