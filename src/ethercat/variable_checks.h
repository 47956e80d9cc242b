#pragma once
// The variable editor's check before saving, and the hexadecimal test of an Array's initial value.
#include "common/message.h"
#include "ethercat/variables.h"

#include <optional>
#include <string_view>

namespace zz {

// True when every character is 0-9, A-F or a-f; the empty text passes.
bool CheckArraySting(std::string_view text);

// Checks the enabled Array and String rows of both lists, Slave to Master first: Length 1 to 255 and,
// Slave to Master only, an initial value that fits the Length. The first failure, or nullopt.
std::optional<CheckFailure> Controllo_dati(const EtherCATVariables& variables);

} // namespace zz
