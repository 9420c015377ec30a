/*
 * Recognises practice orders by their id and, after a yes in a modal question, requests their
 * delivery over HTTP; only a failed request is reported here.
 */
#include "host/desktop/practice_payment.h"

#include "core/bridge.h"
#include "core/checked.h"
#include "core/deployment.h"
#include "engine/services/http.h"
#include "host/desktop/notices.h"

namespace game {

bool isPracticeOrder(const std::string& orderId) {
    // The id becomes part of a request path, so it must also pass through safeFileName unchanged.
    return orderId.starts_with("practice_") && orderId == safeFileName(orderId);
}

void offerPracticePayment(const std::string& orderId) {
    notices::ask("这是练习服的模拟支付，\n不会花费任何真钱。\n是否完成这笔练习支付？", [orderId] {
        const std::string& api = deployment().apiUrl;
        const auto onResponse = [](const HttpResponse& response) {
            if (!response.succeeded()) showToast("练习支付未能完成");
        };
        // The last segment of the API address is replaced: ".../a/b" becomes
        // ".../a/practice-pay/<id>".
        http().send({.url = api.substr(0, api.rfind('/')) + "/practice-pay/" + orderId, .onResponse = onResponse});
    });
}

}  // namespace game
