#pragma once

#include <cstdlib>
#include <random>

#include "core/screens.h"
#include "core/table_kinds.h"
#include "core/utils.h"
#include "engine/scene/label.h"
#include "engine/ui/widget.h"
#include "hall/game_hall.h"
#include "hall/room_loader.h"
#include "hall/set_game_scene.h"
#include "net/clients.h"
#include "support/memory.h"
#include "support/scenario.h"
#include "support/shown_gold.h"
#include "widgets/my_button.h"
#include "widgets/popup.h"

namespace game {

/// A number from the environment, for the long runs that are made by hand; `otherwise` in CI.
inline double fromEnvironment(const char* name, double otherwise) {
    const char* value = std::getenv(name);
    return value ? std::atof(value) : otherwise;
}

/// A player who does anything at all, anywhere: taps, drags, typing, back keys, absences and dropped connections.
/// Seeded, so that a run can be repeated.
class RandomPlayer : public Scenario {
protected:
    static constexpr int kRichGold = 50'000'000;

    explicit RandomPlayer(unsigned seed) : random_(seed) {}

    int below(int bound) { return std::uniform_int_distribution<>(0, bound - 1)(random_); }
    double between(double low, double high) { return std::uniform_real_distribution<>(low, high)(random_); }

    /// Plays for that much game time; returns early on a fatal failure.
    void play(double seconds) {
        const double end = gameSeconds() + seconds;
        while (gameSeconds() < end && !HasFatalFailure()) act();
    }

    void act() {
        ++actions_;
        if (std::getenv("GAMEHALL_TRACE")) {
            Node* layer = mainLayer();
            std::cout << fmt::format("[ trace    ] {:.1f} s, {}\n", gameSeconds(), layer ? typeid(*layer).name() : "-");
        }
        if (dismissExitQuestion()) return;  // Its yes ends the game, which is no test.
        const int choice = below(100);
        if (choice < 45) return tapSomething();
        if (choice < 55) return tap(randomPoint());
        if (choice < 62) return drag(randomPoint(), randomPoint(), 1 + below(20));
        if (choice < 68) return typeSomething();
        if (choice < 74) return pressBackUnlessAtTheDoor();
        if (choice < 86) return advance(between(0.1, choice < 85 ? 3 : 40));
        if (choice < 89) return away(between(1, choice == 86 && below(5) == 0 ? 1200 : 30));
        if (choice < 92) return dropOne();
        if (choice < 96) return hold(randomPoint(), between(0.2, 2));
        if (choice < 98 && model().inTable) return leaveOrSwitch();
        // The hall's tiles lead to every table, but seldom under random taps.
        if (inHall()) newLoadTabel::enter(tableKinds()[below(std::ssize(tableKinds()))].roomType, below(2) == 0);
        advance(1);
    }

    static bool inHall() { return dynamic_cast<GameHall*>(mainLayer()) && !director().inTransition(); }

    /// Every table and every screen that the hall opens, each once and left again as a player leaves it, so that what
    /// a first visit loads (sheets, caches, pages of the fonts) is in at the start. Random taps reach some of them only
    /// after hours.
    void visitEverything(bool tables = true) {
        for (const TableKind& kind : tableKinds()) {
            if (!tables) break;
            visitTable(kind.roomType);
            if (HasFatalFailure()) return;
        }
        static constexpr const char* kHallButtons[] = {
            "btn_avatar",  "btn_money",    "btn_rmb_add",  "btn_shop",       "btn_shop2",       "btn_vip",
            "btn_banker",  "Button_rank",  "btn_bigwheel", "btn_tree",       "Button_activity", "Button_newyear",
            "btn_red",     "Button_14",    "btn_renwu",    "btn_oneGetMore", "btn_fuli",        "btn_friend",
            "btn_message", "btn_activity", "btn_moneyPig", "btn_bag",        "btn_onlineGift",  "btn_yue_chong"};
        for (const char* button : kHallButtons) {
            visitFromHall([&] { return tapIfShown(button); }, button);
            if (HasFatalFailure()) return;
        }
        static constexpr const char* kMoreEntries[] = {"Hall_shezhi_a.png", "Hall_qiandao_a.png", "Hall_gonggao_a.png",
                                                       "Hall_fankui_a.png", "Hall_share.png"};
        for (const char* entry : kMoreEntries) {
            visitFromHall(
                [&] {
                    if (!tapIfShown("btn_more")) return false;
                    advance(0.2);
                    return tapIfShown(entry);
                },
                entry);
            if (HasFatalFailure()) return;
        }
    }

