#pragma once
// Choosing a file the configurator is about to write: the save-file dialog, then the overwrite question
// (in the user's language) when the file exists. A file inside the open project is refused, with the
// reason, while the project is read-only.
#include "catalog/ui/app_context.h"

#include <filesystem>

namespace zz {

// The chosen file, or an empty path when the user cancels the dialog or declines to overwrite.
std::filesystem::path chooseFileToWrite(AppContext& ctx, const SaveFileRequest& request);

} // namespace zz
