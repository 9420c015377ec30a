#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/host.h"

namespace game {

/// Keeps the remembered sign-in of one server and one data folder: with the desktop's Secret Service where there is
/// one, otherwise in an encrypted file that, like its key, only the owner can read.
class ProtectedStorage {
public:
    /// For the deployment and the writable folder in force.
    ProtectedStorage();
    ProtectedStorage(std::filesystem::path folder, std::string serverId);

    Credentials load() const;
    void save(const Credentials& credentials) const;

private:
    std::filesystem::path keyFile() const { return folder_ / "sign-in" / (serverId_ + ".key"); }
    std::filesystem::path sealedFile() const { return folder_ / "sign-in" / (serverId_ + ".sealed"); }

    std::string readService() const;
    bool writeService(const std::string& secret) const;
    /// Empty if there is no file, and nullopt if it cannot be read.
    std::optional<std::string> readFile() const;
    void putFilesAside() const;
    bool writeFile(const std::string& secret) const;

    std::filesystem::path folder_;
    std::string serverId_;
};

/// The desktop host's store: the protected storage of the deployment and the writable folder in force at each call.
class DesktopCredentialStore final : public CredentialStore {
public:
    Credentials load() override { return ProtectedStorage().load(); }
    void save(const Credentials& credentials) override { ProtectedStorage().save(credentials); }
};

}  // namespace game
