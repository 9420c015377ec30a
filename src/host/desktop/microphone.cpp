/*
 * Records 16-bit mono sound at 16000 samples a second through SDL and wraps it as a WAV file. SDL
 * queues the sound from construction on, and takeRecording() moves it from that queue into nested
 * chunks of name, size and content.
 */
#include "host/desktop/microphone.h"

#include <SDL.h>

namespace game {
namespace {

constexpr int kSampleRate = 16000;
constexpr int kSampleBytes = 2;
constexpr int kLongestSeconds = 60;

std::string littleEndian(std::size_t number, int bytes) {
    std::string text;
    // The lowest byte comes first: 16000 in 4 bytes becomes 80 3E 00 00.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(number >> (8 * i));
    return text;
}

std::string chunk(const char* name, const std::string& content) {
    return name + littleEndian(content.size(), 4) + content;
}

std::string wavFile(const std::string& samples) {
    constexpr int kPcm = 1;
    constexpr int kMono = 1;
    const std::string format = littleEndian(kPcm, 2) + littleEndian(kMono, 2) + littleEndian(kSampleRate, 4) +
                               littleEndian(kSampleRate * kSampleBytes, 4) + littleEndian(kSampleBytes, 2) +
                               littleEndian(kSampleBytes * 8, 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples));
}

}  // namespace

Microphone::Microphone() : audioStarted_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!audioStarted_) return;
    const SDL_AudioSpec wanted{.freq = kSampleRate, .format = AUDIO_S16LSB, .channels = 1, .samples = 1024};
    // Without a callback SDL queues the samples for SDL_DequeueAudio(). A result of 0 means that
    // no device was opened.
    device_ = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &wanted, nullptr, 0);
    if (isRecording()) SDL_PauseAudioDevice(device_, 0);
}

Microphone::~Microphone() {
    if (isRecording()) SDL_CloseAudioDevice(device_);
    // Balances only a start that succeeded, and comes after the device is closed.
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<std::string> Microphone::takeRecording() const {
    if (!isRecording()) return std::nullopt;
    // Holds 60 * 16000 * 2 = 1920000 bytes. What is taken leaves the queue, so a second call
    // returns only later sound.
    std::string samples(kLongestSeconds * kSampleRate * kSampleBytes, '\0');
    samples.resize(SDL_DequeueAudio(device_, samples.data(), samples.size()));
    return samples.empty() ? std::nullopt : std::optional(wavFile(samples));
}

}  // namespace game
