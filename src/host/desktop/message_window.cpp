#include "host/desktop/message_window.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "engine/window.h"

namespace game {
namespace {

/// The window's own process may start another to draw it; both are in the group that the window's process leads.
void endWindowGroup(int /*signal*/) {
    kill(0, SIGKILL);
}

}  // namespace

bool showMessageWindow(const std::string& title, const std::string& text, const std::string& button) {
    // The window's library turns these into a quit that nobody waits for while it is up.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);

    const pid_t game = getpid();
    const pid_t window = fork();
    if (window < 0) return engine::Window::showMessage(title, text, button);
    if (window == 0) {
        setpgid(0, 0);
        std::signal(SIGHUP, endWindowGroup);
        prctl(PR_SET_PDEATHSIG, SIGHUP);
        // The game may have ended before the line above.
        if (getppid() != game) endWindowGroup(SIGHUP);
        _exit(engine::Window::showMessage(title, text, button) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    while (waitpid(window, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace game
