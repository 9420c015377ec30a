#pragma once

#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace support {

/// Runs `work` as if the disk were full: no file may grow. A write that would grow one fails, and ends nothing.
inline void whileFull(const std::function<void()>& work) {
    std::signal(SIGXFSZ, SIG_IGN);
    struct Limit {
        Limit() {
            getrlimit(RLIMIT_FSIZE, &before);
            const rlimit none{0, before.rlim_max};
            setrlimit(RLIMIT_FSIZE, &none);
        }
        ~Limit() { setrlimit(RLIMIT_FSIZE, &before); }
        Limit(const Limit&) = delete;
        Limit& operator=(const Limit&) = delete;
        rlimit before{};
    } const limit;
    work();
}

}  // namespace support
