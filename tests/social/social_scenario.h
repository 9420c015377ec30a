#pragma once

#include "engine/ui/ui.h"
#include "support/scenario.h"
#include "support/test_peer.h"

namespace game {

/// The player in the hall, and a second player on the hall's socket.
class SocialScenario : public Scenario {
protected:
    static constexpr const char* kOtherName = "小红";

    void SetUp() override {
        enterHall();
        other.join(server::Channel::kHall);
        other.call("ModifyInfo", server::object({{"name", kOtherName}, {"sex", kFemale}, {"ps", "今天也要赢"}}));
        // The hall's socket is read twice a second.
        advance(2);
    }

    /// Taps, and lets whatever that asks of the server come back.
    void click(std::string_view what) {
        tap(what);
        step(6);
    }

    /// Replaces the text of the field of that name.
    void enter(std::string_view field, std::string_view text) {
        auto* box = findName<ui::TextField>(field);
        ASSERT_TRUE(box) << field;
        box->setText("");
        tap(box);
        type(text);
    }

    /// The bytes of a real picture.
    static std::string somePicture() { return *files::read("Common/systemtiluo.png"); }

    support::TestPeer other{server};
};

}  // namespace game
