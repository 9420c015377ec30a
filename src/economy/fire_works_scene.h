#pragma once

#include "core/screens.h"
#include "widgets/popup.h"

namespace game {

/// The fireworks offer: three price tiers, each of which lights fireworks for the whole server.
class FireWorksScene : public Popup {
public:
    static constexpr int kTag = kFireworksOfferTag;

    FireWorksScene();
    static FireWorksScene* startFireWorksLayer() { return startPopup<FireWorksScene>({.tag = kTag}); }

private:
    void addTiers();
    void selectTier(int tier);

    Label* reward_;
    int price_ = 0;
};

}  // namespace game
