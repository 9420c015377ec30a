/*
 * Holds a JSON object in memory and mirrors it to a file. The setters meet in store, which marks a
 * change and schedules flush; the destructor flushes whatever is still unsaved.
 */
#include "engine/services/settings.h"

#include <json/writer.h>

#include "engine/base/log.h"
#include "engine/services/json_file.h"

namespace engine {
namespace {

// Long enough for a dragged slider to cost one write, not one a frame.
constexpr float kSaveDelay = 0.5f;

}  // namespace

Settings::Settings(files::Path file) : file_(std::move(file)) {
    if (auto stored = readJsonObject(file_.string())) values_ = std::move(*stored);
}

Settings::~Settings() {
    flush();
}

int Settings::getInt(const std::string& key, int fallback) const {
    // A const lookup adds no key and gives null if it is absent. 3.0 counts as an int; 2.5 gives
    // the fallback.
    return values_[key].isInt() ? values_[key].asInt() : fallback;
}

double Settings::getDouble(const std::string& key, double fallback) const {
    return values_[key].isNumeric() ? values_[key].asDouble() : fallback;
}

std::string Settings::getString(const std::string& key, std::string fallback) const {
    return values_[key].isString() ? values_[key].asString() : fallback;
}

void Settings::flush() {
    if (!changed_) return;
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    // A failed write leaves changed_ set, so the next flush tries again.
    changed_ = !files::writeAtomically(file_, Json::writeString(writer, values_));
    if (changed_) log("cannot save the settings to {}", file_.string());
}

void Settings::store(const std::string& key, Json::Value value) {
    if (values_[key] == value) return;
    values_[key] = std::move(value);
    changed_ = true;
    after(kSaveDelay, &Settings::flush);
}

Settings& settings() {
    static std::optional<Settings> instance;
    const auto file = std::filesystem::absolute(files::writablePath() / "settings.json");
    // emplace destroys the old instance first, and its destructor writes unsaved changes to the
    // old file.
    if (!instance || instance->file() != file) instance.emplace(file);
    return *instance;
}

}  // namespace engine
