#include "support/core_test.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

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
    EXPECT_EQ(settings.apiUrl, "https://a.test/api.php?");
    EXPECT_EQ(settings.imageUrl, "http://i.test");
    EXPECT_EQ(settings.voiceUrl, "http://v.test/api.php?");
    EXPECT_EQ(settings.scrambleByte, 255);
}

TEST_F(DeploymentTest, EachFaultIsNamed) {
    const JsonFields faults = {{"api_url", "ftp://a.test"}, {"image_url", {}},      {"sign_key", ""},
                               {"scramble_byte", 256},      {"scramble_byte", -1},  {"scramble_byte", "7"},
                               {"scramble_byte", {}},       {"room_server_host", 5}};
    for (const auto& [key, value] : faults) {
        Json::Value settings = good;
        settings[key] = value;
        EXPECT_THAT([&] { load(compactJson(settings)); },
                    ThrowsMessage<DeploymentError>(AllOf(HasSubstr(key), Not(HasSubstr("secret")))));
    }
    const std::string whole = compactJson(good);
    for (const std::string& broken : {std::string("[1"), whole + "x", whole + "{}", whole + "// note", whole + " ]"}) {
        EXPECT_THAT([&] { load(broken); }, ThrowsMessage<DeploymentError>(HasSubstr("operator.json"))) << broken;
    }
    EXPECT_THAT([] { loadDeployment("absent.json"); }, ThrowsMessage<DeploymentError>(HasSubstr("absent.json")));
}

}  // namespace
}  // namespace game
