#pragma once

#include "core/records.h"
#include "net/web_answer.h"
#include "social/photo_list_layer.h"
#include "widgets/layout_screen.h"

namespace game {

class FriendLayer;

/// The prices of the six items that can be thrown at a player.
using MagicFees = std::array<int, 6>;

/// The player card: profile, record, VIP rights and gifts. The own card can be edited, away from a table; another
/// player's offers friendship, gifts and, at a table, items to throw.
class UserInfoLayer : public LayoutScreen {
public:
    static constexpr int kTag = 10191231;

    /// `friends` is the friends screen, if that opens the card. Tables pass `fees`.
    explicit UserInfoLayer(PlayerModel player, FriendLayer* friends = nullptr, std::optional<MagicFees> fees = {});

    /// Adds a card to the running scene, in place of any that is open.
    static UserInfoLayer* open(PlayerModel player, FriendLayer* friends = nullptr, std::optional<MagicFees> fees = {});
    /// Asks the web API for the player first; nothing opens if `screen` closes meanwhile.
    static void openFor(int uid, Owner& screen, FriendLayer* friends = nullptr);

    /// Hears the record's `seatId` and the item, 0 to 5.
    void setMagicItemSelector(Callback<int, int> onItem) { onMagicItem_ = std::move(onItem); }
    /// Hears the record's `seatId` and the gift's id.
    void setGiftItemSelector(Callback<int, int> onGift) { onGiftItem_ = std::move(onGift); }

    /// Counts a gift, if it went to this card's player.
    void listenBigLaBaForUpdateGiftInfo(int uid, int giftId);

    /// An edited own card saves instead, and stays.
    void close() override;

private:
    void buildOwnHeader();
    void buildOtherHeader();
    void buildPersonalPage();
    void buildRecordPage();
    void showPage(int page);
    void showAvatar();
    void onBack() override { dismiss(); }

    void showProfile();
    void chooseSex(int sex);
    void saveCallBack();
    void takeSavedProfile();

    void showFriendButtons();
    void addFriend();
    void deleteFriend();

    // user_info_gifts.cpp
    void buildMagicAndGifts(const std::optional<MagicFees>& fees);
    void showPanelTab(int tab);
    void fillGiftStrip();
    void openGiftPicker();
    void sendGiftToOther(int uid, int giftId);
    void onGiftSent(const WebAnswer& answer);

    PlayerModel player_;
    Handle<FriendLayer> friends_;
    Handle<PhotoListLayer> photos_;
    bool own_;
    bool inTable_;
    int editedSex_ = 0;
    Callback<int, int> onMagicItem_;
    Callback<int, int> onGiftItem_;
};

}  // namespace game
