/*
 * Runs a desktop program beside the game and hands the first line of its output to a handler.
 * spawn() starts the process with its standard output going to a memory file, and a timer of the
 * owner then polls for its end. The timer's callback keeps the handler and the memory file alive
 * until then.
 */
#include "host/desktop/desktop_tool.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

namespace game {
namespace {

constexpr float kPollSeconds = 0.1f;

/// A file in memory for a program's output. Unlike a pipe it never holds up a browser that goes on printing.
class Output {
public:
    Output() = default;
    Output(const Output&) = delete;
    ~Output() { ::close(descriptor_); }

    int descriptor() const { return descriptor_; }

    std::string firstLine() const {
        std::string text(PATH_MAX, '\0');
        // The child shares this file's offset and moves it as it writes, so pread() names offset 0
        // itself. A read error counts as empty text.
        text.resize(std::max<ssize_t>(::pread(descriptor_, text.data(), text.size(), 0), 0));
        return text.substr(0, text.find('\n'));
    }

private:
    int descriptor_ = ::memfd_create("tool output", MFD_CLOEXEC);
};

std::optional<pid_t> spawn(std::vector<std::string>& arguments, const Output& output) {
    // The extra element stays null and marks the end of the list.
    std::vector<char*> argv(arguments.size() + 1);
    std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.descriptor(), STDOUT_FILENO);
    // Must follow the dup2, because it closes the memory file's first descriptor along with the
    // game's other open files.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t process = 0;
    const int error = posix_spawnp(&process, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? std::optional(process) : std::nullopt;
}

}  // namespace

bool runDesktopTool(engine::Owner& owner, std::vector<std::string> arguments, ToolHandler done) {
    const auto output = std::make_shared<Output>();
    const auto process = spawn(arguments, *output);
    if (!process) return false;

    const engine::TimerKey key = fmt::format("tool {}", *process).c_str();
    owner.every(kPollSeconds, key, [&owner, key, output, process, done = std::move(done)] {
        int status = 0;
        if (::waitpid(*process, &status, WNOHANG) == 0) return;
        owner.cancel(key);
        // Zero means a normal exit with code 0. An exit with code 1 arrives as status 256 and
        // gives nothing.
        done(status == 0 ? std::optional(output->firstLine()) : std::nullopt);
    });
    return true;
}

}  // namespace game
