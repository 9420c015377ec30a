/*
 * Creates the parts of the table that take taps and turns taps on the buttons, the bet columns and
 * the chairs into calls of the three handlers. The plain buttons come from one table and carry
 * their action as a tag, by which they are found again later. The jackpot's total hangs on one of
 * them, so that button has to be added before its label. After construction the scene only changes
 * what is shown or enabled.
 */
#include "tables/banker/button_layer.h"

#include "tables/banker/banker_model.h"
#include "tables/banker/banker_rules.h"
#include "tables/banker/looks.h"
#include "tables/banker/spots.h"

namespace game::banker {
namespace {

constexpr betting::ChipSelector::Look kSelector{.first = {410, 50}, .step = 115, .automatic = defaultChip};

// The action becomes the node's tag, so no two rows may share one: child() finds Repeat and
// Jackpot by it.
const betting::TableButton kButtons[] = {
    {TableAction::Menu, "menu", {"jiantou_a.png", "jiantou_b.png"}, {50, 690}, {100, 50}},
    {TableAction::Repeat, "repeat", {"again_bet1.png", "again_bet2.png", "again_bet3.png"}, {1015, 40}, {132, 52}},
    {TableAction::Queue, "queue", {"Throughfiel_wysz_a.png", "Throughfiel_wysz_b.png"}, {1080, 690}, {188, 70}},
    {TableAction::History, "history", {"history_btn1.png"}, {1225, 40}, {110, 70}},
    {TableAction::Chat, "chat", {"room-chat01.png", "room-chat02.png"}, {45, 145}, {80, 70}},
    {TableAction::Recharge, "buy", {"hall-buybg01.png", "hall-buybg02.png"}, {302, 30}, {81, 82}, 0.8f},
    {TableAction::Jackpot, "jackpot", {"jack2.png"}, {290, 605}, {94, 110}},
};

}  // namespace

RoomMillion2ButtonLayer::RoomMillion2ButtonLayer(const Handlers& handlers, SeatRecords chairs)
    : board_(add<betting::BetBoard>({}, looks::columns(), ButtonSound::Click,
                                    [onColumn = handlers.onColumn](int index) { onColumn(index + 1); })),
      selector_(add<betting::ChipSelector>({}, kSelector)),
      chairs_(add<betting::Chairs>({}, looks::chairs(), chairs, handlers.onChair)),
      corners_(add<CornerButtons>({.z = 1}, looks::corners())) {
    board_->setBetButtonEnabled(true);
    board_->setAllBetDesk(false);
    for (const betting::TableButton& each : kButtons) {
        addButton(*this, {.at = each.at, .tag = each.action, .scale = each.scale, .name = each.name}, each.faces,
                  each.size, handlers.onAction,
                  each.action == TableAction::Menu ? ButtonSound::Close : ButtonSound::Click);
    }
    // Disables Repeat without hiding it, until the scene asks otherwise.
    setRepeatBetsBtnVisable(false);

    Node* pot = child(TableAction::Jackpot);
    pot->add<Sprite>({.at = {72, 40}, .anchor = anchor::kLeft, .z = -1}, "jack1.png");
    jackpot_ = pot->add<AtlasLabel>({.at = {159, 39}, .anchor = anchor::kLeft, .scale = 0.65f}, "", kDigitAtlas,
                                    kDigitCell, '0');
}

// Board tags count from 0 and columns from 1, so an area in column 3 keeps the button tagged 2.
// The match is also made visible again, and an id that is no area changes nothing.
void RoomMillion2ButtonLayer::hideAllBetVisbleBut(int area) {
    if (!isArea(area)) return;
    for (Node* button : board_->children()) button->setVisible(button->tag() + 1 == spotsOf(area).column);
}

// Each change gets a label of its own, 500 written as "+500", which waits 1 s, rises by 100 while
// it fades for 2.2 s and then removes itself. Changes in quick succession may therefore overlap.
void RoomMillion2ButtonLayer::updateJackPotMoney(int total, std::int64_t change) {
    jackpot_->setText(atlasAmount(total));
    if (change == 0) return;

    const TextStyle style{
        .size = 30, .color = change > 0 ? ink::kGreen : Color{255, 0, 0}, .bold = true, .outline = ink::kOutline};
    jackpot_->parent()
        ->add<Label>({.at = jackpot_->position() + Vec2{40, 36}}, fmt::format("{:+}", change), style)
        ->run(act::sequence(act::delay(1), act::parallel(act::moveBy(2.2f, {0, 100}), act::fadeOut(2.2f)),
                            act::removeSelf()));
}

}  // namespace game::banker
