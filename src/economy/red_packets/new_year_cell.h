#pragma once

#include <string>
#include <vector>

#include "net/json.h"

// What the new-year panel shows for a list of packets.
namespace game::new_year {

/// A list's "type" is its tab plus one.
enum class Tab { OnOffer, Mine, Records };

enum class CellButton { None, Grab, OwnGrab, Free, TakeBack };

/// An empty text is a hidden label.
struct Cell {
    std::string headline;
    std::string footnote;
    CellButton button = CellButton::None;

    bool operator==(const Cell&) const = default;
};

Cell cellFor(JsonView packet, Tab tab);

/// The system's packets and then the players'; those of neither drop out.
std::vector<JsonView> inDisplayOrder(JsonView packets);

}  // namespace game::new_year
