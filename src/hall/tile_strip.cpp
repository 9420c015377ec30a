/*
 * Builds the hall's row of game tiles inside a scroll view that it holds by reference. show()
 * rebuilds the row from the table kinds that the model has switched on, and addTile() gives each
 * tile its picture, moving figure, lock and tap handler. In every frame scaleTiles() sizes the
 * tiles by where they stand on the screen, and after a touch the view glides until a tile is in
 * focus. The free functions look up the same table for other callers.
 */
#include "hall/tile_strip.h"

#include <numeric>

#include "core/model.h"
#include "core/utils.h"
#include "hall/hall_rules.h"

namespace game {
namespace {

constexpr Vec2 kFirstTile{210, 38};
constexpr float kEndMargins = 100;
constexpr Vec2 kFigureFromCenter{0, 38};
constexpr Vec2 kLockFromCenter{0, -60};
constexpr float kSnapSeconds = 0.2f;

// Precondition: tableKinds() lists the tile. There is no fallback kind for an unknown one.
const TableKind& kindOf(HallGameTile tile) {
    return *std::ranges::find(tableKinds(), tile, [](const TableKind& kind) { return kind.tile.number; });
}

/// The first tile of the strip plays forth and back; all but the fifth rest between loops.
Action tileAnimation(const TableKind& kind, int position) {
    constexpr int kRestlessPosition = 4;
    const int count = kind.room().tileFrameCount;

    std::vector<int> frames(count);
    std::iota(frames.begin(), frames.end(), 0);
    // With 3 frames the first tile plays 0, 1, 2, 2, 1, 0 and the others play 0, 1, 2.
    if (position == 0) {
        for (int frame = count - 1; frame >= 0; --frame) frames.push_back(frame);
    }
    const float rest = position == kRestlessPosition ? 0 : kind.tile.restSeconds;
    return act::forever(
        act::sequence(act::delay(rest), Utils::getAnimate(kind.room().tileFrames, frames, kind.tile.frameSeconds)));
}

}  // namespace

std::string tilePicture(int roomType) {
    return fmt::format("Hall/tile_{}.png", roomType);
}

int roundsToUnlock(HallGameTile tile) {
    // unlockRounds points to a member of the model; a null one means that the tile needs no
    // rounds.
    const auto field = kindOf(tile).tile.unlockRounds;
    return field ? model().*field : 0;
}

int roomTypeOf(HallGameTile tile) {
    return kindOf(tile).roomType;
}

bool propShortcutOf(HallGameTile tile) {
    return kindOf(tile).tile.propShortcut;
}

TileStrip::TileStrip(ui::ScrollView& view, Callback<HallGameTile> onChosen)
    : view_(view), onChosen_(std::move(onChosen)) {
    view_.setInertia(false);
    view_.setTouchable(false);
    view_.onTouch({this, &TileStrip::scrollOnTouchCallback});
    everyFrame(&TileStrip::scaleTiles);
    hide();
}

void TileStrip::show() {
    hide();
    std::vector<HallGameTile> open;
    for (const TableKind& kind : tableKinds()) {
        if (model().*kind.tile.isOpen == 1) open.push_back(kind.tile.number);
    }
    std::ranges::sort(open);
    for (const HallGameTile tile : open) addTile(tile);
    view_.setInnerSize({std::ssize(tiles_) * kTilePitch + kEndMargins, view_.height()});
    view_.jumpToLeft();
    view_.setVisible(true);
    // Sizes the new tiles at once instead of leaving them at full size until the next frame.
    scaleTiles();
}

void TileStrip::hide() {
    stopActions();
    // The pointers go before view_.clear() removes their nodes, as scaleTiles() would otherwise
    // still use them in the next frame.
    tiles_.clear();
    view_.clear();
    view_.setVisible(false);
}

void TileStrip::addTile(HallGameTile place) {
    const TableKind& kind = kindOf(place);
    const int position = static_cast<int>(tiles_.size());
    auto* tile =
        view_.content()->addChild(ui::load("UI/HallRoomItem.json"),
                                  {.at = kFirstTile + Vec2{position * kTilePitch, 0}, .anchor = anchor::kBottom});
    tiles_.push_back(tile);
    tile->onTap("Button_enter", [this, place] { onChosen_(place); });

    Node* frame = tile->node("ImageView_60");
    const Vec2 center = frame->size().center();
    frame->add<Sprite>({.at = center}, tilePicture(kind.roomType));
    frame->add<Sprite>({.at = center + kFigureFromCenter}, Utils::fillIn(kind.room().tileFrames, {"0"}))
        ->run(tileAnimation(kind, position));
    // The lock is only a picture: a tap on a locked tile still reaches onChosen_.
    if (model().totalBoard < roundsToUnlock(place)) {
        frame->add<Sprite>({.at = center + kLockFromCenter}, "Hall/suo.png");
    }
}

void TileStrip::scaleTiles() {
    for (Node* tile : tiles_) tile->setScale(tileScale(view_.content()->toScreen(tile->position()).x));
}

void TileStrip::scrollOnTouchCallback(ui::TouchPhase phase) {
    // A new touch ends a glide that is still under way, so that the two do not both move the view.
    stopActions();
    if (phase == ui::TouchPhase::Began || phase == ui::TouchPhase::Moved) return;

    const float from = view_.offset().x;
    const float firstInFocus = view_.screenBounds().x + kFirstTile.x - kTileFocusX;
    // Rounds to the nearest whole tile: from 1.4 pitches past firstInFocus the view glides back to
    // 1, from 1.6 on to 2.
    const float to = firstInFocus + std::round((from - firstInFocus) / kTilePitch) * kTilePitch;
    run(act::easeOut(act::tween(kSnapSeconds, [=, this](float t) { view_.jumpTo({std::lerp(from, to, t), 0}); }), 2));
}

}  // namespace game
