#pragma once
// The small project with a small CAN database imported into it, as the import command writes it.
#include "candb/dbc_reader.h"
#include "canimport/import_writing.h"
#include "map_project.h"

#include <gtest/gtest.h>

namespace zz::test {

// engine.dbc for the node GW: Engine (768) and Status (769) received, Command (1024) sent.
inline void importEngine(const TempProject& p) {
    MapProject{}.writeTo(p);
    const DbcReadResult read =
        readDbcFile(std::filesystem::path(ZZ_FIXTURES_DIR) / "canimport" / "engine.dbc");
    ASSERT_TRUE(std::holds_alternative<CanDatabase>(read));
    const ImportProject project = loadImportProject(p.folder());
    ASSERT_FALSE(project.problem);
    CanImportChoice choice;
    choice.node = "GW";
    const CanImportPlan plan = planCanImport(std::get<CanDatabase>(read), choice, project.tables);
    ASSERT_TRUE(plan.fits());
    ASSERT_TRUE(writeCanImport(p.folder(), project, plan, "test").saved.ok);
}

} // namespace zz::test
