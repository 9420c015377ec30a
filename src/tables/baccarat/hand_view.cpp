/*
 * Plays one side's hand as a timeline of delayed actions, with the places and times of each side
 * taken from a table. A card is two sprites: a back that flies in from the shoe, and a face that
 * is created at once but stays invisible until the back has turned. playFirstTwo has to come
 * before playThird, because the third card pushes aside the faces that the first call made.
 * moveAllShow then shrinks whatever cards and points exist by the time of the result.
 */
#include "tables/baccarat/hand_view.h"

#include "core/sound.h"

namespace game::baccarat {

// The rows in lookOf fill this by position, so a field that is added or moved here needs the same
// change in both rows.
struct HandView::Look {
    float firstX;
    float outwards;  ///< -1 on the left, 1 on the right.
    float asideShift;
    int handNumber;  ///< In the names of the squeezing hand's pictures.
    Vec2 handAt;
    float handTurn;
    Vec2 pointsFrom;
    Vec2 pointsTo;

    // Seconds after the deal began
    float dealt;
    float squeezed;
    // The second card flips 0.3 seconds after this, and the first card's face appears 0.8 after
    // it.
    float turned;
    float backsFade;
    float handTurns;
    float counted;
    float recountLag;  ///< From the dealing of a third card to the final points.
};

namespace {

enum Depth { kMatZ = -11, kCardZ = -10 };

constexpr Vec2 kShoe{820, 560};
constexpr float kCardY = 360;
constexpr float kCardScale = 0.9f;
constexpr float kFanStep = 40;
constexpr Vec2 kNudge{-5, 0};
constexpr float kCardGap = 0.3f;  ///< Seconds between a hand's first and second card.

Action playing(GameEffectId effect) {
    return act::call([effect] { sound().playGameEffect(effect); });
}

}  // namespace

const HandView::Look& HandView::lookOf(Side side) {
    // The times interlock. The player's points appear at 7.5, before the banker's cards start to
    // turn at 8.1, and the banker's points at 12.4, before the earliest third card, which the
    // scene sends at 12.9. Moving one of these means checking the others and the scene's
    // constants.
    static constexpr std::array<Look, 2> kLooks{{
        {440, -1, -120, 2, {345, 323}, -12, {400, 260}, {460, 260}, 0.5f, 1.8f, 3.3f, 4.8f, 6.8f, 7.5f, 1.2f},
        {790, 1, 133, 1, {708, 345}, -15, {870, 260}, {750, 260}, 1.8f, 8.3f, 8.1f, 10.8f, 11.9f, 12.4f, 1.5f},
    }};
    return kLooks[side];
}

HandView::HandView(Side side) : look_(lookOf(side)) {}

// On the left, where the first card is at 440, the usual step of 60 puts the second at 500 and the
// third at 555, nudge included. The first two take the same nudge later, to 435 and 495, which
// leaves all three 60 apart.
Vec2 HandView::placeOf(int index, float step) const {
    return Vec2{look_.firstX + step * static_cast<float>(index), kCardY} + (index == 2 ? kNudge : Vec2{});
}

void HandView::playFirstTwo(JsonView cards, int points) {
    newSendCard(0, look_.dealt);
    newSendCard(1, look_.dealt + kCardGap);
    // Needs both backs, which the two calls above have just created.
    addHead();
    openCard(cards[0].asInt(), 0, look_.turned);
    openCard(cards[1].asInt(), 1, look_.turned + kCardGap);
    showGetCardPoint(points, look_.counted);
}

void HandView::playThird(int card, int points, float delay) {
    newSendCard(2, delay);
    openCard(card, 2, delay + 1.1f);
    showGetCardPoint(points, delay + look_.recountLag);
}

// The back waits at the shoe with opacity 0, so it is not seen before its delay is over. The skew
// is mirrored, 5 on the left and -5 on the right.
void HandView::newSendCard(int index, float delay) {
    Sprite* back = backs_[index] =
        add<Sprite>({.at = kShoe, .z = kCardZ, .scale = kCardScale, .rotation = 110, .opacity = 0},
                    "Room/baccaratcard/card_back.png");
    back->setSkew({-5 * look_.outwards, 0});
    back->run(
        act::sequence(act::delay(delay), playing(GameEffectId::Deal),
                      act::parallel(act::moveTo(0.15f, placeOf(index)), act::rotateTo(0.15f, 0), act::fadeIn(0.1f)),
                      act::call([this, index] { straighten(index); })));
}

/// The cards that lie there make room for the one that has come.
void HandView::straighten(int dealtIndex) {
    // After each of the first two cards the first back goes to its nudged place, the second time
    // without effect. When a third card lands, the backs have been faded out, so the faces move
    // instead; their own fan has ended by then, at 12.1 for the banker.
    if (dealtIndex < 2) return backs_[0]->run(act::sequence(act::delay(0.3f), act::moveTo(0.1f, placeOf(0) + kNudge)));
    for (const int index : {0, 1}) {
        faces_[index]->run(act::sequence(act::delay(0.1f), act::moveTo(0.1f, placeOf(index) + kNudge)));
    }
}

void HandView::addHead() {
    const auto addPart = [this](int part, int z, float fadeSeconds) {
        auto* sprite = add<Sprite>({.at = look_.handAt, .z = z, .opacity = 0},
                                   fmt::format("Room/baccarat/baccarat_mi_h{}_{}.png", look_.handNumber, part));
        sprite->run(act::sequence(act::delay(look_.squeezed), act::fadeIn(fadeSeconds)));
        sprite->run(act::sequence(act::delay(look_.handTurns + 1.2f), act::removeSelf()));
        return sprite;
    };
    // One part lies beneath the cards and the other above them, so the cards seem to be held
    // between the two. The upper part turns for 1 second, and both are gone 0.2 seconds after
    // that.
    addPart(1, kMatZ, 0.5f);
    addPart(3, 0, 0.2f)->run(act::sequence(act::delay(look_.handTurns), act::rotateTo(1, look_.handTurn)));

    // Both backs slide onto the first card's place. openCard puts both faces there as well, so the
    // pair fans out from a single stack.
    for (const int index : {0, 1}) {
        backs_[index]->run(act::sequence(act::delay(look_.squeezed + 0.3f), act::moveTo(0.1f, placeOf(0))));
        backs_[index]->run(act::sequence(act::delay(look_.backsFade), act::fadeOut(0.2f)));
    }
}

// The first card lies beneath the second, so it is not turned: it is simply there when the two fan out.
void HandView::openCard(int card, int index, float delay) {
    // A value from the server that is no card shows as the back.
    std::string picture = fmt::format("Room/baccaratcard/card_{:02x}.png", card);
    // The name holds the value in hexadecimal, at least two digits: card 26 looks for card_1a.png.
    if (!pictures::exists(picture)) picture = "Room/baccaratcard/card_back.png";
    Sprite* face = faces_[index] =
        add<Sprite>({.at = placeOf(index == 2 ? 2 : 0), .z = kCardZ, .scale = kCardScale, .visible = false}, picture);
    face->setSkew({-5 * look_.outwards, 0});

    if (index == 0) {
        face->run(act::sequence(act::delay(delay + 0.8f), act::show()));
    } else {
        // The back turns until it is edge-on and hides after 0.2 seconds. The face appears at that
        // moment and completes the turn. The second card is done 0.7 seconds after the look's
        // turned time, just before the first one appears beneath it.
        backs_[index]->run(
            act::sequence(act::delay(delay), playing(GameEffectId::Flip), act::orbit(0.2f, 0, 90), act::hide()));
        face->run(act::sequence(act::delay(delay + 0.2f), act::show(), act::orbit(0.2f, 270, 90)));
    }
    if (index == 2) return;
    // With the narrow step the second card on the left slides from 440 to 480, rests there for 2
    // seconds and ends at 500. The first stays where it is, as its place does not depend on the
    // step.
    face->run(act::sequence(act::delay(delay + 1), act::moveTo(0.4f, placeOf(index, kFanStep)), act::delay(2),
                            act::moveTo(0.3f, placeOf(index))));
}

void HandView::showGetCardPoint(int points, float delay) {
    after(delay, [this, points] {
        // Checked when the delay is over, not when the call is made: a deal with a third card
        // schedules both counts together, and the first must stand until the second is due.
        if (points_) points_->remove();
        // The atlas begins at '/', the character just before '0', so the slash after the number
        // draws the first cell of the picture.
        points_ = add<AtlasLabel>({.at = look_.pointsFrom, .anchor = anchor::kCenter}, fmt::format("{}/", points),
                                  "Room/baccarat/table_shuzi_3.png", Size{34, 38}, '/');
        points_->run(act::parallel(act::fadeIn(0.5f), act::moveTo(0.4f, look_.pointsTo)));
    });
}

void HandView::moveAllShow() {
    for (int index = 0; index < std::ssize(faces_); ++index) {
        if (faces_[index]) faces_[index]->setSkew({-20 * look_.outwards, 0});
        for (Sprite* card : {backs_[index].get(), faces_[index].get()}) {
            if (!card) continue;
            card->setScale(0.5f);
            // Counts from where the card is now, so the deal's own moves should be over. Left
            // cards at 435, 495 and 555 go to 315, 335 and 355, a gap of 20 for half-size cards.
            card->run(act::moveTo(0.5f, {card->position().x + look_.asideShift - 40 * static_cast<float>(index), 570}));
        }
    }
    // The result may come before any points have been shown.
    if (!points_) return;
    points_->setScale(0.6f);
    points_->run(act::moveTo(0.5f, {look_.pointsTo.x + 120 * look_.outwards, 520}));
}

}  // namespace game::baccarat
