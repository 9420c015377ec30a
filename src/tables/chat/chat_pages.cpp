/*
 * Fills the chat panel's phrase and face pages. Each page is its own list listener and hands a tap
 * on to the selector, which its owner sets after making it.
 */
#include "tables/chat/chat_pages.h"

#include "core/utils.h"
#include "tables/kit/effects.h"
#include "widgets/ink.h"

namespace game::chat {
namespace {

constexpr int kFaceRows = 7;
constexpr int kFaceColumns = 4;
constexpr Size kFaceCell{105, 138};

/// Eight phrases fill the page; fifteen stand closer, and scroll.
Size phraseCell(const Phrases& phrases) {
    // Eight rows of 67 take 536 of the page's 540; fifteen of 55 take 825.
    return {ChatPage::kSize.width, phrases.count > 8 ? 55 : 67};
}

}  // namespace

ChatPage::ChatPage(Size cell, int rows, int columns)
    : MyListView({.view = kSize, .cell = cell, .rows = rows, .columns = columns}) {
    listener = this;
}

ChatTextPage::ChatTextPage(const Phrases& phrases) : ChatPage(phraseCell(phrases), phrases.count, 1) {
    for (int row = 0; row < phrases.count; ++row) {
        Node* cell = getItem(row);
        cell->add<Label>({.at = cell->size().at({0.052, 0.5}), .anchor = anchor::kLeft},
                         Utils::parseName(14, phrases.text(row + 1)), TextStyle{.size = 27, .color = ink::kBody});
        cell->add<Sprite>({.at = cell->size().at(anchor::kBottom)}, "line.png");
    }
}

ChatFacePage::ChatFacePage() : ChatPage(kFaceCell, kFaceRows, kFaceColumns) {
    // Cells count from 0 and pictures from 1, so the 28 cells show faces 1 to 28, matching the
    // number that a tap reports.
    for (int face = 0; face < kFaceRows * kFaceColumns; ++face) {
        getItem(face)->add<Sprite>({.at = kFaceCell.center(), .scale = 1.2f}, effects::facePicture(face + 1));
    }
}

}  // namespace game::chat
