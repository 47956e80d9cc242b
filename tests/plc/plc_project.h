#pragma once
// Projects for the PLC code tests: the sample project, and CAN databases imported into empty ones.
#include "canimport/import_plan.h"
#include "canimport/import_writing.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace zz::test {

inline std::filesystem::path sampleProject() {
    return std::filesystem::path(ZZ_TESTS_DIR).parent_path() / "examples" / "Plant1";
}

// Imports into the empty project folder as many of the picked messages, in file order, as fit.
inline void importFitting(const std::filesystem::path& project, const CanDatabase& db,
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
    const CanImportPlan plan = planOf(lo);
    ASSERT_TRUE(plan.fits());
    const ImportWriteResult written = writeCanImport(project, loadImportProject(project), plan, "test");
    ASSERT_TRUE(written.saved.ok) << written.saved.error;
}

} // namespace zz::test
