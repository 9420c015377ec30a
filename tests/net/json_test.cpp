/*
 * Checks how loosely parsed JSON may be read and how it is edited and written back. parseJson
 * either yields a value or nothing, and JsonView reads such a value as a number, a string or a
 * container, falling back to zero, empty text or null where the kind does not fit.
 */
#include "net/json.h"

#include <gmock/gmock.h>

#include <climits>

namespace game {
namespace {

TEST(JsonView, ReadsAnyValueAsAnyTypeWithoutThrowing) {
    const struct {
        const char* json;
        int whole;
        double real;
        const char* text;
    } cases[] = {
        {"-7", -7, -7, "-7"},
        {"2.75", 2, 2.75, "2.75"},
        {R"("42 gold")", 42, 42, "42 gold"},
        {R"("0.5")", 0, 0.5, "0.5"},
        {R"("nan")", 0, 0, "nan"},
        {"true", 1, 1, ""},
        {"5000000000", INT_MAX, 5e9, "5000000000"},
        {"18446744073709551615", INT_MAX, 18446744073709551615.0, "18446744073709551615"},
        {"-1e300", INT_MIN, -1e300, "-1e+300"},
        {"null", 0, 0, ""},
        {"[1]", 0, 0, ""},
        {R"({"a": 1})", 0, 0, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.json);
        const Json::Value value = parseJson(each.json).value();
        const JsonView view(value);
        EXPECT_EQ(view.asInt(), each.whole);
        EXPECT_EQ(view.asDouble(), each.real);
        EXPECT_EQ(view.asString(), each.text);
        // The path runs through a missing member, a negative index and another key, so a null view
        // must itself accept further lookups.
        EXPECT_TRUE(view["b"][-1]["c"].isNull());
        EXPECT_TRUE(view[1].isNull());
        int elements = 0;
        for (const JsonView element : view) elements += element.asInt();
        // Only "[1]" has an element to add; the object {"a": 1} must not be walked, or its sum
        // would be 1 as well.
        EXPECT_EQ(elements, value.isArray() ? 1 : 0);
    }
}

TEST(Json, RefusesWhatIsBrokenOrTooDeep) {
    // The last text is well-formed, 30000 arrays inside one another, so nothing but its depth can
    // be the reason for refusing it.
    for (const std::string& text : {std::string(), std::string("<html>"), std::string("{\"a\":"),
                                    std::string(30000, '[') + std::string(30000, ']')}) {
        EXPECT_FALSE(parseJson(text));
    }
}

TEST(Json, EditingReplacesWhatIsInTheWayAndKeepsTheRest) {
    Json::Value value = parseJson(R"({"a": [1], "kept": 2})").value();
    // "a" holds an array, which has to give way to an object before "b" can be set in it.
    editJson(value, {"a", "b"}) = 3;
    EXPECT_EQ(compactJson(value), "{\"a\":{\"b\":3},\"kept\":2}\n");
}

}  // namespace
}  // namespace game
