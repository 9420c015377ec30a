/*
 * Converts packets to wire frames and received bodies back to packets, using one scramble byte for
 * the whole process.
 */
#include "net/packet.h"

#include "net/frame.h"

namespace game {
namespace {

std::uint8_t scrambleByte = 0;

}  // namespace

void setScrambleByte(std::uint8_t byte) {
    scrambleByte = byte;
}

void xorfunc(std::string& text) {
    for (char& byte : text) byte = static_cast<char>(byte ^ scrambleByte);
}

int JPacket::parse(std::string body) {
    xorfunc(body);
    object_ = parseJson(body).value_or(Json::nullValue);
    if (object_.isObject()) return 0;
    object_ = Json::nullValue;
    return -1;
}

void JPacket::end() {
    std::string body = styledJson(object_);
    xorfunc(body);
    // Framed after scrambling, so that the length bytes stay readable to the frame reader.
    wire_ = makeFrame(body);
}

}  // namespace game
