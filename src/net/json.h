#pragma once

#include <json/value.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace game {

/// The one door through which outside JSON is read. Nothing here throws: whatever is missing or of the wrong type
/// reads as 0, empty or null, and digits in a text read as a number.
///
/// Like a string_view it only points at its value; to keep a piece of a document, copy value().
class JsonView {
public:
    class Iterator {
    public:
        Iterator(const Json::Value* array, int index) : array_(array), index_(index) {}
        JsonView operator*() const { return JsonView(*array_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        const Json::Value* array_;
        int index_;
    };

    JsonView() : value_(&Json::Value::nullSingleton()) {}
    JsonView(const Json::Value& value) : value_(&value) {}  // NOLINT(google-explicit-constructor)

    JsonView operator[](std::string_view key) const;
    JsonView operator[](int index) const;
    bool has(std::string_view key) const { return !(*this)[key].isNull(); }

    /// A number beyond the type's range reads as the nearest one that fits.
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    /// A number reads as its digits.
    std::string asString() const;

    bool isNull() const { return value_->isNull(); }
    bool isObject() const { return value_->isObject(); }
    bool isArray() const { return value_->isArray(); }

    /// The elements of an array; anything else has none.
    int size() const { return isArray() ? static_cast<int>(value_->size()) : 0; }
    Iterator begin() const { return {value_, 0}; }
    Iterator end() const { return {value_, size()}; }

    const Json::Value& value() const { return *value_; }

private:
    const Json::Value* value_;
};

/// The members of an object, written in place: `{{"uid", uid}, {"name", name}}`.
using JsonFields = std::initializer_list<std::pair<const char*, Json::Value>>;

/// An object of these members; null when there are none.
Json::Value makeJson(JsonFields fields);

/// The value at a path of keys, for writing. Whatever stands in the way is replaced by an object.
Json::Value& editJson(Json::Value& root, std::initializer_list<const char*> path);

/// Nothing when the text is not JSON, or is nested too deeply.
std::optional<Json::Value> parseJson(std::string_view text);
/// An object or an array and nothing after it but white space, as a file must be.
std::optional<Json::Value> parseWholeJson(std::string_view text);

/// One member a line, indented by three spaces, and a closing newline: the form that game servers receive.
std::string styledJson(const Json::Value& value);
/// One line and a closing newline: the form that the web API receives.
std::string compactJson(const Json::Value& value);

}  // namespace game
