#pragma once

#include "widgets/my_list_view.h"
#include "widgets/popup.h"

namespace game {

/// The grid of faces for friend chat. It closes on a pick, and on a touch beside it.
class FriendChatFace : public Popup, private MyListViewListenner {
public:
    static constexpr int kFaces = 30;

    /// `onPicked` hears the face's number, from 1.
    explicit FriendChatFace(Callback<int> onPicked);

    /// Empty for a number that is no face.
    static std::string picture(int face);

private:
    void ItemClick(int index) override;

    Callback<int> onPicked_;
};

}  // namespace game
