/*
 * Shows horn messages in a bar, one after another, and switches that bar between idle display, an
 * input line and a history that slides down. A timer compares the model's read and write counters
 * and takes the next message from its ring, or the idle entry when nothing new has come for a
 * while. The counters and the tick count live in the model, not in the bar, so a newly built bar
 * continues with them. Input and history are left through returnToIdle, which undoes what either
 * of them set up.
 */
#include "social/marquee.h"

#include <utility>

#include "core/bridge.h"
#include "core/model.h"
#include "widgets/clip_layer.h"
#include "widgets/layout_screen.h"
#include "widgets/my_list_view.h"
#include "widgets/tr_text_field.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr float kBarHeight = 48;
constexpr float kFontSize = 28;
constexpr Rect kWindow{389, 0, 540, kBarHeight};
constexpr Size kHistory{646, 160};
constexpr Size kHistoryList{626, 160};
constexpr Size kMessageArea{646, 68};
constexpr Size kHornButton{45, 50};
constexpr Size kInputLine{580, kBarHeight};
// Measured from the bar's centre: 22 - 323 = -301, which is 22 units inside the left edge of the
// history.
constexpr float kHornOffset = 22 - kHistory.width / 2;
// The backdrop is anchored at its bottom. At y = 160 it stands wholly above the clip window and is
// invisible; at y = 0 its lower edge meets the window's.
constexpr Vec2 kBackdropHidden{kHistory.width / 2, kHistory.height};
constexpr Vec2 kBackdropShown{kHistory.width / 2, 0};

constexpr float kTickSeconds = 0.4f;
// A message keeps the bar for at least two ticks, so the third, after about 1.2 seconds, may
// replace it. With nothing new it stays until the fifteenth, after about 6 seconds, when the idle
// text returns.
constexpr int kLeastTicksShown = 2;
constexpr int kTicksUntilIdle = 14;
constexpr float kScrollStep = 2;
constexpr int kHistoryRows = 30;
constexpr int kOpenDepth = 10;

Own<Label> nameLabel(const MsgData& entry) {
    const Color color = entry.sex == kMale     ? Color{93, 193, 255}
                        : entry.sex == kFemale ? Color{255, 137, 173}
                                               : Color{255, 0, 0};
    return make<Label>(entry.name, TextStyle{.size = kFontSize, .color = color});
}

/// Null for a sender without one.
Own<Sprite> vipBadge(const MsgData& entry) {
    const std::string picture = fmt::format("newvip{}.png", entry.vlevelNew);
    return entry.vlevelNew != 0 && pictures::exists(picture) ? make<Sprite>(picture) : nullptr;
}

/// Badge, name and text side by side.
Own<Node> messageLine(const MsgData& entry) {
    auto line = make<Node>();
    float width = 0;
    // Each piece starts where the last one ended: a badge 40 wide and a name 80 wide put the text
    // at x = 120. A missing badge is skipped and takes up no room.
    const auto append = [&](Own<Node> piece) {
        if (piece)
            width +=
                line->addChild(std::move(piece), {.at = {width, kBarHeight / 2}, .anchor = anchor::kLeft})->width();
    };
    if (!entry.name.empty()) {
        append(vipBadge(entry));
        append(nameLabel(entry));
    }
    append(make<Label>(entry.str, TextStyle{.size = kFontSize}));
    line->setSize({width, kBarHeight});
    // showEntry fades the line as a whole, and the badge and labels have to fade with it.
    line->setFadesChildren(true);
    return line;
}

