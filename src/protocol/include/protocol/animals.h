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

/// The areas of the board, by "seatid": the top row from the left, then the bottom row.
enum Area {
    kPeacockArea,
    kBirds,
    kSharkArea,
    kBeasts,
    kLionArea,
    kDoveArea,
    kSwallowArea,
    kEagleArea,
    kRabbitArea,
    kMonkeyArea,
    kPandaArea,
    kAreas
};

enum class Command { Jackpot = 1034, JackpotShare = 4080, JackpotRecords = 4081 };

}  // namespace protocol::animals
