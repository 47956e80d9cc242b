#include "catalog/catalog.h"
#include "cli/cli.h"
#include "ethercat/editor_content.h"
#include "workspace/project_paths.h"

#include <ostream>

namespace zz::cli {

// Prints, for each direction and each row of its list, "<S2M|M2S> <row> <position> <start bit> <group>"
// as the variable editor shows them after opening the project.
int runLayout(const Arguments& args, const Env& env) {
    const std::filesystem::path project = args.project();
    const ProjectPaths paths = projectPaths(project);
    const VariableEditorContent content =
        openVariableEditorContent(paths.etherCATSlave(), paths.etherCATGroup());
    for (const Direction d : kDirections) {
        const VariableTable& table = content.variables.table(d);
        for (int i = 0, n = variableListLength(table); i < n; ++i) {
            const VariableRow& row = table[i];
            env.out << directionTag(d) << ' ' << i + 1 << ' ' << row.position << ' ' << row.startBit << ' '
                    << row.group << '\n';
        }
    }
    if (const auto warning = readingWarning(content.reading, paths.etherCATSlave())) {
        env.err << englishCatalog().compose(*warning) << '\n';
        return kFailed;
    }
    return kOk;
}

} // namespace zz::cli
