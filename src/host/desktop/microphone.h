#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

/// Records from the default microphone, from construction on.
class Microphone {
public:
    Microphone();
    Microphone(const Microphone&) = delete;
    ~Microphone();

    /// False when the machine has none.
    bool isRecording() const { return device_ != 0; }
    /// The first minute of what was heard, as a WAV file; nothing if nothing was.
    std::optional<std::string> takeRecording() const;

private:
    bool audioStarted_;
    std::uint32_t device_ = 0;
};

}  // namespace game