/// Adds a row whose first line is centred on `y`, and returns its height.
float addHistoryRow(Node& rows, const MsgData& entry, float y) {
    constexpr float kNameX = 70;
    constexpr float kRightMargin = 50;
    constexpr float kNarrowestText = 120;
    rows.addChild(vipBadge(entry), {.at = {kNameX, y - 1}, .anchor = anchor::kRight, .scale = 0.8f});
    const Label* name = rows.addChild(nameLabel(entry), {.at = {kNameX, y}, .anchor = anchor::kLeft});

    const float x = kNameX + name->width();
    // The text gets what is left of the row: after a name 100 wide, 646 - 170 - 50 = 426. A very
    // long name would leave too little, so the width never falls below 120.
    const float width = std::max(kHistory.width - x - kRightMargin, kNarrowestText);
    // The text hangs from the top of the name, so its first line sits beside the name and further
    // lines grow downwards. The returned height is that of the wrapped text.
    return rows
        .add<Label>({.at = {x, y + name->height() / 2}, .anchor = anchor::kTopLeft}, entry.str,
                    TextStyle{.size = kFontSize, .width = width, .align = Align::Left})
        ->height();
}

}  // namespace

Marquee::Marquee() {
    // Must come before addControls, which takes the priority of its buttons from Level.
    Level::setLevel(0);
    setAnchor(anchor::kCenter);
    setSize({screenSize().width, kBarHeight});
    const float centerX = std::floor(width() / 2) + 20;

    const Sprite* bar =
        add<Sprite>({.at = {width() / 2, kBarHeight}, .anchor = anchor::kTop, .z = -1}, "Common/laba-bg01.png");
    add<Sprite>({.at = {centerX + kHornOffset, kBarHeight / 2}, .z = -1}, "Common/laba01.png");
    window_ = add<ClipLayer>({.at = kWindow.origin(), .z = 1}, kWindow.size());
    historyWindow_ =
        add<ClipLayer>({.at = {centerX - kHistory.width / 2, bar->bounds().y + 1 - kHistory.height}}, kHistory);
    backdrop_ = historyWindow_->add<Sprite>({.at = kBackdropHidden, .anchor = anchor::kBottom}, "Common/laba-ng01.png");
    addControls(centerX);
    listenForTouches(-kOpenDepth);

    every(kTickSeconds, &Marquee::update);
    showEntry(model().hornRing[XOLModel::kHornIdleEntry]);
    // Messages that came before this bar existed are not shown one by one; they can still turn up
    // in the history.
    model().hornReadIndex = model().hornWriteCount;
}

void Marquee::addControls(float centerX) {
    auto* buttons = add<ui::Widget>({.anchor = anchor::kBottomLeft}, size());
    buttons->listenForTouches(Level::controlPriority());
    buttons->add<ui::Widget>({.at = {centerX, kBarHeight / 2}, .name = "hornMessages"}, kMessageArea)
        ->onTap(withClick([this] { openHistory(); }));
    buttons->add<ui::Widget>({.at = {centerX + kHornOffset, kBarHeight / 2}, .name = "hornButton"}, kHornButton)
        ->onTap(withClick([this] { openInput(); }));

    input_ = add<TRTextField>({.at = kWindow.origin(), .anchor = anchor::kBottomLeft, .visible = false},
                              fmt::format("点击此处输入,每次收费{}金币", model().hornPrice), kFontSize);
    input_->setSize(kInputLine);
    input_->lengthLimit = 30;
    input_->setSelector([this] { sendInput(); });
}

// --- The messages

void Marquee::update() {
    XOLModel& state = model();
    // The tick count rises on each call, including those that change nothing, and starts again at
    // 0 only when an entry is shown.
    if (++state.hornTick <= kLeastTicksShown) return;

    const bool hasNews = state.hornReadIndex < state.hornWriteCount;
    if (!hasNews && (showsIdleText_ || state.hornTick <= kTicksUntilIdle)) return;
    // The counters keep growing, and the remainder turns them into a place in the ring. After the
    // increment hornReadIndex points just past the message on display, which fillHistory relies
    // on.
    showEntry(state.hornRing[hasNews ? state.hornReadIndex++ % XOLModel::kHornMessages : XOLModel::kHornIdleEntry]);
    showsIdleText_ = !hasNews;
    state.hornTick = 0;
}

