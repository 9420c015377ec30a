/*
 * Fills a map by pairing each key of the root dictionary with the element after it.
 */
#include "engine/services/dictionary.h"

#include <pugixml.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {

Dictionary loadDictionary(std::string_view file) {
    const auto text = files::read(file);
    pugi::xml_document document;
    // Blanks between elements are dropped, so a key's next sibling is its value; a value of blanks
    // alone survives.
    if (!text ||
        !document.load_buffer(text->data(), text->size(), pugi::parse_default | pugi::parse_ws_pcdata_single)) {
        reportMissing("dictionary", file);
        return {};
    }

    Dictionary dictionary;
    for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
        dictionary[key.child_value()] = key.next_sibling().child_value();
    }
    return dictionary;
}

}  // namespace engine
