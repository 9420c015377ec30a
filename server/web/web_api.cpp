#include "web/web_api.h"

#include <fmt/format.h>

#include "web/signature.h"
#include "world.h"

namespace server {
namespace {

constexpr int kBadSignature = 401;
constexpr int kUnknownAction = 404;
constexpr int kNotKept = 500;
/// What the client says of any request that failed.
constexpr const char* kTryAgainLater = "您网络异常,稍后再试!";

}  // namespace

void WebApi::on(const std::string& name, Action action, Access access) {
    routes_[name] = {std::move(action), access};
}

void WebApi::serveFiles(const std::string& prefix, FileSource source) {
    fileSources_[prefix] = std::move(source);
}

HttpReply WebApi::handle(const HttpRequest& request) {
    if (request.path != "/api.php") return file(request.path);

    const std::string name = request.field("action");
    if (auto planned = plannedReplies_.extract(name)) return planned.mapped();

    std::function<WebRequest::Finish()> later;
    Json::Value first = answer([&] { return perform(request, later); });
    if (later && intOf(first, "ret") == 0) {
        return {.offLoop = [this, name, later = std::move(later)] {
            WebRequest::Finish finish = later();
            return std::function<HttpReply()>([this, name, finish = std::move(finish)] {
                Json::Value last = answer([&] { return object({{"ret", 0}, {"desc", ""}, {"data", finish()}}); });
                world_.events.emit(AnswerSent{name, last});
                return HttpReply{.body = writeJson(last)};
            });
        }};
    }
    world_.events.emit(AnswerSent{name, first});
    return {.body = writeJson(first)};
}

Json::Value WebApi::answer(const std::function<Json::Value()>& action) {
    Json::Value answer;
    try {
        world_.transact([&] { answer = action(); });
    } catch (const Refusal& refusal) {
        answer = object({{"ret", refusal.code()}, {"desc", refusal.what()}});
    } catch (const std::exception& fault) {
        // Such as a statement that the disk refused. The transaction is undone, so the player may simply try again.
        fmt::print(stderr, "practice server: {}\n", fault.what());
        answer = object({{"ret", kNotKept}, {"desc", kTryAgainLater}});
    }
    return answer;
}

Json::Value WebApi::perform(const HttpRequest& http, std::function<WebRequest::Finish()>& later) {
    const auto found = routes_.find(http.field("action"));
    if (found == routes_.end()) throw Refusal("该功能暂未开放", kUnknownAction);
    const auto& [action, access] = found->second;

    if (access != Access::Media && !sameSecret(http.field("sign"), requestSignature(http, world_.keys.signKey))) {
        throw Refusal("签名错误", kBadSignature);
    }
    const int uid = intOf(object({{"uid", http.field("uid")}}), "uid");
    const bool signedIn = world_.sessions.accepts(uid, http.field("skey"));
    if (access != Access::Open && !signedIn) throw Refusal("登录已失效，请重新登录", kSignedInElsewhere);

    WebRequest request{signedIn ? uid : 0, parseJson(http.field("param")).value_or(Json::Value()), http};
    const Json::Value data = action(request);
    later = std::move(request.later_);
    return object({{"ret", request.ret}, {"desc", request.desc}, {"data", data}});
}

HttpReply WebApi::file(const std::string& path) const {
    for (const auto& [prefix, source] : fileSources_) {
        if (!path.starts_with(prefix)) continue;
        if (auto bytes = source(path.substr(prefix.size()))) {
            // A page is for a browser to show; everything else is a picture or a recording for the client.
            const char* type = path.ends_with(".html") ? "text/html; charset=utf-8" : "application/octet-stream";
            return {.body = std::move(*bytes), .contentType = type};
        }
    }
    return {.status = HttpReply::kNotFound};
}

}  // namespace server
