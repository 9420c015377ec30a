#pragma once

#include <json/value.h>

#include "engine/base/files.h"
#include "engine/base/owner.h"

namespace engine {

/// Small values that outlast the program, in one file of the writable folder. A value that is absent, or of another
/// type, reads as the fallback. Changes are saved by `flush`, or by themselves a moment later.
class Settings : public Owner {
public:
    /// A missing or corrupt file starts empty.
    explicit Settings(files::Path file);
    ~Settings() override;

    int getInt(const std::string& key, int fallback = 0) const;
    double getDouble(const std::string& key, double fallback = 0) const;
    std::string getString(const std::string& key, std::string fallback = {}) const;

    void setInt(const std::string& key, int value) { store(key, value); }
    void setDouble(const std::string& key, double value) { store(key, value); }
    void setString(const std::string& key, const std::string& value) { store(key, value); }

    void flush();
    const files::Path& file() const { return file_; }

private:
    void store(const std::string& key, Json::Value value);

    files::Path file_;
    Json::Value values_{Json::objectValue};
    bool changed_ = false;
};

/// The settings of the present writable folder.
Settings& settings();

}  // namespace engine
