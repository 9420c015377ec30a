/*
 * Reads and writes JSON on top of jsoncpp. The view checks a value's type before each access, so
 * that wrong input gives a default instead of an exception. Its integer readings fall back on
 * asDouble() for what is neither an integer nor a text. Parsing reports failure as an empty
 * optional, and both output forms go through one writer.
 */
#include "net/json.h"

#include <fmt/format.h>
#include <json/reader.h>
#include <json/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

namespace game {
namespace {

constexpr int kMaxNesting = 200;

std::int64_t truncate(double number) {
    using Limits = std::numeric_limits<std::int64_t>;
    // Converting a double that does not fit is undefined, hence the tests first. As a double the
    // maximum rounds up to 2^63, which is itself too large, so the comparison must include
    // equality. NaN would pass both tests; asDouble() has already made it 0.
    if (number >= static_cast<double>(Limits::max())) return Limits::max();
    if (number <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(number);
}

double leadingNumber(const std::string& text) {
    double number = 0;
    // Reads as far as the number goes: "12abc" gives 12. A text with no number at its start, or
    // one out of range, leaves the 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

std::string write(const Json::Value& value, const char* indentation) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    builder["commentStyle"] = "None";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value) + '\n';
}

}  // namespace

JsonView JsonView::operator[](std::string_view key) const {
    const Json::Value* found = isObject() ? value_->find(key.data(), key.data() + key.size()) : nullptr;
    return found ? JsonView(*found) : JsonView();
}

JsonView JsonView::operator[](int index) const {
    return index >= 0 && index < size() ? JsonView((*value_)[index]) : JsonView();
}

int JsonView::asInt() const {
    using Limits = std::numeric_limits<int>;
    // Clamped in 64 bits before narrowing: 3000000000 reads as 2147483647 instead of wrapping to a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(asInt64(), Limits::min(), Limits::max()));
}

std::int64_t JsonView::asInt64() const {
    if (value_->isInt64()) return value_->asInt64();
    // Texts are read as integers directly, since a double would lose digits beyond 2^53. An
    // exponent is not understood here: "1e3" gives 1, while asDouble() gives 1000.
    if (value_->isString()) return std::strtoll(value_->asCString(), nullptr, 10);
    return truncate(asDouble());
}

double JsonView::asDouble() const {
    double number = 0;
    if (value_->isNumeric() || value_->isBool()) number = value_->asDouble();
    if (value_->isString()) number = leadingNumber(value_->asString());
    // A text such as "inf" or "nan" does parse as a number, and is turned into 0 here.
    return std::isfinite(number) ? number : 0;
}

std::string JsonView::asString() const {
    // Formatted with the fewest digits that identify the number, so 0.1 stays "0.1".
    if (value_->type() == Json::realValue) return fmt::format("{}", value_->asDouble());
    return value_->isString() || value_->isNumeric() ? value_->asString() : std::string();
}

Json::Value makeJson(JsonFields fields) {
    Json::Value object;
    for (const auto& [key, value] : fields) object[key] = value;
    return object;
}

Json::Value& editJson(Json::Value& root, std::initializer_list<const char*> path) {
    Json::Value* value = &root;
    for (const char* key : path) {
        // Only values that a further key must go into are replaced. The path "a", "b" on {"a": 5}
        // turns the 5 into an object and returns its new null member "b"; an empty path returns
        // the root untouched.
        if (!value->isObject()) *value = Json::objectValue;
        value = &(*value)[key];
    }
    return *value;
}

namespace {

std::optional<Json::Value> parseWith(const Json::CharReaderBuilder& builder, std::string_view text) {
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    try {
        Json::Value value;
        if (reader->parse(text.data(), text.data() + text.size(), &value, nullptr)) return value;
    } catch (const Json::Exception&) {
        // The reader throws, rather than fails, past its nesting limit.
    }
    return std::nullopt;
}

}  // namespace

// A bare value such as 5 is accepted too, so a caller that needs an object must check for one.
std::optional<Json::Value> parseJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kMaxNesting;
    builder["collectComments"] = false;
    return parseWith(builder, text);
}

std::optional<Json::Value> parseWholeJson(std::string_view text) {
    Json::CharReaderBuilder builder;
    builder["stackLimit"] = kMaxNesting;
    builder["allowComments"] = false;
    // The reader overlooks some trailing text unless the root must also be an object or an array.
    builder["strictRoot"] = true;
    builder["failIfExtra"] = true;
    return parseWith(builder, text);
}

std::string styledJson(const Json::Value& value) {
    return write(value, "   ");
}

std::string compactJson(const Json::Value& value) {
    return write(value, "");
}

}  // namespace game
