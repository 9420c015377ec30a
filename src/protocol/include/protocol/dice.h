#pragma once

/// The dice table's areas, by "seatid".
namespace protocol::dice {

/// The three wide areas of the top row pay a small total, a triple and a big total; those after them are the
/// totals 4 to 17, each at the area of its total less one.
enum Area { kLeftWide, kMiddleWide, kRightWide, kFirstTotal, kAreas = 17 };

/// The least total that is big; every total below it is small.
constexpr int kLeastBig = 11;

}  // namespace protocol::dice
