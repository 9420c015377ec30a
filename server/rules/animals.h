#pragma once

#include <array>
#include <string>

#include "protocol/animals.h"
#include "rules/betting.h"

/// The animal wheel: 28 slots round a board of eleven areas. Both the pictures and the server read it from here.
namespace rules::animals {

/// What a slot holds, by the ids of the wire.
using Animal = protocol::animals::AnimalId;
using enum protocol::animals::AnimalId;
constexpr Animal kLastAnimal = kAllLose;

enum class Kind { Bird, Beast, Special };

constexpr int kSlots = 28;
/// Clockwise from the top left corner.
inline constexpr std::array<Animal, kSlots> kWheel{kShark,  kSwallow, kDove,   kPeacock, kAllPay,  kEagle,   kRabbit,
                                                   kMonkey, kPanda,   kLion,   kSwallow, kDove,    kPeacock, kEagle,
                                                   kShark,  kRabbit,  kMonkey, kPanda,   kAllLose, kLion,    kSwallow,
                                                   kDove,   kPeacock, kEagle,  kRabbit,  kMonkey,  kPanda,   kLion};

/// The areas of the board, by area id.
using protocol::animals::Area;
using enum protocol::animals::Area;

struct AreaRule {
    std::string name;
    int odds;  ///< Pays 1 to this.
};

/// The single animal of an area, or 0 for birds, beasts and the shark.
constexpr Animal animalOf(int area) {
    constexpr std::array<int, kAreas> kAnimals{kPeacock, 0,      kShark,  0,       kLion, kDove,
                                               kSwallow, kEagle, kRabbit, kMonkey, kPanda};
    return area >= 0 && area < kAreas ? static_cast<Animal>(kAnimals[area]) : static_cast<Animal>(0);
}

constexpr Kind kindOf(int animal) {
    switch (animal) {
        case kDove:
        case kSwallow:
        case kEagle:
        case kPeacock: return Kind::Bird;
        case kRabbit:
        case kMonkey:
        case kPanda:
        case kLion: return Kind::Beast;
        default: return Kind::Special;
    }
}

constexpr bool isSpecial(int animal) {
    return animal == kShark || animal == kAllPay;
}

std::string nameOf(int animal);
const AreaRule& ruleOf(int area);
/// What every area hands back when the wheel stops on this animal.
Returns returnsOf(int animal);
/// One for each slot.
std::vector<Returns> allOutcomes();

}  // namespace rules::animals
