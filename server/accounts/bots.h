#pragma once

#include <set>
#include <string>
#include <vector>

namespace server {

class World;

/// The accounts that the server plays itself. They have wallets and statistics like anybody else.
class Bots {
public:
    explicit Bots(World& world);

    const std::vector<int>& all() const { return uids_; }
    bool contains(int uid) const;

    /// A bot that no room is using, holding between `leastGold` and `mostGold`. The pool grows when it must.
    int hire(int leastGold, int mostGold);
    void release(int uid) { hired_.erase(uid); }

private:
    int create();
    std::string unusedName(int sex);

    World& world_;
    std::vector<int> uids_;  ///< Ascending.
    std::set<int> hired_;
    std::set<std::string> names_;
};

}  // namespace server
