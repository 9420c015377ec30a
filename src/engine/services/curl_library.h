#pragma once

#include <curl/curl.h>

namespace engine {

/// The functions of libcurl that the HTTP client calls. The library is opened when the client's thread starts, not
/// when the program does: with the TLS, Kerberos and directory libraries beneath it, loading and linking it took a
/// seventh of the time to the first frame, which needs no network.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_setopt) multiSetopt;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
};

/// Opens the library once; null, after a line in the log, when it or one of its functions is missing.
const CurlLibrary* openCurl();

}  // namespace engine
