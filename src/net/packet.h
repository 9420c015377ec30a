#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "net/json.h"
#include "protocol/fields.h"

namespace game {

/// A command number: an int, or an enumerator that names one.
template <class T>
concept CommandNumber = std::is_enum_v<T> || std::is_same_v<T, int>;

/// The byte that client and servers XOR every body with.
void setScrambleByte(std::uint8_t byte);
/// Scrambles a text, or unscrambles it.
void xorfunc(std::string& text);

/// One command to or from a game server: a JSON object with an integer "cmd" and the command's fields.
class JPacket {
public:
    JPacket() = default;
    template <CommandNumber Command>
    explicit JPacket(Command cmd, JsonFields fields = {}) : object_(makeJson(fields)) {
        object_[protocol::field::kCmd] = static_cast<int>(cmd);
    }

    /// Reads a received body. Returns 0, or -1 and an empty packet when it holds no JSON object.
    int parse(std::string body);
    int cmd() const { return view()[protocol::field::kCmd].asInt(); }
    JsonView view() const { return object_; }
    JsonView operator[](std::string_view key) const { return view()[key]; }

    /// The object, for setting fields.
    Json::Value& tojson() { return object_; }
    /// Builds the frame from the object as it now is.
    void end();
    /// The frame that end() built.
    const std::string& tostring() const { return wire_; }

private:
    Json::Value object_;
    std::string wire_;
};

}  // namespace game
