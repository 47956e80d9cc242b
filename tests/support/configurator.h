#pragma once
// The configurator started in a temporary workspace with project Plant1 remembered and reopened, holding
// `files` (name, text); its update step can be clicked with the update dialog closed at once.
#include "shell/ui/main_window.h"
#include "support/test_workspace.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zz::test {

struct Configurator {
    explicit Configurator(const std::vector<std::pair<std::string, std::string>>& files = {});
    std::filesystem::path project() const { return ws.state.activeProjectFolder; }
    // Clicks "Update Device UDP"; the update dialog, if it opens, is closed at once and noted.
    void updateDevice();

    TestWorkspace ws;
    std::unique_ptr<TFZadezorereeFirmWare> window;
    bool updateDialogOpened = false;
};

} // namespace zz::test
