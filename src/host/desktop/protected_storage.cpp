#include "host/desktop/protected_storage.h"

#include <libsecret/secret.h>
#include <sodium.h>

#include "core/deployment.h"
#include "core/prelude.h"
#include "net/json.h"

namespace game {
namespace {

constexpr SecretSchema kSchema{
    "gamehall.SignIn",
    SECRET_SCHEMA_NONE,
    {{"server", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"folder", SECRET_SCHEMA_ATTRIBUTE_STRING}}};

constexpr std::size_t kKeyBytes = crypto_secretbox_KEYBYTES;
constexpr std::size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceBytes + crypto_secretbox_MACBYTES;

/// Without this check the library would start a session bus of its own, only to find no service on it.
bool hasSessionBus() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    return std::getenv("DBUS_SESSION_BUS_ADDRESS") ||
           (runtime && std::filesystem::exists(files::Path(runtime) / "bus", error));
}

unsigned char* bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

std::string randomBytes(std::size_t count) {
    std::string text(count, '\0');
    randombytes_buf(text.data(), count);
    return text;
}

}  // namespace

ProtectedStorage::ProtectedStorage() : ProtectedStorage(files::writablePath(), deployment().serverId()) {}

ProtectedStorage::ProtectedStorage(files::Path folder, std::string serverId)
    : folder_(std::move(folder)), serverId_(std::move(serverId)) {}

Credentials ProtectedStorage::load() const {
    // The file exists only if the service failed the last save, so it is the newer of the two.
    const std::optional<std::string> sealed = readFile();
    const std::string secret = sealed && !sealed->empty() ? *sealed : readService();
    const Json::Value parsed = parseJson(secret).value_or(Json::nullValue);
    const JsonView entry(parsed);
    // Whatever a save wrote reads back, also a guest's account whose password the server never told: the start takes
    // that for no account, and signs the device's guest in again.
    const bool asSaved = entry.isObject() && entry.has("account") && entry.has("password");
    if (!sealed || (!sealed->empty() && !asSaved)) {
        putFilesAside();
        return {.damaged = true};
    }
    return {entry["account"].asString(), entry["password"].asString()};
}

void ProtectedStorage::save(const Credentials& credentials) const {
    const std::string secret =
        compactJson(makeJson({{"account", credentials.account}, {"password", credentials.password}}));
    if (writeService(secret)) {
        std::error_code ignored;
        std::filesystem::remove(sealedFile(), ignored);
    } else if (!writeFile(secret)) {
        engine::log("the sign-in could not be remembered in {}", sealedFile().string());
    }
}

std::string ProtectedStorage::readService() const {
    if (!hasSessionBus()) return {};
    const std::unique_ptr<gchar, decltype(&secret_password_free)> secret(
        secret_password_lookup_sync(&kSchema, nullptr, nullptr, "server", serverId_.c_str(), "folder", folder_.c_str(),
                                    nullptr),
        secret_password_free);
    return secret ? secret.get() : "";
}

bool ProtectedStorage::writeService(const std::string& secret) const {
    return hasSessionBus() &&
           secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, "Game Hall sign-in", secret.c_str(), nullptr,
                                      nullptr, "server", serverId_.c_str(), "folder", folder_.c_str(), nullptr);
}

// The file is the nonce and then the secret box.

std::optional<std::string> ProtectedStorage::readFile() const {
    std::error_code error;
    if (!std::filesystem::exists(sealedFile(), error)) return "";
    std::string key = files::read(keyFile().string()).value_or("");
    std::string sealed = files::read(sealedFile().string()).value_or("");
    if (key.size() != kKeyBytes || sealed.size() < kOverhead || sodium_init() < 0) return std::nullopt;

    std::string secret(sealed.size() - kOverhead, '\0');
    const bool intact = crypto_secretbox_open_easy(bytes(secret), bytes(sealed) + kNonceBytes,
                                                   sealed.size() - kNonceBytes, bytes(sealed), bytes(key)) == 0;
    return intact ? std::optional(secret) : std::nullopt;
}

// Kept for whoever can still make something of them; the next save starts afresh.
void ProtectedStorage::putFilesAside() const {
    for (const files::Path& file : {keyFile(), sealedFile()}) {
        std::error_code error;
        if (std::filesystem::exists(file, error)) std::filesystem::rename(file, files::asideName(file), error);
        if (error) engine::log("{} could not be put aside: {}", file.string(), error.message());
    }
    engine::log("the remembered sign-in in {} is damaged and has been put aside", sealedFile().parent_path().string());
}

bool ProtectedStorage::writeFile(const std::string& secret) const {
    if (sodium_init() < 0) return false;
    // Key and seal together open the sign-in: the folder is its owner's alone, as the data folder is.
    std::error_code error;
    std::filesystem::create_directories(keyFile().parent_path(), error);
    std::filesystem::permissions(keyFile().parent_path(), std::filesystem::perms::owner_all, error);
    std::string key = files::read(keyFile().string()).value_or("");
    if (key.size() != kKeyBytes) {
        key = randomBytes(kKeyBytes);
        if (!files::writeAtomically(keyFile(), key)) return false;
    }

    std::string sealed = randomBytes(kNonceBytes);
    sealed.resize(kOverhead + secret.size());
    crypto_secretbox_easy(bytes(sealed) + kNonceBytes, reinterpret_cast<const unsigned char*>(secret.data()),
                          secret.size(), bytes(sealed), bytes(key));
    return files::writeAtomically(sealedFile(), sealed);
}

}  // namespace game
