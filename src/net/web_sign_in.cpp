#include "core/bridge.h"
#include "core/model.h"
#include "net/signature.h"
#include "net/web_agent.h"

namespace game {
namespace {

/// The request, with the store channel that this copy came from.
Json::Value withChannel(JsonFields fields) {
    Json::Value request = makeJson(fields);
    request["channel_name"] = getAppInterMetaStr("CHANNEL_NAME");
    request["channel_id"] = getAppInterMetaInt("CHANNEL_ID");
    request["mm_channel_id"] = getMMChannel();
    return request;
}

/// The request, with what a new account records of its device.
Json::Value withDevice(JsonFields fields) {
    Json::Value request = makeJson(fields);
    request["phonename"] = getPhoneDeviceType();
    request["phonemac"] = getPhoneMAC();
    request["phoneimei"] = getPhoneIMEI();
    request["phoneimsi"] = getPhoneIMSI();
    request["phonenos"] = getPhoneOSVersion();
    request["channel_id"] = getAppInterMetaInt("CHANNEL");
    return request;
}

Json::Value signedOver(Json::Value request, std::initializer_list<const char*> keys) {
    request["sign"] = innerSignature(request, keys, model().signKey);
    return request;
}

}  // namespace

WebTag CCHttpAgent::doUpdate() {
    return sendHttp(WebTag::Update, "Update",
                    withChannel({{"channel_ver", model().appVersion},
                                 {"index", model().apiIndex},
                                 {"sp_type", "1_1_1"},
                                 {"phone_sp_type", getPhoneSpType()}}));
}

WebTag CCHttpAgent::doAutoRegister() {
    const Json::Value request = withDevice({{"mm_channel_id", getMMChannel()}, {"index", model().apiIndex}});
    return sendHttp(WebTag::AutoRegister, "AutoRegister",
                    signedOver(request, {"phonemac", "phoneimei", "phoneimsi", "phonenos", "channel_id",
                                         "mm_channel_id", "index"}));
}

WebTag CCHttpAgent::doLogin(const std::string& user, const std::string& password) {
    const Json::Value request = withChannel({{"user", user},
                                             {"password", password},
                                             {"phonemac", getPhoneMAC()},
                                             {"phoneimei", getPhoneIMEI()},
                                             {"type", model().loginType}});
    return sendHttp(WebTag::Login, "Login", signedOver(request, {"user", "password", "phonemac", "phoneimei"}));
}

WebTag CCHttpAgent::doRegister(const std::string& user, const std::string& password, const std::string& invitation,
                               const std::string& name) {
    const Json::Value request =
        withDevice({{"user", user}, {"password", password}, {"yaoqingma", invitation}, {"name", name}});
    return sendHttp(
        WebTag::Register, "Register",
        signedOver(request, {"user", "password", "yaoqingma", "phonemac", "phoneimei", "phoneimsi", "channel_id"}));
}

WebTag CCHttpAgent::doGameConfig() {
    return sendHttp(WebTag::XolConfig, "XolConfig", withChannel({{"index", model().apiIndex}}));
}

}  // namespace game
