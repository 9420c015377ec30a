/*
 * Opens popups, layout screens and alert dialogs, answers them by touch or back key, and checks
 * that each answer is reported once and that nothing leaks to what lies beneath. Answers travel
 * from a button through the selector into heard_, which the loops empty after each case. Handles
 * tell whether a popup still exists, since closing takes time and a closed one reads as false. The
 * Online fixture adds a local web server on its own thread, so that password and avatar requests
 * can be read back and answered. The last test plays effects for a saved picture.
 */
#include <httplib.h>

#include "core/bridge.h"
#include "engine/effects/clip_player.h"
#include "engine/effects/particles.h"
#include "kit_fixture.h"
#include "net/web_agent.h"
#include "widgets/layout_screen.h"
#include "widgets/tr_text_field.h"

namespace game {
namespace {

using namespace testing;
using enum AlertDialogKind;

constexpr int kTag = 315;
// A point near the corner, outside the panels: a tap here closes a popup that allows it, and would
// reach the probe if the popup let it through.
constexpr Vec2 kBeside{30, 30};

struct Help : Popup {
    Help() : Popup({.depth = 50}) {
        addPanel("Common/common_newbg.png");
        slideIn();
    }
};

// The names "close" and "panel" must match those in the layout file that the test writes.
struct Card : LayoutScreen {
    explicit Card(const std::string& file) : LayoutScreen(file, {.depth = 0, .touchPriority = -2000}) {
        closeWith("close");
        setPanel(layout().node("panel"));
    }
};

using Popups = KitTest;

TEST_F(Popups, OneOpensOnceAndIgnoresInputWhileItMoves) {
    addProbe(scene(), kBeside, 1);
    // A plain node with the popup's tag: startPopup must still open a Help and not take this node
    // for one already open.
    scene().add<Node>({.tag = kTag});
    for (const bool byBackKey : {true, false}) {
        const Handle<Help> help = startPopup<Help>({.tag = kTag});
        help->setOnClosed([&] { heard_.push_back(2); });
        // Both come while the panel is still sliding in and must be ignored, as must the later tap
        // on the panel itself. The popup is then still open, and a second start returns the same
        // one.
        tap(kBeside);
        pressBack();
        advance(1);
        tap(screenCenter());
        ASSERT_EQ(startPopup<Help>({.tag = kTag}), help);
        EXPECT_FALSE(help->isClosing());

        byBackKey ? pressBack() : tap(kBeside);
        // A second tap during the slide out must neither close the popup twice nor reach the
        // probe. The popup lives until the slide ends, within 0.3 s.
        tap(kBeside);
        EXPECT_TRUE(help);
        advance(0.3);
        EXPECT_FALSE(help);
    }
    // One 2 for each closing and no 1, so none of the taps at kBeside reached the probe
    // underneath.
    EXPECT_THAT(heard_, ElementsAre(2, 2));
}

TEST_F(Popups, ALayoutScreenShieldsWhatIsBeneathButNotADialogAboveIt) {
    const std::string file = scratch() / "card.json";
    ASSERT_TRUE(files::writeAtomically(
        file,
        R"({"kids": [{"panel": "panel", "size": [900, 500], "kids": [{"button": "close", "size": [0, 300]}]}]})"));
    Level::setLevel(120);
    addProbe(scene(), {640, 580}, 9);
    const Handle<Card> card = scene().add<Card>({.z = kPopupZ}, file);
    tap(Vec2{640, 580});

    AlertDialog::startAlertDialog(Message, "金币不足", hear());
    advance(0.3);
    // With the message open, neither a tap beside it nor the back key may close it or the card
    // below. Only its button answers; after that the same tap beside closes the card.
    tap(kBeside);
    pressBack();
    tap("common_queding_a.png");
    advance(0.5);
    EXPECT_THAT(heard_, ElementsAre(AlertDialog::kOk));
    ASSERT_TRUE(card);
    tap(kBeside);
    EXPECT_FALSE(card);
}

// Gives a dialog the texts its kind takes. Kinds not named here, such as Exit and Share, stay as
// they opened.
void fillIn(AlertDialog& dialog, AlertDialogKind kind) {
    if (kind == Question || kind == Message) {
        dialog.setTitle("温馨提示");
        dialog.setString("网络连接已断开，请检查您的网络设置，是否重新连接？");
    }
    if (kind == Update) dialog.initUpdateStr("发现新版本", "1. 新增飞禽走兽\n2. 修复了一些问题");
    if (kind == CheaperRoom)
        dialog.setCZTip1Str("金币不足", "您的金币不足以进入该房间，去低倍场试试吧",
                            "充值后即可进入该房间，现在充值还有额外金币赠送，机不可失");
    if (kind == BuyOffer) dialog.setCZTip2Str("金币不足", "您的金币不足，是否花费10元购买60万金币？");
}

TEST_F(Popups, EachDialogButtonReportsWhatItsFaceSaysOnce) {
    constexpr std::string_view kClose = "common-close01.png";
    const struct {
        AlertDialogKind kind;
        std::vector<std::pair<std::string_view, int>> answers;  ///< A button's face, and what it reports.
    } cases[]{
        {Exit, {{"game_queding_a.png", ExitAnswer::kQuit}, {"game_quxiao_a.png", ExitAnswer::kStay}}},
        {Question, {{"game_queding_a.png", AlertDialog::kOk}, {"game_quxiao_a.png", AlertDialog::kCancel}}},
        {Message, {{"common_queding_a.png", AlertDialog::kOk}}},
        {Update, {{"game_queding_a.png", AlertDialog::kOk}, {"game_quxiao_a.png", AlertDialog::kCancel}}},
        {CheaperRoom,
         {{"kaishi_a.png", CheaperRoomAnswer::kPlayCheaper},
          {"chongzhi_a.png", CheaperRoomAnswer::kRecharge},
          {kClose, CheaperRoomAnswer::kClosed}}},
        {BuyOffer, {{"common_queding_a.png", BuyOfferAnswer::kBuy}, {"common_quxiao_a.png", BuyOfferAnswer::kDecline}}},
        {Share,
         {{"wx-friend01.png", ShareAnswer::kToFriend},
          {"wx-allfriend01.png", ShareAnswer::kToCircle},
          {kClose, ShareAnswer::kClosed}}},
        {About, {{kClose, AlertDialog::kClosed}}},
        {SetPassword, {{"safe_quxiao_b.png", AlertDialog::kCancel}}},
        {EnterPassword, {{"safe_quxiao_b.png", AlertDialog::kCancel}}},
        {ChangePassword, {{"safe_quxiao_b.png", AlertDialog::kCancel}}}};
    scene().add<Sprite>({.at = screenCenter()}, "Login/loading01.jpg");

    for (const auto& [kind, answers] : cases) {
        // An answer closes the dialog, so every button gets a freshly opened one.
        for (const auto& [face, expected] : answers) {
            SCOPED_TRACE(fmt::format("kind {}, {}", static_cast<int>(kind), face));
            const Handle<AlertDialog> dialog = AlertDialog::startAlertDialog(kind);
            dialog->setSelector(hear());
            fillIn(*dialog, kind);
            advance(0.3);
            if (face == answers.front().first) savePicture(fmt::format("dialog-{:02}", static_cast<int>(kind)));

            tap(face);
            // A closing dialog takes no second answer.
            auto buttons = dialog->panel()->children();
            // Works on a copy of the child list, so the panel keeps its children. What remains are
            // real buttons, and at(0) throws if there are none.
            std::erase_if(buttons, [](Node* node) { return !dynamic_cast<MyButton*>(node); });
            tap(buttons.at(0));
            advance(0.3);
            EXPECT_FALSE(dialog);
            // Taking the answers also empties heard_. Exactly one value must be there, although
            // two buttons were tapped.
            EXPECT_EQ(std::exchange(heard_, {}), std::vector{expected});
        }
    }
    EXPECT_TRUE(model().exitDialogOpen);
    // Nineteen dialogs have opened and closed by now, so a level that drifted with each of them
    // would show here.
    EXPECT_EQ(Level::getLevel(), 200);
}

/// With a web server that notes each request and answers all with `body_`.
class Online : public KitTest {
protected:
    // The order matters: binding picks a free port, which the addresses need, and the handler is
    // in place before the thread starts to listen. The constructor returns only once the server
    // runs, so a test's first request cannot come too early.
    Online() {
        const std::string base = fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"));
        web().setUrl(base + "/api.php?");
        web().setImageUrl(base);
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex_);
            // Path, action and param are joined without separators, and a missing parameter adds
            // nothing. Image downloads are noted here too, because the pattern matches every path.
            requests_ += request.path + request.get_param_value("action") + request.get_param_value("param");
            response.set_content(body_, "text/plain");
        });
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    ~Online() override {
        // Stop comes before join: the thread sits in listen_after_bind until the server stops, so
        // joining first would wait forever.
        server_.stop();
        thread_.join();
    }

