#pragma once
// The steps of the analysis, apart so that each can be read on its own: reading the project into the
// frames and variables of each direction, laying their bytes over the blocks, and finding what looks
// wrong.
#include "datamap/data_map.h"

namespace zz {

// Fills `bytes` of a direction whose frames and variables are read.
void layBytes(DirectionMap& direction);

// Appends the findings of a map whose bytes are laid, errors first.
void findProblems(DataMap& map);

} // namespace zz
