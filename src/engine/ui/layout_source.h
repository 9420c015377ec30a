#pragma once

#include <json/value.h>

#include <string_view>

namespace engine::ui {

/// The root element of a layout file with its styles, variables and repetitions written out, so that every element
/// holds only its own plain keys. Throws `Json::Exception` when a value is of the wrong type.
const Json::Value& expandedLayout(std::string_view file);

}  // namespace engine::ui
