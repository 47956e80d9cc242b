#pragma once
// The delete question of the two EtherCAT editors, whose catalog texts carry the row number's place.
#include "catalog/ui/app_context.h"

#include <QString>

namespace zz {

// The delete question: the catalog entry with its "%d" replaced by the row number.
QString deleteRowQuestion(const AppContext& ctx, CatalogEntry entry, int row);

} // namespace zz
