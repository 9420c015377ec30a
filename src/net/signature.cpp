/*
 * Builds the query of a web request and the MD5 signatures that go with it. signedQuery writes the
 * caller's fields twice in the same order, raw for hashing and percent-encoded for sending. The
 * hash also covers the request as flattened by getJsonStr, and the sign key, which is not itself
 * part of the query. signedForm decides how a member counts in that flattening, and whether it
 * counts at all.
 */
#include "net/signature.h"

#include <fmt/format.h>

#include <limits>

#include "core/utils.h"
#include "net/md5.h"

namespace game {
namespace {

constexpr std::size_t kMaxPieceBytes = 127;
// The API's reader takes whole numbers from these two outwards for reals, and signs them as such.
constexpr std::int64_t kNegativeReals = -2147483640;
constexpr std::int64_t kPositiveReals = 4294967290;

/// How a value enters the signature; nothing for the kinds that stay out of it.
std::optional<std::string> signedForm(const Json::Value& value) {
    if (value.isString()) return value.asString();
    if (!value.isNumeric()) return std::nullopt;

    const std::int64_t whole = JsonView(value).asInt64();
    // A real 1.5 signs as "1.500000", and the whole number 4294967295 as "4294967295.000000".
    if (value.type() == Json::realValue || whole <= kNegativeReals || whole >= kPositiveReals) {
        return fmt::format("{:f}", value.asDouble());
    }
    // 3000000000 lies above int's 2147483647 but below kPositiveReals, so it stays out of the
    // signature altogether.
    if (whole > std::numeric_limits<int>::max()) return std::nullopt;
    return std::to_string(whole);
}

std::string callerFields(const WebCaller& caller, std::string_view action, std::string (*write)(std::string_view)) {
    const std::string version = caller.version ? "&ver=" + write(*caller.version) : "";
    return fmt::format("action={}{}&uid={}&skey={}", write(action), version, write(caller.uid), write(caller.skey));
}

}  // namespace

std::string Utils::getJsonStr(std::string_view text) {
    const auto object = parseJson(text);
    if (!object || !object->isObject()) return {};

    // getMemberNames gives sorted names, so {"b":"x","a":5} flattens to "a=5&b=x&" whatever order
    // the request was written in.
    std::string flat;
    for (const std::string& name : object->getMemberNames()) {
        if (const auto value = signedForm((*object)[name])) {
            // The limit counts the name, the "=" and the closing "&", so a longer piece loses its
            // "&" and the next name follows directly.
            flat += fmt::format("{}={}&", name, *value).substr(0, kMaxPieceBytes);
        }
    }
    return flat;
}

std::string signedQuery(const WebCaller& caller, std::string_view action, std::string_view param) {
    if (param.ends_with('\n')) param.remove_suffix(1);
    const std::string plain = callerFields(caller, action, [](std::string_view text) { return std::string(text); });
    const std::string sign =
        MD5::MD5Str(plain + "&param={" + Utils::getJsonStr(param) + "}" + "&key=" + caller.signKey);
    return callerFields(caller, action, percentEncode) + "&sign=" + sign + "&param=" + percentEncode(param);
}

std::string innerSignature(JsonView request, std::initializer_list<const char*> keys, std::string_view signKey) {
    std::string text;
    for (const char* key : keys) text += fmt::format("{}={}&", key, request[key].asString());
    return MD5::MD5Str(fmt::format("{}key={}", text, signKey));
}

std::string percentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (kUnreserved.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            // Without the cast a byte above 0x7F could be negative; 0xE5 has to become "%E5".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

}  // namespace game
