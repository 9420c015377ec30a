#include "tables/threecard/pickers.h"
#include "support/driver.h"
#include "tables/classic/room_layers.h"

namespace game::threecard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pickers : public Driver {
protected:
    Pickers() { pictures::addSheet("Room/room"); }

    /// A compare picker over the classic seats that offers the positions 1 and 3.
    Handle<RoomCompare> openCompare() {
        auto* picker =
            scene().add<RoomCompare>({}, classic::kClassicSeats, [this](int position) { picked_.push_back(position); });
        picker->showCompare(1);
        picker->showCompare(3);
        return picker;
    }

    std::vector<int> picked_;
};

TEST_F(Pickers, ATouchInAnyTargetOfferedOrNotKeepsTheComparePickerOpen) {
    struct Case {
        Vec2 at;
        bool staysOpen;
    };
    const Case cases[] = {
        {{1000, 520}, true},       // the spare targets, never offered
        {{1000, 300}, true},       //
        {{1146 + 47, 499}, true},  // the edge of an unoffered seat's target
        {{139 + 47, 499}, false},  // outside the narrower target of the third position
        {{139, 499 + 48}, false},  //
        {{640, 360}, false},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(testing::PrintToString(tried.at));
        const Handle<RoomCompare> picker = openCompare();
        tap(tried.at);
        EXPECT_EQ(bool(picker), tried.staysOpen);
        EXPECT_THAT(picked_, IsEmpty());
        if (picker) picker->dismiss();
        step();
    }
}

TEST_F(Pickers, AnOfferedTargetReportsItsPositionAndTheOthersStayHidden) {
    const Handle<RoomCompare> picker = openCompare();
    EXPECT_FALSE(findName("target2") || findName("target5") || findName("target6"));
    EXPECT_TRUE(findTag(21) && findTag(23) && !findTag(25));
    tap(Vec2{139 + 44, 499 + 44});
    EXPECT_THAT(picked_, ElementsAre(3));
    EXPECT_FALSE(picker);
}

}  // namespace
}  // namespace game::threecard
