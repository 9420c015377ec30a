#include "core/deployment.h"

#include <fmt/format.h>

#include "core/checked.h"
#include "engine/base/files.h"
#include "net/md5.h"
#include "net/packet.h"

namespace game {
namespace {

Deployment current;

/// Reads the values of one settings file. No complaint quotes a value: one of them is a key.
class SettingsFile {
public:
    explicit SettingsFile(const std::filesystem::path& file) : name_(file.string()) {
        const auto text = engine::files::read(std::filesystem::absolute(file).string());
        if (!text) {
            std::error_code error;
            fail("cannot be read", std::filesystem::exists(file, error) ? "无法读取设置文件 {}" : "找不到设置文件 {}");
        }
        values_ = parseWholeJson(*text).value_or(Json::nullValue);
        if (!values_.isObject()) fail("is not a JSON object", "设置文件 {} 的内容不是 JSON 对象");
    }

    std::string optionalText(const char* key) const {
        if (!values_[key].isNull() && !values_[key].isString()) {
            fail(fmt::format("\"{}\" must be a text", key), fmt::format("设置文件 {{}} 中“{}”的值应当是文字", key));
        }
        return values_[key].asString();
    }

    std::string text(const char* key) const {
        std::string value = optionalText(key);
        if (value.empty()) fail(fmt::format("\"{}\" is missing", key), fmt::format("设置文件 {{}} 缺少“{}”", key));
        return value;
    }

    std::string address(const char* key) const {
        std::string url = text(key);
        if (!isWebAddress(url)) {
            fail(fmt::format("\"{}\" must be an http or https address", key),
                 fmt::format("设置文件 {{}} 中“{}”的值应当是 http 或 https 地址", key));
        }
        while (url.ends_with('/')) url.pop_back();
        return url;
    }

    /// An address that a query can be appended to.
    std::string scriptAddress(const char* key) const {
        const std::string url = address(key);
        return url.find('?') == std::string::npos ? url + '?' : url;
    }

    std::uint8_t byte(const char* key) const {
        const Json::Value& value = values_[key];
        if (!value.isUInt() || value.asUInt() > 255) {
            fail(fmt::format("\"{}\" must be a number from 0 to 255", key),
                 fmt::format("设置文件 {{}} 中“{}”的值应当是 0 到 255 之间的整数", key));
        }
        return value.asUInt();
    }

private:
    /// `forPlayer` has a "{}" where the file's name goes.
    [[noreturn]] void fail(const std::string& fault, const std::string& forPlayer) const {
        throw DeploymentError(name_ + ": " + fault, fmt::format(fmt::runtime(forPlayer), name_));
    }

    std::string name_;
    Json::Value values_;
};

}  // namespace

std::string Deployment::serverId() const {
    return stableName.empty() ? MD5::MD5Str(apiUrl) : safeFileName(stableName);
}

Deployment loadDeployment(const std::filesystem::path& file) {
    const SettingsFile settings(file);
    return {.apiUrl = settings.scriptAddress("api_url"),
            .imageUrl = settings.address("image_url"),
            .voiceUrl = settings.scriptAddress("voice_url"),
            .signKey = settings.text("sign_key"),
            .scrambleByte = settings.byte("scramble_byte"),
            .roomServerHost = settings.optionalText("room_server_host"),
            .supportGroup = settings.optionalText("support_group")};
}

void setDeployment(Deployment settings) {
    current = std::move(settings);
    setScrambleByte(current.scrambleByte);
}

const Deployment& deployment() {
    return current;
}

}  // namespace game
