/*
 * Turns the animal on which the wheel stops into what each betting area hands back, in per cent of
 * the stake. returnsOf starts with every area lost and overwrites the winners at the odds of the
 * area table; allOutcomes repeats this for each slot of the wheel.
 */
#include "rules/animals.h"

namespace rules::animals {
namespace {

// Indexed by area id, so the rows must keep the order of the protocol's Area, as must the list in
// animalOf.
const std::array<AreaRule, kAreas> kAreaRules{{{"孔雀", 5},
                                               {"飞禽", 1},
                                               {"金鲨", 8},
                                               {"走兽", 1},
                                               {"狮子", 5},
                                               {"鸽子", 5},
                                               {"燕子", 5},
                                               {"老鹰", 5},
                                               {"兔子", 5},
                                               {"猴子", 5},
                                               {"熊猫", 5}}};

bool wins(int area, int animal) {
    // The two group areas go by kind and have to be tested first, as animalOf has no animal for
    // them. The shark is of neither kind.
    if (area == kBirds) return kindOf(animal) == Kind::Bird;
    if (area == kBeasts) return kindOf(animal) == Kind::Beast;
    return animalOf(area) == animal;
}

}  // namespace

std::string nameOf(int animal) {
    constexpr std::array kNames{"",     "鸽子", "燕子", "金鲨", "兔子", "猴子",
                                "通赔", "熊猫", "狮子", "老鹰", "孔雀", "通杀"};
    return animal >= 1 && animal <= kLastAnimal ? kNames[animal] : "";
}

const AreaRule& ruleOf(int area) {
    return kAreaRules.at(area);
}

// The shark pays its own area alone; all-pay pays every area, and all-lose takes every stake.
Returns returnsOf(int animal) {
    Returns returns(kAreas, kLost);
    for (int area = 0; area < kAreas; ++area) {
        // A dove gives 600 on its own area and 200 on the birds. All-lose matches no area, so
        // everything stays lost.
        if (animal == kAllPay || wins(area, animal)) returns[area] = winsAt(kAreaRules[area].odds);
    }
    return returns;
}

std::vector<Returns> allOutcomes() {
    std::vector<Returns> outcomes;
    // An animal on several slots gives as many equal entries, so an even pick among them keeps the
    // wheel's chances.
    for (const Animal animal : kWheel) outcomes.push_back(returnsOf(animal));
    return outcomes;
}

}  // namespace rules::animals
