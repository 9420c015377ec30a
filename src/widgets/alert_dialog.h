#pragma once

#include <optional>

#include "widgets/my_button.h"
#include "widgets/popup.h"

namespace game {

class TRTextField;

/// Each with the results that it can give: a kind whose buttons do more than agree or refuse names them below.
enum class AlertDialogKind {
    Exit = 0,          ///< ExitAnswer.
    Question = 2,      ///< kOk, kCancel.
    Message = 3,       ///< kOk.
    Update = 4,        ///< kOk, kCancel.
    CheaperRoom = 5,   ///< CheaperRoomAnswer.
    BuyOffer = 6,      ///< BuyOfferAnswer.
    Share = 7,         ///< ShareAnswer.
    About = 12,        ///< kClosed.
    SetPassword = 26,  ///< The safe box's three: kOk once the request is sent, kCancel.
    EnterPassword = 27,
    ChangePassword = 28,
};

/// The one modal dialog. It slides in from above and reports, once, the button that closed it.
class AlertDialog : public Popup {
public:
    static constexpr int kTag = 3333;
    /// What a selector receives. Some kinds give them other meanings, whatever their buttons' faces say.
    static constexpr int kCancel = 0;
    static constexpr int kOk = 1;
    static constexpr int kClosed = 3;

    explicit AlertDialog(AlertDialogKind kind);

    /// Always adds a new dialog to the running scene, and leaves the depth at 200.
    static AlertDialog* startAlertDialog(AlertDialogKind kind);
    /// The same, with its text and its selector.
    static AlertDialog* startAlertDialog(AlertDialogKind kind, std::string text, Callback<int> onResult = {});

    void setSelector(Callback<int> onResult) { onResult_ = std::move(onResult); }
    void setString(std::string text);
    void setTitle(std::string text);
    /// The texts of the kinds Update, CheaperRoom and BuyOffer.
    void initUpdateStr(std::string title, std::string notes);
    void setCZTip1Str(std::string title, std::string leftText, std::string rightText);
    void setCZTip2Str(std::string title, std::string text);

private:
    void build(AlertDialogKind kind);
    void buildExit();
    void buildChoice(std::string_view picture, Size buttonSize, float buttonY);
    void buildMessage();
    void buildCheaperRoom();
    void buildBuyOffer();
    void buildShare();
    void buildAbout();

    // alert_dialog_passwords.cpp
    void buildSetPassword();
    void buildEnterPassword();
    void buildChangePassword();
    void buildPasswordPanel(std::string title, float fontSize, float belowTop,
                            std::function<std::optional<std::string_view>()> complaint, std::function<void()> send);
    TRTextField* addPasswordField(int tag, float belowTop, std::string_view frame, std::string placeholder);

    /// On the panel: at a fraction of its width, and that far above its bottom or below its top.
    Vec2 fromBottom(float across, float y) const { return {panel()->width() * across, y}; }
    Vec2 fromTop(float across, float y) const { return fromBottom(across, panel()->height() - y); }

    void showTitle(std::string text, float belowTop, TextStyle style);
    void showScrollingText(Own<Label> text, Size view, float cellHeight, const Place& where);
    void addAnswer(const Place& where, const Faces& faces, Size size, int result);
    void addCloseButton(Vec2 fromCorner, float side);

    Callback<int> onResult_;
};

/// The exit question. Its OK-faced button quits.
struct ExitAnswer {
    static constexpr int kQuit = AlertDialog::kCancel;
    static constexpr int kStay = AlertDialog::kClosed;
};

struct CheaperRoomAnswer {
    static constexpr int kPlayCheaper = AlertDialog::kOk;
    static constexpr int kRecharge = AlertDialog::kCancel;
    static constexpr int kClosed = AlertDialog::kClosed;
};

/// The offer to buy gold. Its OK-faced button buys.
struct BuyOfferAnswer {
    static constexpr int kBuy = AlertDialog::kCancel;
    static constexpr int kDecline = AlertDialog::kClosed;
};

struct ShareAnswer {
    static constexpr int kToFriend = AlertDialog::kOk;
    static constexpr int kToCircle = AlertDialog::kCancel;
    static constexpr int kClosed = AlertDialog::kClosed;
};

}  // namespace game
