// The real program in a real window, driven from outside as a player would.

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <list>
#include <map>
#include <sstream>
#include <thread>

#include "base/database.h"
#include "engine/base/files.h"
#include "support/test_server.h"

// Last: its macros would rename what the headers above declare.
#include <X11/Xlib.h>

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

/// A player who quits sees the window go and the process end at once: a fifth of a second on a quiet machine, with room
/// left here for a loaded one.
constexpr auto kAtOnce = 500ms;
constexpr fs::perms kOwnersFile = fs::perms::owner_read | fs::perms::owner_write;

std::string lastLine(const std::string& text) {
    std::istringstream lines(text);
    std::string last;
    for (std::string line; std::getline(lines, line);) last = line;
    return last;
}

/// The processes that `parent` started, and theirs.
std::vector<pid_t> descendantsOf(pid_t parent) {
    std::multimap<pid_t, pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (!std::ranges::all_of(name, [](unsigned char c) { return std::isdigit(c); })) continue;
        std::string stat;
        std::getline(std::ifstream(entry.path() / "stat"), stat);
        const auto end = stat.rfind(')');
        if (end == std::string::npos) continue;
        std::istringstream fields(stat.substr(end + 2));
        char state = 0;
        pid_t ppid = 0;
        if (fields >> state >> ppid && state != 'Z') children.emplace(ppid, std::stoi(name));
    }
    std::vector<pid_t> found;
    std::vector<pid_t> pending{parent};
    while (!pending.empty()) {
        const pid_t next = pending.back();
        pending.pop_back();
        for (auto [child, end] = children.equal_range(next); child != end; ++child) {
            found.push_back(child->second);
            pending.push_back(child->second);
        }
    }
    return found;
}

/// A shell command that runs in the background, and is stopped with this object.
class Process {
public:
    explicit Process(const std::string& command) {
        const std::string line = "exec " + command;
        const char* arguments[] = {"sh", "-c", line.c_str(), nullptr};
        posix_spawnp(&pid_, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ);
    }

