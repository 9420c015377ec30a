/*
 * Checks that switching music off and on in the settings panel brings back the right tune. One
 * fixture drives the panel alone, choosing the room and the music by hand, and the other opens it
 * over a real table. Both compare what the switch starts with roomMusic, the settings' own idea of
 * a table's tune. Sounds are drained just before the switch goes on, so what is read afterwards
 * comes from that moment.
 */
#include <gmock/gmock.h>

#include "core/model.h"
#include "core/room_type.h"
#include "core/sound.h"
#include "engine/services/audio.h"
#include "engine/services/dictionary.h"
#include "hall/scenery.h"
#include "support/driver.h"
#include "support/scenario.h"
#include "tables/kit/room_setting.h"
#include "tables/kit/table_scene.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class TableSettings : public Driver {
protected:
    TableSettings() {
        pictures::addSheet("Common/common");
        pictures::addSheet("Common/Setting/setting");
        pictures::addSheet("Room/return");
        model().stringDict = loadDictionary("Language/string.xml");
        // With music on at the start, the first flip in a case switches it off and the second
        // switches it on.
        model().musicOn = 1;
        scene();
    }

    // Runs one frame after the tap, so that callers read the audio state once the flip has been
    // handled.
    void flipMusic() {
        tap("musicon");
        step();
    }
};

TEST_F(TableSettings, MusicSwitchedOnAgainResumesTheTablesOwnAndStartsItInPlaceOfAnyOther) {
    struct Case {
        int roomType;
        const char* before;
    };
    const Case cases[] = {
        {1, "Sound/newShake.mp3"},
        {RoomType::Contest, "Sound/millionbgmusic.mp3"},
        {RoomType::Banker, "Sound/hundred_room.mp3"},
        {RoomType::Baccarat, "Sound/baccarat_room.mp3"},
        {RoomType::Dice, "Sound/DiceAudio/dicebgmusic.mp3"},
        {RoomType::DragonTiger, "Sound/DragonTiger/dragontigerbgmusic.mp3"},
        {RoomType::Animals, "Sound/AnimalsAudio/animal_bgm.mp3"},
        {RoomType::Dice, kHallMusic},
    };
    // The panel is opened and closed within each pass, and the two flips leave the music on for
    // the next case.
    for (const Case& tried : cases) {
        SCOPED_TRACE(testing::Message() << tried.roomType << " after " << tried.before);
        model().curRoomID = tried.roomType;
        sound().PlayBgSound(tried.before);
        RoomSetting::startRoomSetting();
        advance(0.4);
        flipMusic();
        EXPECT_TRUE(audio().isMusicPaused());
        // Throws away whatever the switching off caused, so that the lists below hold only what
        // switching on starts.
        takeSounds();

        flipMusic();
        const std::string own = roomMusic(tried.roomType);
        if (own == tried.before) {
            // Resuming a paused tune starts no sound, so an empty list together with the playing
            // state below means that the same music went on.
            EXPECT_THAT(takeSounds(), IsEmpty()) << "it goes on where it stopped";
        } else {
            EXPECT_THAT(takeSounds(), ElementsAre(own));
        }
        EXPECT_FALSE(audio().isMusicPaused());
        EXPECT_TRUE(audio().isMusicPlaying());
        RoomSetting::stopRoomSetting();
        advance(0.4);
    }
}

// While an all-in lasts its tune is the music that comes back; once the hand is over, the table's own.
TEST_F(TableSettings, MusicSwitchedOnDuringAnAllInPlaysItsTune) {
    struct Case {
        const char* name;
        bool onAtTheAllIn;
        bool handEndsWhileOff;
        std::vector<std::string> started;
    };
    const char* tune = "Sound/roomallin2.mp3";
    // A tune that was paused resumes without a start. One requested while music was off has not
    // sounded yet, so switching on has to start it; if the hand ended meanwhile, the table's music
    // is started in its place.
    const Case cases[] = {
        {"switched off and on again", true, false, {}},
        {"off when it began", false, false, {tune}},
        {"ended while off", true, true, {"Sound/newShake.mp3"}},
    };
    model().curRoomID = 1;
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.name);
        sound().PlayBgSound("Sound/newShake.mp3");
        // Set directly, before the tune is requested, so that the second case asks for it in
        // silence.
        model().musicOn = tried.onAtTheAllIn ? 1 : 0;
        sound().PlayBgSound(tune);
        RoomSetting::startRoomSetting();
        advance(0.4);
        // In the second case music is off already, and a flip here would switch it on too early.
        if (tried.onAtTheAllIn) flipMusic();
        if (tried.handEndsWhileOff) sound().PlayBgSound("Sound/newShake.mp3");
        takeSounds();

        flipMusic();
        EXPECT_EQ(takeSounds(), tried.started);
        EXPECT_TRUE(audio().isMusicPlaying() && !audio().isMusicPaused());
        // Playing alone does not tell which tune it is, so the one held is checked as well.
        EXPECT_TRUE(sound().holdsMusic(tried.handEndsWhileOff ? "Sound/newShake.mp3" : tune));
        RoomSetting::stopRoomSetting();
        advance(0.4);
    }
}

class MusicAtTheTable : public Scenario, public testing::WithParamInterface<int> {};

// Each table plays its music as the settings know it, so that the settings find it again.
TEST_P(MusicAtTheTable, GoesOnWhereItStoppedWhenSwitchedOnAgain) {
    enterRoom(GetParam());
    advance(1);
    ASSERT_TRUE(audio().isMusicPlaying());
    RoomSetting::startRoomSetting();
    advance(0.4);
    tap("musicon");
    step();
    takeSounds();
    tap("musicon");
    step();
    // A live table makes sounds of its own, so only a fresh start of its music is ruled out, not
    // sound altogether.
    EXPECT_THAT(takeSounds(), Not(Contains(roomMusic(GetParam()))));
    EXPECT_TRUE(audio().isMusicPlaying() && !audio().isMusicPaused());
}

INSTANTIATE_TEST_SUITE_P(, MusicAtTheTable,
                         testing::Values(RoomType::Contest, RoomType::Banker, RoomType::Baccarat, RoomType::Dice,
                                         RoomType::DragonTiger, RoomType::Animals));

}  // namespace
}  // namespace game
