#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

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

/// Says in one line which file or value is at fault, and in Chinese for the player what is wrong with the file.
struct DeploymentError : std::runtime_error {
    DeploymentError(const std::string& what, std::string cause) : runtime_error(what), forPlayer(std::move(cause)) {}

    std::string forPlayer;  ///< Such as "设置文件 a.json 缺少“sign_key”".
};

/// Reads a settings file. Throws DeploymentError.
Deployment loadDeployment(const std::filesystem::path& file);

/// Puts the settings in force. Comes before the launch.
void setDeployment(Deployment settings);
const Deployment& deployment();

}  // namespace game
