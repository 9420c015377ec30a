#pragma once

/// What the allocator keeps.
namespace engine::heap {

/// Hands the pages that the allocator holds free back to the system.
void giveBack();

/// For each step of the game: gives back once much has been freed since the last time, as when what a burst of
/// messages or a crowd of chips made has left the screen. Left to itself, the allocator would keep those pages for
/// good, fragmented among what stays.
void step();

}  // namespace engine::heap
