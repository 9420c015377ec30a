#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the shipped resources are, and where the program may write.
namespace engine::files {

using Path = std::filesystem::path;

/// "resources" beside the executable, unless set.
const Path& resourceRoot();
void setResourceRoot(Path root);
/// Names are also looked for in this folder of the resource root, after those before it: a name found before stands
/// for the same file.
void addSearchPath(Path folder);
/// Moves on whenever the root changes: what a name was found as before may not be what it stands for now, so whatever
/// is kept by name is kept for one generation.
int resourceGeneration();

const Path& writablePath();
void setWritablePath(Path folder);

/// The file that a resource name or an absolute path stands for, if it exists.
std::optional<Path> locate(std::string_view name);
/// The whole of a resource or of the file at an absolute path.
std::optional<std::string> read(std::string_view name);

/// Replaces the file, making its folder if needed. A crash leaves the old content or the new, never a part.
/// The file is readable by its owner only.
[[nodiscard]] bool writeAtomically(const Path& path, std::string_view content);

/// A free name beside a damaged file, "<name>.damaged-<seconds since 1970>" or one with a number after that, under
/// which it can be kept for whoever can still make something of it.
Path asideName(const Path& path);

/// Says, from any thread, that something could not be saved. `writeAtomically` does so itself.
void reportWriteFailure();
/// Whether that has happened since the last call.
bool takeWriteFailure();

}  // namespace engine::files
