#pragma once

#include "core/deployment.h"
#include "net/web_agent.h"
#include "support/driver.h"
#include "support/test_host.h"

namespace game {

inline Json::Value json(std::string_view text) {
    return parseJson(text).value();
}

/// The model in an empty scene, with its texts and a TestHost, but no server.
class CoreTest : public Driver {
protected:
    CoreTest() {
        setDeployment({.signKey = "0123456789abcdef0123456789abcdef"});
        model().stringDict = loadDictionary("Language/string.xml");
        model().configDict = loadDictionary("gameconfig.xml");
        model().effectsOn = 1;
        pictures::addSheet("Common/common");
        scene();
    }

    /// As if the web API had just given this answer.
    static void answer(WebTag tag, std::string_view text) { web().slot(tag) = {HttpSlotStatus::Done, json(text)}; }

    TestHost host;
};

}  // namespace game
