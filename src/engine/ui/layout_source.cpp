/*
 * Turns a layout file into plain JSON and caches the result by file name. Expansion walks down
 * from the root: an element's styles are merged in first, then `each` or `repeat` multiplies a
 * kid, then variables and the index are filled in, and the kids follow with the scope handed down.
 * That order lets a style bring in repetitions, variables and kids of its own.
 */
#include "engine/ui/layout_source.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/services/json_file.h"

namespace engine::ui {
namespace {

using Json::Value;

constexpr std::string_view kSharedStyles = "UI/styles.json";

/// What an element inherits from those around it.
struct Scope {
    const Value* styles;
    Value variables{Json::objectValue};
    std::optional<int> index;
};

/// Later keys win, except that children add up.
void overlay(Value& base, const Value& top) {
    for (const std::string& key : top.getMemberNames()) {
        if (key != "kids") {
            base[key] = top[key];
            continue;
        }
        for (const Value& kid : top[key]) base[key].append(kid);
    }
}

Value take(Value& element, const char* key) {
    Value taken;
    element.removeMember(key, &taken);
    return taken;
}

// Named styles go down in the order given and the element's own keys last, so that these win. A
// style may name further styles, which lie beneath its own keys. Kids from styles stand before the
// element's.
Value styled(Value element, const Value& styles) {
    const Value names = take(element, "style");
    Value result(Json::objectValue);
    const auto apply = [&](const std::string& name) {
        if (!styles.isMember(name)) return reportMissing("layout style", name);
        overlay(result, styled(styles[name], styles));
    };
    if (names.isString()) apply(names.asString());
    for (const Value& name : names) apply(name.asString());
    overlay(result, element);
    return result;
}

void substitute(Value& value, const Scope& scope) {
    // The whole string must be a variable's name. The value put in may be an array or hold "%d",
    // so it still passes through the checks below.
    if (value.isString() && scope.variables.isMember(value.asString())) value = scope.variables[value.asString()];
    if (value.isArray()) {
        for (Value& item : value) substitute(item, scope);
    } else if (value.isString() && scope.index) {
        std::string text = value.asString();
        if (const auto at = text.find("%d"); at != text.npos) value = text.replace(at, 2, std::to_string(*scope.index));
    }
}

void expandInto(Value& siblings, const Value& source, const Scope& scope);

// The scope is a copy, so variables set here reach the descendants but not the siblings.
Value expandOne(Value element, Scope scope) {
    const Value kids = take(element, "kids");
    for (const std::string& key : element.getMemberNames()) {
        if (!key.starts_with('$')) continue;
        Value variable = take(element, key.c_str());
        substitute(variable, scope);
        scope.variables[key] = std::move(variable);
    }
    for (Value& value : element) substitute(value, scope);
    for (const Value& kid : kids) expandInto(element["kids"], kid, scope);
    return element;
}

void expandInto(Value& siblings, const Value& source, const Scope& scope) {
    Value element = styled(source, *scope.styles);
    const Value each = take(element, "each");
    const Value repeat = take(element, "repeat");
    if (each.isNull() && repeat.isNull()) {
        siblings.append(expandOne(std::move(element), scope));
        return;
    }

    const int count = each.isNull() ? repeat.asInt() : static_cast<int>(each.size());
    const int first = take(element, "first").asInt();
    const int columns = take(element, "columns").asInt();
    const Value step = take(element, "step");
    for (int i = 0; i < count; ++i) {
        Value copy = element;
        // With `columns` 3 and `step` [100, -80], copy 4 stands in column 1 of row 1 and shifts by
        // (100, -80). Without columns it shifts by four steps in both directions.
        copy["at"][0] = copy["at"][0].asFloat() + step[0].asFloat() * (columns > 0 ? i % columns : i);
        copy["at"][1] = copy["at"][1].asFloat() + step[1].asFloat() * (columns > 0 ? i / columns : i);
        // Comes after the placing, so an entry's own `at` replaces the computed one. Under
        // `repeat` alone the entry is null and changes nothing.
        overlay(copy, styled(each[i], *scope.styles));
        siblings.append(expandOne(std::move(copy), {scope.styles, scope.variables, first + i}));
    }
}

Value expandFile(std::string_view file) {
    auto root = readJsonObject(file);
    if (!root) {
        reportMissing("layout", file);
        return Json::objectValue;
    }
    Value styles = readJsonObject(kSharedStyles).value_or(Json::objectValue);
    overlay(styles, take(*root, "styles"));
    return expandOne(styled(*root, styles), {&styles});
}

}  // namespace

const Value& expandedLayout(std::string_view file) {
    static std::map<std::string, Value, std::less<>> layouts;
    static int generation = files::resourceGeneration();
    if (generation != files::resourceGeneration()) {
        layouts.clear();
        generation = files::resourceGeneration();
    }
    const auto known = layouts.find(file);
    // Map references stay valid while other layouts are added, until a new generation clears them.
    // A missing file is cached as an empty object; an exception caches nothing, so the next call
    // tries again.
    return known != layouts.end() ? known->second : layouts.emplace(file, expandFile(file)).first->second;
}

}  // namespace engine::ui
