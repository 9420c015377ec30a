#pragma once

#include "tables/betting/countdown.h"

namespace game::animals {

/// Whole seconds under a caption in the middle of the board. Between rounds it only says that the table rests.
class AnimalsCountdown : public betting::SecondsCountdown {
public:
    AnimalsCountdown();

    void showRest() override;
};

}  // namespace game::animals
