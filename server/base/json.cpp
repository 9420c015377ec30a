/*
 * Reads members out of JSON values of whatever shape, and builds, merges, parses and prints such
 * values. The readers look a key up through memberOf, which yields a null value where there is
 * none, and then convert: numberIn leniently, wholeNumberOf strictly. The int readers narrow the
 * 64-bit result last. parseJson and writeJson keep their settings between calls.
 */
#include "base/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <memory>

namespace server {
namespace {

constexpr int kDeepestNesting = 32;

std::int64_t numberIn(const Json::Value& value) {
    // Just under 2^63, about 9.22e18, so that the cast back from double cannot overflow: 1e30
    // reads as 9000000000000000000.
    constexpr double kLargest = 9e18;
    if (value.isInt64()) return value.asInt64();
    if (value.isNumeric()) return static_cast<std::int64_t>(std::clamp(value.asDouble(), -kLargest, kLargest));
    if (!value.isString()) return 0;

    const std::string text = value.asString();
    std::int64_t number = 0;
    // Reads only the leading digits: "12x" gives 12, and "x" leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

int narrow(std::int64_t number) {
    return static_cast<int>(std::clamp<std::int64_t>(number, INT_MIN, INT_MAX));
}

}  // namespace

const Json::Value& memberOf(const Json::Value& object, std::string_view key) {
    // The type is checked first because find throws on an array, a text or a number. The result
    // refers into `object`, which must outlive it.
    const Json::Value* found = object.isObject() ? object.find(key.data(), key.data() + key.size()) : nullptr;
    return found ? *found : Json::Value::nullSingleton();
}

std::int64_t int64Of(const Json::Value& object, std::string_view key) {
    return numberIn(memberOf(object, key));
}

int intOf(const Json::Value& object, std::string_view key) {
    return narrow(int64Of(object, key));
}

std::optional<std::int64_t> wholeNumberOf(const Json::Value& object, std::string_view key) {
    const Json::Value& value = memberOf(object, key);
    // A double without a fraction passes too: 5.0 gives 5, while 1.5 falls through to nothing.
    if (value.isInt64()) return value.asInt64();
    if (!value.isString()) return std::nullopt;
    const std::string text = value.asString();
    std::int64_t number = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Digits must fill the whole text, so "2x" stops early and is turned down; an empty text or
    // one out of range sets `fault`.
    if (fault != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

std::string textOf(const Json::Value& object, std::string_view key) {
    const Json::Value& value = memberOf(object, key);
    return value.isString() || value.isNumeric() ? value.asString() : std::string();
}

std::vector<int> intsOf(const Json::Value& object, std::string_view key) {
    std::vector<int> numbers;
    // An unreadable element becomes 0 instead of being skipped, so positions match the array's.
    for (const Json::Value& element : memberOf(object, key)) numbers.push_back(narrow(numberIn(element)));
    return numbers;
}

Json::Value object(std::initializer_list<std::pair<std::string, Json::Value>> members) {
    Json::Value result(Json::objectValue);
    for (const auto& [key, value] : members) result[key] = value;
    return result;
}

void merge(Json::Value& target, const Json::Value& source) {
    if (!source.isObject()) return;
    for (const std::string& key : source.getMemberNames()) {
        // Only two objects are merged: {"a": {"x": 1, "y": 2}} with {"a": {"y": 3}} keeps x.
        // Arrays and nulls replace what was there.
        if (target[key].isObject() && source[key].isObject()) {
            merge(target[key], source[key]);
        } else {
            target[key] = source[key];
        }
    }
}

std::optional<Json::Value> parseJson(std::string_view text) {
    // A reader holds state while it parses, so each thread has its own.
    thread_local const std::unique_ptr<Json::CharReader> reader = [] {
        Json::CharReaderBuilder builder;
        builder["stackLimit"] = kDeepestNesting;
        builder["collectComments"] = false;
        return std::unique_ptr<Json::CharReader>(builder.newCharReader());
    }();
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The reader reports deep nesting by throwing.
    }
    return std::nullopt;
}

std::string writeJson(const Json::Value& value) {
    static const Json::StreamWriterBuilder compact = [] {
        Json::StreamWriterBuilder builder;
        builder["indentation"] = "";
        builder["emitUTF8"] = true;
        return builder;
    }();
    return Json::writeString(compact, value);
}

}  // namespace server
