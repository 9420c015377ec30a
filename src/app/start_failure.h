#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace game {

/// A failure before the game could be played: what went wrong, in English for the log, and the sentence that tells
/// the player, in Chinese like every other word of the game, with the exit status that the program ends with.
struct StartFailure : std::runtime_error {
    StartFailure(const std::exception& cause, std::string forPlayer, int status)
        : runtime_error(cause.what()), forPlayer(std::move(forPlayer)), status(status) {}

    std::string forPlayer;
    int status;
};

/// Runs one step of the start. Should it fail, the player is told `forPlayer`; a step within it may have told more.
template <class Step>
decltype(auto) startStep(Step&& step, const std::string& forPlayer, int status = EXIT_FAILURE) {
    try {
        return step();
    } catch (const StartFailure&) {
        throw;
    } catch (const std::exception& cause) {
        throw StartFailure(cause, forPlayer, status);
    }
}

}  // namespace game
