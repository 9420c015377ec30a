#pragma once

/// The animal wheel's own commands and ids, beside those of every betting table.
namespace protocol::animals {

/// The animals as the server names them in "win_animal" and in the history.
enum AnimalId {
    kDove = 1,
    kSwallow,
    kShark,
    kRabbit,
    kMonkey,
    kAllPay,
    kPanda,
    kLion,
    kEagle,
    kPeacock,
    kAllLose,
};

enum class Command { Jackpot = 1034, JackpotShare = 4080, JackpotRecords = 4081 };

}  // namespace protocol::animals