    /// Goes back to the hall as a player would: back keys, leave entries and yes to whatever asks.
    [[nodiscard]] bool goHome() {
        static constexpr const char* kWayOut[] = {"return_a.png", "newfanhui_a.png", "game_queding_a.png",
                                                  "common_queding_a.png"};
        bool tappedLast = false;
        for (int attempt = 0; attempt < 120 && !HasFatalFailure(); ++attempt) {
            // The hall may give way to a new sign-in meanwhile, after an absence.
            if (waitUntil([this] { return inHall(); }, 2) && closeHallPopups()) return true;
            dismissExitQuestion();
            // Some pop-ups wait for their close button or a touch beside their panel, and they cover the buttons
            // that give up a bank or a seat.
            if (Popup* popup = find<Popup>(); popup && attempt % 4 == 3) {
                closeByHand(*popup);
                advance(0.5);
                continue;
            }
            // A banker may not leave, nor one of the contest's five seated players: first the bank or the seat is
            // given up, which takes some rounds.
            const bool seated = model().curRoomID == RoomType::Contest && model().mySeat != -1;
            if ((model().isBanker == 1 || seated) && resign()) continue;
            // A way out may lie under a pop-up that back closes, so a tap that led nowhere is followed by back.
            Node* wayOut = nullptr;
            for (const char* picture : kWayOut) {
                if (!wayOut) wayOut = frontmost(picture);
            }
            tappedLast = wayOut && !tappedLast;
            if (tappedLast) {
                tap(wayOut);
            } else {
                pressBack();
            }
            advance(0.5);
        }
        return inHall();
    }

    /// The question whether to leave the game ignores the back key; its no is tapped.
    bool dismissExitQuestion() {
        Node* no = model().exitDialogOpen ? frontmost("game_quxiao_a.png") : nullptr;
        if (no) tap(no);
        return no != nullptr;
    }

    /// Asks to give up the bank from the queue's panel; false when neither is to be found.
    bool resign() {
        if (auto* button = findName<MyButton>("resign"); button && button->isEnabled()) {
            tap(button);
        } else if (findName("queue")) {
            tap("queue");
        } else {
            return false;
        }
        advance(5);
        return true;
    }

    void closeByHand(Popup& popup) {
        Node* close = find<Node>([&](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            const bool closes = node.name() == "Button_close" || node.name() == "btn_close" || node.name() == "close" ||
                                (sprite && (sprite->pictureName() == kCloseFaces.normal ||
                                            sprite->pictureName() == "safe_quxiao_b.png"));
            if (!closes) return false;
            for (const Node* up = &node; up; up = up->parent()) {
                if (up == &popup) return true;
            }
            return false;
        });
        tap(close ? close->screenBounds().center() : Vec2{1, 1});
    }

    /// A shown picture inside a pop-up, which takes the touches before the screen beneath it.
    Node* frontmost(std::string_view picture) {
        const auto inPopup = [](const Node& node) {
            for (const Node* up = &node; up; up = up->parent()) {
                if (dynamic_cast<const Popup*>(up)) return true;
            }
            return false;
        };
        return find<Sprite>([&](Sprite& sprite) { return sprite.pictureName() == picture && inPopup(sprite); });
    }

    /// Where the player is, for a failure's message.
    std::string whereabouts() {
        Node* layer = mainLayer();
        std::string text = layer ? typeid(*layer).name() : "no main layer";
        if (director().inTransition()) text += " (in a transition)";
        if (const auto* table = model().inTable ? world().channel(model().curRoomID) : nullptr) {
            text += fmt::format(" (room {}, seat {}, banker {}, {} by the server)", model().curRoomID, model().mySeat,
                                model().isBanker, table->has(model().uid) ? "seen" : "not seen");
        }
        for (Node* child : scene().children()) text += fmt::format(" | {}", typeid(*child).name());
        for (Node* child : director().overlay().children()) text += fmt::format(" | overlay {}", typeid(*child).name());
        for (const std::string& shown : texts()) text += fmt::format(" \"{}\"", shown);
        if (!host.toasts.empty()) text += " | last toast: " + host.lastToast();
        if (!host.calls.empty()) text += " | last host call: " + host.calls.back();
        return text;
    }

