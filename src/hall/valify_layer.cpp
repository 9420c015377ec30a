/*
 * Shows a picture cut into a 3 by 3 grid with two cells hidden, and four loose pieces to drag into
 * the gaps. A touch picks up a piece, and its end either passes the piece to fill() or puts it
 * back. The first filled gap brings a fresh set of choices, and the second one starts the check.
 * Success calls the selector and removes the layer; failure shows a message and then starts again
 * with newly drawn gaps.
 */
#include "hall/valify_layer.h"

#include <numeric>
#include <utility>

namespace game {
namespace {

constexpr Vec2 kBoard{460, 285};
constexpr Vec2 kBoardFrame = kBoard + Vec2{-4, -6};
constexpr Vec2 kHint{640, 259};
constexpr Vec2 kFirstChoice{445, 180};
constexpr float kChoiceGap = 12;

constexpr int kFrameZ = 1;
constexpr int kPieceZ = 100;
constexpr int kHintZ = 1000;
constexpr int kGuideZ = 2000;
constexpr int kDraggedZ = 3000;
constexpr int kMessageZ = 100000;

constexpr int kTouchPriority = -1000;
constexpr int kPictures = 3;

}  // namespace

ValifyLayer::ValifyLayer() {
    listenForTouches(kTouchPriority);
    // The hall would answer the back key with a dialog that could not be touched.
    listenForBack();
    add<ColorLayer>({}, kBlack, 160);
    add<Sprite>({.at = screenCenter()}, "newRes/Puzzle/bg.png");
    add<Sprite>({.at = kBoardFrame, .anchor = anchor::kBottomLeft, .z = kFrameZ}, "newRes/Puzzle/puzzleBg.png");
    add<Sprite>({.at = kBoard, .anchor = anchor::kBottomLeft, .z = kGuideZ}, "newRes/Puzzle/guid.png");
    add<Label>({.at = kHint, .z = kHintZ}, "拖动小图到对应的空缺位置，拼成完整图片!",
               TextStyle{.size = 26, .color = {250, 188, 7}});

    const Picture whole = pictures::get(fmt::format("newRes/Puzzle/{}.png", random_() % kPictures + 1));
    const Size cell = whole.size() * (1.0f / kSide);
    for (int index = 0; index < kCells; ++index) {
        const int row = index / kSide;
        const int column = index % kSide;
        // Picture rows count from the top and positions on the board from the bottom: index 7 is
        // row 2, column 1, so it is cut from the lowest third and placed at height 0.
        cells_[index] = add<Sprite>(
            {.at = kBoard + cell.at({column, kSide - 1 - row}), .anchor = anchor::kBottomLeft, .z = kPieceZ},
            whole.part({cell.at({column, row}), cell}));
    }
    resetAll();
}

void ValifyLayer::resetAll() {
    for (Sprite* cell : cells_) cell->setVisible(true);

    std::array<int, kCells> order;
    std::iota(order.begin(), order.end(), 0);
    // Taking the first two entries of a shuffled list gives two different cells.
    std::ranges::shuffle(order, random_);
    for (std::size_t i = 0; i < gaps_.size(); ++i) {
        if (gaps_[i].filling) gaps_[i].filling->remove();
        gaps_[i] = {order[i], cells_[order[i]]};
        gaps_[i].cell->setVisible(false);
    }
    setChoiceCell();
}

void ValifyLayer::setChoiceCell() {
    // A piece that fills a gap has already left choices_, so this removes only the loose ones.
    for (Piece* choice : std::exchange(choices_, {})) choice->remove();

    std::vector<int> offer;
    for (int index = 0; index < kCells; ++index) {
        if (cells_[index]->isVisible()) offer.push_back(index);
    }
    std::ranges::shuffle(offer, random_);
    // Both gaps' pieces are offered each time, even when one gap is filled, along with two decoys
    // from the visible cells. The braces copy offer[0] and offer[1] before the assignment replaces
    // them.
    offer = {gaps_[0].index, gaps_[1].index, offer[0], offer[1]};
    std::ranges::shuffle(offer, random_);

    Vec2 at = kFirstChoice;
    for (const int index : offer) {
        choices_.push_back(add<Piece>({.at = at, .z = kPieceZ, .tag = index}, cells_[index]->picture()));
        at.x += cells_[index]->width() + kChoiceGap;
    }
}

bool ValifyLayer::onTouchBegan(const Touch& touch) {
    const auto touched = std::ranges::find_if(choices_, [&](Piece* piece) { return piece->covers(touch.position); });
    if (!dragged_ && touched != choices_.end()) {
        dragged_ = *touched;
        dragStart_ = dragged_->position();
        dragged_->setZ(kDraggedZ);
    }
    return true;
}

void ValifyLayer::onTouchMoved(const Touch& touch) {
    if (dragged_) dragged_->setPosition(touch.position);
}

void ValifyLayer::onTouchEnded(const Touch& touch) {
    // A gap's cell is hidden but keeps its place, so it still serves as the target for the drop.
    const auto gap = std::ranges::find_if(gaps_, [&](const Gap& each) { return each.cell->covers(touch.position); });
    if (!dragged_ || gap == gaps_.end() || gap->filling) return onTouchCancelled(touch);
    fill(*gap, *std::exchange(dragged_, nullptr));
}

void ValifyLayer::onTouchCancelled(const Touch&) {
    if (Piece* piece = std::exchange(dragged_, nullptr)) {
        piece->setPosition(dragStart_);
        piece->setZ(kPieceZ);
    }
}

void ValifyLayer::fill(Gap& gap, Piece& piece) {
    // Cells are placed by their bottom left corner, so the piece needs the same anchor to lie
    // exactly over the gap.
    piece.setAnchor(anchor::kBottomLeft);
    piece.setPosition(gap.cell->position());
    piece.setZ(kPieceZ);
    gap.filling = &piece;
    std::erase(choices_, &piece);
    gaps_[0].filling&& gaps_[1].filling ? doValifyFunc() : setChoiceCell();
}

void ValifyLayer::doValifyFunc() {
    // Each gap needs its own piece: with gaps 4 and 7, the pieces 4 and 7 in swapped places fail.
    const bool solved = std::ranges::all_of(gaps_, [](const Gap& gap) { return gap.filling->tag() == gap.index; });
    // Without a selector even a solved puzzle counts as failed, so doValifySuc() can rely on
    // onSolved_ being set.
    solved&& onSolved_ ? doValifySuc() : doValifyFail();
}

void ValifyLayer::doValifySuc() {
    // Comes before remove(), which may end this layer and onSolved_ with it.
    onSolved_();
    remove();
}

void ValifyLayer::doValifyFail() {
    constexpr float kSeconds = 1.5f;
    // Both gaps stay filled until resetAll() runs, so a piece dropped while the message rises goes
    // back to its start.
    add<Label>({.at = screenCenter(), .z = kMessageZ}, "拼图失败, 请重试!", TextStyle{.size = 26, .outline = kBlack})
        ->run(act::sequence(
            act::parallel(act::easeOut(act::moveBy(kSeconds, {0, 100}), 10), act::easeIn(act::fadeOut(kSeconds), 2)),
            act::call([this] { resetAll(); }), act::removeSelf()));
}

}  // namespace game
