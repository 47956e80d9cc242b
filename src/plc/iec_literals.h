#pragma once
// Typed literals of the generated Structured Text: every constant says its type, since a strict compiler
// types an expression by its operands.
#include <cstdint>
#include <string>
#include <string_view>

namespace zz {

// "LWORD#16#FF".
std::string lwordLiteral(std::uint64_t value);
// "LINT#-5", "ULINT#18446744073709551615".
std::string integerLiteral(std::string_view type, std::int64_t value);
std::string unsignedLiteral(std::string_view type, std::uint64_t value);
// "LREAL#0.1", "REAL#-2.5E-05": the shortest text that reads back as the same double.
std::string realLiteral(std::string_view type, double value);

} // namespace zz
