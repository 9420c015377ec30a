#pragma once

#include <string>
#include <string_view>

namespace game {

/// The numbered effects. The first nine are spoken, in a man's or a woman's voice.
enum class GameEffectId {
    Raise = 0,
    AllIn = 1,
    Compare = 2,
    Call1 = 3,
    Call2 = 4,
    Call3 = 5,
    Fold = 6,
    Ready = 7,
    See = 8,
    AddChip = 9,
    Alarm = 10,
    CompareAnimation = 11,
    CompareLost = 12,
    CompareFire = 13,
    CompareLight = 14,
    CompareWon = 15,
    Deal = 16,
    Egg = 17,
    Flip = 18,
    GatherChips = 19,
    CardsFolded = 20,
    BestHand = 21,
    GiftReceived = 22,
    StaticGold = 23,
    Win = 24,
    Click = 25,
    Close = 26,
    SlotLost = 27,
    SlotRun = 28,
    SlotWon = 29,
    Celebration = 30,
    BigWheel = 31,
    Reward = 32,
    YourTurn = 33,
    PlayerWins = 34,
    BankerWins = 35,
    Tie = 36,
    Warning = 37,
    RoundWon = 38,
    RoundLost = 39,
    BeginGame = 40,
    BettingOver = 41,
    PlaceBet = 42,
    StartBet = 43,
    StopBet = 44,
    FriendMessage = 45,
    DiceRedPacket = 46,
    DiceRoll = 47,
    DiceBetTip = 48,
    DiceLaugh = 49,
    DiceLose = 50,
    DiceLoseBig = 51,
    DiceLaughBig = 52,
    DiceTriple = 53,
    DiceBigWin = 54,
    BetTime = 55,
    BetTimeOver = 56,
    DragonTigerBetTip = 57,
    DragonTigerLaugh = 58,
    DragonTigerLaughBig = 59,
    DragonTigerLoseBig = 60,
    DragonTigerLose = 61,
    DragonTigerBigWin = 62,
    WheelBegin = 63,
    WheelFast = 64,
    WheelSlowDown = 65,
    WheelEnd = 66,
};

/// What the animal wheel announces.
enum class AnimalsCue { Result = 0, Start = 1, Stop = 2 };

/// Music and effects, kept silent whenever the player's switches or the state of the game say so.
class Sound {
public:
    static Sound& getInstance();

    /// Loops the file, if music is on; remembers it either way.
    void PlayBgSound(std::string_view file);
    void StopBgSound();
    const std::string& currentMusic() const { return music_; }
    /// Whether the audio engine holds this file's music, playing or paused.
    bool holdsMusic(std::string_view file) const;
    /// Gives the audio engine the model's music volume, a little below that of the effects.
    void applyMusicVolume();

    /// Returns the id by which the audio engine stops it, or 0 when nothing plays.
    int playEffect(std::string_view file, bool loop = false);
    void playGameEffect(GameEffectId id, int sex = 0);
    void playAnimalsGameEffect(int jackpot, int animal, AnimalsCue cue);

private:
    std::string music_;
    /// What the audio engine was last given, which music that is switched off leaves behind.
    std::string loaded_;
};

inline Sound& sound() {
    return Sound::getInstance();
}

/// The file of an effect for a random `draw` from 0 to 1; null for silence.
const char* gameEffectFile(GameEffectId id, int sex, float draw);

}  // namespace game
