#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <vector>

namespace server {

/// The objects to which many features each add their share.
enum class Answer {
    Player,  ///< What others see of a player: in seats, chairs and player cards.
    Status,  ///< What the player's own client keeps current: part of the heartbeat and of the sign-in answer.
    SignIn,  ///< What only the sign-in answer has.
    Config,  ///< The game configuration, which starts as the data files' "config".
};

class Answers {
public:
    using Share = std::function<void(int uid, Json::Value& data)>;

    void extend(Answer answer, Share share) { shares_[answer].push_back(std::move(share)); }

    /// Adds every feature's share to `data`.
    Json::Value build(Answer answer, int uid, Json::Value data = Json::objectValue) {
        for (const Share& share : shares_[answer]) share(uid, data);
        return data;
    }

private:
    std::map<Answer, std::vector<Share>> shares_;
};

}  // namespace server
