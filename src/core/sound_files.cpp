/*
 * Maps a numbered effect, a sex and a random draw to the path of a sound file, without playing
 * anything. Two constant tables together cover the whole of GameEffectId: gameEffectFile looks
 * among the spoken lines first, then among the rest with the number shifted, and lets the row's
 * Variants choose a file by the draw. The rows carry no number of their own, so their order must
 * follow the enumeration's. A null path comes from a number outside both tables or from a row that
 * is silent for that draw.
 */
#include "core/checked.h"
#include "core/records.h"
#include "core/sound.h"

namespace game {
namespace {

/// Up to three files, and the draws at which the second and the third take over. Null is silence.
struct Variants {
    // The answer for every draw when the row names nothing else. Null here makes the low draws
    // silent: DiceBigWin plays nothing below 0.5, one file from 0.5 and the other from 0.8, which
    // is half, three tenths and a fifth of the time.
    const char* first;
    // A draw never goes above 1, so the default of 2 is out of reach and a row of one file needs
    // no thresholds.
    double secondFrom = 2;
    const char* second = nullptr;
    // Stays at 2 in a row of two files, so that pick never falls through to the null third.
    double thirdFrom = 2;
    const char* third = nullptr;

    // Each threshold belongs to the later file, and `secondFrom` must lie below `thirdFrom`, or
    // the second file is never picked. With WheelBegin's 0.33 and 0.67, a draw of 0.2 gives
    // slot_begin3, 0.5 gives slot_begin1 and 0.9 gives slot_begin2.
    const char* pick(float draw) const { return draw < secondFrom ? first : draw < thirdFrom ? second : third; }
};

// An even choice: a draw of 0.49 gives the first file and 0.5 already the second. `thirdFrom`
// keeps its default, so there is no third.
constexpr Variants either(const char* first, const char* second) {
    return {first, 0.5, second};
}

// One line in both voices. The man's comes first in each row, and since both are plain Variants,
// swapping them would compile and only be heard.
struct Spoken {
    Variants man;
    Variants woman;
};

/// From GameEffectId::Raise on.
constexpr Spoken kSpoken[] = {
    {either("Sound/m_add1.mp3", "Sound/m_add.mp3"), either("Sound/f_add1.mp3", "Sound/f_add.mp3")},
    {{"Sound/m_allin.mp3"}, {"Sound/f_allin.mp3"}},
    {either("Sound/m_cmp2.mp3", "Sound/m_cmp.mp3"), either("Sound/f_cmp2.mp3", "Sound/f_cmp.mp3")},
    {{"Sound/m_follow1.mp3"}, {"Sound/f_follow1.mp3"}},
    {{"Sound/m_follow2.mp3"}, {"Sound/f_follow2.mp3"}},
    {{"Sound/m_follow3.mp3"}, {"Sound/f_follow3.mp3"}},
    {either("Sound/m_giveup2.mp3", "Sound/m_giveup.mp3"), either("Sound/f_giveup2.mp3", "Sound/f_giveup.mp3")},
    {{"Sound/m_ready.mp3"}, {"Sound/f_ready.mp3"}},
    {either("Sound/m_watch1.mp3", "Sound/m_watch.mp3"), either("Sound/f_watch1.mp3", "Sound/f_watch.mp3")},
};

/// From GameEffectId::AddChip on.
constexpr Variants kEffects[] = {
    {"Sound/g_addchip.mp3"},                                                               // AddChip
    {"Sound/g_alarm.mp3"},                                                                 // Alarm
    {"Sound/g_cmp_anim.mp3"},                                                              // CompareAnimation
    {"Sound/g_cmp_fail.mp3"},                                                              // CompareLost
    {"Sound/g_cmp_fire.mp3"},                                                              // CompareFire
    {"Sound/g_cmp_light.mp3"},                                                             // CompareLight
    {"Sound/g_cmp_suc.mp3"},                                                               // CompareWon
    {"Sound/sound_fapai.mp3"},                                                             // Deal
    {"Sound/g_egg.mp3"},                                                                   // Egg
    {"Sound/g_flop.mp3"},                                                                  // Flip
    {"Sound/g_get_chip.mp3"},                                                              // GatherChips
    {"Sound/g_giveup.mp3"},                                                                // CardsFolded
    {"Sound/g_max_hand.mp3"},                                                              // BestHand
    {"Sound/g_recvgift.mp3"},                                                              // GiftReceived
    {"Sound/g_static_gold.mp3"},                                                           // StaticGold
    {"Sound/g_win.mp3"},                                                                   // Win
    {"Sound/click.mp3"},                                                                   // Click
    {"Sound/sound_guanbi.mp3"},                                                            // Close
    {"Sound/sound_laohujibuzhongjiang.mp3"},                                               // SlotLost
    {"Sound/slot_run.mp3"},                                                                // SlotRun
    {"Sound/sound_zhongjiang.mp3"},                                                        // SlotWon
    {"Sound/fire.mp3"},                                                                    // Celebration
    {"Sound/bigwheel.mp3"},                                                                // BigWheel
    {"Sound/sound_huodejinbi.mp3"},                                                        // Reward
    {"Sound/sound_tishichupai.mp3"},                                                       // YourTurn
    {"Sound/xwinner.mp3"},                                                                 // PlayerWins
    {"Sound/zwinner.mp3"},                                                                 // BankerWins
    {"Sound/hwinner.mp3"},                                                                 // Tie
    {"Sound/warning.mp3"},                                                                 // Warning
    {"Sound/win.mp3"},                                                                     // RoundWon
    {"Sound/lost.mp3"},                                                                    // RoundLost
    {"Sound/beginGame.mp3"},                                                               // BeginGame
    {"Sound/xiazhujieshu.mp3"},                                                            // BettingOver
    {"Sound/g_addchip.mp3"},                                                               // PlaceBet
    {"Sound/start_bet.mp3"},                                                               // StartBet
    {"Sound/stop_bet.mp3"},                                                                // StopBet
    {"Sound/getmsg.mp3"},                                                                  // FriendMessage
    either("Sound/DiceAudio/player_hongbao2.mp3", "Sound/DiceAudio/player_hongbao1.mp3"),  // DiceRedPacket
    {"Sound/DiceAudio/roll.mp3"},                                                          // DiceRoll
    {"Sound/DiceAudio/xzTip.mp3"},                                                         // DiceBetTip
    either("Sound/DiceAudio/laugh3.mp3", "Sound/DiceAudio/laugh2.mp3"),                    // DiceLaugh
    either("Sound/DiceAudio/lose2.mp3", "Sound/DiceAudio/lose1.mp3"),                      // DiceLose
    {"Sound/DiceAudio/lose2.mp3"},                                                         // DiceLoseBig
    {"Sound/DiceAudio/laugh1.mp3"},                                                        // DiceLaughBig
    {"Sound/DiceAudio/baozi.mp3"},                                                         // DiceTriple
    // DiceBigWin
    {nullptr, 0.5, "Sound/DiceAudio/bigwin_hongbao1.mp3", 0.8, "Sound/DiceAudio/bigwin_hongbao2.mp3"},
    {"Sound/DiceAudio/bettime.mp3"},      // BetTime
    {"Sound/DiceAudio/bettimeover.mp3"},  // BetTimeOver
    {"Sound/DragonTiger/xzTip.mp3"},      // DragonTigerBetTip
    {"Sound/DragonTiger/laugh2.mp3"},     // DragonTigerLaugh
    {"Sound/DragonTiger/laugh1.mp3"},     // DragonTigerLaughBig
    {"Sound/DragonTiger/lose2.mp3"},      // DragonTigerLoseBig
    {"Sound/DragonTiger/lose1.mp3"},      // DragonTigerLose
    // DragonTigerBigWin
    {nullptr, 0.4, "Sound/DragonTiger/bigwin_hongbao1.mp3", 0.7, "Sound/DragonTiger/bigwin_hongbao2.mp3"},
    // WheelBegin
    {"Sound/AnimalsAudio/slot_begin3.mp3", 0.33, "Sound/AnimalsAudio/slot_begin1.mp3", 0.67,
     "Sound/AnimalsAudio/slot_begin2.mp3"},
    {"Sound/AnimalsAudio/slot_fast.mp3"},      // WheelFast
    {"Sound/AnimalsAudio/slot_slowdown.mp3"},  // WheelSlowDown
    {"Sound/AnimalsAudio/slot_end.mp3"},       // WheelEnd
};
// Nine spoken rows and 58 others make 67, one more than WheelEnd's 66, as the ids start at 0. A
// new id needs its row at the matching place, and the name used here must remain the highest id.
// Only the total is checked: two rows in the wrong order still compile and play each other's
// sounds.
static_assert(std::size(kSpoken) + std::size(kEffects) == static_cast<std::size_t>(GameEffectId::WheelEnd) + 1);

}  // namespace

const char* gameEffectFile(GameEffectId id, int sex, float draw) {
    const int number = static_cast<int>(id);
    // Any sex other than kMale gets the woman's voice.
    if (const Spoken* line = lookup(kSpoken, number)) return (sex == kMale ? line->man : line->woman).pick(draw);
    // The shift makes the first id after the spoken ones entry 0: AddChip is 9 - 9 = 0 and
    // WheelEnd 66 - 9 = 57. A negative id misses both tables and gives null.
    const Variants* effect = lookup(kEffects, number - std::ssize(kSpoken));
    return effect ? effect->pick(draw) : nullptr;
}

}  // namespace game
