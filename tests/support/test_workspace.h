#pragma once
// A temporary program folder with everything a dialog needs: state, catalog, scripted prompter, clipboard.
#include "catalog/catalog.h"
#include "catalog/ui/app_context.h"
#include "support/scripted_prompter.h"
#include "workspace/app_state.h"

#include <QTemporaryDir>
#include <filesystem>

namespace zz::test {

struct TestWorkspace {
    TestWorkspace();
    // Creates project `name` inside PROJECTS and makes it the active project.
    std::filesystem::path openProject(const std::string& name = "Plant1");
    std::filesystem::path folder() const { return dir.path().toStdString(); }

    QTemporaryDir dir;
    AppState state;
    Catalog catalog;
    ScriptedPrompter prompter;
    RowClipboard clipboard;
    AppContext ctx{state, catalog, prompter, clipboard};
};

} // namespace zz::test
