#pragma once

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/gfx/texture.h"

namespace support {

inline double residentMegabytes(pid_t process = getpid()) {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Where this process's memory is, in MB.
struct Memory {
    double resident = 0;
    double anonymous = 0;   ///< The heap, stacks and the driver's own mappings.
    double files = 0;       ///< Pages of mapped files, such as the fonts, which the kernel may drop when it likes.
    double heapInUse = 0;   ///< What the allocator has handed out, in its arenas.
    double heapFree = 0;    ///< What it holds free there, given back to the system or not.
    double heapMapped = 0;  ///< Large blocks, each in a mapping of its own.
    engine::Texture::Usage textures;

    std::string describe() const {
        return fmt::format(
            "{:.0f} MB ({:.0f} anonymous, {:.0f} of files; heap {:.0f} in use, {:.0f} free, {:.0f} in "
            "blocks of their own; {} textures of {:.0f})",
            resident, anonymous, files, heapInUse, heapFree, heapMapped, textures.textures, textures.bytes / (1 << 20));
    }
};

inline Memory memory() {
    constexpr double kMegabyte = 1 << 20;
    Memory memory;
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        if (key == "VmRSS:" && status >> kilobytes) memory.resident = kilobytes / 1024;
        if (key == "RssAnon:" && status >> kilobytes) memory.anonymous = kilobytes / 1024;
        if (key == "RssFile:" && status >> kilobytes) memory.files = kilobytes / 1024;
    }
    const struct mallinfo2 heap = mallinfo2();
    memory.heapInUse = static_cast<double>(heap.uordblks) / kMegabyte;
    memory.heapFree = static_cast<double>(heap.fordblks) / kMegabyte;
    memory.heapMapped = static_cast<double>(heap.hblkhd) / kMegabyte;
    memory.textures = engine::Texture::usage();
    return memory;
}

}  // namespace support