    void answerWith(std::string body) {
        const std::lock_guard lock(mutex_);
        body_ = std::move(body);
    }

    // Hands over the requests noted since the last call and starts again from none.
    std::string takeRequests() {
        const std::lock_guard lock(mutex_);
        return std::exchange(requests_, {});
    }

private:
    httplib::Server server_;
    std::thread thread_;
    // Guards body_ and requests_, which the server's threads and the test both use.
    std::mutex mutex_;
    std::string body_;
    std::string requests_;
};

TEST_F(Online, APasswordDialogSendsASoundEntryAndKeepsAnUnsoundOneWithItsReason) {
    struct Case {
        AlertDialogKind kind;
        std::map<int, std::string> typed;
        std::string request;  // empty: the entry is refused, and with a toast the dialog stays with the typing
        std::string toast;
    };
    // Tags 110 and 111 are the new password and its repeat; in ChangePassword 112 is the new one
    // and 113 the old. Eleven typed characters are sent as "abc12345", because a field takes
    // eight. A repeat that differs has no request and no toast: that dialog closes without
    // reporting.
    const std::vector<Case> cases{
        {SetPassword, {{110, "abc123"}, {111, "abc123"}}, "BoxPwdSave.*abc123"},
        {SetPassword, {{110, "abc123"}, {111, "abc124"}}, "", ""},
        {SetPassword, {}, "", "密码不能为空"},
        {EnterPassword, {{110, "abc12345678"}}, "BoxPwdChecked.*\"abc12345\""},
        {EnterPassword, {}, "", "密码不能为空"},
        {ChangePassword, {{112, "abc123"}, {113, "abc999"}}, "BoxPwdSave.*newpwd.{1,6}abc123"},
        {ChangePassword, {{112, "abc123"}}, "", "密码不能为空"},
        {ChangePassword, {{112, "abc123"}, {113, "abc123"}}, "", "修改失败，新旧密码相同"}};
    for (const Case& each : cases) {
        host_.toasts.clear();
        AlertDialog::startAlertDialog(each.kind)->setSelector(hear());
        advance(0.3);
        for (const auto& [tag, text] : each.typed) {
            tap(findTag(tag));
            type(text);
        }
        // What was typed must not be readable on the screen.
        EXPECT_EQ(findText("abc"), nullptr);
        if (&each == &cases[0]) savePicture("dialog-26-typed");
        tap("xiaoqueding1.png");
        advance(0.3);

        const bool sent = !each.request.empty();
        EXPECT_THAT(takeRequests(), ContainsRegex(sent ? each.request : "^$"));
        // Round brackets make a count and a value: one kOk if the entry was sent, otherwise an
        // empty list. Braces would make a list of two numbers.
        EXPECT_EQ(std::exchange(heard_, {}), std::vector(sent ? 1 : 0, AlertDialog::kOk));
        EXPECT_EQ(host_.lastToast(), each.toast);
        if (sent || each.toast.empty()) {
            EXPECT_EQ(findTag(AlertDialog::kTag), nullptr);
            continue;
        }
        ASSERT_NE(findTag(AlertDialog::kTag), nullptr);
        // The kept text is compared by its first eight characters, the most a field holds; shorter
        // entries are compared whole.
        for (const auto& [tag, text] : each.typed)
            EXPECT_EQ(dynamic_cast<TRTextField*>(findTag(tag))->text(), text.substr(0, 8));
        tap("safe_quxiao_b.png");
        advance(0.3);
        EXPECT_EQ(std::exchange(heard_, {}), std::vector{AlertDialog::kCancel});
    }
}

