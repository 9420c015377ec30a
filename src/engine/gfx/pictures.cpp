/*
 * Looks pictures up by name and shares their textures through one cache. A name is looked for
 * first among the frames that sheets have added, then among the files opened before, and only then
 * on disk. Textures are made with a size and a function that decodes the file, so the pixels are
 * not kept here.
 */
#include "engine/gfx/pictures.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <pugixml.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine::pictures {
namespace {

template <class T>
using ByName = std::map<std::string, T, std::less<>>;

struct Cache {
    ByName<Picture> frames;
    ByName<Picture> files;
    ByName<std::shared_ptr<Texture>> sheets;
    int generation = 0;
};

/// What was found by name under other resource folders is forgotten.
Cache& cache() {
    static auto* const instance = new Cache;
    // The whole cache is replaced at once, so entries from two generations never mix; pictures
    // handed out earlier keep their textures through their own pointers.
    if (instance->generation != files::resourceGeneration()) *instance = {.generation = files::resourceGeneration()};
    return *instance;
}

std::optional<Image> decodeFile(const std::string& path) {
    auto image = Image::decode(files::read(path).value_or(""));
    if (!image) log("unreadable picture: {}", path);
    return image;
}

/// A shipped picture is trusted to be what its header says, and is decoded only when it is drawn.
std::optional<Size> shippedSize(const files::Path& path) {
    // Only the first 1024 bytes are looked at, and a shorter file leaves zeros behind its content.
    std::string header(1024, '\0');
    std::ifstream(path, std::ios::binary).read(header.data(), std::ssize(header));
    return Image::measure(header);
}

std::optional<Size> decodedSize(const files::Path& path) {
    const auto image = decodeFile(path);
    return image ? std::optional{Size{image->width, image->height}} : std::nullopt;
}

// A name that starts with a slash is decoded in full here for its size, and that image is dropped.
Picture open(std::string_view name) {
    const bool shipped = !name.starts_with('/');
    const auto path = files::locate(name);
    if (!path && !shipped) log("no picture at {}", name);
    const auto size = !path ? std::nullopt : shipped ? shippedSize(*path) : decodedSize(*path);
    if (!size) {
        // For an absolute path the failure has been logged by now, either above or in
        // `decodeFile`.
        if (shipped) reportMissing("picture", name);
        return {};
    }
    const auto decode = [file = path->string()] { return decodeFile(file); };
    return {std::make_shared<Texture>(*size, decode, Texture::Thread::Any), {{}, *size}};
}

}  // namespace

Picture get(std::string_view name) {
    if (name.empty()) return {};
    for (const auto* known : {&cache().frames, &cache().files}) {
        if (const auto entry = known->find(name); entry != known->end()) return entry->second;
    }
    Picture picture = open(name);
    // Failures are not kept, so the next `get` looks on disk again.
    if (picture) cache().files.emplace(name, picture);
    return picture;
}

bool exists(std::string_view name) {
    return cache().frames.contains(name) || files::locate(name);
}

void addSheet(std::string_view sheet) {
    if (cache().sheets.contains(sheet)) return;
    const auto listFile = files::locate(fmt::format("{}.plist", sheet));
    pugi::xml_document list;
    if (!listFile || !list.load_file(listFile->c_str())) return reportMissing("sheet", sheet);
    const Picture whole = open(fmt::format("{}.png", sheet));
    if (!whole) return;

    cache().sheets.emplace(sheet, whole.texture);
    for (const pugi::xml_node key : list.child("plist").child("dict").children("key")) {
        Rect rect;
        // The element after each key must hold four numbers: "10 20 30 40" is x 10, y 20, width
        // 30, height 40. Other entries are skipped.
        if (std::sscanf(key.next_sibling().child_value(), "%f %f %f %f", &rect.x, &rect.y, &rect.width, &rect.height) ==
            4) {
            cache().frames[key.child_value()] = whole.part(rect);
        }
    }
}

void forget(std::string_view name) {
    cache().files.erase(std::string{name});
}

void forgetUnused() {
    // A count of 1 means that only this entry holds the texture. Frames are not swept.
    std::erase_if(cache().files, [](const auto& file) { return file.second.texture.use_count() == 1; });
}

}  // namespace engine::pictures
