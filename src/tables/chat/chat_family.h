#pragma once

#include <optional>
#include <string>

/// What differs between the chats of the seven tables, and the sending of their messages.
namespace game::chat {

struct Family {
    int panelTag;
    int gapSeconds;  ///< Between two messages.
    int textCommand;
    int faceCommand;
    bool textHasVoice;
    bool faceHasVoice;
    bool faceHasVid;
    /// At the many-player tables, the key of the phrases: eight for the banker, then eight for everybody else.
    const char* crowdPhrases;
};

const Family& familyOf(int roomType);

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
