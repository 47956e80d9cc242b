#pragma once
// The enabled variables of one list as the frame rules see them: where the layout puts each one and
// how many bytes it takes.
#include "editing/frame_bytes.h"
#include "ethercat/variables.h"

#include <vector>

namespace zz {

std::vector<BlockVariable> blockVariables(const VariableTable& table);

} // namespace zz
