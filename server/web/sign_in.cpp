// The three ways to sign in, and the heartbeat that keeps a signed-in client current.

#include <cctype>

#include "accounts/sign_in_guesses.h"
#include "protocol/web.h"
#include "web/signature.h"
#include "world.h"

namespace server {
namespace {

using protocol::web::SignInResult;
constexpr int kGuestPasswordDigits = 24;
constexpr const char* kWrongCredentials = "帐号或密码错误";
/// Five wrong passwords in a row in one of an account's two runs (its own device's, everybody else's), then half a
/// minute's wait, doubled by each wrong one after it up to a quarter of an hour. While the account waits, its guesses
/// are turned down before their hash is worked out, so that guessing at one account neither finds its password quickly
/// nor keeps the workers from everybody else.
constexpr Guesses::Rules kGuessRules{.inARow = 5, .firstWait = 30, .longestWait = 15 * 60};

char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isWellFormed(const std::string& credential) {
    constexpr std::size_t kShortest = 4;
    constexpr std::size_t kLongest = 32;
    return credential.size() >= kShortest && credential.size() <= kLongest &&
           std::ranges::all_of(credential, [](unsigned char c) { return c < 0x80 && std::isalnum(c); });
}

class SignIn {
public:
    explicit SignIn(World& world)
        : world_(world),
          devices_(world.database),
          guesses_(world.database, world.records, world.clock, devices_, kGuessRules),
          standInHash_(hashPassword(randomHex(kGuestPasswordDigits), world.options.hashCost)) {
        constexpr auto kOpen = WebApi::Access::Open;
        world.web.on(
            "AutoRegister", [this](WebRequest& request) { return autoRegister(request); }, kOpen);
        world.web.on(
            "Login", [this](WebRequest& request) { return login(request); }, kOpen);
        world.web.on(
            "Register", [this](WebRequest& request) { return registerAccount(request); }, kOpen);
        world.web.on("HeartBeat", [this](WebRequest& request) { return status(request.uid); });
    }

private:
    // Passwords are hashed and checked away from the loop (WebRequest::later): each takes a while, on purpose.

    /// While the service is closed, every sign-in is answered with the notice that ends the game.
    void checkOpen() const {
        if (world_.options.outage == Outage::SignIn) throw Refusal(textOf(world_.data, "outage"), SignInResult::Notice);
    }

    /// A device has one guest account: the same request again, a copy of it included, signs that guest in. The
    /// password is told only once, when the account is made.
    Json::Value autoRegister(WebRequest& request) {
        checkOpen();
        checkSignature(request.param,
                       {"phonemac", "phoneimei", "phoneimsi", "phonenos", "channel_id", "mm_channel_id", "index"});
        if (const auto guest = guestOf(deviceOf(request.param))) return signInGuest(*guest, request.param);

        std::string password = randomHex(kGuestPasswordDigits);
        request.later([this, param = request.param, password = std::move(password), cost = world_.options.hashCost] {
            return [this, param, password, hash = hashPassword(password, cost)] {
                // Another copy may have made the device's guest meanwhile.
                const std::string device = deviceOf(param);
                if (const auto guest = guestOf(device)) return signInGuest(*guest, param);

                const int uid = createPlayer();
                // The underscore keeps guests' names apart from any that a player can register.
                setCredentials(uid, AccountKind::Guest, fmt::format("guest_{}", uid), hash);
                devices_.madeOn(uid, device);
                Json::Value data = signIn(uid, param);
                data["password"] = password;
                return data;
            };
        });
        return {};
    }

    /// A name that no account has is guessed at as an account is, under a stand-in whose hash is checked in the
    /// time of a real one: the words, the waits and the time of the answers tell nobody which names exist.
    Json::Value login(WebRequest& request) {
        checkOpen();
        checkSignature(request.param, {"user", "password", "phonemac", "phoneimei"});
        const std::string user = textOf(request.param, "user");
        const auto account = world_.accounts.findByUser(user);
        const int uid = account ? account->uid : guesses_.standInFor(user);
        Guesses& run = guesses_.runFor(uid, deviceOf(request.param));
        if (const double wait = run.waitFor(uid); wait > 0) {
            throw Refusal("密码错误次数过多，" + Guesses::tryAgainIn(wait), SignInResult::AskForLogin);
        }
        run.count(uid);
        request.later([this, &run, param = request.param, uid, hash = account ? account->passwordHash : standInHash_] {
            const bool right = passwordMatches(textOf(param, "password"), hash);
            return [this, &run, param, uid, hash, right] {
                // The password may have changed meanwhile; a stand-in has none.
                const auto account = world_.accounts.find(uid);
                if (!right || !account || account->passwordHash != hash) {
                    const bool waits = run.left(uid) == 0;
                    throw Refusal(waits
                                      ? fmt::format("{}，{}", kWrongCredentials, Guesses::tryAgainIn(run.waitFor(uid)))
                                      : kWrongCredentials,
                                  SignInResult::AskForLogin);
                }
                run.forgetWrong(uid);
                checkNotBanned(*account);
                return signIn(uid, param);
            };
        });
        return {};
    }

