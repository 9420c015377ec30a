#pragma once

#include <json/value.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "transport/http_listener.h"

namespace server {

class World;

/// A request that has passed its checks.
struct WebRequest {
    int uid;  ///< The signed-in player; 0 in an open action that came without a good session.
    Json::Value param;
    const HttpRequest& http;  ///< An upload's bytes and further query fields.
    std::string desc;         ///< A handler may set the "desc" of its successful answer.
    int ret = 0;              ///< For an outcome that is a failure to the player, yet is kept and has data.

    /// What runs on the loop once `work` is done, and returns the answer's "data" or throws a Refusal.
    using Finish = std::function<Json::Value()>;
    /// Has `work`, which is too slow for the loop (a password's hash), done on another thread once this action's
    /// transaction has ended. What the action returned is then dropped, and the answer is what `work`'s result
    /// gives, in a transaction of its own. `work` sees nothing of the world: the world may change meanwhile.
    void later(std::function<Finish()> work) { later_ = std::move(work); }

    std::function<Finish()> later_;
};

/// Checks each request's signature and session, runs its action in a transaction and wraps the answer.
class WebApi {
public:
    /// Returns the answer's "data", or throws a Refusal.
    using Action = std::function<Json::Value(WebRequest&)>;
    /// Returns the bytes of the file, given what follows the prefix in the path. That text is outside input.
    using FileSource = std::function<std::optional<std::string>(const std::string& name)>;

    enum class Access {
        Player,  ///< Signed, with a good session key.
        Open,    ///< Signed.
        Media,   ///< With a good session key: uploads and photo deletion carry no signature.
    };

    explicit WebApi(World& world) : world_(world) {}

    void on(const std::string& name, Action action, Access access = Access::Player);
    /// Serves the paths that begin with `prefix`, such as "/images/", to anybody.
    void serveFiles(const std::string& prefix, FileSource source);

    /// "http://127.0.0.1:port". Not known until every feature is installed.
    const std::string& origin() const { return origin_; }
    void setOrigin(std::string origin) { origin_ = std::move(origin); }

    /// The next request for the action gets this reply, and the action does not run.
    void replyOnce(const std::string& name, HttpReply reply) { plannedReplies_[name] = std::move(reply); }

    HttpReply handle(const HttpRequest& request);

private:
    struct Route {
        Action action;
        Access access;
    };

    Json::Value perform(const HttpRequest& http, std::function<WebRequest::Finish()>& later);
    /// Runs `action` in a transaction and wraps what it returns, its refusal, or a fault such as a full disk.
    Json::Value answer(const std::function<Json::Value()>& action);
    HttpReply file(const std::string& path) const;

    World& world_;
    std::string origin_;
    std::map<std::string, Route> routes_;
    std::map<std::string, FileSource> fileSources_;
    std::map<std::string, HttpReply> plannedReplies_;
};

}  // namespace server
