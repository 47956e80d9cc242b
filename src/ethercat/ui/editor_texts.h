#pragma once
// Texts the two EtherCAT editors compose the same way.
#include "common/load_status.h"
#include "common/ui/app_context.h"

#include <QString>
#include <filesystem>

namespace zz {

// The delete question: the catalog entry with its "%d" replaced by the row number.
QString deleteRowQuestion(const AppContext& ctx, int entry, int row);

// The failed-save box text: shared entry 90, the file, and the system's reason on a second line.
QString saveFailureText(const AppContext& ctx, const std::filesystem::path& file, const SaveResult& result);

} // namespace zz
