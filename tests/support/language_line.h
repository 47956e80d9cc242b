#pragma once
// One line of a language file, as a translator writes it: catalog entry `entry` gets `text` (taken as
// written, so pilcrows and notes can be part of it).
#include "common/catalog_entry.h"

#include <string>
#include <string_view>

namespace zz::test {

inline std::string languageLine(CatalogEntry entry, std::string_view text) {
    return "STR" + std::to_string(entry.number()) + " = " + std::string(text) + "\n";
}

} // namespace zz::test