    /// Back keys up to the hall's tiles, bare of pop-ups, so that each visit counts the same nodes. The hall opens
    /// some screens inside itself, so a pop-up is looked for anywhere. A few of them wait for their close button or
    /// for a touch beside their panel, and are closed that way once back keys have not helped.
    bool closeHallPopups() {
        for (int press = 0; press < 20 && inHall(); ++press) {
            Popup* popup = find<Popup>();
            const bool bare = !popup && scene().childCount() <= 1 && director().overlay().childCount() == 0;
            if (bare && model().hallListMode == HallList::Tiles) return true;
            if (popup && press % 3 == 2) {
                closeByHand(*popup);
            } else {
                pressBack();
            }
            advance(0.5);
            dismissExitQuestion();
        }
        return inHall();
    }

    /// Once the hall shows and what was at stake is settled, the gold on screen is the wallet's.
    void expectGoldComesBack() {
        const bool matches = waitUntil(
            [this] {
                // Shown or not: a pop-up of the hall may cover it.
                auto* label = inHall() ? mainLayer()->find<TextNode>("Label_money") : nullptr;
                return model().money == serverGold() && label && showsGold(label->text(), serverGold());
            },
            180);
        EXPECT_TRUE(matches) << "model " << model().money << ", wallet " << serverGold();
    }

    int nodeCount() {
        int count = 0;
        const std::function<void(Node&)> visit = [&](Node& node) {
            ++count;
            for (Node* child : node.children()) visit(*child);
        };
        visit(scene());
        visit(director().overlay());
        return count;
    }

    double gameSeconds() const { return static_cast<double>(frames_) * kFrameSeconds + awaySeconds_; }
    long actions() const { return actions_; }

    void beforeFrame() override {
        ++frames_;
        Scenario::beforeFrame();
        if (frames_ % 30 == 0) {
            watchCountdown();
            // The sounds played are of no interest here, and a long run's record of them would count as its memory.
            std::ignore = takeSounds();
        }
    }

    std::mt19937& random() { return random_; }

    bool tapIfShown(std::string_view what) {
        Node* shown = findName(what);
        if (!shown) shown = findPicture(what);
        if (shown) tap(shown);
        return shown != nullptr;
    }

private:
    /// At a table, as a round ends or a screen fades, goes to another game or back to the hall, taps again while
    /// that is under way, and checks that the player ends where asked: never in the hall after a switch, never at
    /// another table after a return. A refusal (a bank or a seat held, a game locked) leaves the player where it was.
    void leaveOrSwitch() {
        advance(between(0, 3));
        if (!model().inTable || director().inTransition()) return;
        const int from = model().curRoomID;
        const bool switching = below(2) == 0;
        if (switching) {
            screens::openGameSwitcher();
            advance(0.2);
            const auto* switcher = find<SetGameScene>();
            if (!switcher) return;
            std::vector<MyButton*> games;
            find<MyButton>([&](MyButton& button) {
                if (button.tag() != kNoTag && button.isWithin(*switcher)) games.push_back(&button);
                return false;
            });
            if (games.empty()) return;
            tap(games[below(std::ssize(games))]);
        } else {
            pressBack();
            advance(0.4);
            if (!tapIfShown("return_a.png") && !tapIfShown("newfanhui_a.png")) return;
        }
        // The next taps land while the table fades out, or the next fades in.
        for (int more = below(4); more > 0; --more) {
            advance(between(0, 0.6));
            // Once there, a tap is the player's next step, which may lead anywhere, and no longer part of this one.
            const bool arrived =
                !director().inTransition() && (switching ? model().inTable && model().curRoomID != from : inHall());
            if (arrived) break;
            tapSomething();
        }
        const bool settled = waitUntil(
            [this] { return !director().inTransition() && !find<newLoadTabel>() && (inHall() || model().inTable); },
            20);
        if (!settled) return;
        if (switching) {
            EXPECT_FALSE(inHall()) << "a switch from table " << from << " ended in the hall, after " << actions_;
        } else if (model().inTable) {
            EXPECT_EQ(model().curRoomID, from) << "a return to the hall ended at another table, after " << actions_;
        }
    }

    /// What is typed may need pages of the fonts for characters of its own.
    void typeIntoAField() {
        auto* field = find<ui::TextField>();
        if (!field) return;
        tap(field);
        for (const char* text : kTexts) type(text);
    }