TEST_F(Online, AnAvatarShowsItsDownloadOnlyIfItIsSoundAndStillWanted) {
    const std::string upload = *files::read("Common/system.png");
    const auto fetch = [&](int uid, std::string body) {
        answerWith(std::move(body));
        auto* avatar = scene().add<Avatar>({.at = screenCenter()}, AvatarOwner{uid, "own.png", 1}, Size{200, 200},
                                           "common-close01.png");
        avatar->fetch(3);
        EXPECT_EQ(avatar->pictureName(), "Common/gg.png");
        return avatar;
    };

    Avatar* sound = fetch(5, upload);
    step(2);
    EXPECT_EQ(sound->pictureName(), getAvatarFile(5));
    EXPECT_NE(pixel(screenCenter()), kBlack);
    // This point is 50 from the centre and so inside the 200-point box, yet black: the picture
    // does not fill the whole box.
    EXPECT_EQ(pixel(screenCenter() + Vec2{50, 0}), kBlack);

    Avatar* corrupt = fetch(6, upload.substr(0, upload.size() / 2));
    step(2);
    EXPECT_EQ(corrupt->pictureName(), "Common/gg.png");

    Avatar* reseated = fetch(7, upload);
    // The owner changes while the download for 7 is under way; its late arrival must not replace
    // the picture of 8.
    reseated->setOwner({8, "mm.png", 2});
    step(2);
    EXPECT_EQ(reseated->pictureName(), "Common/mm.png");
}

// Nothing is asserted here: the test passes if the effects load and run, and the saved picture is
// there to be looked at. The two clips stand side by side, at x = 330 and 330 + 620 = 950.
TEST_F(Popups, TheShippedEffectsPlay) {
    scene().add<ColorLayer>({}, rgb(0x2A0D18));
    scene().add<ParticleSystem>({.at = {100, 620}}, "Common/starEffect.plist");
    scene().add<ParticleSystem>({.at = {400, 560}}, "Common/myEffect.plist");
    for (const int animation : {0, 1}) {
        scene()
            .add<ClipPlayer>({.at = {330 + 620 * animation, 220}, .scale = 0.5},
                             "Effect/Kill_and_Have/Kill_and_Have.ExportJson")
            ->play(animation);
    }
    auto* note = scene().add<TRTextField>({.at = {950, 600}}, "请输入", 28);
    note->setStringDisplaySize({400, 140});
    note->lengthLimit = 200;
    tap(note);
    type("一段很长的意见，写满一行以后会换到下一行 and so on 123 😀");
    advance(0.4);
    savePicture("effects");
}

}  // namespace
}  // namespace game
