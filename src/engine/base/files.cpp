/*
 * Finds and reads resource files below one root, and writes files so that a reader meets either
 * the old content or the new, never a part. locate tries the searched folders in order, and read
 * builds on it. The root, the folders and the writable path are shared state, made on first use. A
 * failed write is logged, returned and kept as a flag until takeWriteFailure collects it.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <vector>

#include "engine/base/log.h"

namespace engine::files {
namespace {

struct Folders {
    Path resources;
    // The empty entry is the root itself; it comes first, so a file there wins over one of the
    // same name in a folder added later.
    std::vector<Path> searched{""};
    Path writable;
    int generation = 0;

    /// Beside the program, as it is built; or where `cmake --install` puts them, from the program's own folder.
    Folders() {
        std::error_code error;
        const Path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
        resources = program / "resources";
        if (const Path installed = program.parent_path() / "share" / "gamehall" / "resources";
            !std::filesystem::is_directory(resources, error) && std::filesystem::is_directory(installed, error)) {
            resources = installed;
        }
    }
};

Folders& folders() {
    static Folders instance;
    return instance;
}

std::atomic<bool> writeFailed = false;

bool isFile(const Path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

bool writeAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // A write may take only a part, so the loop goes on with the rest; an interrupted one is
        // tried again.
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

}  // namespace

const Path& resourceRoot() {
    return folders().resources;
}

void setResourceRoot(Path root) {
    folders().resources = std::move(root);
    ++folders().generation;
}

void addSearchPath(Path folder) {
    auto& searched = folders().searched;
    if (std::ranges::find(searched, folder) == searched.end()) searched.push_back(std::move(folder));
}

int resourceGeneration() {
    return folders().generation;
}

const Path& writablePath() {
    return folders().writable;
}

void setWritablePath(Path folder) {
    folders().writable = std::move(folder);
}

std::optional<Path> locate(std::string_view name) {
    // Joining an absolute name gives that name.
    for (const Path& folder : folders().searched) {
        if (Path path = resourceRoot() / folder / name; isFile(path)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> read(std::string_view name) {
    const auto path = locate(name);
    if (!path) return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    // Opened at its end, the file gives its size through tellg. An empty file yields an empty
    // string, not nullopt.
    std::string content(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

bool writeAtomically(const Path& path, std::string_view content) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);

    // In the target's own folder, so that the rename stays within one file system.
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor >= 0) {
        // The content must reach the disk before the rename, or a crash could leave the new name
        // on an incomplete file.
        const bool written = writeAll(descriptor, content) && ::fsync(descriptor) == 0;
        if (::close(descriptor) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    }
    // Saved before unlink and the log can change errno.
    const int cause = errno;
    if (descriptor >= 0) ::unlink(temporary.c_str());
    engine::log("cannot write {}: {}", path.string(), std::strerror(cause));
    reportWriteFailure();
    return false;
}

Path asideName(const Path& path) {
    const std::string stem = path.string() + ".damaged-" + std::to_string(std::time(nullptr));
    Path aside = stem;
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) aside = stem + "-" + std::to_string(copy);
    return aside;
}

void reportWriteFailure() {
    writeFailed = true;
}

bool takeWriteFailure() {
    // Reads and clears in one step, so a failure is told once; several before a call count as one.
    return writeFailed.exchange(false);
}

}  // namespace engine::files
