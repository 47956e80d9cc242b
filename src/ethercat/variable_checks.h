#pragma once
// The variable editor's check before saving, and the hexadecimal test of an Array's initial value.
#include "common/message.h"
#include "common/user_decimal.h"
#include "ethercat/variables.h"

#include <optional>
#include <string_view>

namespace zz {

// True when every character is 0-9, A-F or a-f; the empty text passes.
bool CheckArraySting(std::string_view text);

// Checks the enabled rows of both lists, Slave to Master first, each row in this order: an Array's or a
// String's Length 1 to 255 and, Slave to Master only, an initial value that fits the Length; a Name;
// Slave to Master only, an initial value that reaches the device as typed (`decimalSeparator` is the
// user's, in which a Float32 is typed). The first failure, or nullopt.
std::optional<CheckFailure> Controllo_dati(const EtherCATVariables& variables,
                                           char decimalSeparator = userDecimalSeparator());

} // namespace zz
