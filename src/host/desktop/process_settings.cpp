#include "host/desktop/process_settings.h"

#include <langinfo.h>
#include <malloc.h>
#include <stdlib.h>

#include <clocale>
#include <string>
#include <string_view>

namespace game {

void useDesktopProcessSettings() {
    // Blocks from this size on get mappings of their own, which go back to the system when freed. Left to itself the
    // allocator would keep every block that a picture or a label of a finished scene was ever decoded into. Below it
    // stay the blocks of a little over 64 KB that the software renderer takes and frees for each frame that it draws:
    // mapped anew each time, their pages cost more than the drawing of an idle table (docs/performance.md).
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    // The software renderer draws with a thread for each core unless told otherwise. Most frames here redraw a few
    // small boxes, for which waking that many threads costs more than they share out, while a whole frame wants more
    // than four (docs/performance.md). One who sets the count keeps it.
    setenv("LP_NUM_THREADS", "6", 0);
    // The message window takes its character set from the locale that the environment names. A bare "C" or "POSIX"
    // has no Chinese in it, and the window would drop every character after the first that it cannot show.
    const std::string kept = std::setlocale(LC_CTYPE, nullptr);
    const bool unicode = std::setlocale(LC_CTYPE, "") && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
    std::setlocale(LC_CTYPE, kept.c_str());
    if (!unicode) setenv("LC_ALL", "C.UTF-8", 1);
}

}  // namespace game
