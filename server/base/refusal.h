#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// Thrown to turn a request down. Whatever the request has changed in the database is undone, and a web
/// action answers with `code` as "ret" and the reason as "desc".
class Refusal : public std::runtime_error {
public:
    static constexpr int kGeneral = 1;

    explicit Refusal(const std::string& reason, int code = kGeneral) : std::runtime_error(reason), code_(code) {}

    int code() const { return code_; }

private:
    int code_;
};

}  // namespace server
