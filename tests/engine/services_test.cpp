/*
 * Checks settings, dictionaries, sound and web requests against real files and a real server on
 * the loopback address. The first three use the common driver with its scratch folder and its list
 * of missing resources. The web tests have their own fixture: a server runs on a thread of its
 * own, and answers are gathered by tag in a map that fills only when posted work is run. A test
 * there registers its handlers, serves, sends, waits until idle and then runs what was posted.
 */
#include <httplib.h>

#include <future>

#include "engine/base/scheduler.h"
#include "engine/services/audio.h"
#include "engine/services/dictionary.h"
#include "engine/services/http.h"
#include "engine/services/settings.h"
#include "support/driver.h"

namespace engine {
namespace {

using namespace testing;
using namespace std::chrono_literals;

using Services = Driver;

TEST_F(Services, SettingsOutlastTheProgramAndSurviveACorruptFile) {
    const auto file = scratch() / "kept.json";
    // Breaks off in the middle of a value, so it cannot be parsed; the settings must start empty
    // and give the fallback, 7.
    ASSERT_TRUE(files::writeAtomically(file, "{\"sound\": "));
    Settings first(file);
    EXPECT_EQ(first.getInt("sound", 7), 7);
    first.setInt("sound", 1);
    first.setDouble("volume", 0.25);
    first.setString("name", "张三");
    // Nothing here asks for a save, and `first` is still alive when `second` reads the file, so
    // the values must be written while time passes.
    advance(1);

    const Settings second(file);
    EXPECT_EQ(second.getInt("sound"), 1);
    EXPECT_EQ(second.getDouble("volume"), 0.25);
    EXPECT_EQ(second.getString("name"), "张三");
    // The name is kept as a string, so asking for a number gives the fallback.
    EXPECT_EQ(second.getInt("name", -1), -1);
}

TEST_F(Services, ADictionaryKeepsItsTextsAsWritten) {
    const auto file = scratch() / "texts.xml";
    // The leading space must survive, the entity must be decoded, an empty element must give an
    // empty text and not be left out, and a number comes back as its text.
    ASSERT_TRUE(files::writeAtomically(file, R"(<plist><dict>
        <key>a</key><string> 金币 &amp; 钻石</string> <key>b</key><string/> <key>c</key><integer>3</integer>
    </dict></plist>)"));
    EXPECT_THAT(loadDictionary(file.string()), ElementsAre(Pair("a", " 金币 & 钻石"), Pair("b", ""), Pair("c", "3")));
    EXPECT_THAT(loadDictionary("absent.xml"), IsEmpty());
    EXPECT_THAT(takeMissing(), SizeIs(1));
}

TEST_F(Services, MissingAndUnplayableSoundsAreHarmless) {
    const std::string noise = scratch() / "noise.mp3";
    ASSERT_TRUE(files::writeAtomically(noise, "not a sound"));
    audio().openDevice();
    EXPECT_EQ(audio().playEffect("absent.mp3"), 0);
    EXPECT_THAT(takeMissing(), SizeIs(1));

    // Stops whatever id a file that cannot be decoded yields, looping or not.
    audio().stopEffect(audio().playEffect(noise, true));
    audio().playMusic(noise);
    audio().pauseMusic();
    // Paused music still counts as playing; only stopping it clears both states.
    EXPECT_TRUE(audio().isMusicPlaying());
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying() || audio().isMusicPaused());
    // One entry for the effect and one for the music. The absent file has none: it was reported as
    // missing instead.
    EXPECT_THAT(takeSounds(), ElementsAre(noise, noise));
    audio().closeDevice();
}

class Http : public Test {
protected:
    // Binding yields the port that goes into base_, so server_ has to be declared before base_.
    Http() : base_(fmt::format("http://127.0.0.1:{}", server_.bind_to_any_port("127.0.0.1"))) {}

    // Stopping makes the listening call return, so that the join can end. Joining a thread that
    // was never started throws, so each test must call serve().
    ~Http() override {
        server_.stop();
        thread_.join();
    }

    void serve() {
        // Handlers have to be registered before this, as the server's thread reads them from now
        // on. The port is already bound; the loop below waits until the server really listens.
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }

    // The tag is the key of the answer, so it must differ within a test. An answer reads "200
    // body"; a transfer that failed has status 0 and no body, "0 ".
    void send(std::string tag, std::string url, std::optional<std::string> body = {}) {
        http().send({.url = url, .tag = tag, .body = body, .onResponse = [this](const HttpResponse& response) {
                         answers_[response.tag] = fmt::format("{} {}", response.status, response.body);
                     }});
    }

    httplib::Server server_;
    std::string base_;
    std::thread thread_;
    std::map<std::string, std::string> answers_;
};

TEST_F(Http, AnswersArriveOnTheEnginesThreadAndBadTransfersFail) {
    server_.Post("/echo",
                 [](const auto& request, auto& response) { response.set_content(request.body, "text/plain"); });
    server_.Get("/moved", [](const auto&, auto& response) { response.set_redirect("/echo"); });
    server_.Get("/huge", [](const auto&, auto& response) {
        // One byte more than the client accepts, so the whole transfer fails and no shortened body
        // arrives.
        response.set_content(std::string(HttpClient::kLargestBody + 1, 'x'), "text/plain");
    });
    serve();
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string binary("a\0b", 3);
    send("echo", base_ + "/echo", binary);
    send("absent", base_ + "/absent");
    send("moved", base_ + "/moved");
    send("huge", base_ + "/huge");
    send("file", "file:///etc/passwd");
    send("refused", "http://127.0.0.1:1/");

    // The transfers are over here, yet no answer may have been delivered. The callbacks run inside
    // runPosted on this thread, which is why answers_ needs no lock.
    ASSERT_TRUE(http().waitUntilIdle(20s));
    EXPECT_THAT(answers_, IsEmpty());
    scheduler().runPosted();
    // A 404 is an ordinary answer, and a redirect is handed over as 302 and not followed. Status 0
    // marks the oversized body, the refused scheme and the port without a listener.
    EXPECT_THAT(answers_,
                UnorderedElementsAre(Pair("echo", "200 " + binary), Pair("absent", "404 "), Pair("moved", "302 "),
                                     Pair("huge", "0 "), Pair("file", "0 "), Pair("refused", "0 ")));
}

TEST_F(Http, ASlowRequestDoesNotHoldUpTheNext) {
    std::promise<void> secondArrived;
    server_.Get("/slow", [&](const auto&, auto& response) {
        // Answers 200 only if /quick is served meanwhile. Were requests sent one after another,
        // this would give up after 10 seconds with 504, well within the 20 that the test waits.
        response.status = secondArrived.get_future().wait_for(10s) == std::future_status::ready ? 200 : 504;
    });
    server_.Get("/quick", [&](const auto&, auto&) { secondArrived.set_value(); });
    serve();
    send("slow", base_ + "/slow");
    send("quick", base_ + "/quick");

    ASSERT_TRUE(http().waitUntilIdle(20s));
    scheduler().runPosted();
    EXPECT_EQ(answers_["slow"], "200 ");
}

}  // namespace
}  // namespace engine
