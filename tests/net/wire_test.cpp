// The expected bytes and digests in this file were worked out with other tools, not with the code under test.

#include <gmock/gmock.h>

#include "core/utils.h"
#include "net/frame.h"
#include "net/md5.h"
#include "net/packet.h"
#include "net/signature.h"

namespace game {
namespace {

using namespace std::string_literals;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

TEST(Md5, MatchesRfc1321AndTheBlockBoundaries) {
    // A block has 64 bytes, of which the padding needs at least nine: 55 characters still fit into
    // one block, 56 spill into a second and 64 fill the first completely. The last case has the
    // digest of "abc", since hashing stops at the first zero byte.
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
        {std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
        {std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
        {"abc\0and the rest"s, "900150983cd24fb0d6963f7d28e17f72"},
    };
    for (const auto& [text, digest] : cases) EXPECT_EQ(MD5::MD5Str(text), digest) << text;
}

TEST(JPacket, IsFramedAndScrambledByteForByte) {
    // The setting outlives the packet, so it goes back to 0 at the end; otherwise later tests
    // would see scrambled bodies.
    setScrambleByte(0x20);
    JPacket packet(1002);
    packet.end();
    // Each body byte is XORed with 0x20, so '{' (0x7b) becomes 0x5b and a space becomes 0. The
    // four length bytes stay plain.
    EXPECT_EQ(packet.tostring(), "\x14\0\0\0\x5b\x2a\0\0\0\x02\x43\x4d\x44\x02\0\x1a\0\x11\x10\x10\x12\x2a\x5d\x2a"s);

    JPacket received;
    // parse() takes the body alone, so the four header bytes are cut off first.
    EXPECT_EQ(received.parse(packet.tostring().substr(4)), 0);
    EXPECT_EQ(received.cmd(), 1002);
    setScrambleByte(0);
}

TEST(JPacket, SortsItsMembersAndSendsChineseUnescaped) {
    JPacket packet(1002, {{"uid", 7}, {"str", "你好\"\n"}});
    packet.end();
    // The members come out in the order of their names, not in the order given. Quotes and line
    // breaks are escaped, while the Chinese characters stay as plain UTF-8.
    EXPECT_EQ(packet.tostring().substr(4), "{\n   \"cmd\" : 1002,\n   \"str\" : \"你好\\\"\\n\",\n   \"uid\" : 7\n}\n");
}

TEST(JPacket, ABodyWithoutAnObjectLeavesItEmpty) {
    for (const char* body : {"not json", "[4000]", "4000"}) {
        JPacket packet(4000);
        EXPECT_EQ(packet.parse(body), -1) << body;
        // The packet was built with 4000, so a 0 here shows that a failed parse also clears the
        // old command.
        EXPECT_EQ(packet.cmd(), 0);
    }
}

TEST(FrameReader, FindsTheSameBodiesHoweverTheStreamIsCut) {
    const std::vector<std::string> bodies{"x", "a\0b"s, std::string(65536, 'z')};
    const std::string stream = "\1\0\0\0x\3\0\0\0a\0b\0\0\1\0"s + bodies[2];
    // Pieces of 1, 3 and 7 bytes cut through headers and bodies, while 100000 exceeds the stream
    // and delivers all three frames in one call.
    for (const std::size_t piece : {1, 3, 7, 100000}) {
        FrameReader reader;
        std::vector<std::string> found;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            ASSERT_TRUE(reader.feed(stream.substr(at, piece), [&](const std::string& body) { found.push_back(body); }));
        }
        EXPECT_TRUE(found == bodies) << piece;
    }
}

TEST(Signature, CoversTheUnencodedValuesOfAnEncodedQuery) {
    // The text ends in a line break, yet param ends with %7D: the break is not sent.
    EXPECT_EQ(signedQuery({"3.1.0", "7", "a b", kKey}, "RedPacketGive", "{\"gid\":5,\"uid\":7}\n"),
              "action=RedPacketGive&ver=3.1.0&uid=7&skey=a%20b&sign=ee7647c5c358a73c4820d28962b93f39"
              "&param=%7B%22gid%22%3A5%2C%22uid%22%3A7%7D");
    // Empty strings keep their names in the query, as in "uid=&skey=", and an empty Json::Value is
    // sent as null.
    EXPECT_EQ(signedQuery({"3.1.0", "", "", kKey}, "RankList", compactJson({})),
              "action=RankList&ver=3.1.0&uid=&skey=&sign=9c480043ebacce66a792b27d281b9bd5&param=null");
    // A version of nullopt, unlike an empty one, removes "ver" from the query altogether.
    EXPECT_EQ(signedQuery({std::nullopt, "7", "a b", kKey}, "PayOrder", compactJson(makeJson({{"name", "王&="}}))),
              "action=PayOrder&uid=7&skey=a%20b&sign=fb02569600c18a976ae5d0e99a712e24"
              "&param=%7B%22name%22%3A%22%E7%8E%8B%26%3D%22%7D");
}

TEST(Signature, FlattensEachKindOfValueAsTheApiDoes) {
    // Names sort by byte, so "B" precedes "a"; booleans, null, arrays and objects are left out.
    // Integers are printed plainly up to 2147483647, 2147483648 vanishes, and 4294967290 appears
    // as a real with six decimals, as -2147483640 does. An entry is cut at 127 characters: "a="
    // and 125 of the 200 x's, which also loses the closing "&", so "b=1&" follows directly.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"b":"x","a":-1,"B":2})", "B=2&a=-1&b=x&"},
        {R"({"a":true,"b":null,"c":[1],"d":{},"e":1.5,"f":2.0})", "e=1.500000&f=2.000000&"},
        {R"({"a":2147483647,"b":2147483648,"c":4294967290})", "a=2147483647&c=4294967290.000000&"},
        {R"({"a":-2147483639,"b":-2147483640})", "a=-2147483639&b=-2147483640.000000&"},
        {R"({"a":")" + std::string(200, 'x') + R"(","b":1})", "a=" + std::string(125, 'x') + "b=1&"},
    };
    for (const auto& [json, flat] : cases) EXPECT_EQ(Utils::getJsonStr(json), flat);
}

}  // namespace
}  // namespace game
