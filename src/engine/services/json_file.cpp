/*
 * Parses a whole file as JSON and returns it only when the root is an object; other outcomes
 * become an empty result.
 */
#include "engine/services/json_file.h"

#include <json/reader.h>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {

std::optional<Json::Value> readJsonObject(std::string_view file) {
    const auto text = files::read(file);
    if (!text) return std::nullopt;

    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    // Text after the root value fails the parse.
    builder["failIfExtra"] = true;
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value value;
    std::string problem;
    try {
        if (reader->parse(text->data(), text->data() + text->size(), &value, &problem) && value.isObject())
            return value;
    } catch (const Json::Exception& error) {
        // Broken text is described in problem, but nesting beyond jsoncpp's stack limit throws.
        problem = error.what();
    }
    log("{} is not a JSON object: {}", file, problem);
    return std::nullopt;
}

}  // namespace engine
