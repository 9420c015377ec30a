// The background music of the hall and of each table.

#include "kit/kit.h"

namespace art {
namespace {

/// The same music over a drum, for an all-in.
Clip urgent(int seed) {
    constexpr double kBeatsPerMinute = 160;
    return music(seed, kBeatsPerMinute, 57) + thud().gain(0.8).repeated(64, 60 / kBeatsPerMinute);
}

const Area kArea("music", [](Catalog& art) {
    art.sound("Sound/newHall.mp3", music(1, 84, 62));
    art.sound("Sound/newShake.mp3", music(2, 92, 60));
    art.sound("Sound/hundred_room.mp3", music(3, 104, 63));
    art.sound("Sound/millionbgmusic.mp3", music(4, 100, 58));
    art.sound("Sound/baccarat_room.mp3", music(5, 88, 65));
    art.sound("Sound/DiceAudio/dicebgmusic.mp3", music(6, 108, 62));
    art.sound("Sound/DragonTiger/dragontigerbgmusic.mp3", music(7, 96, 57));
    art.sound("Sound/AnimalsAudio/animal_bgm.mp3", music(8, 116, 67));
    art.sound("Sound/roomallin1.mp3", urgent(9));
    art.sound("Sound/roomallin2.mp3", urgent(10));
});

}  // namespace
}  // namespace art
