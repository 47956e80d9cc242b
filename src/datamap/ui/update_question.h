#pragma once
// Before the device is updated: the data map of the active project is checked, and an error in it is
// put to the user, who may still update.
#include "catalog/ui/app_context.h"

namespace zz {

// True when the update may go on: the map has no error, or the user answered Yes to updating anyway.
// Warnings never stop an update.
bool dataMapAllowsUpdate(AppContext& ctx);

} // namespace zz
