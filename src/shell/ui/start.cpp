/*
 * Runs the start-up, builds the main window over the resulting state, then reports a workspace
 * that could not be created.
 */
#include "shell/ui/start.h"

#include "shell/startup.h"

namespace zz {

std::unique_ptr<TFZadezorereeFirmWare> startConfigurator(AppContext& ctx,
                                                         const std::filesystem::path& programFolder) {
    // The message, when any, does not stop the window from being built.
    const std::optional<Message> workspaceNotCreated = startUp(ctx.state, ctx.catalog, programFolder);
    ctx.clipboard = {};
    auto window = std::make_unique<TFZadezorereeFirmWare>(ctx);
    if (workspaceNotCreated) ctx.prompter.error(ctx.compose(*workspaceNotCreated));
    return window;
}

} // namespace zz
