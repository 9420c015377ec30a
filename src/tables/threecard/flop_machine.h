#pragma once

#include <deque>

#include "net/json.h"
#include "widgets/widgets.h"

namespace game::threecard {

/// The side game between hands: a stake, three cards, and a prize for a pair or better.
class FanpaijiLayer : public Popup {
public:
    FanpaijiLayer();

    /// Returns the one that is open, or opens one.
    static FanpaijiLayer* StartfanpaijiLayer();
    static void removeScene();
    /// Turns over the cards of the server's answer, opening the machine if need be, and remembers the result.
    static void showResult(JsonView answer);
    static void forgetResults() { history_.clear(); }

private:
    struct Result {
        int type;
        bool won;
        int money;
    };

    void addStakeButtons();
    void fanpaiCallback(int stake);
    void getData(int index, int card);
    void resetfanpaijiCard();
    void showMssage(const Result& result);

    /// The last results, oldest first. They outlive the dialog.
    static inline std::deque<Result> history_;

    Sprite* ground_;
    std::array<MyButton*, 3> stakes_{};
    std::array<Sprite*, 3> cards_{};
    Node* ticker_;
    std::deque<Node*> rows_;
};

}  // namespace game::threecard
