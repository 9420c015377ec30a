// Every sound effect and voice of the game.

#include "kit/kit.h"

namespace art {
namespace {

using enum Timbre;

// Builds the game's sound clips out of notes, noises and spoken lines and files them in the
// catalog as mp3. Small helpers shape clips that are used more than once; above them, functions
// such as tables and voices return lists of named clips, and add turns a list into files. kArea
// decides the folder or prefix for each list, so one function can serve two speakers or two
// tables. Several lists share a folder, so a new name must be unlike those of the other lists that
// go there.
constexpr int kQuickPhrases = 15;

// A clip with its bare file name; add supplies what comes before it and the .mp3 ending.
struct Effect {
    std::string name;
    Clip clip;
};

// The folder is simply put in front, so it must bring its own slash and may end in part of a file
// name: "Sound/m_" with "add" gives Sound/m_add.mp3.
void add(Catalog& art, const std::string& folder, const std::vector<Effect>& effects) {
    for (const auto& [name, clip] : effects) art.sound(folder + name + ".mp3", clip);
}

// The woman's voice that calls the bets and results, kept in one place so that the calls match.
Clip dealer(const std::string& words) {
    return speech(Speaker::Woman, words);
}

Clip laugh(double pitch) {
    Clip syllables;
    // Five short notes, each one step lower than the last. They last 0.09 and start 0.12 apart, so
    // a gap of 0.03 splits the syllables, and the laugh takes 0.57 in all. A pitch of 76 runs down
    // to 72.
    for (int i = 0; i < 5; ++i) syllables += note(Flute, pitch - i, 0.09).after(0.12 * i);
    return syllables;
}

Clip bettingOpens() {
    // Two rising notes, with the voice coming in at 0.35. bettingCloses plays the same notes
    // falling, so the pair can be told apart without the words.
    return melody(Bell, "G5 C6") + dealer("请下注").after(0.35);
}

Clip bettingCloses() {
    return melody(Bell, "C6 G5") + dealer("买定离手").after(0.35);
}

Clip kiss() {
    // The smack starts at 0.09, while the glide of 0.12 is still sounding, so the two run into one
    // sound.
    return glide(900, 2600, 0.12) + noise(3000, 5000, 0.05).after(0.09).gain(0.4);
}

std::vector<Effect> screens() {
    // Parts joined with + sound together from the start unless after delays them: the prize clip
    // plays its fanfare at once and softer coins from 0.3.
    return {
        {"click", click()},
        {"sound_guanbi", melody(Wood, "G5 C5", 0.05)},
        {"getmsg", melody(Bell, "E6 A6", 0.09)},
        {"tishi", melody(Bell, "A5 D6", 0.08)},
        {"warning", note(Flute, 88, 0.12).repeated(2, 0.18)},
        {"share", clockTick().repeated(2, 0.08) + noise(3000, 2000, 0.1).gain(0.4)},
        {"sound_chengjiu", fanfare(2)},
        {"sound_huodejinbi", coinJingle(8)},
        {"sound_jinbi", coinJingle(3)},
        {"coins_fly_in", coinJingle(22)},
        {"coins_fly_in_short", coinJingle(7)},
        {"sound_zhongjiang", fanfare() + coinJingle(10).gain(0.6).after(0.3)},
        {"sound_laohujibuzhongjiang", melody(Wood, "E5 D5 A4", 0.14)},
        {"slot_run", ratchet(0.06, 0.1, 1.6)},
        {"bigwheel", ratchet(0.05, 0.32, 5)},
        {"luckdraw", melody(Bell, "C6 E6 G6 E6", 0.07)},
        {"water", noise(1800, 2600, 1, 0.3).gain(0.4) + glide(600, 1400, 0.07).scattered(9, 0.9)},
        {"fer", noise(4000, 2500, 0.1, 0.3).scattered(7, 0.8)},
        {"fire", whoosh(0.3) + melody(Bell, "G5 C6 E6 G6", 0.07).after(0.2)},
        {"fireWorkmusic1", glide(900, 2400, 0.35).gain(0.25) + explosion().after(0.35)},
        {"fireWorkmusic2", explosion().scattered(3, 1.2) + noise(4500, 3500, 0.02).scattered(30, 1.6).after(0.3)},
    };
}

std::vector<Effect> tables() {
    // The calls here use the dealer's voice, and start_bet and stop_bet share their clips with the
    // animal table.
    return {
        {"g_addchip", chipClack(2)},
        {"g_get_chip", chipClack(10) + whoosh(0.5).gain(0.2)},
        {"g_static_gold", coinJingle(12)},
        {"g_alarm", note(Bell, 93, 0.15).repeated(3, 0.16)},
        {"g_cmp_anim", whoosh() + gong().after(0.3)},
        {"g_cmp_fail", thud() + sigh().after(0.1)},
        {"g_cmp_fire", explosion()},
        {"g_cmp_light", noise(5000, 1500, 0.07).scattered(9, 0.5) + glide(2400, 200, 0.5).gain(0.4)},
        {"g_cmp_suc", melody(Brass, "G4 C5 G5", 0.1)},
        {"g_egg", noise(2500, 500, 0.18) + thud()},
        {"g_flop", cardFlick() + note(Wood, 72, 0.05).after(0.08).gain(0.5)},
        {"g_giveup", noise(3000, 700, 0.25, 0.25)},
        {"g_max_hand", fanfare(3)},
        {"g_recvgift", melody(Bell, "E5 G5 A5 C6 E6", 0.07)},
        {"g_win", fanfare(2)},
        {"sound_fapai", cardFlick()},
        {"sound_tishichupai", melody(Bell, "C6 E6")},
        {"sound_lundaoziji", melody(Bell, "G5 D6")},
        {"sound_gangjinru", melody(Pluck, "C5 G5 C6", 0.08)},
        {"sound_miaozhen", clockTick()},
        {"sound_quanya", gong() + chipClack(12)},
        {"beginGame", gong().gain(0.6) + melody(Pluck, "C5 D5 E5 G5 C6", 0.07)},
        {"start_bet", bettingOpens()},
        {"stop_bet", bettingCloses()},
        {"xiazhujieshu", dealer("下注结束")},
        {"xwinner", dealer("闲家赢")},
        {"zwinner", dealer("庄家赢")},
        {"hwinner", dealer("和局")},
        {"win", fanfare()},
        {"lost", sigh()},
    };
}

/// What players throw at each other.
std::vector<Effect> magicFaces() {
    // The two kisses carry m_ and f_ in their own names, since this list is filed under plain
    // "Sound/". They land beside the files from voices, which therefore must not gain a line
    // called "wen". The closing note is low, 55, for m_ and higher, 74, for f_.
    return {
        {"xianhua", melody(Bell, "C6 D6 E6 G6 A6 C7", 0.06)},
        {"pijiu", note(Bell, 98, 0.4).repeated(2, 0.14) + noise(5000, 6000, 0.6, 0.2).gain(0.15)},
        {"jidan", noise(3000, 600, 0.2) + glide(500, 120, 0.15)},
        {"tuoxie", (noise(1800, 900, 0.06) + thud().gain(0.5)).repeated(3, 0.22)},
        {"zhadan", explosion()},
        {"m_wen", kiss() + note(Flute, 55, 0.2).gain(0.5)},
        {"f_wen", kiss() + note(Flute, 74, 0.2).gain(0.5)},
    };
}

std::vector<Effect> voices(Speaker speaker) {
    // The names are the same for both speakers; the prefix given to add keeps the files apart.
    // Thirteen lines and fifteen phrases make 28 clips for each speaker.
    constexpr std::pair<const char*, const char*> kLines[]{
        {"add", "加注"},       {"add1", "我加注"},  {"allin", "全押了"},   {"cmp", "比牌"},    {"cmp2", "来比一比"},
        {"follow1", "跟注"},   {"follow2", "我跟"}, {"follow3", "跟到底"}, {"giveup", "弃牌"}, {"giveup2", "不跟了"},
        {"ready", "准备好了"}, {"watch", "看牌"},   {"watch1", "我看看"},
    };
    std::vector<Effect> lines;
    for (const auto& [name, words] : kLines) lines.push_back({name, speech(speaker, words)});
    // Counts from 1, so the files run from chat1 to chat15 and the spoken number agrees with the
    // name.
    for (int i = 1; i <= kQuickPhrases; ++i) {
        lines.push_back({fmt::format("chat{}", i), speech(speaker, fmt::format("第{}句闲聊", i))});
    }
    return lines;
}

std::vector<Effect> throwerLines(Speaker speaker) {
    // These names must differ from those in voices: the prefixes M_ and m_ differ by case alone,
    // and a file system that ignores case would let one file replace the other.
    return {{"xianhua", speech(speaker, "送你一朵花")}, {"pijiu", speech(speaker, "干杯")},
            {"kiss", speech(speaker, "亲一个")},        {"jidan", speech(speaker, "吃个鸡蛋")},
            {"tuoxie", speech(speaker, "看拖鞋")},      {"zhadan", speech(speaker, "尝尝炸弹")}};
}

/// The dice table and the dragon-tiger table each have these, in a voice of their own.
std::vector<Effect> host(Speaker speaker) {
    // The base pitch of the laughs: 57 for the man, 76 otherwise. The second laugh starts 4 steps
    // higher.
    const double pitch = speaker == Speaker::Man ? 57 : 76;
    return {
        {"xzTip", speech(speaker, "请下注")},
        {"kpTip", speech(speaker, "开啦")},
        {"laugh1", laugh(pitch)},
        {"laugh2", laugh(pitch + 4)},
        {"lose1", speech(speaker, "真可惜") + sigh().after(0.5)},
        {"lose2", speech(speaker, "下次再来") + sigh().after(0.6)},
        {"player_hongbao1", speech(speaker, "发红包啦")},
        {"player_hongbao2", speech(speaker, "快来抢红包")},
        {"bigwin_hongbao1", fanfare() + speech(speaker, "赢家发个红包").after(0.6)},
        {"bigwin_hongbao2", fanfare() + speech(speaker, "恭喜发财").after(0.6)},
    };
}

std::vector<Effect> dice() {
    // These join the host's clips in the same folder, so the laugh here is number 3, after the
    // host's two. At 83 it is also the highest, above the woman's 76 and 80.
    std::vector<Effect> effects{
        {"roll", diceRattle(1.3)},
        {"opendice", whoosh(0.25) + diceRattle(0.2).after(0.15)},
        {"laugh3", laugh(83)},
        {"baozi", gong() + fanfare(2)},
        {"bettime", clockTick() + note(Bell, 88, 0.2).gain(0.5)},
        {"bettimeover", note(Bell, 93, 0.7)},
        {"mybet", chipClack()},
        {"otherbet", chipClack(3)},
        {"getbet", chipClack(12)},
    };
    constexpr std::array kCalls{"下注啦", "押大押小", "买得多赢得多", "快快下注", "好运在等你", "看准再押", "机不可失"};
    // The index counts from 0 and the file names from 1, giving xz1 to xz7. The count follows the
    // table.
    for (size_t i = 0; i < kCalls.size(); ++i) effects.push_back({fmt::format("xz{}", i + 1), dealer(kCalls[i])});
    // The totals three dice can show, from 1+1+1 to 6+6+6.
    for (int total = 3; total <= 18; ++total) {
        // Totals from 11 up are called big and the rest small, so 10 is announced as 小 and 11 as
        // 大.
        effects.push_back(
            {fmt::format("dice{}", total), dealer(fmt::format("{}点{}", total, total > 10 ? "大" : "小"))});
        // Three equal dice add up to a multiple of 3, which gives 3, 6, 9, 12, 15 and 18. Such a
        // total gets a second clip beside its plain one, because most of them can also be thrown
        // without a triple: 9 is 3+3+3 but also 2+3+4.
        if (total % 3 == 0)
            effects.push_back({fmt::format("baozi_dice{}", total), dealer(fmt::format("{}点豹子", total))});
    }
    return effects;
}

std::vector<Effect> animals() {
    // The wheel's clips are tuned to follow one another: the three openings end their ratchet at
    // 0.06, slot_fast plays notes of 0.06, and slot_slowdown starts from 0.06. In slot_fast the
    // repeat distance of 0.24 equals four such notes, so the loop has no gap; changing the note
    // length means changing both.
    return {
        {"slot_begin1", ratchet(0.25, 0.06, 1) + melody(Bell, "C5 E5 G5", 0.25)},
        {"slot_begin2", ratchet(0.25, 0.06, 1) + melody(Bell, "D5 G5 A5", 0.25)},
        {"slot_begin3", ratchet(0.25, 0.06, 1) + melody(Bell, "E5 A5 C6", 0.25)},
        {"slot_fast", melody(Wood, "C6 E6 G6 E6", 0.06).repeated(8, 0.24)},
        {"slot_slowdown", ratchet(0.06, 0.4, 2)},
        {"slot_end", melody(Bell, "G6 C7", 0.08)},
        {"animal_startgame", bettingOpens()},
        {"animal_stopgame", bettingCloses()},
        {"animal_jackpot", fanfare(3)},
        {"animal_tongpei", fanfare(2)},
        {"animal_tongsha", gong() + sigh().after(0.3)},
        {"teshu", melody(Bell, "C6 G6", 0.08).repeated(4, 0.16)},
        {"Dove", glide(520, 430, 0.25).repeated(3, 0.3)},
        {"Swallow", glide(2800, 4200, 0.07).scattered(7, 0.7)},
        {"Eagle", glide(2800, 1500, 0.8) + noise(3000, 1800, 0.8).gain(0.2)},
        {"Peacock", (glide(900, 1500, 0.14) + glide(1500, 1000, 0.3).after(0.12)).repeated(2, 0.45)},
        {"Rabbit", glide(300, 900, 0.14).repeated(3, 0.2)},
        {"Monkey", glide(700, 1300, 0.1).repeated(6, 0.13)},
        {"Panda", glide(260, 380, 0.25) + glide(380, 220, 0.35).after(0.22)},
        {"Lion", noise(420, 140, 1.1, 0.2) + note(Brass, 38, 1).gain(0.6)},
        {"Shark", noise(500, 2400, 0.9, 0.6).gain(0.5) + melody(Brass, "A2 D3 A3", 0.2)},
    };
}

const Area kArea("sounds", [](Catalog& art) {
    add(art, "Sound/", screens());
    add(art, "Sound/", tables());
    add(art, "Sound/", magicFaces());
    add(art, "Sound/m_", voices(Speaker::Man));
    add(art, "Sound/f_", voices(Speaker::Woman));
    add(art, "Sound/M_", throwerLines(Speaker::Man));
    add(art, "Sound/F_", throwerLines(Speaker::Woman));
    // The dice table speaks with a woman's voice throughout, as dice uses dealer for its calls.
    // The dragon-tiger table gets the man, with the same file names in its own folder.
    add(art, "Sound/DiceAudio/", host(Speaker::Woman));
    add(art, "Sound/DiceAudio/", dice());
    add(art, "Sound/DragonTiger/", host(Speaker::Man));
    // A single clip, so it goes in directly with its full path. Its folder sets it apart from the
    // start_bet in tables, which has the woman's voice and other words.
    art.sound("Sound/DragonTiger/start_bet.mp3", gong() + speech(Speaker::Man, "开始下注").after(0.4));
    add(art, "Sound/AnimalsAudio/", animals());
});

}  // namespace
}  // namespace art
