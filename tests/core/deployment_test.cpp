/*
 * Checks how the operator's settings file is loaded. The tests start from one complete set of
 * settings, write it whole or with a single fault to a scratch file, and load it from there. A
 * good file must give addresses in the form the callers append to; a bad one must raise an error
 * that names file and fault in two languages without repeating the signing key.
 */
#include "support/core_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Field;
using testing::HasSubstr;
using testing::Not;
using testing::Property;
using testing::Throws;

class DeploymentTest : public CoreTest {
protected:
    Deployment load(const std::string& text) {
        EXPECT_TRUE(files::writeAtomically(scratch() / "operator.json", text));
        return loadDeployment(scratch() / "operator.json");
    }

    const Json::Value good = json(R"({"api_url": "https://a.test/api.php", "image_url": "http://i.test/",
        "voice_url": "http://v.test/api.php?", "sign_key": "secret", "scramble_byte": 255})");
};

TEST_F(DeploymentTest, AddressesAreMadeReadyForTheirQueries) {
    const Deployment settings = load(compactJson(good));
    // A missing question mark is added, one already there is not doubled, and the image address
    // loses its closing slash.
    EXPECT_EQ(settings.apiUrl, "https://a.test/api.php?");
    EXPECT_EQ(settings.imageUrl, "http://i.test");
    EXPECT_EQ(settings.voiceUrl, "http://v.test/api.php?");
    EXPECT_EQ(settings.scrambleByte, 255);
}

// In English for the log, and in Chinese for the player's message window: the file, and what is wrong with it.
TEST_F(DeploymentTest, EachFaultIsNamed) {
    // "secret" is the signing key in `good`, so neither text may leak it.
    const auto namedFault = [](const std::string& english, const std::string& chinese) {
        return Throws<DeploymentError>(
            AllOf(Property(&DeploymentError::what, AllOf(HasSubstr(english), Not(HasSubstr("secret")))),
                  Field(&DeploymentError::forPlayer, AllOf(HasSubstr(chinese), Not(HasSubstr("secret"))))));
    };
    // An empty value `{}` is a JSON null. For an address it counts as missing, as does an empty
    // key, while for the number it is a wrong value. 256 and -1 lie just outside the range.
    const struct {
        const char* key;
        Json::Value value;
        const char* chinese;
    } faults[] = {{"api_url", "ftp://a.test", "设置文件 {} 中“api_url”的值应当是 http 或 https 地址"},
                  {"image_url", {}, "设置文件 {} 缺少“image_url”"},
                  {"sign_key", "", "设置文件 {} 缺少“sign_key”"},
                  {"sign_key", 7, "设置文件 {} 中“sign_key”的值应当是文字"},
                  {"scramble_byte", 256, "设置文件 {} 中“scramble_byte”的值应当是 0 到 255 之间的整数"},
                  {"scramble_byte", -1, "“scramble_byte”的值应当是 0 到 255 之间的整数"},
                  {"scramble_byte", "7", "“scramble_byte”的值应当是 0 到 255 之间的整数"},
                  {"scramble_byte", {}, "“scramble_byte”的值应当是 0 到 255 之间的整数"},
                  {"room_server_host", 5, "“room_server_host”的值应当是文字"}};
    const std::string file = (scratch() / "operator.json").string();
    for (const auto& [key, value, chinese] : faults) {
        Json::Value settings = good;
        settings[key] = value;
        // The English text need only contain the key. Chinese entries without a placeholder work
        // too, as fmt ignores a spare argument.
        EXPECT_THAT([&] { load(compactJson(settings)); }, namedFault(key, fmt::format(fmt::runtime(chinese), file)));
    }
    const std::string whole = compactJson(good);
    // Apart from the first, each text begins with a complete valid object, so the loader must also
    // refuse whatever follows it, even a comment.
    for (const std::string& broken : {std::string("[1"), whole + "x", whole + "{}", whole + "// note", whole + " ]"}) {
        EXPECT_THAT([&] { load(broken); }, namedFault("operator.json: is not a JSON object",
                                                      fmt::format("设置文件 {} 的内容不是 JSON 对象", file)))
            << broken;
    }
    EXPECT_THAT([] { loadDeployment("absent.json"); },
                namedFault("absent.json: cannot be read", "找不到设置文件 absent.json"));
}

}  // namespace
}  // namespace game
