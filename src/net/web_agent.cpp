/*
 * Sends signed web requests and files their answers in one slot per tag. A sender builds the
 * caller's identity, signs the query, marks the slot pending and returns its tag; the HTTP
 * callback later fills that slot, which callers read through answer, takeAnswer or cachedData.
 * Identity and base address are shared state, so they must be set before the requests that need
 * them.
 */
#include "net/web_agent.h"

#include "core/model.h"
#include "core/services.h"
#include "engine/services/http.h"
#include "net/signature.h"

namespace game {
namespace {

/// The slots are numbered from this tag on.
constexpr int kFirstSlotTag = 1000;

}  // namespace

CCHttpAgent& CCHttpAgent::getInstance() {
    return processService<CCHttpAgent>([] { return new CCHttpAgent; });
}

void CCHttpAgent::setUidAndSkey(int uid, std::string skey) {
    uid_ = std::to_string(uid);
    skey_ = std::move(skey);
}

WebAnswer CCHttpAgent::answer(WebTag tag) {
    return {slot(tag).status, slot(tag).answer};
}

WebAnswer CCHttpAgent::takeAnswer(WebTag tag) {
    // Only the status is reset. The answer stays, so cachedData still works after it has been
    // taken.
    return {std::exchange(slot(tag).status, HttpSlotStatus::Pending), slot(tag).answer};
}

JsonView CCHttpAgent::cachedData(WebTag tag) {
    return JsonView(slot(tag).answer)["data"];
}

Json::Value& CCHttpAgent::editCachedData(WebTag tag, std::initializer_list<const char*> path) {
    return editJson(editJson(slot(tag).answer, {"data"}), path);
}

WebTag CCHttpAgent::sendHttp(WebTag tag, const char* action, const Json::Value& request) {
    const WebCaller caller{model().appVersion, uid_, skey_, model().signKey};
    return sendHttp2(tag, baseUrl_ + signedQuery(caller, action, compactJson(request)));
}

WebTag CCHttpAgent::sendNoVerSionHttp(WebTag tag, const char* action, const Json::Value& request) {
    const WebCaller caller{std::nullopt, uid_, skey_, model().signKey};
    return sendHttp2(tag, baseUrl_ + signedQuery(caller, action, compactJson(request)));
}

WebTag CCHttpAgent::sendHttp2(WebTag tag, const std::string& url) {
    // Set before sending, so that a callback run from within send() would not have its result
    // overwritten.
    slot(tag).status = HttpSlotStatus::Pending;
    http().send({.url = url,
                 .connectSeconds = kConnectSeconds,
                 .onResponse = [this, tag](const HttpResponse& response) { httpCallback(tag, response); }});
    return tag;
}

void CCHttpAgent::httpCallback(WebTag tag, const HttpResponse& response) {
    const int number = static_cast<int>(tag);
    // Tag 1003, for example, is logged with index 3.
    engine::log("code[{}] tag[{}] index[{}]", response.status, number, number - kFirstSlotTag);
    slot(tag).receive(response);
}

void CCHttpPacket::receive(const HttpResponse& response) {
    if (!response.succeeded()) {
        status = HttpSlotStatus::Failed;
        return;
    }
    // Only an object will do: an error page that opens with "404" is JSON too, and its missing "ret" reads as success.
    answer = parseJson(response.body).value_or(Json::nullValue);
    // A body that cannot be parsed has become null by now, so it counts as Unusable and, unlike a
    // failed request, replaces the previous answer.
    status = answer.isObject() ? HttpSlotStatus::Done : HttpSlotStatus::Unusable;
}

}  // namespace game
