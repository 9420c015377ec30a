#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace game {

/// What ties the client to one operator's servers. None of it is built in.
struct Deployment {
    std::string apiUrl;    ///< Ends in "/api.php?".
    std::string imageUrl;  ///< No trailing slash.
    std::string voiceUrl;  ///< Ends in "/api.php?".
    std::string signKey;
    std::uint8_t scrambleByte = 0;
    std::string roomServerHost;  ///< Empty: each venue's own address.
    std::string supportGroup;
    /// Set for a server whose address changes from run to run: stands for that address in serverId().
    std::string stableName;

    /// A plain file name under which all that is remembered for this server, and for no other, is kept.
    std::string serverId() const;
};

/// Says in one line which file or value is at fault.
struct DeploymentError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Reads a settings file. Throws DeploymentError.
Deployment loadDeployment(const std::filesystem::path& file);

/// Puts the settings in force. Comes before the launch.
void setDeployment(Deployment settings);
const Deployment& deployment();

}  // namespace game
