#pragma once

#include <unistd.h>

#include <fstream>
#include <string>

namespace support {

inline double residentMegabytes(pid_t process = getpid()) {
    double size = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace support
