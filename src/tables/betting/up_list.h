#pragma once

#include "core/model.h"
#include "net/json.h"
#include "tables/betting/protocol.h"
#include "widgets/widgets.h"

namespace game::betting {

/// The queue for the bank, with its conditions and the button to apply or to resign.
class UpList : public Popup {
public:
    struct Look {
        int tag = 2550;
        const char* picture = "ThroughField/list_bg.png";
        Vec2 at{1070, 510};
        const char* divider = "list_line.png";
        float moneyX = 245;
        Faces applyFaces{"Throughfiel_sqsz_a.png", "Throughfiel_sqsz_b.png"};
        Faces resignFaces{"Throughfiel_sqxz_a.png", "Throughfiel_sqxz_b.png"};
        int applyCommand = static_cast<int>(Request::Apply);
        int resignCommand = static_cast<int>(Request::Resign);
        PayKind purchase = PayKind::Fireworks;  ///< What a purchase for the bank is booked as.
    };

    UpList(const Look& look, int roomType);

    /// Shows the server's queue, in place of what it showed before.
    void myInit(JsonView queue, bool isBanker);
    /// The server has accepted a resignation: from the queue at once, from the bank after this round.
    void downSucc(bool isBanker);

private:
    void addRows(JsonView queue);
    void addCondition(float y, const char* caption, int gold);
    void addButtons(JsonView queue, bool isBanker);
    void upCallBack();
    void downCallBack();

    Look look_;
    int roomType_;
    int leastGold_ = 0;
    Handle<MyButton> apply_;
    Handle<MyButton> resign_;
};

}  // namespace game::betting
