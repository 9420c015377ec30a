#pragma once

#include "core/records.h"
#include "net/json.h"
#include "net/web_answer.h"
#include "widgets/widgets.h"

namespace game {
class Tab;
}  // namespace game

namespace game::classic {

/// Plays one kind of prop card on the current hand, buying it with diamonds first if the player has none.
class PropDialog : public Popup {
public:
    /// What differs between the three cards.
    struct Kind;

    /// The table has read the player's purse anew: a card that was just bought is played now.
    static void onMoneyRefreshed();

protected:
    PropDialog(const Kind& kind, const PlayerModel& seat);

    void addEffectText(const char* key);
    void addUseButton(const char* picture, Callback<> menuCallBack);
    void playOrBuy(bool inStock);
    void sendCard(JsonFields fields);

    virtual void useCard() { sendCard({}); }
    /// No card is on its way any more: the player may try again.
    virtual void resetCard();
    virtual void updateUI();

    const PlayerModel& seat_;

private:
    void buy(int goodsId);
    void listenerExchange(const WebAnswer& answer);
    void giveUp(const char* toastKey);
    void onExit() override;

    enum class Purchase { None, Paying, AwaitingRefresh };

    const Kind& kind_;
    Purchase purchase_ = Purchase::None;
    Label* stock_;
    Label* diamonds_;
};

/// The no-compare card.
class CardFobidden : public PropDialog {
public:
    explicit CardFobidden(const PlayerModel& seat);

    static void startCardFobidden(const PlayerModel& seat);
    static void stopCardFobidden();
};

class CardDouble : public PropDialog {
public:
    explicit CardDouble(const PlayerModel& seat);

    static void startCardDouble(const PlayerModel& seat);
    static void stopCardDouble();
};

/// Shows the three own cards; a tap changes one. It stays open for the next change.
class RoomChangeCard : public PropDialog {
public:
    explicit RoomChangeCard(const PlayerModel& seat);

    static void startRoomChangeCard(const PlayerModel& seat);
    static void stopRoomChangeCard();
    /// The seat's cards have changed.
    static void onCardChanged();

private:
    void addChangesLeft();
    void tabCallback(int index);
    void useCard() override;
    void resetCard() override;
    void updateUI() override;

    std::array<Sprite*, 3> cards_{};
    Tab* choice_ = nullptr;
    Label* changesLeft_ = nullptr;
    std::optional<int> pending_;
};

}  // namespace game::classic