void Marquee::showEntry(const MsgData& entry) {
    constexpr Vec2 kRise{0, kBarHeight};
    // scrollMessage uses message_ without a check, so it must stop before message_ is emptied or
    // replaced.
    cancel(&Marquee::scrollMessage);
    if (Node* old = std::exchange(message_, nullptr)) {
        old->run(act::sequence(act::parallel(act::moveBy(0.5f, kRise), act::fadeOut(0.5f)), act::removeSelf()));
    }
    // An empty entry still sends the old message away and leaves the bar blank.
    if (entry.str.empty()) return;

    message_ = window_->addChild(messageLine(entry), {.at = -kRise});
    // The line rises from y = -48 to 0, passing -24 halfway. The tween sets only y, because
    // scrollMessage may be moving x at the same time.
    message_->run(act::parallel(
        act::tween(0.4f, [line = message_.get()](float t) { line->setY(kBarHeight * (t - 1)); }), act::fadeIn(0.4f)));
    if (message_->width() > kWindow.width) everyFrame(&Marquee::scrollMessage);
}

void Marquee::scrollMessage() {
    const float x = message_->position().x - kScrollStep;
    // Once the line has left on the left side it re-enters at the right edge: one 600 wide jumps
    // from x = -600 to 540.
    message_->setX(x <= -message_->width() ? kWindow.width : x);
}

// --- The input line and the history

void Marquee::openInput() {
    state_ = State::Input;
    window_->setVisible(false);
    input_->setText("");
    input_->setVisible(true);
    input_->beginEditing();
}

void Marquee::sendInput() {
    // This hides the input line but leaves its text, which is read right after; openInput is what
    // clears it.
    returnToIdle();
    if (input_->text().empty()) return showToast(XOLModel::getStr("marQuee_message_empty"));
    model().sendLaba(input_->text());
}

void Marquee::openHistory() {
    state_ = State::History;
    // The rows are built only when the slide has ended. Closing earlier stops this sequence, so no
    // list is added to a hidden backdrop.
    backdrop_->run(act::sequence(act::moveTo(0.1f, kBackdropShown), act::call([this] { fillHistory(); })));
}

void Marquee::fillHistory() {
    constexpr float kFirstRowDepth = 24;
    constexpr int kRing = XOLModel::kHornMessages;
    auto rows = make<Node>();
    float depth = 0;
    for (int age = 1; age <= kHistoryRows; ++age) {
        // Goes from the newest shown message (age 1) back to older ones. Adding kRing keeps the
        // index from going negative while the read counter is still small.
        const MsgData& entry = model().hornRing[(model().hornReadIndex + kRing - age) % kRing];
        if (entry.str.empty()) break;
        // Rows run downwards from 0: the first is centred at -24, and if it is 34 high, the next
        // is at -58.
        depth += addHistoryRow(*rows, entry, -kFirstRowDepth - depth);
    }

    const KeptLevel kept;
    Level::setLevel(kOpenDepth);
    // The cell is at least as high as the view, so a short history still begins at the top. With a
    // depth of 300 it becomes 312 high, and the rows hang from its upper edge.
    const Size cell{kHistoryList.width, std::max(kHistoryList.height, depth + kFirstRowDepth / 2)};
    auto* list = backdrop_->add<MyListView>({.at = kHistory.center(), .anchor = anchor::kCenter},
                                            ListShape{.view = kHistoryList, .cell = cell, .glowLength = 30});
    list->getItem(0)->addChild(std::move(rows), {.at = {0, cell.height}});
}

void Marquee::returnToIdle() {
    state_ = State::Idle;
    window_->setVisible(true);
    input_->setVisible(false);
    // The slide must be stopped before the reset, or it would go on moving the backdrop and fill
    // it afterwards.
    backdrop_->stopActions();
    backdrop_->removeChildren();
    backdrop_->setPosition(kBackdropHidden);
}

bool Marquee::onTouchBegan(const Touch& touch) {
    // An idle bar lets the touch pass on. While something is open the touch is claimed, even when
    // it falls outside and only closes it.
    if (state_ == State::Idle) return false;
    const Node* open = state_ == State::Input ? input_ : historyWindow_;
    if (!open->covers(touch.position)) returnToIdle();
    return true;
}

}  // namespace game
