/*
 * Offers ready-made remarks for one occasion and sends the one that is tapped. The occasion's
 * number picks a row of faces, their pictures and the texts of the phrases. Taps go to the table's
 * server through the client of the room type, provided that `chat::maySpeak` allows it. The strip
 * removes itself after a phrase, after a face at most tables, or when its time is up.
 */
#include "tables/threecard/quick_chat.h"

#include "core/commands.h"
#include "core/model.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "protocol/fields.h"
#include "tables/chat/chat_family.h"
#include "tables/threecard/protocol.h"
#include "widgets/widgets.h"

namespace game::threecard {

namespace field = protocol::field;

namespace {

constexpr int kDepth = 50;
constexpr int kFaceGapSeconds = 3;
constexpr int kPhraseGapSeconds = 4;
// A row for each ChatType, which counts from 1: Folded is 2 and takes the second row, 3, 23 and
// 17.
constexpr int kFaces[4][3] = {{5, 27, 25}, {3, 23, 17}, {4, 9, 16}, {15, 22, 30}};

}  // namespace

QuickChatStrip::QuickChatStrip(int roomType, ChatType type)
    : Sprite("newRes/SetScene/chat_xiadi.png"), roomType_(roomType) {
    const KeptLevel kept;
    Level::setLevel(kDepth);
    // The same number goes into the names of pictures and texts: for Folded, the first face is
    // gameface2_0.png and the first phrase newroomTip2_0.
    const int number = static_cast<int>(type);
    for (int i = 0; i < 3; ++i) {
        // Faces start at x 50, 150 and 250, phrases at 360, 655 and 950. The handlers hold copies
        // of the face number and the text, since the loop's variables are gone by the time of a
        // tap.
        addButton(*this, {.at = {50 + 100 * i, height() / 2}, .anchor = anchor::kLeft},
                  {fmt::format("gameface{}_{}.png", number, i)}, {78, 78},
                  [this, faceId = kFaces[number - 1][i]] { quickChatFace(faceId); });

        const std::string text = XOLModel::getConfigStr(fmt::format("newroomTip{}_{}", number, i));
        MyButton* phrase = addButton(*this, {.at = {360 + 295 * i, height() / 2}, .anchor = anchor::kLeft},
                                     {"anniu.png"}, {286, 56}, [this, text] { quickChatText(text); });
        phrase->add<Label>({.at = phrase->size().center()}, text,
                           TextStyle{.size = 26, .color = ink::kBody, .fitWidth = 260});
    }
    after(4, [this] { remove(); });
}

void QuickChatStrip::quickChatFace(int faceId) {
    // A tap that comes too soon sends nothing and leaves the strip up, so the player can try again
    // while it lasts.
    if (!chat::maySpeak(kFaceGapSeconds)) return;
    tableClient(roomType_).send(Request::Face, {{field::kVid, kVenueId},
                                                {field::kFaceid, faceId},
                                                {field::kStr, ""},
                                                {field::kVoice, ""},
                                                {field::kChatid, 0}});
    // At a contest table the strip stays after a face, and the timer from the constructor takes it
    // away.
    if (roomType_ != RoomType::Contest) remove();
}

void QuickChatStrip::quickChatText(std::string text) {
    if (!chat::maySpeak(kPhraseGapSeconds)) return;
    Utils::isShield(text);
    tableClient(roomType_).send(Request::Chat, {{field::kSeatid, model().mySeat},
                                                {field::kChatid, 0},
                                                {field::kText, text},
                                                {field::kVoice, ""},
                                                {field::kFaceid, 0}});
    // Unlike a face, a phrase ends the strip at every kind of table.
    remove();
}

}  // namespace game::threecard
