#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "net/json.h"

namespace game {

/// Who sends a web request. Before sign-in, uid and session key are empty.
struct WebCaller {
    std::optional<std::string> version;  ///< Payment orders go without.
    std::string uid;
    std::string skey;
    std::string signKey;
};

/// The signed query of a web action, from "action=" on. `param` is the request in compact JSON.
std::string signedQuery(const WebCaller& caller, std::string_view action, std::string_view param);

/// The signature that the sign-in actions carry inside their request: over these members, in this order.
std::string innerSignature(JsonView request, std::initializer_list<const char*> keys, std::string_view signKey);

/// RFC 3986: every byte but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);

}  // namespace game
