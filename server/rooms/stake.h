#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

namespace server {

/// The gold that a request stakes under `key`: a whole number, or its digits in a text, from 1 up to what a balance
/// can hold. Nothing for anything else, such as 1.5, "1.5", "plenty" or 2^40, which a table refuses before it books
/// a thing.
std::optional<int> stakeIn(const Json::Value& request, std::string_view key);

}  // namespace server
