#include "web/signature.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include "base/json.h"

namespace server {
namespace {

constexpr std::size_t kLongestPiece = 127;

std::string md5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(text.data(), text.size(), digest, &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return fmt::format("{:02x}", fmt::join(digest, digest + size, ""));
}

std::string flatten(const Json::Value& param) {
    if (!param.isObject()) return {};
    std::string pieces;
    for (const std::string& name : param.getMemberNames()) {
        const Json::Value& value = param[name];
        if (value.type() == Json::realValue) {
            pieces += fmt::format("{}={:f}&", name, value.asDouble()).substr(0, kLongestPiece);
        } else if (value.isString() || value.isInt()) {
            pieces += fmt::format("{}={}&", name, value.asString()).substr(0, kLongestPiece);
        }
    }
    return pieces;
}

}  // namespace

std::string requestSignature(const HttpRequest& request, const std::string& signKey) {
    const std::string version = request.query.contains("ver") ? "&ver=" + request.field("ver") : "";
    const Json::Value param = parseJson(request.field("param")).value_or(Json::Value());
    return md5(fmt::format("action={}{}&uid={}&skey={}&param={{{}}}&key={}", request.field("action"), version,
                           request.field("uid"), request.field("skey"), flatten(param), signKey));
}

std::string memberSignature(const Json::Value& param, std::initializer_list<const char*> members,
                            const std::string& signKey) {
    std::string text;
    for (const char* name : members) text += fmt::format("{}={}&", name, textOf(param, name));
    return md5(text + "key=" + signKey);
}

}  // namespace server
