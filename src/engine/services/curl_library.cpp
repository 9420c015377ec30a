/*
 * Opens libcurl at run time and hands out a table of its functions. The first call of openCurl
 * runs load, which opens the library, has resolve look up each function by name and then
 * initialises libcurl. The outcome is kept in a static, so a failure is also final: later calls
 * return null without another try or log line.
 */
#include "engine/services/curl_library.h"

#include <dlfcn.h>

#include <optional>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

/// Each function by its name in the library; null if any is missing.
std::optional<CurlLibrary> resolve(void* library) {
    bool complete = true;
    // The type comes from the field being filled, so each symbol is cast to the signature that the
    // curl header declares.
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));  // NOLINT: a symbol is a function's address
        complete = complete && function;
    };
    CurlLibrary curl{};
    find(curl.globalInit, "curl_global_init");
    find(curl.easyInit, "curl_easy_init");
    find(curl.easySetopt, "curl_easy_setopt");
    find(curl.easyGetinfo, "curl_easy_getinfo");
    find(curl.easyCleanup, "curl_easy_cleanup");
    find(curl.multiInit, "curl_multi_init");
    find(curl.multiSetopt, "curl_multi_setopt");
    find(curl.multiAddHandle, "curl_multi_add_handle");
    find(curl.multiRemoveHandle, "curl_multi_remove_handle");
    find(curl.multiPerform, "curl_multi_perform");
    find(curl.multiInfoRead, "curl_multi_info_read");
    find(curl.multiPoll, "curl_multi_poll");
    find(curl.multiWakeup, "curl_multi_wakeup");
    find(curl.multiCleanup, "curl_multi_cleanup");
    find(curl.slistAppend, "curl_slist_append");
    find(curl.slistFreeAll, "curl_slist_free_all");
    if (!complete) return std::nullopt;
    return curl;
}

std::optional<CurlLibrary> load() {
    // Kept open to the end: its threads and handlers may outlive any one client.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    std::optional<CurlLibrary> curl = library ? resolve(library) : std::nullopt;
    if (!curl) {
        log("no network: {} cannot be used ({})", kLibrary, library ? "a function is missing" : dlerror());
        return std::nullopt;
    }
    // Done here, before anyone holds the table, because libcurl needs it before any handle is
    // made.
    curl->globalInit(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlLibrary* openCurl() {
    static const std::optional<CurlLibrary> curl = load();
    return curl ? &*curl : nullptr;
}

}  // namespace engine
