#pragma once

#include <string>

namespace server {

/// Unguessable lowercase hexadecimal digits.
std::string randomHex(int digits);

/// Compares in a time that tells nothing about where two secrets differ.
bool sameSecret(const std::string& a, const std::string& b);

enum class HashCost { Full, Token };

std::string hashPassword(const std::string& password, HashCost cost);
bool passwordMatches(const std::string& password, const std::string& hash);

}  // namespace server
