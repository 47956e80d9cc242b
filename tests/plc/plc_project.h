#pragma once
// Projects for the PLC code tests and benchmark: CAN databases imported into empty ones. No test framework,
// so that a benchmark builds them too.
#include "canimport/import_plan.h"
#include "canimport/import_writing.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zz::test {

// Imports into the empty project folder as many of the picked messages, in file order, as fit; the
// failure to write them, if any.
inline std::optional<std::string>
importFitting(const std::filesystem::path& project, const CanDatabase& db,
              const std::vector<std::optional<CanImportDirection>>& picked) {
    auto planOf = [&](std::size_t count) {
        CanImportChoice choice;
        choice.picked.assign(picked.size(), std::nullopt);
        std::size_t taken = 0;
        for (std::size_t i = 0; i < picked.size() && taken < count; ++i)
            if (picked[i]) {
                choice.picked[i] = picked[i];
                ++taken;
            }
        return planCanImport(db, choice, {});
    };
    const auto total = static_cast<std::size_t>(
        std::count_if(picked.begin(), picked.end(), [](auto p) { return p.has_value(); }));
    std::size_t lo = 0, hi = total; // the largest count that fits lies in lo..hi
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (planOf(mid).fits())
            lo = mid;
        else
            hi = mid - 1;
    }
    const ImportWriteResult written = writeCanImport(project, loadImportProject(project), planOf(lo), "test");
    if (!written.saved.ok) return written.saved.error;
    return std::nullopt;
}

} // namespace zz::test
