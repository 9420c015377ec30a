#pragma once

#include <optional>
#include <string>

#include "core/table_kinds.h"

/// What differs between the chats of the seven tables, and the sending of their messages.
namespace game::chat {

/// The chat of the table of a room type, as its line in the list of kinds gives it.
const TableChat& familyOf(int roomType);

/// The quick phrases that suit the player's place at the table.
struct Phrases {
    std::string key;
    int first;
    int count;

    /// Rows count from 1.
    const std::string& text(int row) const;
};

Phrases phrasesFor(int roomType);

/// Refuses, with a toast, within `gapSeconds` of the last message of any kind; else a message counts as sent.
bool maySpeak(int gapSeconds);

/// Both ask `maySpeak` first. Blocked words are masked.
bool sendText(int roomType, std::string text, std::optional<int> chatId, int gapSeconds);
bool sendFace(int roomType, int faceId, int gapSeconds);

}  // namespace game::chat