    /// Into a round or two, then each of the table's own screens, each closed again.
    void visitTable(int roomType) {
        ASSERT_TRUE(goHome()) << "before table " << roomType << ", from " << whereabouts();
        newLoadTabel::enter(roomType, below(2) == 0);
        if (!waitUntil([this] { return model().inTable && !director().inTransition(); }, 30)) return;
        advance(30);
        for (const char* button : {"tasks", "redPackets", "newYear", "fireworks", "lottery", "friends", "share",
                                   "recharge", "chat", "queue", "roadMap", "marks", "latest", "settlement"}) {
            if (!model().inTable || !tapIfShown(button)) continue;
            advance(1);
            typeIntoAField();
            pressBack();
            advance(1);
            dismissExitQuestion();
        }
        ASSERT_TRUE(goHome()) << "after table " << roomType << ", from " << whereabouts();
    }

    void visitFromHall(const std::function<bool()>& open, std::string_view what) {
        ASSERT_TRUE(goHome()) << "before " << what << ", from " << whereabouts();
        if (!open()) return;
        advance(1.5);
        typeIntoAField();
        ASSERT_TRUE(goHome()) << "after " << what << ", from " << whereabouts();
    }

    Vec2 randomPoint() {
        const Size size = screenSize();
        return {static_cast<float>(between(0, size.width)), static_cast<float>(between(0, size.height))};
    }

    /// A button or touchable widget that is shown, or else anywhere.
    void tapSomething() {
        std::vector<Node*> targets;
        const std::function<void(Node&)> collect = [&](Node& node) {
            if (!node.isVisible()) return;
            const auto* widget = dynamic_cast<ui::Widget*>(&node);
            if (dynamic_cast<MyButton*>(&node) || (widget && widget->isTouchable())) targets.push_back(&node);
            for (Node* child : node.children()) collect(*child);
        };
        collect(scene());
        if (targets.empty()) return tap(randomPoint());
        // Those drawn last are most likely in front, and so the ones a player sees.
        const int pick = std::max(below(std::ssize(targets)), below(std::ssize(targets)));
        tap(pointOn(*targets[pick]));
    }

    /// Anywhere on a button that takes touches only in a shape of its own (the baccarat areas), else its centre.
    Vec2 pointOn(const Node& target) {
        const Rect bounds = target.screenBounds();
        const auto* button = dynamic_cast<const MyButton*>(&target);
        if (!button || button->touchOutline().empty()) return bounds.center();
        for (int attempt = 0; attempt < 20; ++attempt) {
            const Vec2 point{static_cast<float>(between(bounds.x, bounds.x + bounds.width)),
                             static_cast<float>(between(bounds.y, bounds.y + bounds.height))};
            if (button->takesTouchAt(point)) return point;
        }
        return bounds.center();
    }

    static constexpr const char* kTexts[] = {"a",      "123456",      "你好",
                                             "😀",      "\n",          "'; DROP TABLE chat;--",
                                             "%s%n%x", "           ", "超长超长超长超长超长超长超长超长超长超长超长"};

    void typeSomething() { type(kTexts[below(std::ssize(kTexts))]); }

    /// Back anywhere but the bare hall, where it only asks whether to leave the game.
    void pressBackUnlessAtTheDoor() {
        if (inHall() && scene().childCount() <= 1) return advance(0.2);
        pressBack();
    }

    void away(double seconds) {
        awaySeconds_ += seconds;
        beAway(seconds);
    }

    void dropOne() {
        const int channels[] = {server::Channel::kHall, server::Channel::kLottery, model().curRoomID};
        if (const int channel = channels[below(3)]; world().channel(channel)) drop(channel);
    }

    /// A table's countdown ticks once a second; one that shows the same number for longer has stopped.
    void watchCountdown() {
        const auto* label = findName<AtlasLabel>("countdown");
        const std::string text = label ? label->text() : "";
        if (label != countdown_.label || text != countdown_.text) {
            countdown_ = {label, text, frames_};
        } else if (label && !countdown_.reported && (frames_ - countdown_.since) * kFrameSeconds > 3) {
            countdown_.reported = true;
            ADD_FAILURE() << "a countdown stays at " << text << ", in " << whereabouts();
        }
    }

    struct {
        const AtlasLabel* label = nullptr;
        std::string text;
        long since = 0;
        bool reported = false;
    } countdown_;
    std::mt19937 random_;
    long frames_ = 0;
    double awaySeconds_ = 0;
    long actions_ = 0;
};

}  // namespace game