    ~Process() {
        if (exitStatus()) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

    pid_t pid() const { return pid_; }

    std::optional<int> exitStatus() {
        if (int status = 0; !status_ && waitpid(pid_, &status, WNOHANG) == pid_) status_ = status;
        return status_;
    }

private:
    pid_t pid_ = 0;
    std::optional<int> status_;
};

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        screen_.emplace(
            fmt::format("Xvfb -displayfd 1 -noreset -screen 0 1280x720x24 >'{}' 2>/dev/null", file("display")));
        ASSERT_TRUE(eventually([&] { return read("display").ends_with('\n'); }));
        setenv("DISPLAY", fmt::format(":{}", std::stoi(read("display"))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Keeps the test away from the keyring and the input method of whoever runs it.
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
        unsetenv("XMODIFIERS");
    }

    std::string file(const char* name) { return server.world().options.dataDir / name; }
    std::string read(const char* name) { return engine::files::read(file(name)).value_or(""); }

    /// Its error stream goes to the file "log", which begins afresh.
    std::string gameCommand(const std::string& options = {}) {
        fs::remove(file("log"));
        const fs::path program = engine::files::resourceRoot().parent_path() / "gamehall";
        return fmt::format("'{}' --data-dir '{}' {} 2>'{}'", program.string(), file("game"), options, file("log"));
    }

    Process startGame(const std::string& options = {}) { return Process(gameCommand(options)); }

    bool reachesTheHall() {
        // The hall socket connects near the end of a sign-in.
        return eventually([&] { return read("log").find("connect is ok") != std::string::npos; });
    }

    /// Serves the game until the condition holds.
    bool eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            server->settle();
            std::this_thread::sleep_for(10ms);
        }
        return condition();
    }

    void xdotool(const std::string& commands) {
        Process tool("xdotool " + commands);
        ASSERT_TRUE(eventually([&] { return tool.exitStatus().has_value(); }));
        ASSERT_EQ(tool.exitStatus(), 0) << commands;
    }

    /// In design points, which count upwards.
    void click(int x, int y) { xdotool(fmt::format("mousemove {} {} click 1 sleep 0.3", x, 720 - y)); }

    void typeAt(int x, int y, const std::string& text) {
        click(x, y);
        xdotool("type --delay 60 " + text);
    }

    ::Window gameWindow() {
        xdotool(fmt::format("search --onlyvisible --class gamehall >'{}'", file("windows")));
        return std::stoul(lastLine(read("windows")));
    }

    /// Asks the window to close, as a desktop's close button does.
    static void askToClose(::Window window) {
        Display* display = XOpenDisplay(nullptr);
        ASSERT_TRUE(display);
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        XSendEvent(display, window, False, NoEventMask, &event);
        XCloseDisplay(display);
    }

    /// From the start of `quit` to the end of the game's process.
    static std::chrono::milliseconds timeToEnd(Process& game, const std::function<void()>& quit) {
        const auto start = std::chrono::steady_clock::now();
        quit();
        const auto deadline = start + 10s;
        while (!game.exitStatus() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        const auto took = std::chrono::steady_clock::now() - start;
        fmt::print("the game ended {} ms after the player quit\n",
                   std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
        return std::chrono::duration_cast<std::chrono::milliseconds>(took);
    }

    /// Neither the jigsaw nor any greeting stands between the sign-in and the hall.
    void greetNobody() {
        server.world().events.on<server::AnswerSent>([](const server::AnswerSent& sent) {
            if (!sent.answer["data"].isObject()) return;
            server::merge(sent.answer["data"], *server::parseJson(R"({"is_get": 1, "an": null, "new_gift": null})"));
        });
    }

    support::TestServer server;

private:
    std::optional<Process> screen_;
};

TEST_F(Desktop, ThePlainCommandRegistersAGuestAndKnowsThemAtTheNextStart) {
    for (int start = 0; start < 2; ++start) {
        Process game = startGame();
        ASSERT_TRUE(reachesTheHall()) << read("log");
    }
    // Each player who signs in gets a local store.
    const auto isStore = [](const fs::path& path) { return path.extension() == ".db"; };
    EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(file("game")), isStore), 1);

    // What the game keeps is its owner's alone.
    for (const char* folder : {"game", "game/sign-in", "game/practice"}) {
        EXPECT_EQ(fs::status(file(folder)).permissions(), fs::perms::owner_all) << folder;
    }
    for (const auto& entry : fs::recursive_directory_iterator(file("game"))) {
        if (isStore(entry.path())) {
            EXPECT_EQ(entry.status().permissions(), kOwnersFile) << entry.path();
        }
    }
}

TEST_F(Desktop, APlayerRegistersWithMouseAndKeyboardAndLeaves) {
    server::World& world = server.world();
    int hallEntries = 0;
    world.events.on<server::AnswerSent>([&](const server::AnswerSent& sent) {
        if (sent.action == "AchievementList") ++hallEntries;
        // Neither the jigsaw nor any greeting.
        if (!sent.answer["data"].isObject()) return;
        server::merge(sent.answer["data"], *server::parseJson(R"({"is_get": 1, "an": null, "new_gift": null})"));
    });
    std::ofstream(file("config.json")) << server->clientSettings().configFileText();

    Process game = startGame(fmt::format("--config '{}'", file("config.json")));
    ASSERT_TRUE(eventually([&] { return !world.hall.members().empty(); })) << read("log");
    const int uid = world.hall.members().front();
    xdotool("search --onlyvisible --class gamehall windowfocus --sync");

    click(1198, 668);  // More
    click(1198, 568);  // Settings
    click(975, 462);   // Register
    typeAt(700, 429, "alice");
    typeAt(700, 349, "secret1");
    typeAt(700, 269, "secret1");
    click(790, 185);
    ASSERT_TRUE(eventually([&] { return hallEntries == 2; })) << read("log");
    EXPECT_EQ(world.accounts.get(uid).user, "alice");
    EXPECT_THAT(read("log"), testing::Not(testing::HasSubstr("secret1")));

    xdotool("sleep 0.5 key Escape Escape");
    EXPECT_TRUE(eventually([&] {
        click(460, 220);  // Leave, once the dialog has slid in
        return game.exitStatus().has_value();
    }));
    EXPECT_EQ(game.exitStatus(), 0);
}

