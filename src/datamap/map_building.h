#pragma once
// The steps of the analysis, apart so that each can be read on its own: laying the bytes of a
// direction's frames and variables over its block, and finding what looks wrong.
#include "datamap/data_map.h"

namespace zz {

// Fills `bytes` of a direction whose frames and variables are read.
void layBytes(DirectionMap& direction);

// Appends the findings of a map whose bytes are laid: errors first, then by code, direction (identifiers
// last) and first row.
void findProblems(DataMap& map);

// The labels of frameLabel and variableLabel, appended to a message being built.
void appendFrameLabel(Message& message, const DirectionMap& direction, int frame);
void appendVariableLabel(Message& message, const DirectionMap& direction, int variable);

} // namespace zz
