/*
 * Builds the feedback pop-up, checks the length of the text and sends it to the web server.
 * Closing by the button and finishing by a sent message take different ways out: the first may
 * lead back to the settings, the second just dismisses the pop-up. The model's helpFrom decides
 * about the return.
 */
#include "social/help.h"

#include "core/bridge.h"
#include "core/model.h"
#include "core/screens.h"
#include "net/await_answer.h"
#include "net/web_agent.h"
#include "widgets/tr_text_field.h"
#include "widgets/widgets.h"

namespace game {
namespace {

constexpr int kRulesFromSettings = 1;
constexpr int kFeedbackFromSettings = 2;
constexpr int kDepth = 70;

constexpr Vec2 kClose{1030, 590};
constexpr Vec2 kWelcome{280, 490};
constexpr Vec2 kFrameTop{640, 450};
constexpr Vec2 kFieldTopLeft{300, 440};
constexpr Size kField{670, 151};
constexpr Vec2 kSend{880, 180};

// Both limits count bytes, and both ends are allowed. In UTF-8 a Chinese character usually takes
// three, so 8 of them (24 bytes) are just enough and 66 (198 bytes) still fit, while plain Latin
// text needs 24 letters.
constexpr std::size_t kShortestBytes = 24;
constexpr std::size_t kLongestBytes = 200;

}  // namespace

void HelpPage::close() {
    dismiss();
    // helpFrom is read at closing time, so it has to keep its value while the page is open. Values
    // other than these two just dismiss the page.
    if (model().helpFrom == kRulesFromSettings || model().helpFrom == kFeedbackFromSettings) screens::openSettings();
}

Help::Help() : HelpPage(kDepth) {
    pictures::addSheet("Help/help");
    addPanel("Common/common_new_bg1.png");
    addButton(
        *this, {.at = kClose}, kCloseFaces, {70, 70}, [this] { close(); }, ButtonSound::Close);
    // Passes dismiss() rather than close(), so the settings screen does not open after a message
    // was sent.
    add<QAHelp>({}, [this] { dismiss(); });
}

QAHelp::QAHelp(Callback<> onSent) : onSent_(std::move(onSent)) {
    add<Sprite>({.at = kFrameTop, .anchor = anchor::kTop}, "help-edit-bg.png");
    add<Label>({.at = kWelcome, .anchor = anchor::kLeft}, XOLModel::getStr("qaHelp_welcome_feedBack"),
               TextStyle{.size = 30, .color = ink::kCaption});

    field_ = add<TRTextField>({.at = kFieldTopLeft, .anchor = anchor::kTopLeft},
                              XOLModel::getStr("qaHelp_input_feedBack"), 28);
    field_->setStringDisplaySize(kField);
    field_->setColor(ink::kWriting);
    field_->setPlaceholderColor(ink::kBrown);
    field_->lengthLimit = 60;

    addButton(*this, {.at = kSend}, {"marquee_fasong_a.png", "marquee_fasong_b.png"}, {120, 55}, [this] { send(); });
}

void QAHelp::send() {
    const std::string& text = field_->text();
    if (text.size() < kShortestBytes) return showToast(XOLModel::getStr("qaHelp_morethen_8"));
    if (text.size() > kLongestBytes) return showToast(XOLModel::getStr("qaHelp_lessthen_200"));

    const auto onAnswer = [this](const WebAnswer& answer) {
        showToast(XOLModel::getStr(answer.ok() ? "qaHelp_thanksFor_FeedingBack" : "qaHelp_sendingfeedBack_wrong"));
        // After a failure the page stays open with its text, and the player can press the button
        // again.
        if (answer.ok()) onSent_();
    };
    awaitAnswer(*this, web().doFeedback(text), onAnswer, Spinner::Show);
}

}  // namespace game