// After the quit question's 确定 the window goes and the process ends at once.
TEST_F(Desktop, TheQuitQuestionsOkEndsTheGameAtOnce) {
    greetNobody();
    std::ofstream(file("config.json")) << server->clientSettings().configFileText();
    Process game = startGame(fmt::format("--config '{}'", file("config.json")));
    ASSERT_TRUE(eventually([&] { return !server.world().hall.members().empty(); })) << read("log");
    xdotool("search --onlyvisible --class gamehall windowfocus --sync");
    // The hall lets the first press pass; the second asks, in a dialog that slides in.
    xdotool("sleep 0.5 key Escape Escape sleep 1.5");

    std::optional<Process> tap;
    const auto took = timeToEnd(game, [&] { tap.emplace("xdotool mousemove 460 500 click 1"); });
    ASSERT_EQ(game.exitStatus(), 0) << read("log");
    EXPECT_LT(took, kAtOnce);
}

// Closed in the middle of the bots' rounds, the game with its own practice server ends at once and loses nothing: the
// server has closed its database, so that every transaction is in the file itself, the settings are saved, and the
// next start finds the same player.
TEST_F(Desktop, ClosedMidRoundTheGameEndsAtOnceAndLosesNothing) {
    Process game = startGame();
    ASSERT_TRUE(reachesTheHall()) << read("log");
    std::this_thread::sleep_for(3s);  // Each of the bots' bets meanwhile is a transaction.
    const ::Window window = gameWindow();
    const auto took = timeToEnd(game, [&] { askToClose(window); });
    ASSERT_EQ(game.exitStatus(), 0) << read("log");
    EXPECT_LT(took, kAtOnce);

    const fs::path database = file("game") + "/practice/practice.db";
    EXPECT_FALSE(fs::exists(database.string() + "-wal")) << "the database was not closed";
    {
        server::Database closed(database);
        EXPECT_EQ(closed.run("PRAGMA integrity_check").at(0).text(0), "ok");
    }
    EXPECT_THAT(read("game/settings.json"), testing::HasSubstr(R"("isFirst" : 1)"));

    Process again = startGame();
    ASSERT_TRUE(reachesTheHall()) << read("log");
    const auto isStore = [](const fs::path& path) { return path.extension() == ".db"; };
    EXPECT_EQ(std::ranges::count_if(fs::directory_iterator(file("game")), isStore), 1) << "a new player";
}

// A failure at start that the player must mend is told in a message window too, since one who started the game from
// a desktop's menu sees no error stream. The window holds the program until it is answered; the status stays.
TEST_F(Desktop, AFailureAtStartIsShownInAMessageWindow) {
    fs::create_directories(file("game") + "/practice");
    std::ofstream(file("game") + "/practice/practice.db") << std::string(5000, 'x');
    Process game = startGame();
    ASSERT_TRUE(eventually([&] { return read("log").find("is not a database") != std::string::npos; })) << read("log");
    std::this_thread::sleep_for(1s);
    ASSERT_FALSE(game.exitStatus()) << "the game ended without a word on the screen";

    // The root comes first, then the message window.
    xdotool(fmt::format("search --onlyvisible --class '' >'{}'", file("windows")));
    xdotool("windowfocus " + lastLine(read("windows")) + " key Return");
    ASSERT_TRUE(eventually([&] { return game.exitStatus().has_value(); }));
    EXPECT_EQ(WEXITSTATUS(*game.exitStatus()), EXIT_FAILURE);
}

