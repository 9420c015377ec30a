#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The one door for JSON. No reader throws: what is missing or of the wrong type reads as 0 or empty.
namespace server {

const Json::Value& memberOf(const Json::Value& object, std::string_view key);

/// Digits in a text read as a number; a number beyond the type's range is clamped to it.
std::int64_t int64Of(const Json::Value& object, std::string_view key);
int intOf(const Json::Value& object, std::string_view key);
/// A whole number, or its digits in a text; nothing for anything else, such as "1.5", 1.5 or "2x".
std::optional<std::int64_t> wholeNumberOf(const Json::Value& object, std::string_view key);
std::string textOf(const Json::Value& object, std::string_view key);
std::vector<int> intsOf(const Json::Value& object, std::string_view key);

/// `object({{"uid", uid}, {"money", gold}})`
Json::Value object(std::initializer_list<std::pair<std::string, Json::Value>> members = {});

/// An array of the range's elements, each passed through `convert`.
template <class Range, class Convert>
Json::Value arrayOf(const Range& range, Convert convert) {
    Json::Value array(Json::arrayValue);
    for (const auto& element : range) array.append(convert(element));
    return array;
}

template <class Range>
Json::Value arrayOf(const Range& range) {
    return arrayOf(range, [](const auto& element) { return Json::Value(element); });
}

/// Copies the members of `source` into `target`, descending into objects that both have.
void merge(Json::Value& target, const Json::Value& source);

std::optional<Json::Value> parseJson(std::string_view text);
std::string writeJson(const Json::Value& value);

}  // namespace server
