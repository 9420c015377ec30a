#pragma once

/// The names of the members that the socket packets carry, spelt as on the wire. A constant is named after its word,
/// each piece that an underscore or a capital begins written with a capital: "buy_total_bet" is kBuyTotalBet,
/// "seatid" is kSeatid. Names that only one side reads or writes are not here.
namespace protocol::field {

// Every packet, and the login that every server takes.
inline constexpr const char* kCmd = "cmd";
inline constexpr const char* kUid = "uid";
inline constexpr const char* kVid = "vid";
inline constexpr const char* kZid = "zid";
inline constexpr const char* kSkey = "skey";
inline constexpr const char* kCode = "code";

// Who a player is, and what they have.
inline constexpr const char* kName = "name";
inline constexpr const char* kSex = "sex";
inline constexpr const char* kAvatar = "avatar";
inline constexpr const char* kMoney = "money";
inline constexpr const char* kExp = "exp";
inline constexpr const char* kVlevelNew = "vlevel_new";
inline constexpr const char* kRmb = "rmb";
inline constexpr const char* kCoin = "coin";
inline constexpr const char* kChangeCard = "change_card";
inline constexpr const char* kForbiddenCard = "forbidden_card";
inline constexpr const char* kDoubleCard = "double_card";

// The hall: horn, chat, payments, the safe box, red packets and gifts.
inline constexpr const char* kStr = "str";
inline constexpr const char* kTs = "ts";
inline constexpr const char* kBuddyUid = "buddy_uid";
inline constexpr const char* kFaceid = "faceid";
inline constexpr const char* kTag = "tag";
inline constexpr const char* kAddrmb = "addrmb";
inline constexpr const char* kPos = "pos";
inline constexpr const char* kTree = "tree";
inline constexpr const char* kSafeMoney = "safe_money";
inline constexpr const char* kAddValue = "addValue";
inline constexpr const char* kType = "type";
inline constexpr const char* kValue = "value";
inline constexpr const char* kRedUuid = "red_uuid";
inline constexpr const char* kAmount = "amount";
inline constexpr const char* kSize = "size";
inline constexpr const char* kTid = "tid";
inline constexpr const char* kVeneu = "veneu";
inline constexpr const char* kRobMoney = "rob_money";
inline constexpr const char* kGiftId = "gift_id";
inline constexpr const char* kToUid = "toUid";
inline constexpr const char* kToAddCharm = "toAddCharm";

// The lottery.
inline constexpr const char* kState = "state";
inline constexpr const char* kOpents = "opents";
inline constexpr const char* kHistory = "history";
inline constexpr const char* kPlayersWin = "players_win";
inline constexpr const char* kCurTs = "cur_ts";
inline constexpr const char* kJackpot = "jackpot";
inline constexpr const char* kRatio = "ratio";
inline constexpr const char* kBets = "bets";
inline constexpr const char* kBuyTotalBet = "buy_total_bet";
inline constexpr const char* kBetMoney = "bet_money";
inline constexpr const char* kBettingTimerStamp = "betting_timer_stamp";
inline constexpr const char* kStartBetTs = "start_bet_ts";
inline constexpr const char* kSeatid = "seatid";
inline constexpr const char* kMyMoney = "my_money";
inline constexpr const char* kCards = "cards";
inline constexpr const char* kPrize = "prize";
inline constexpr const char* kPotinfo = "potinfo";
inline constexpr const char* kNumber = "number";

// The betting tables: Dragon-Tiger, baccarat, dice and the animals, their banker and their pots.
inline constexpr const char* kBankerExp = "banker_exp";
inline constexpr const char* kBankerInfo = "banker_info";
inline constexpr const char* kBankerMoney = "banker_money";
inline constexpr const char* kBankerPlayTotal = "banker_play_total";
inline constexpr const char* kBankerRole = "banker_role";
inline constexpr const char* kBankerUid = "banker_uid";
inline constexpr const char* kBankerWin = "banker_win";
inline constexpr const char* kBaseMoney = "base_money";
inline constexpr const char* kBetCount = "bet_count";
inline constexpr const char* kBuyBet = "buy_bet";
inline constexpr const char* kCardsAmount = "cards_amount";
inline constexpr const char* kDices = "dices";
inline constexpr const char* kDownTag = "down_tag";
inline constexpr const char* kEndTimerStamp = "end_timer_stamp";
inline constexpr const char* kFacePrice = "face_price";
inline constexpr const char* kHuCards = "hu_cards";
inline constexpr const char* kIsWeitou = "is_weitou";
inline constexpr const char* kLimitBetMoney = "limit_bet_money";
inline constexpr const char* kLimitMoney = "limit_money";
inline constexpr const char* kLongCards = "long_cards";
inline constexpr const char* kOpenPot = "open_pot";
inline constexpr const char* kPiggyMoney = "piggy_money";
inline constexpr const char* kPlayLimit = "play_limit";
inline constexpr const char* kPlayer = "player";
inline constexpr const char* kPlayers = "players";
inline constexpr const char* kPoints = "points";
inline constexpr const char* kPotMoney = "pot_money";
inline constexpr const char* kPrereadyTimerStamp = "preready_timer_stamp";
inline constexpr const char* kRank = "rank";
inline constexpr const char* kRobotId = "robot_id";
inline constexpr const char* kSeatMoney = "seat_money";
inline constexpr const char* kSeatVip = "seat_vip";
inline constexpr const char* kSeatidLose = "seatid_lose";
inline constexpr const char* kSeatidWin = "seatid_win";
inline constexpr const char* kSharkNum = "shark_num";
inline constexpr const char* kSharkTs = "shark_ts";
inline constexpr const char* kSharkinfo = "sharkinfo";
inline constexpr const char* kSideId = "side_id";
inline constexpr const char* kSides = "sides";
inline constexpr const char* kStandMoney = "stand_money";
inline constexpr const char* kTargetSeatid = "target_seatid";
inline constexpr const char* kTongpeiTs = "tongpei_ts";
inline constexpr const char* kTotalMoney = "total_money";
inline constexpr const char* kTotalPot = "total_pot";
inline constexpr const char* kWinAnimal = "win_animal";
inline constexpr const char* kWinSeatid = "win_seatid";

// The hundred-player table.
inline constexpr const char* kActive = "active";
inline constexpr const char* kAddmoney = "addmoney";
inline constexpr const char* kBankerCards = "banker_cards";
inline constexpr const char* kBankerPot = "banker_pot";
inline constexpr const char* kBankerType = "banker_type";
inline constexpr const char* kBettingType = "betting_type";
inline constexpr const char* kCount = "count";
inline constexpr const char* kFeePot = "fee_pot";
inline constexpr const char* kLoseMoney = "lose_money";
inline constexpr const char* kMyCount = "my_count";
inline constexpr const char* kOutPot = "out_pot";
inline constexpr const char* kPotRatio = "pot_ratio";
inline constexpr const char* kPunters = "punters";
inline constexpr const char* kPuntoId = "punto_id";
inline constexpr const char* kPuntos = "puntos";
inline constexpr const char* kResult = "result";
inline constexpr const char* kSeats = "seats";
inline constexpr const char* kTargetName = "target_name";
inline constexpr const char* kWinLose = "win_lose";
inline constexpr const char* kWinMoney = "win_money";
inline constexpr const char* kWinorlost = "winorlost";

// The three-card tables: the classic and the contest table, their side bets and props.
inline constexpr const char* kAction = "action";
inline constexpr const char* kAllinBet = "allin_bet";
inline constexpr const char* kAutoCall = "auto_call";
inline constexpr const char* kAwardsNumbers = "awards_numbers";
inline constexpr const char* kBet = "bet";
inline constexpr const char* kBetRatio = "bet_ratio";
inline constexpr const char* kBetTimerStamp = "bet_timer_stamp";
inline constexpr const char* kBetType = "bet_type";
inline constexpr const char* kBettingTime = "betting_time";
inline constexpr const char* kCardType = "card_type";
inline constexpr const char* kChampionSeatid = "champion_seatid";
inline constexpr const char* kCurBet = "cur_bet";
inline constexpr const char* kCurRound = "cur_round";
inline constexpr const char* kCurSeat = "cur_seat";
inline constexpr const char* kFirstCharge = "first_charge";
inline constexpr const char* kFlopBet = "flop_bet";
inline constexpr const char* kFlopCards = "flop_cards";
inline constexpr const char* kFlopMoney = "flop_money";
inline constexpr const char* kFlopState = "flop_state";
inline constexpr const char* kFlopType = "flop_type";
inline constexpr const char* kHoles = "holes";
inline constexpr const char* kIsChange = "is_change";
inline constexpr const char* kIsDouble = "is_double";
inline constexpr const char* kIsForbidden = "is_forbidden";
inline constexpr const char* kLose = "lose";
inline constexpr const char* kMatchBaseBet = "match_base_bet";
inline constexpr const char* kMatchBoard = "match_board";
inline constexpr const char* kMatchCurRound = "match_cur_round";
inline constexpr const char* kMatchStake = "match_stake";
inline constexpr const char* kMatchState = "match_state";
inline constexpr const char* kOccupied = "occupied";
inline constexpr const char* kPropId = "prop_id";
inline constexpr const char* kRaiseBet = "raise_bet";
inline constexpr const char* kSeatids = "seatids";
inline constexpr const char* kTargetSideid = "target_sideid";
inline constexpr const char* kTargetStatus = "target_status";
inline constexpr const char* kTotalBet = "total_bet";
inline constexpr const char* kWin = "win";

// What every table carries: chat, faces and gifts.
inline constexpr const char* kCharmAdd = "charm_add";
inline constexpr const char* kChatid = "chatid";
inline constexpr const char* kRichAdd = "rich_add";
inline constexpr const char* kRichCount = "rich_count";
inline constexpr const char* kTargetCharmCount = "target_charm_count";
inline constexpr const char* kTargetMoney = "target_money";
inline constexpr const char* kTargetUid = "target_uid";
inline constexpr const char* kText = "text";
inline constexpr const char* kVoice = "voice";

}  // namespace protocol::field
