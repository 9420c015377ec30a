#pragma once

#include <filesystem>
#include <map>

#include "kit/catalog.h"

/// Turns catalogs into files. Every failure is an exception that names what failed.
namespace art {

/// By area.
using Catalogs = std::map<std::string, Catalog>;

/// Refuses a name that is used twice. Frames and files share one name space, as they do in the engine.
void checkNames(const Catalogs& catalogs);

void writeCatalog(const Catalog& catalog, const std::filesystem::path& folder);

/// One labelled picture of all that the catalog draws, for review by eye.
void writeContactSheet(const Catalog& catalog, const std::filesystem::path& file);

}  // namespace art
