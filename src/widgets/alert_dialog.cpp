/*
 * Builds a modal dialog whose panel, pictures and buttons depend on its kind, and reports the
 * player's answer as an int. The constructor makes the panel, so the text setters can be used as
 * soon as startAlertDialog has returned. Buttons made here, the closing cross included, pass
 * through addAnswer, which closes the dialog and then calls onResult_. Titles and body texts carry
 * tags, by which a later text finds and replaces the earlier one.
 */
#include "widgets/alert_dialog.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/utils.h"
#include "engine/base/utf8.h"
#include "widgets/ink.h"
#include "widgets/my_list_view.h"

namespace game {
namespace {

constexpr int kDepth = 200;
constexpr int kZ = 100000;
constexpr int kDim = 150;
// Shared by the plain text and the scrolling list, so that either one replaces the other.
constexpr int kBodyTag = 10;
constexpr int kTitleTag = 11;
constexpr int kFirstButton = 20;
constexpr int kSecondButton = 21;
constexpr int kThirdButton = 22;

// The shorter way in for the Share and About dialogs; the other kinds start at kFromAbove.
constexpr Vec2 kFromJustAbove{0, 640};
constexpr float kTextInset = 60;
constexpr Size kWideButton{190, 70};
constexpr float kOfferSpread = 180;
// Counted in bytes of UTF-8, not in characters.
constexpr std::size_t kLongestAbout = 2047;

const Faces kGameOk{"game_queding_a.png", "game_queding_b.png"};
const Faces kCommonOk{"common_queding_a.png", "common_queding_b.png"};
constexpr std::string_view kGameSheet = "newRes/gameOut/game_out";
constexpr std::string_view kShareIcon = "Common/wx-icon.png";

std::string aboutText() {
    // The values fill the pattern in this order, so the list and the translated text have to be
    // changed together.
    const std::string whole = Utils::fillIn(
        XOLModel::getStr("alertDialog_about_Label"),
        {XOLModel::getStr("alertDialog_gameName"), XOLModel::getStr("alertDialog_gameType"), model().appVersion,
         XOLModel::getStr("alertDialog_CompangyName"), model().serviceContact,
         XOLModel::getStr("alertDialog_CompangyEmail"), XOLModel::getStr("alertDialog_OtherInformation")});
    std::string kept;
    for (const std::string_view character : utf8::characters(whole)) {
        // Whole characters are added, so the cut cannot split one: with 2046 bytes kept, a
        // three-byte character would make 2049 and ends the text. It breaks off there instead of
        // trying later, shorter characters, which would leave a gap.
        if (kept.size() + character.size() > kLongestAbout) break;
        kept += character;
    }
    return kept;
}

}  // namespace

// Neither a tap outside nor the back key dismisses the dialog, so the player has to choose one of
// its buttons. ChangePassword leaves what lies behind it undimmed.
AlertDialog::AlertDialog(AlertDialogKind kind)
    : Popup({.depth = kDepth,
             .dim = kind == AlertDialogKind::ChangePassword ? 0 : kDim,
             .closesOutside = false,
             .backKey = BackKey::Ignored}) {
    build(kind);
    slideIn(kind == AlertDialogKind::Share || kind == AlertDialogKind::About ? kFromJustAbove : kFromAbove);
}

AlertDialog* AlertDialog::startAlertDialog(AlertDialogKind kind) {
    // The dialog needs a parent, so an empty scene is put up when none is running yet.
    if (!director().runningScene()) director().replaceScene(make<Scene>());
    return director().runningScene()->add<AlertDialog>({.z = kZ, .tag = kTag}, kind);
}

// The dialog is already on the scene when its text and callback are set, which works because its
// constructor has built the panel that setString writes on.
AlertDialog* AlertDialog::startAlertDialog(AlertDialogKind kind, std::string text, Callback<int> onResult) {
    AlertDialog* dialog = startAlertDialog(kind);
    dialog->setString(std::move(text));
    dialog->setSelector(std::move(onResult));
    return dialog;
}

void AlertDialog::setString(std::string text) {
    // Clears the earlier body, plain or scrolling, so that a second call does not print over it.
    panel()->removeChild(kBodyTag);
    panel()->add<Label>({.at = panel()->size().center() + Vec2{0, 40}, .tag = kBodyTag}, std::move(text),
                        TextStyle{.size = 28, .width = panel()->width() - kTextInset});
}

void AlertDialog::setTitle(std::string text) {
    showTitle(std::move(text), 35, {.size = 32});
}

void AlertDialog::initUpdateStr(std::string title, std::string notes) {
    constexpr float kLeastCellHeight = 150;
    showTitle(std::move(title), 40, {.size = 30, .color = ink::kTitle});
    const Size view{panel()->width() - kTextInset, 200};
    auto label = make<Label>(std::move(notes), TextStyle{.size = 24, .width = view.width, .align = Align::Left});
    // Short notes still get a cell of 150, in which they are centred; a label 400 high gets a cell
    // of 400 and scrolls within the view of 200. The height is read before the label is moved
    // away.
    const float cellHeight = std::max(label->height(), kLeastCellHeight);
    showScrollingText(std::move(label), view, cellHeight, {.at = fromTop(0.5, 90), .anchor = anchor::kTop});
}

// Heads the two offers of buildCheaperRoom: kOfferSpread places the columns as it places the
// offers there. At 300 wide and 180 either side of the middle, they leave a gap of 60.
void AlertDialog::setCZTip1Str(std::string title, std::string leftText, std::string rightText) {
    constexpr TextStyle kStyle{.size = 24, .width = 300, .align = Align::Left};
    showTitle(std::move(title), 45, {.size = 30});
    const float middle = panel()->width() / 2;
    panel()->add<Label>({.at = {middle - kOfferSpread, 372}, .anchor = anchor::kBottom}, std::move(leftText), kStyle);
    panel()->add<Label>({.at = {middle + kOfferSpread, 340}, .anchor = anchor::kBottom}, std::move(rightText), kStyle);
}

void AlertDialog::setCZTip2Str(std::string title, std::string text) {
    showTitle(std::move(title), 100, {.size = 30});
    panel()->add<Label>({.at = panel()->size().center() + Vec2{0, 20}}, std::move(text),
                        TextStyle{.size = 26, .width = 500, .align = Align::Left});
}

// Each case returns and there is no default, so a compiler that checks switches over enums can
// point out a new kind without a builder.
void AlertDialog::build(AlertDialogKind kind) {
    switch (kind) {
        using enum AlertDialogKind;
        case Exit: return buildExit();
        case Question: return buildChoice("Common/common_newbg.png", {179, 70}, 90);
        case Message: return buildMessage();
        case Update: return buildChoice("Common/common_new_bg5.png", {112, 46}, 100);
        case CheaperRoom: return buildCheaperRoom();
        case BuyOffer: return buildBuyOffer();
        case Share: return buildShare();
        case About: return buildAbout();
        case SetPassword: return buildSetPassword();
        case EnterPassword: return buildEnterPassword();
        case ChangePassword: return buildChangePassword();
    }
}

void AlertDialog::buildExit() {
    constexpr TextStyle kStyle{.size = 28, .color = {225, 201, 153}};
    constexpr Size kButton{180, 70};
    // The sheet is added before the panel asks for its pictures by name.
    pictures::addSheet(kGameSheet);
    Sprite* panel = addPanel("Common/common_new_bg4.png");
    const Vec2 top = fromTop(0.5, 0);
    panel->add<Sprite>({.at = top + Vec2{0, -25}}, "game_out.png");
    panel->add<Sprite>({.at = top + Vec2{-230, -210}}, "guang.png");
    panel->add<Sprite>({.at = top + Vec2{-220, -200}}, "baoxiang.png");
    panel->add<Label>({.at = top + Vec2{100, -170}}, XOLModel::getStr("alertDialog_enquire_exit"), kStyle);
    panel->add<Label>({.at = top + Vec2{100, -220}}, XOLModel::getStr("alertDialog_backForReward"), kStyle);
    addAnswer({.at = fromBottom(0.25, 60), .tag = kSecondButton}, kGameOk, kButton, ExitAnswer::kQuit);
    addAnswer({.at = fromBottom(0.75, 60), .tag = kThirdButton}, {"game_quxiao_a.png", "game__quxiao_b.png"}, kButton,
              ExitAnswer::kStay);
    // Kept in the shared model, where code that has no pointer to this dialog can see it.
    model().exitDialogOpen = true;
}

// Serves both Question and Update, which differ in background, button size and button height. OK
// is on the left and Cancel on the right; the text comes later through setString.
void AlertDialog::buildChoice(std::string_view picture, Size buttonSize, float buttonY) {
    addPanel(picture);
    addAnswer({.at = fromBottom(0.25, buttonY), .tag = kFirstButton}, kGameOk, buttonSize, kOk);
    addAnswer({.at = fromBottom(0.75, buttonY), .tag = kSecondButton}, {"game_quxiao_a.png"}, buttonSize, kCancel);
}

void AlertDialog::buildMessage() {
    addPanel("Common/common_newbg.png");
    addAnswer({.at = fromBottom(0.5, 100), .tag = kFirstButton}, kCommonOk, kWideButton, kOk);
}

void AlertDialog::buildCheaperRoom() {
    Sprite* panel = addPanel("Common/common_bg5.png");
    // One offer: a backing, an icon above it and a button across it, stacked around the same x.
    // The button's result tells the caller which offer was taken.
    const auto addOffer = [&](float x, std::string_view icon, const Faces& faces, int tag, int result) {
        panel->add<Sprite>({.at = {x, 70}, .anchor = anchor::kBottom}, "Common/common_czbg.png");
        panel->add<Sprite>({.at = {x, 175}, .anchor = anchor::kBottom}, icon);
        addAnswer({.at = {x, 140}, .tag = tag}, faces, {188, 70}, result);
    };
    const float middle = panel->width() / 2;
    addOffer(middle - kOfferSpread, "cz_icon1.png", {"kaishi_a.png", "kaishi_b.png"}, kFirstButton,
             CheaperRoomAnswer::kPlayCheaper);
    addOffer(middle + kOfferSpread, "cz_icon2.png", {"chongzhi_a.png", "chongzhi_b.png"}, kSecondButton,
             CheaperRoomAnswer::kRecharge);
    addCloseButton({25, 46}, 70);
}

// The refusal is on the left here, the reverse of buildChoice, so callers should go by the result
// and not by the side or the button's tag.
void AlertDialog::buildBuyOffer() {
    addPanel("Common/common_bg5.png");
    addAnswer({.at = fromBottom(0.25, 100), .tag = kFirstButton}, {"common_quxiao_a.png", "common_quxiao_b.png"},
              kWideButton, BuyOfferAnswer::kDecline);
    addAnswer({.at = fromBottom(0.75, 100), .tag = kSecondButton}, kCommonOk, kWideButton, BuyOfferAnswer::kBuy);
}

void AlertDialog::buildShare() {
    constexpr float kCodeWidth = 180;
    constexpr Size kButton{160, 50};
    Sprite* panel = addPanel("Common/buy-bg.png");
    panel->add<Sprite>({.at = {102, 276}}, kShareIcon);

    const std::string downloaded = getAvatarFile(0);
    // The cache is asked first, so a picture is loaded only from a file that is there. Without a
    // usable one, the share icon takes its place.
    const bool hasCode = isCachedFile(downloaded) && pictures::get(downloaded);
    auto* code = panel->add<Sprite>({.at = {413, 202}}, hasCode ? downloaded : kShareIcon);
    // Brings a picture of any size to a width of 180: one of 360 is scaled by 0.5. The check
    // avoids dividing by the width of a sprite that has no picture.
    if (code->hasPicture()) code->setScale(kCodeWidth / code->width());

    panel->add<Label>({.at = {413, 99}}, XOLModel::getStr("alertDialog_weixinShare2"), TextStyle{.size = 18});
    panel->add<Label>({.at = {144, 276}, .anchor = anchor::kLeft}, XOLModel::getStr("alertDialog_weixinShare"));
    panel->add<Label>({.at = {150, panel->height() / 2}}, XOLModel::getStr("alertDialog_downloadMessage"),
                      TextStyle{.width = 240, .align = Align::Left});
    addAnswer({.at = fromBottom(0.25, 50), .tag = kFirstButton}, {"wx-friend01.png", "wx-friend02.png"}, kButton,
              ShareAnswer::kToFriend);
    addAnswer({.at = fromBottom(0.75, 50), .tag = kSecondButton}, {"wx-allfriend01.png", "wx-allfriend02.png"}, kButton,
              ShareAnswer::kToCircle);
    addCloseButton({10, 10}, 50);
}

void AlertDialog::buildAbout() {
    Sprite* panel = addPanel("Common/buy-notice-bg.png");
    // The distance counts from the top, so height minus 300 keeps the title 300 above the panel's
    // lower edge, however tall the picture is.
    showTitle(XOLModel::getStr("alertDialog_about_game"), panel->height() - 300, {.size = 30});
    const Size view{panel->width(), panel->height() - 60};
    auto label = make<Label>(aboutText(), TextStyle{.size = 20, .width = view.width - 40, .align = Align::Left});
    // Read before the label is moved into the list. The cell is exactly as high as the text, with
    // no minimum as in initUpdateStr.
    const float cellHeight = label->height();
    showScrollingText(std::move(label), view, cellHeight, {.at = view.center(), .anchor = anchor::kCenter});
    addCloseButton({10, 10}, 50);
}

// The style is a copy, so titles become bold whatever the caller passed, without touching the
// caller's own.
void AlertDialog::showTitle(std::string text, float belowTop, TextStyle style) {
    style.bold = true;
    panel()->removeChild(kTitleTag);
    panel()->add<Label>({.at = fromTop(0.5, belowTop), .tag = kTitleTag}, std::move(text), style);
}

// The list has a single cell that holds the whole text, so a cell higher than the view is what
// makes it scroll. It takes over the label, and its body tag lets a later setString replace it.
void AlertDialog::showScrollingText(Own<Label> text, Size view, float cellHeight, const Place& where) {
    const Size cell{view.width, cellHeight};
    panel()->removeChild(kBodyTag);
    auto* list = panel()->add<MyListView>(where, ListShape{.view = view, .cell = cell});
    list->setTag(kBodyTag);
    list->getItem(0)->addChild(std::move(text), {.at = cell.center()});
}

// One dialog gives one answer: while it slides away, further taps on its buttons are ignored.
// Closing comes before the report, so the callback finds the dialog already on its way out. Since
// onResult_ is read after close(), the dialog has to outlive that call.
void AlertDialog::addAnswer(const Place& where, const Faces& faces, Size size, int result) {
    addButton(*panel(), where, faces, size, [this, result] {
        if (isClosing()) return;
        close();
        onResult_(result);
    });
}

// The offset runs inwards from the top right corner: {25, 46} puts the button 25 to the left of it
// and 46 below. The cross reports kClosed, so the callback also hears of a dialog that was
// dismissed without a choice.
void AlertDialog::addCloseButton(Vec2 fromCorner, float side) {
    addAnswer({.at = fromTop(1, 0) - fromCorner}, kCloseFaces, {side, side}, kClosed);
}

}  // namespace game
