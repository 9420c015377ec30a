#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>

#include "transport/http_listener.h"

namespace server {

/// What the "sign" field of a web request must be.
std::string requestSignature(const HttpRequest& request, const std::string& signKey);

/// What the "sign" member of a sign-in action's parameters must be: it covers the given members, in their order.
std::string memberSignature(const Json::Value& param, std::initializer_list<const char*> members,
                            const std::string& signKey);

}  // namespace server