    /// A guest who registers keeps the account, with all that it owns.
    Json::Value registerAccount(WebRequest& request) {
        const Json::Value& param = request.param;
        checkSignature(param, {"user", "password", "yaoqingma", "phonemac", "phoneimei", "phoneimsi", "channel_id"});
        const std::string user = textOf(param, "user");
        const std::string password = textOf(param, "password");
        if (!isWellFormed(user) || !isWellFormed(password)) throw Refusal("帐号或密码格式不正确");
        if (world_.accounts.findByUser(user)) throw Refusal("该帐号已被注册", SignInResult::NameTaken);

        request.later(
            [this, uid = request.uid, user, password, device = deviceOf(param), cost = world_.options.hashCost] {
                return [this, uid, user, password, device, hash = hashPassword(password, cost)] {
                    if (world_.accounts.findByUser(user)) throw Refusal("该帐号已被注册", SignInResult::NameTaken);
                    const bool isGuest = uid != 0 && world_.accounts.get(uid).kind == AccountKind::Guest;
                    const int registered = isGuest ? uid : createPlayer();
                    setCredentials(registered, AccountKind::Registered, user, hash);
                    guesses_.signedIn(registered, device);
                    return object({{"user", user}, {"password", password}});
                };
            });
        return {};
    }

    void checkSignature(const Json::Value& param, std::initializer_list<const char*> members) const {
        if (!sameSecret(textOf(param, "sign"), memberSignature(param, members, world_.keys.signKey))) {
            throw Refusal("签名错误");
        }
    }

    int createPlayer() {
        const int uid = world_.accounts.create({.sex = world_.random.chance(0.5) ? kMale : kFemale});
        world_.accounts.update(uid, [uid](Account& account) { account.name = fmt::format("玩家{}", uid); });

        const Json::Value& start = world_.data["new_player"];
        world_.wallet.set(uid, Asset::Gold, intOf(start, "gold"));
        world_.wallet.set(uid, Asset::Diamonds, intOf(start, "diamonds"));
        world_.wallet.set(uid, Asset::Tickets, intOf(start, "tickets"));
        for (const Asset card : {Asset::ChangeCard, Asset::ForbiddenCard, Asset::DoubleCard}) {
            world_.wallet.set(uid, card, intOf(start, "prop_cards"));
        }
        world_.events.emit(AccountCreated{uid});
        return uid;
    }

    void setCredentials(int uid, AccountKind kind, const std::string& user, const std::string& hash) {
        world_.accounts.update(uid, [&](Account& account) {
            account.kind = kind;
            account.user = user;
            account.passwordHash = hash;
        });
    }

    /// The device's guest, unless it has been registered since.
    std::optional<int> guestOf(const std::string& device) const {
        const auto uid = devices_.newestMadeOn(device);
        const auto account = uid ? world_.accounts.find(*uid) : std::nullopt;
        return account && account->kind == AccountKind::Guest ? uid : std::nullopt;
    }

    Json::Value signInGuest(int uid, const Json::Value& param) {
        checkNotBanned(world_.accounts.get(uid));
        return signIn(uid, param);
    }

    /// Banned in the records, or by the operator for as long as the server runs.
    void checkNotBanned(const Account& account) const {
        const auto sameName = [&](const std::string& name) {
            return std::ranges::equal(name, account.user, {}, asciiLower, asciiLower);
        };
        if (account.banned || (!account.user.empty() && std::ranges::any_of(world_.options.bannedAccounts, sameName))) {
            throw Refusal("该帐号已被封停，是否使用其他帐号登录？", SignInResult::Banned);
        }
    }

    Json::Value signIn(int uid, const Json::Value& param) {
        const std::string device = deviceOf(param);
        guesses_.signedIn(uid, device);
        const std::string key = world_.sessions.open(uid, device);
        const Account account = world_.accounts.get(uid);

        Json::Value data = world_.data["sign_in"];
        merge(data, status(uid));
        data["skey"] = key;
        data["user"] = account.user;
        data["auto_register"] = account.kind == AccountKind::Guest ? 1 : 0;
        return world_.answers.build(Answer::SignIn, uid, data);
    }

    Json::Value status(int uid) {
        Json::Value data = world_.playerRecord(uid);
        data["box_money"] = world_.wallet.balance(uid, Asset::BoxGold);
        data["cur_time"] = world_.clock.unixTime();
        data["totalCount"] = world_.onlineCount();
        return world_.answers.build(Answer::Status, uid, data);
    }

    World& world_;
    Devices devices_;
    SignInGuesses guesses_;
    const std::string standInHash_;
};

const Install<SignIn> install;

}  // namespace
}  // namespace server
