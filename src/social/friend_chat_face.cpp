/*
 * Lays the faces out in a grid and turns a tapped cell into a face number for the callback, then
 * closes. Cells count from 0 and faces from 1.
 */
#include "social/friend_chat_face.h"

namespace game {
namespace {

constexpr int kDepth = 250;
constexpr Vec2 kCorner{488, 128};
constexpr Size kView{560, 340};
constexpr Size kCell{110, 70};
constexpr int kColumns = 5;

}  // namespace

FriendChatFace::FriendChatFace(Callback<int> onPicked)
    : Popup({.depth = kDepth, .dim = 0}), onPicked_(std::move(onPicked)) {
    Sprite* ground = addPanel("UI/xol/LayerFriend/face_bg.png", {.at = kCorner, .anchor = anchor::kBottomLeft});
    // 30 faces in 5 columns make 6 rows; the face count must stay a multiple of the columns.
    auto* grid = ground->add<MyListView>(
        {.at = ground->size().center(), .anchor = anchor::kCenter},
        ListShape{.view = kView, .cell = kCell, .rows = kFaces / kColumns, .columns = kColumns});
    grid->listener = this;
    for (int index = 0; index < kFaces; ++index) {
        grid->getItem(index)->add<Sprite>({.at = {55, 31}, .scale = 0.8f}, picture(index + 1));
    }
}

std::string FriendChatFace::picture(int face) {
    // Padded to two digits: face 7 is game_face07.png.
    return face >= 1 && face <= kFaces ? fmt::format("Room/face/game_face{:02}.png", face) : "";
}

void FriendChatFace::ItemClick(int index) {
    onPicked_(index + 1);
    dismiss();
}

}  // namespace game
