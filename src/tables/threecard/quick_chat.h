#pragma once

#include "core/prelude.h"

namespace game::threecard {

/// What the player may want to remark on.
enum class ChatType { Arrived = 1, Folded, Won, Beaten };

/// Three faces and three phrases along the bottom edge. It goes by itself after four seconds.
class QuickChatStrip : public Sprite {
public:
    QuickChatStrip(int roomType, ChatType type);

private:
    void quickChatFace(int faceId);
    void quickChatText(std::string text);

    int roomType_;
};

}  // namespace game::threecard
