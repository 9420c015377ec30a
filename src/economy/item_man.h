#pragma once

#include <string>
#include <vector>
#include "core/services.h"

namespace game {

/// The contents of the configuration's gift parcel. An item's serial number is its place in the list.
class ItemMan {
public:
    struct Item {
        int type;
        int subid;
        int num;
        std::string desc;
    };

    static ItemMan& getInstance() {
        return processService<ItemMan>([] { return new ItemMan; });
    }

    void insertItem(int type, int subid, int num, std::string desc) {
        items_.push_back({type, subid, num, std::move(desc)});
    }
    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace game
