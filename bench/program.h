#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

/// A program of the build folder, run up to its first frame and then left running: offscreen, or on $DISPLAY.
class Program {
public:
    explicit Program(std::vector<std::string> arguments, bool onDisplay = false);
    Program(const Program&) = delete;
    ~Program();

    double millisecondsToFirstFrame() const { return milliseconds_; }
    double residentMegabytes() const;
    /// The processor time that all its threads have taken so far.
    double processorSeconds() const;

private:
    pid_t process_ = 0;
    double milliseconds_ = 0;
};

inline const std::vector<std::string> kBareWindow{"bare-window"};
inline const std::vector<std::string> kPictureWindow{"picture-window"};

}  // namespace bench
