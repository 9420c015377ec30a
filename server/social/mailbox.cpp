/*
 * Keeps each player's mail in the database and pays out the gold attached to it. The constructor
 * creates the tables and hooks the mailbox into the web API, the account-creation event and the
 * status answer. Mail enters through `post`, is shown by `list` and gives up its gold in
 * `collect`. Two independent marks follow a letter: `seen`, which drives the new-mail notice, and
 * `status`, which decides whether gold can still be taken.
 */
#include "social/mailbox.h"

namespace server {
namespace {

// These numbers are stored in the `status` column and sent to the client as they are, so
// renumbering them would change the meaning of existing mail.
enum Status { kNoGold = 0, kGoldWaiting = 1, kCollected = 2 };

// Counted in bytes, not characters: at three bytes per Chinese character in UTF-8, 66 characters
// fit.
constexpr std::size_t kLongestFeedback = 200;

const Install<Mailbox> install;

}  // namespace

Mailbox::Mailbox(World& world) : world_(world) {
    world.database.run(
        "CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY, uid INT, title TEXT, content TEXT, date INT, "
        "gold INT, status INT, seen INT)");
    world.database.run("CREATE TABLE IF NOT EXISTS feedback (uid INT, date INT, content TEXT)");

    world.web.on("MessageList", [this](WebRequest& request) { return list(request.uid); });
    world.web.on("GetMessageMoney",
                 [this](WebRequest& request) { return collect(request.uid, intOf(request.param, "mid")); });
    world.web.on("Feedback",
                 [this](WebRequest& request) { return takeFeedback(request.uid, textOf(request.param, "content")); });

    world.events.on<AccountCreated>([this](const AccountCreated& created) {
        const Json::Value& welcome = world_.data["mail"]["welcome"];
        post(created.uid, textOf(welcome, "title"), textOf(welcome, "content"), intOf(welcome, "gold"));
    });
    world.answers.extend(Answer::Status, [this](int uid, Json::Value& data) {
        const std::int64_t unseen =
            world_.database.number("SELECT count(*) FROM mail WHERE uid = ? AND NOT seen", {uid});
        data["msg_nt"] = unseen;
        data["hasNewMsg"] = unseen > 0 ? 1 : 0;
    });
}

void Mailbox::post(int uid, const std::string& title, const std::string& content, int gold) {
    // The NULL id lets SQLite assign one, and the final 0 marks the mail unseen. With `gold` 500
    // the status starts as 1, with 0 it starts as 0 and there is nothing to collect.
    world_.database.run("INSERT INTO mail VALUES (NULL, ?, ?, ?, ?, ?, ?, 0)",
                        {uid, title, content, world_.clock.unixTime(), gold, int{gold > 0 ? kGoldWaiting : kNoGold}});
}

Json::Value Mailbox::list(int uid) {
    // Opening the list marks all of the player's mail as seen, which clears the notice in the
    // status answer. Uncollected gold is unaffected, because `status` stays as it was.
    world_.database.run("UPDATE mail SET seen = 1 WHERE uid = ?", {uid});
    const auto rows =
        world_.database.run("SELECT id, status, title, content, date FROM mail WHERE uid = ? ORDER BY id DESC", {uid});
    const auto message = [this](const Row& row) {
        return object({{"mid", row.integer(0)},
                       {"status", row.integer(1)},
                       {"title", row.text(2)},
                       {"content", row.text(3)},
                       {"date", row.int64(4)},
                       {"desc", world_.data["mail"]["sender"]}});
    };
    return object({{"msgs", arrayOf(rows, message)}});
}

Json::Value Mailbox::collect(int uid, int mailId) {
    // The id comes from the client, so the query also demands the right owner and gold still
    // waiting; another player's mail or mail already collected does not match.
    const std::int64_t gold = world_.database.number("SELECT gold FROM mail WHERE id = ? AND uid = ? AND status = ?",
                                                     {mailId, uid, int{kGoldWaiting}});
    if (gold <= 0) throw Refusal("这封邮件没有可领取的金币");

    world_.database.run("UPDATE mail SET status = ? WHERE id = ?", {int{kCollected}, mailId});
    world_.wallet.credit(uid, Asset::Gold, gold);
    return object({{"give_money", gold}, {"money", world_.wallet.gold(uid)}});
}

Json::Value Mailbox::takeFeedback(int uid, const std::string& content) {
    if (content.empty() || content.size() > kLongestFeedback) throw Refusal("反馈内容的长度不符合要求");
    world_.database.run("INSERT INTO feedback VALUES (?, ?, ?)", {uid, world_.clock.unixTime(), content});
    return object();
}

}  // namespace server