// The message window is drawn by processes of the game's own, which end with it: killed, or ended by a TERM while the
// window waits.
TEST_F(Desktop, TheMessageWindowEndsWithTheGame) {
    fs::create_directories(file("game") + "/practice");
    std::ofstream(file("game") + "/practice/practice.db") << std::string(5000, 'x');
    for (const int signal : {SIGKILL, SIGTERM}) {
        SCOPED_TRACE(signal);
        Process game = startGame();
        ASSERT_TRUE(eventually([&] { return read("log").find("is not a database") != std::string::npos; }));
        ASSERT_TRUE(eventually([&] { return !descendantsOf(game.pid()).empty(); }));
        std::this_thread::sleep_for(1s);
        ASSERT_FALSE(game.exitStatus());
        const std::vector<pid_t> window = descendantsOf(game.pid());

        kill(game.pid(), signal);
        ASSERT_TRUE(eventually([&] { return game.exitStatus().has_value(); }));
        EXPECT_TRUE(WIFSIGNALED(*game.exitStatus()) && WTERMSIG(*game.exitStatus()) == signal);
        EXPECT_TRUE(eventually([&] {
            return std::ranges::none_of(window, [](pid_t pid) { return kill(pid, 0) == 0; });
        })) << "the message window outlived the game";
    }
}

// A game started while another plays in the same data folder waits a while for the practice database, and then says
// so in its message window; the one that plays is not disturbed.
TEST_F(Desktop, ASecondGameInTheSameDataFolderSaysThatOneIsRunning) {
    Process first = startGame();
    ASSERT_TRUE(reachesTheHall()) << read("log");
    fs::rename(file("log"), file("first.log"));
    const auto start = std::chrono::steady_clock::now();
    Process second = startGame();
    ASSERT_TRUE(eventually([&] { return read("log").find("database is locked") != std::string::npos; })) << read("log");
    EXPECT_GT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(server::Database::kHeldWaitMs));
    ASSERT_TRUE(eventually([&] { return !descendantsOf(second.pid()).empty(); }));
    std::this_thread::sleep_for(1s);
    EXPECT_FALSE(second.exitStatus()) << "the game ended without a word on the screen";
    EXPECT_FALSE(first.exitStatus());
}

// A start at once after a quit, in the middle of the bots' rounds, reaches the hall: the game that quit has let go of
// the practice database, and the new one waits for it if it has not yet.
TEST_F(Desktop, AStartRightAfterAQuitReachesTheHall) {
    std::list<Process> games;
    games.emplace_back(gameCommand());
    for (int quit = 0; quit < 3; ++quit) {
        ASSERT_TRUE(reachesTheHall()) << read("log");
        std::this_thread::sleep_for(2s);
        askToClose(gameWindow());
        games.emplace_back(gameCommand());
    }
    ASSERT_TRUE(reachesTheHall()) << read("log");
    games.pop_back();
    for (Process& game : games) EXPECT_EQ(game.exitStatus(), 0);
}

// Installed as desktop games are, the game finds its resources from wherever it is started, and the desktop finds its
// menu entry and icon.
TEST(Installed, TheGameRunsFromAnyFolder) {
    const fs::path build = engine::files::resourceRoot().parent_path();
    support::TestServer scratch;  // For its temporary folder.
    const fs::path prefix = scratch.world().options.dataDir / "prefix";
    const std::string log = (prefix / "log").string();
    Process install(fmt::format("cmake --install '{}' --prefix '{}' >/dev/null", build.string(), prefix.string()));
    const auto within = [](std::chrono::seconds limit, const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(10ms);
        return condition();
    };
    ASSERT_TRUE(within(60s, [&] { return install.exitStatus().has_value(); }));
    ASSERT_EQ(install.exitStatus(), 0);
    for (const char* file : {"bin/gamehall", "bin/gamehall-server", "share/applications/gamehall.desktop",
                             "share/icons/hicolor/256x256/apps/gamehall.png"}) {
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    }

    // The sign-in ends with the hall's socket, which connects only once the practice server has read its resources.
    Process game(fmt::format("env -C / SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{}' --data-dir '{}' 2>'{}'",
                             (prefix / "bin/gamehall").string(), (prefix / "data").string(), log));
    EXPECT_TRUE(within(60s, [&] {
        return engine::files::read(log).value_or("").find("connect is ok") != std::string::npos || game.exitStatus();
    }));
    EXPECT_THAT(engine::files::read(log).value_or(""), testing::HasSubstr("connect is ok"));
    EXPECT_FALSE(game.exitStatus());
}

}  // namespace
