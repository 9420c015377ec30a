#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// A program of the build folder, run offscreen up to its first frame and then left running.
class Program {
public:
    explicit Program(std::vector<std::string> arguments);
    Program(const Program&) = delete;
    ~Program();

    double millisecondsToFirstFrame() const { return milliseconds_; }
    double residentMegabytes() const;

private:
    pid_t process_ = 0;
    double milliseconds_ = 0;
};

inline const std::vector<std::string> kBareWindow{"bare-window"};

}  // namespace bench
