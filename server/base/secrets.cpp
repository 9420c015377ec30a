/*
 * Makes random hexadecimal text, and hashes and compares secrets with libsodium. The functions
 * that draw random numbers or hash start the library themselves, so callers need no set-up.
 */
#include "base/secrets.h"

#include <sodium.h>

#include <stdexcept>

namespace server {
namespace {

constexpr unsigned kHashPasses = 2;
constexpr std::size_t kHashMemory = 19 << 20;

void startSodium() {
    // Starting again is harmless: sodium_init then returns 1, and only a negative result is a
    // failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
}

}  // namespace

std::string randomHex(int digits) {
    startSodium();
    std::string text(digits, '0');
    for (char& digit : text) digit = "0123456789abcdef"[randombytes_uniform(16)];
    return text;
}

bool sameSecret(const std::string& a, const std::string& b) {
    // Sizes must match first, as sodium_memcmp reads a.size() bytes from both.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string hashPassword(const std::string& password, HashCost cost) {
    startSodium();
    const bool full = cost == HashCost::Full;
    char hash[crypto_pwhash_STRBYTES];
    // The resulting text carries its salt and cost, so passwordMatches needs no HashCost.
    if (crypto_pwhash_str(hash, password.data(), password.size(), full ? kHashPasses : crypto_pwhash_OPSLIMIT_MIN,
                          full ? kHashMemory : crypto_pwhash_MEMLIMIT_MIN) != 0) {
        throw std::runtime_error("out of memory while hashing a password");
    }
    return hash;
}

bool passwordMatches(const std::string& password, const std::string& hash) {
    startSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
