/*
 * Checks that the settings, the chat records and the practice database come through a killed
 * process or a full disk, and that a file which is damaged, foreign or held elsewhere is refused
 * with a message that names it. A test that opens a practice database itself first makes a scratch
 * folder and passes it to files::setWritablePath, because openWorld() takes its data folder from
 * there. Where payments are cut short, the check is that gold and box gold still add up to
 * kFortune. Tests that need a second process fork one and learn through a pipe when it has got far
 * enough.
 */
#include <sqlite3.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "app/launch.h"
#include "app/start_failure.h"
#include "core/local_store.h"
#include "engine/services/settings.h"
#include "support/full_disk.h"
#include "support/scenario.h"
#include "widgets/alert_dialog.h"

namespace game {
namespace {

using server::Asset;
using support::whileFull;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kPlayer = 1;
constexpr int kFriend = 2;
// What gold and box gold add up to before payments are interrupted, and must add up to afterwards.
// A payment moves 7 from one to the other: after three of them the balances are 999,979 and 21.
constexpr int kFortune = 1'000'000;

using Cause = server::DatabaseError::Cause;

/// The practice database refused for this cause, with a message that names the file.
auto isRefusal(Cause cause, const std::string& file) {
    // Both parts must match: the right cause with a message that leaves out the file fails, and so
    // does the right file under another cause.
    return testing::Throws<server::DatabaseError>(
        testing::AllOf(testing::Field(&server::DatabaseError::cause, cause),
                       testing::Property(&server::DatabaseError::what, HasSubstr(file))));
}

std::unique_ptr<server::World> openWorld() {
    return std::make_unique<server::World>(server::Options{.dataDir = files::writablePath(),
                                                           .resourceDir = files::resourceRoot(),
                                                           .dataFilesDir = support::TestServer::dataFiles(),
                                                           .manual = true});
}

/// Keeps changing all three stores, each in a way that can be checked afterwards.
[[noreturn]] void writeUntilKilled(int started) {
    // This runs in the forked child, which opens a world of its own, since an SQLite connection
    // must not be carried across a fork.
    const auto world = openWorld();
    server::Wallet& wallet = world->wallet;
    const int owner = world->bots.all().front();
    // The attempts share one folder, so balances left by an earlier child are set back to the
    // known sum first.
    world->database.transaction([&] {
        wallet.set(owner, Asset::Gold, kFortune);
        wallet.set(owner, Asset::BoxGold, 0);
    });
    chat_store::open(kPlayer);

    for (int turn = 1;; ++turn) {
        // The two values belong together. A file holding 5 and -4 would show that only part of a
        // flush was stored.
        settings().setInt("left", turn);
        settings().setInt("right", -turn);
        settings().flush();
        chat_store::addRecord({.uid = kFriend, .content = "你好", .time = turn});
        // Both halves go into one attempt, so a kill between them must undo the payment too;
        // otherwise 7 would be missing from the sum.
        world->attempt([&] {
            wallet.pay(owner, Asset::Gold, 7);
            wallet.credit(owner, Asset::BoxGold, 7);
        });
        // The later check adds up gold and box gold only, so a stake cut off by the kill must not
        // leave the reopened wallet 3 short.
        world->attempt([&] { std::ignore = wallet.stake(owner, RoomType::Dice, 3); });
        // The byte is sent after one full turn, when each store has been written once. The parent
        // relies on this when it expects a positive "left" and a new chat record.
        if (turn == 1 && write(started, "!", 1) != 1) _exit(1);
    }
}

TEST(Storage, SurvivesBeingKilledAtAnyMoment) {
    std::string folder = std::filesystem::temp_directory_path() / "gamehall-kill-XXXXXX";
    // mkdtemp replaces the X's in the string itself, so `folder` is the real name by the time it
    // is removed at the end.
    files::setWritablePath(mkdtemp(folder.data()));

    for (int attempt = 0; attempt < 12; ++attempt) {
        std::array<int, 2> started{};
        ASSERT_EQ(pipe(started.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) writeUntilKilled(started[1]);
        // With the parent's copy of the writing end closed, a child that dies before its first
        // turn is done makes the read return 0 and the test fail, instead of hanging.
        close(started[1]);
        char signal = 0;
        ASSERT_EQ(read(started[0], &signal, 1), 1);
        // The delay grows from 0 to 18.7 ms over the twelve attempts, so the kills fall at
        // different points of the writing loop.
        std::this_thread::sleep_for(std::chrono::microseconds(1700 * attempt));
        kill(writer, SIGKILL);
        // The child must be gone, and its file locks with it, before the parent opens the same
        // files.
        waitpid(writer, nullptr, 0);
        close(started[0]);

        const Settings stored(files::writablePath() / "settings.json");
        EXPECT_GT(stored.getInt("left"), 0);
        EXPECT_EQ(stored.getInt("left"), -stored.getInt("right"));

        chat_store::open(kPlayer);
        // Records pile up over the attempts, at least one from each child: after the first there
        // must be more than 0, after the twelfth more than 11.
        EXPECT_GT(std::ssize(chat_store::conversation(kFriend)), attempt);
        // Closed before the next fork, so that the next child does not inherit an open chat
        // database.
        DBUtil::closeDB();

        const auto world = openWorld();
        const int owner = world->bots.all().front();
        EXPECT_EQ(world->wallet.gold(owner) + world->wallet.balance(owner, Asset::BoxGold), kFortune);
    }
    std::filesystem::remove_all(folder);
}

// The practice server prints what fails and plays on; the message must name the file.
TEST(Storage, AFullDiskUndoesAPaymentOfThePracticeWalletAndNamesTheFile) {
    std::string folder = std::filesystem::temp_directory_path() / "gamehall-disk-XXXXXX";
    files::setWritablePath(mkdtemp(folder.data()));
    auto world = openWorld();
    const int owner = world->bots.all().front();
    world->database.transaction([&] {
        world->wallet.set(owner, Asset::Gold, kFortune);
        world->wallet.set(owner, Asset::BoxGold, 0);
    });
    std::string message;
    whileFull([&] {
        // Payments go on until one throws, at most 50 of them, so the fault need not come with the
        // first.
        for (int payment = 0; payment < 50 && message.empty(); ++payment) {
            try {
                world->attempt([&] {
                    world->wallet.pay(owner, Asset::Gold, 7);
                    world->wallet.credit(owner, Asset::BoxGold, 7);
                });
            } catch (const std::runtime_error& error) {
                message = error.what();
            }
        }
    });
    EXPECT_THAT(message, HasSubstr(files::writablePath() / "practice.db"));

    // The old world is let go first. Plain assignment would build the new one while the old still
    // had the file open.
    world.reset();
    world = openWorld();
    EXPECT_EQ(world->wallet.gold(owner) + world->wallet.balance(owner, Asset::BoxGold), kFortune);
    std::filesystem::remove_all(folder);
}

// An emptied file, or another program's, is refused like a cut one; one of an older server, without the mark, is not.
TEST(Storage, APracticeDatabaseNotMadeByTheServerIsRefused) {
    std::string folder = std::filesystem::temp_directory_path() / "gamehall-foreign-XXXXXX";
    files::setWritablePath(mkdtemp(folder.data()));
    const files::Path file = files::writablePath() / "practice.db";
    {
        const auto world = openWorld();
        world->wallet.set(world->bots.all().front(), Asset::Gold, kFortune);
        // Zero is SQLite's default for this field, so the file now looks like one that was never
        // marked. The fortune set before it shows afterwards that the file was opened and not
        // replaced.
        world->database.run("PRAGMA application_id = 0");
    }
    {
        const auto world = openWorld();
        EXPECT_EQ(world->wallet.gold(world->bots.all().front()), kFortune);
    }

    const std::function<void()> spoilers[] = {
        [&] { ASSERT_TRUE(files::writeAtomically(file, "")); },
        [&] { ASSERT_TRUE(files::writeAtomically(file, std::string(5000, 'x'))); },
        [&] {
            // The file of the spoiler before is removed, or SQLite would open those 5000 bytes of
            // text and could not create a table in them. The result is a sound database with a
            // table of another program.
            std::filesystem::remove(file);
            sqlite3* other = nullptr;
            ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
            sqlite3_exec(other, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr);
            sqlite3_close(other);
        },
    };
    for (const auto& spoil : spoilers) {
        spoil();
        // The size is taken after spoiling and compared after the refusal: a file that is refused
        // must not be written to or replaced.
        const auto size = std::filesystem::file_size(file);
        EXPECT_THAT([] { openWorld(); }, isRefusal(Cause::Damaged, file.string()));
        EXPECT_EQ(std::filesystem::file_size(file), size);
    }
    std::filesystem::remove_all(folder);
}

// What the player is told of a practice server that does not start follows from the cause: a disk that is full is not
// a damaged file.
TEST(Storage, APracticeDatabaseOnAFullDiskIsToldAsSuch) {
    std::string folder = std::filesystem::temp_directory_path() / "gamehall-full-XXXXXX";
    files::setWritablePath(mkdtemp(folder.data()));
    whileFull([] {
        EXPECT_THAT([] { openWorld(); }, isRefusal(Cause::Storage, (files::writablePath() / "practice.db").string()));
    });
    // Nothing was left behind that the next start would take for damage.
    EXPECT_NO_THROW(openWorld());
    std::filesystem::remove_all(folder);
}

// A game that has just quit may still be letting go of the file: the next one waits for it a while, and then says that
// another game has it.
TEST(Storage, APracticeDatabaseHeldByAnotherProcessIsWaitedFor) {
    std::string folder = std::filesystem::temp_directory_path() / "gamehall-held-XXXXXX";
    files::setWritablePath(mkdtemp(folder.data()));
    using namespace std::chrono;
    constexpr auto kWait = milliseconds(server::Database::kHeldWaitMs);
    // A quarter of the wait ends in time, so opening succeeds late; three times the wait outlasts
    // it, so opening is refused.
    for (const auto holding : {kWait / 4, kWait * 3}) {
        SCOPED_TRACE(holding.count());
        std::array<int, 2> opened{};
        ASSERT_EQ(pipe(opened.data()), 0);
        const pid_t other = fork();
        if (other == 0) {
            const auto world = openWorld();
            if (write(opened[1], "!", 1) != 1) _exit(1);
            std::this_thread::sleep_for(holding);
            // _exit ends the child without running the test framework's own shutdown in it; the
            // system then releases the file.
            _exit(0);
        }
        close(opened[1]);
        char signal = 0;
        ASSERT_EQ(read(opened[0], &signal, 1), 1);
        close(opened[0]);

        const auto start = steady_clock::now();
        if (holding < kWait) {
            EXPECT_NO_THROW(openWorld());
            // The child's sleep may have begun before the clock was read, so only half of the
            // holding time is asked for.
            EXPECT_GT(steady_clock::now() - start, holding / 2);
        } else {
            EXPECT_THAT([] { openWorld(); }, isRefusal(Cause::Held, "practice.db"));
            EXPECT_GT(steady_clock::now() - start, kWait * 9 / 10);
        }
        // In the long case the child would sleep on for about twice the wait. In the short one it
        // has ended but is not yet reaped, so its process id is still its own.
        kill(other, SIGKILL);
        waitpid(other, nullptr, 0);
    }
    std::filesystem::remove_all(folder);
}

TEST(Storage, AnUnwritableDataFolderIsNamed) {
    // Not even root can create a folder under /proc, so this fails whoever runs the test.
    EXPECT_THAT([] { useDataFolder("/proc/gamehall"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("/proc/gamehall")));
}

// A file where the data folder should be is no full disk: the player is told what stands in the way, and it is kept.
TEST(Storage, ADataFolderThatIsAFileIsToldAsSuch) {
    std::string scratch = std::filesystem::temp_directory_path() / "gamehall-file-XXXXXX";
    const files::Path file = files::Path(mkdtemp(scratch.data())) / "gamehall";
    ASSERT_TRUE(files::writeAtomically(file, "notes"));
    // In the first case the folder itself is the file, in the second a parent of it is, and then
    // the message must say which.
    const struct {
        files::Path folder;
        std::string inEnglish;
        std::string forPlayer;
    } cases[] = {
        {file, "it is a file, not a folder", "它是一个文件，不是目录"},
        {file / "data", file.string() + " is a file, not a folder", file.string() + " 是一个文件，不是目录"},
    };
    for (const auto& [folder, inEnglish, forPlayer] : cases) {
        EXPECT_THAT([&] { useDataFolder(folder); },
                    testing::Throws<StartFailure>(
                        testing::AllOf(testing::Property(&StartFailure::what, HasSubstr(inEnglish)),
                                       testing::Field(&StartFailure::forPlayer, HasSubstr(forPlayer)))));
    }
    EXPECT_EQ(files::read(file.string()), "notes");
    std::filesystem::remove_all(scratch);
}

/// What `work` writes to the error stream, through a pipe, which no file size limit stops.
std::string errorsOf(const std::function<void()>& work) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) return "no pipe";
    // Flushed before the switch, so that text from earlier does not end up in the pipe, and again
    // after the work, so that its own text does. Nothing reads until `work` returns, so its output
    // has to fit in the pipe.
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    work();
    std::fflush(stderr);
    // Both copies of the writing end must go, the one standing in for the error stream and
    // ends[1], or the read below would never see the end.
    dup2(saved, STDERR_FILENO);
    close(saved);
    close(ends[1]);
    std::string text;
    std::array<char, 4096> buffer{};
    for (ssize_t count; (count = read(ends[0], buffer.data(), buffer.size())) > 0;) text.append(buffer.data(), count);
    close(ends[0]);
    return text;
}

using FullDisk = Scenario;

// Once, plainly, to the player, whichever store it was; to the error stream each time.
TEST_F(FullDisk, IsToldToThePlayerOnceAndToTheErrorStreamEachTime) {
    // Faults of the practice server are passed to files::reportWriteFailure, which gives the first
    // save a way to the player.
    server.hearStorageFaults(files::reportWriteFailure);
    enterHall();
    advance(1);
    const int uid = model().uid;
    std::string serverFault;
    const std::function<void()> saves[] = {
        [&] {
            for (int payment = 0; payment < 50 && serverFault.empty(); ++payment) {
                try {
                    world().attempt([&] { world().wallet.credit(uid, Asset::Gold, 7); });
                } catch (const std::runtime_error& error) {
                    serverFault = error.what();
                }
            }
        },
        [] { chat_store::addRecord({.uid = kFriend, .content = "你好"}); },
        [] {
            settings().setInt("barrage", 0);
            settings().flush();
        },
    };
    for (std::size_t save = 0; save < std::size(saves); ++save) {
        SCOPED_TRACE(save);
        const std::string logged = errorsOf([&] { whileFull(saves[save]); });
        // The first save may log nothing, as its exception is caught and kept in serverFault; the
        // other two must log.
        EXPECT_TRUE(save == 0 || !logged.empty());
        advance(6);
        EXPECT_EQ(find<AlertDialog>() != nullptr, save == 0);
        if (save != 0) continue;
        EXPECT_THAT(serverFault, HasSubstr("practice.db"));
        ASSERT_TRUE(findText("磁盘已满"));
        savePicture("full-disk");
        // The dialog is closed here, so one found in a later round would be a second telling.
        tap("common_queding_a.png");
        advance(1);
    }
    EXPECT_THAT(host.toasts, Not(Contains(HasSubstr("磁盘"))));
}

}  // namespace
}  // namespace game
