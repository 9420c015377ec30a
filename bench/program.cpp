/*
 * Starts a program of the build folder and times it up to the single byte that the preloaded
 * library writes when the first frame is complete. That byte comes through a pipe put in place of
 * the program's standard output, and the constructor blocks until it arrives. The process then
 * runs on, its memory and processor time read by its pid, until the destructor kills it.
 */
#include "program.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "measure.h"
#include "support/memory.h"

namespace bench {

Program::Program(std::vector<std::string> arguments, bool onDisplay) {
    // The folder of the running benchmark, so the current directory does not matter.
    const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    arguments[0] = build / arguments[0];
    // The child gets these variables and nothing of this process's own environment.
    std::vector<std::string> environment{onDisplay ? "SDL_VIDEODRIVER=x11" : "SDL_VIDEODRIVER=offscreen",
                                         "SDL_AUDIODRIVER=dummy",
                                         "LD_PRELOAD=" + (build / "libfirst-frame.so").string()};
    if (const char* display = std::getenv("DISPLAY"); onDisplay && display) {
        environment.push_back(fmt::format("DISPLAY={}", display));
    }
    const auto pointersTo = [](std::vector<std::string>& texts) {
        // One element more than the texts, left null, ends the list as posix_spawn expects. The
        // pointers lead into `texts`, which must outlive them.
        std::vector<char*> pointers(texts.size() + 1);
        std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
        return pointers;
    };

    std::array<int, 2> output{};
    // Close-on-exec keeps both pipe ends out of the program; the duplicate made as its standard
    // output stays open.
    EXPECT_EQ(pipe2(output.data(), O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    milliseconds_ = millisecondsOf([&] {
        posix_spawn(&process_, arguments[0].c_str(), &actions, nullptr, pointersTo(arguments).data(),
                    pointersTo(environment).data());
        // With this end still open here, a program that died before its first frame would leave
        // the read waiting forever. Closed, the read returns 0 and the expectation fails.
        close(output[1]);
        char signal = 0;
        EXPECT_EQ(read(output[0], &signal, 1), 1) << arguments[0] << " showed no frame";
    });
    posix_spawn_file_actions_destroy(&actions);
    close(output[0]);
}

Program::~Program() {
    // A pid of 0 would signal this process's own group. The wait removes the killed child from the
    // process table.
    if (process_ > 0 && kill(process_, SIGKILL) == 0) waitpid(process_, nullptr, 0);
}

double Program::residentMegabytes() const {
    return support::residentMegabytes(process_);
}

}  // namespace bench

namespace bench {

double Program::processorSeconds() const {
    std::ifstream file("/proc/" + std::to_string(process_) + "/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The name in parentheses may hold spaces; the user and system times are the 12th and 13th fields after it.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i >= 12) ticks += std::stod(field);
    }
    // Ticks per second: at 100, 250 ticks are 2.5 seconds.
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace bench
