#pragma once

#include "tables/chat/chat_family.h"
#include "widgets/my_list_view.h"

namespace game::chat {

/// A scrolling page of the chat panel that reports the tapped entry, counted from 1.
class ChatPage : public MyListView, private MyListViewListenner {
public:
    static constexpr Size kSize{420, 540};

    void setSelector(Callback<int> onPicked) { onPicked_ = std::move(onPicked); }

protected:
    ChatPage(Size cell, int rows, int columns);

private:
    void ItemClick(int tag) override { onPicked_(tag + 1); }

    Callback<int> onPicked_;
};

class ChatTextPage : public ChatPage {
public:
    explicit ChatTextPage(const Phrases& phrases);
};

class ChatFacePage : public ChatPage {
public:
    ChatFacePage();
};

}  // namespace game::chat
