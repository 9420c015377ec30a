#pragma once

#include <string>

#include "accounts/records.h"
#include "base/clock.h"

namespace server {

/// Wrong guesses in a row at one kind of a player's password, kept in the database so that a restart forgets none.
/// A guess counts as wrong from the moment it is made until it is found right, so that guesses sent side by side
/// count too, and a player who has run out waits before the next guess is even looked at.
class Guesses {
public:
    struct Rules {
        int inARow;          ///< Wrong guesses before the first wait.
        double firstWait;    ///< Seconds.
        double longestWait;  ///< Each wrong guess after a wait doubles it, up to this.
        /// Whether a wait, once over, gives a whole new run of guesses rather than one more.
        bool freshRunAfterWait = false;
    };

    Guesses(Records& records, const Clock& clock, std::string key, Rules rules);

    /// Seconds before the player may guess again; 0 if they may now.
    double waitFor(int uid) const;
    /// Counts a guess, which must not be made while `waitFor` is above 0.
    void count(int uid);
    /// Guesses left before a wait: 0 after the guess that starts one.
    int left(int uid) const;
    /// A right guess starts the count again.
    void forgetWrong(int uid);

    /// "请N秒后再试" or "请N分钟后再试", rounded up.
    static std::string tryAgainIn(double seconds);

private:
    struct State {
        int wrong = 0;
        double last = 0;
    };

    State stateOf(int uid) const;
    /// The wait that the guesses so far have earned, from the last one.
    double earnedWait(int wrong) const;

    Records& records_;
    const Clock& clock_;
    std::string key_;
    Rules rules_;
};

}  // namespace server
