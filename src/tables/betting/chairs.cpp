/*
 * Puts a tappable button at each of the look's points and shows on it either the empty-chair
 * ornaments or a view of the player who sits there. `seats_` and `records_` share the chair number
 * as their index, and a chair counts as taken only while its `view` is set. Sitting down first
 * clears the chair, and standing up resets the record along with the view. A bet makes the chair
 * nod, or the crowd's marker throb when the holder has no chair.
 */
#include "tables/betting/chairs.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/model.h"
#include "protocol/fields.h"
#include "tables/kit/seat_record.h"

namespace game::betting {

namespace field = protocol::field;

namespace {

constexpr int kFirstImageSlot = 2;
constexpr int kResultZ = 10000;

}  // namespace

// `look_` is declared first and so filled first; the later initialisers must read it, not the
// moved-from parameter.
Chairs::Chairs(Look look, SeatRecords records, Callback<int> onTap)
    : look_(std::move(look)),
      records_(records),
      seats_(look_.points.size()),
      crowd_(add<Sprite>({.at = look_.crowdAt, .scale = look_.crowdPulse.back()}, look_.crowdPicture)) {
    for (int chair = 0; chair < std::ssize(seats_); ++chair) {
        Seat& seat = seats_[chair];
        seat.button = addButton(*this, {.at = look_.points[chair], .tag = chair, .name = fmt::format("chair{}", chair)},
                                {}, look_.size, onTap);
        seat.empty = seat.button->add<Node>({});
        addOrnaments(*seat.empty, lookOf(chair).empty);
    }
}

PlayerModel* Chairs::occupant(int chair) const {
    const Seat* seat = lookup(seats_, chair);
    return seat && seat->view ? &records_[chair] : nullptr;
}

bool Chairs::isSeated(int uid) const {
    for (int chair = 0; chair < std::ssize(seats_); ++chair) {
        if (occupant(chair) && records_[chair].uid == uid) return true;
    }
    return false;
}

// The first reason that applies is the one shown. With terms of 500,000 gold and level 3, a level
// 2 player holding 499,999 is refused with "50万", while a level 3 player passes whatever their
// gold.
bool Chairs::maySit(const SeatTerms& terms) const {
    const XOLModel& me = model();
    if (me.isBanker == 1) {
        showToast("您已上庄，需要下庄才可以坐下哦～");
    } else if (isSeated(me.uid)) {
        showToast("你需要先站起才能换座哦～");
    } else if (me.vlevelNew < terms.vipLevel && me.money < terms.gold) {
        showToast(fmt::format("您的金币不足{}万", terms.gold / 10'000));
    } else {
        return true;
    }
    return false;
}

void Chairs::oneUserSitDown(int chair, JsonView record) {
    Seat* seat = lookup(seats_, chair);
    if (!seat) return;
    // Whoever was there goes first, so that a repeated announcement for a taken chair does not
    // stack a second view.
    oneUserStandUp(chair);

    PlayerModel& player = records_[chair];
    readSeatRecord(player, record, record.has(field::kAvatar) ? field::kAvatar : "avator");
    // Set after the reading, so that the chair's own number stands whatever the record says.
    player.seatId = chair;

    seat->empty->setVisible(false);
    seat->view = seat->button->add<PlayerView>({}, lookOf(chair).occupant, player);
    if (player.uid == model().uid) return addOrnaments(*seat->view, lookOf(chair).own);
    seat->view->fetchAvatar(kFirstImageSlot + chair);
}

void Chairs::oneUserStandUp(int chair) {
    Seat* seat = lookup(seats_, chair);
    if (!seat) return;
    if (seat->view) seat->view->remove();
    seat->empty->setVisible(true);
    records_[chair].reset();
}

void Chairs::updateSitUserMoney(int chair, int gold) {
    if (PlayerModel* player = occupant(chair)) {
        player->money = gold;
        seats_[chair].view->showMoney(gold);
    }
}

void Chairs::showSitUserAdddMoney(int chair, int delta) {
    // The chair need not be taken: the tag belongs to the layer, so it still rises if the player
    // leaves during the delay.
    if (!lookup(seats_, chair) || delta == 0) return;
    const Vec2 at = look_.points[chair] + Vec2{lookOf(chair).resultShift, 0};
    // The pictures' names are the other way round.
    auto* tag = add<Sprite>({.at = at, .z = kResultZ, .visible = false}, delta < 0 ? "win_tag.png" : "lose_tag.png");
    tag->setFadesChildren(true);
    tag->add<Label>({.at = tag->size().center()}, fmt::format("{:+}", delta),
                    TextStyle{.size = 23, .color = delta < 0 ? kWhite : kGoldInk, .fitWidth = tag->width() - 16});
    const auto [rising, fading] = look_.resultSeconds;
    // With the default look the tag waits 5 seconds, rises 50 in one second, then 25 more in half
    // a second while fading.
    tag->run(act::sequence(act::delay(look_.resultDelay), act::show(), act::moveBy(rising, {0, look_.resultRise[0]}),
                           act::parallel(act::moveBy(fading, {0, look_.resultRise[1]}), act::fadeOut(fading)),
                           act::removeSelf()));
}

void Chairs::playUserBet(int holder, Vec2 target) {
    const Seat* seat = lookup(seats_, holder);
    if (!seat) {
        const auto& scales = look_.crowdPulse;
        crowd_->stopActions();
        crowd_->run(act::sequence(act::scaleTo(0.2f, scales[0]), act::scaleTo(0.2f, scales[1]),
                                  act::scaleTo(0.1f, scales[2]), act::scaleTo(0.1f, scales[3])));
        return;
    }

    const Vec2 home = look_.points[holder];
    const Vec2 way = look_.nodWay         ? *look_.nodWay
                     : look_.nodsSideways ? Vec2{isLeft(holder) ? 1.0f : -1.0f, 0}
                                          : target - home;
    // Dividing by the length makes `distance` the real reach, however far the target is. Both
    // moves have absolute ends, so a nod finishes exactly at home.
    const auto nod = [&](float distance) {
        return act::sequence(act::moveTo(0.2f, home + way * (distance / way.length())), act::moveTo(0.2f, home));
    };
    // A nod cut short leaves the button off its place; the new one still brings it back to `home`.
    seat->button->stopActions();
    seat->button->run(act::sequence(nod(20), nod(10)));
}

}  // namespace game::betting
