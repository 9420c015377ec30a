#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

namespace engine {

/// The JSON object in a resource or at an absolute path; comments and trailing commas are allowed. Nothing if the
/// file is absent, and nothing and a log line if it holds anything else.
std::optional<Json::Value> readJsonObject(std::string_view file);

}  // namespace engine
