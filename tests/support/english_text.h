#pragma once
// A message as the English catalog composes it, for tests that read what the user or a script is told.
#include "catalog/catalog.h"

#include <string>

namespace zz::test {

inline std::string englishText(const Message& message) {
    static const Catalog english = [] {
        Catalog c;
        c.resetToEnglish();
        return c;
    }();
    return english.compose(message);
}

} // namespace zz::test
