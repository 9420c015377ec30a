#pragma once

#include "core/prelude.h"
#include "core/records.h"

namespace game {

class TRTextField;

/// The horn bar at the top of the hall and of every table. It shows the model's horn messages one at a time, opens
/// their history, and sends the player's own. It is as wide as the screen, and anchored at its centre.
class Marquee : public Node {
public:
    static constexpr int kTag = 1000;

    Marquee();
    static Own<Marquee> create() { return make<Marquee>(); }

private:
    enum class State { Idle, Input, History };

    void addControls(float centerX);

    void update();
    void showEntry(const MsgData& entry);
    void scrollMessage();

    void openInput();
    void sendInput();
    void openHistory();
    void fillHistory();
    void returnToIdle();
    bool onTouchBegan(const Touch& touch) override;

    State state_ = State::Idle;
    bool showsIdleText_ = true;
    Node* window_ = nullptr;
    Handle<Node> message_;
    Node* historyWindow_ = nullptr;
    Node* backdrop_ = nullptr;
    TRTextField* input_ = nullptr;
};

}  // namespace game
