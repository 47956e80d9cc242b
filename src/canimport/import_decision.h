#pragma once
// Which messages an import takes and what becomes of each: imported anew, replacing what an earlier import
// of it wrote, or refused with the reason. Decided here once, before anything is planned, so that the
// plan lays out and the writing frees exactly what was decided: a refused message keeps its rule, its
// variables and its signals entry as they were.
#include "canimport/import_plan.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace zz {

enum class ImportVerdict { New, Replace, Refuse };

struct MessageDecision {
    std::size_t place = 0; // of the message in the database
    CanImportDirection direction = CanImportDirection::Receive;
    ImportVerdict verdict = ImportVerdict::New;
    Message reason; // why it is refused
    // The earlier import of the message, by its place in the project's list; none for a first import.
    std::optional<std::size_t> before;
};

struct ImportDecisions {
    std::vector<MessageDecision> messages; // the chosen ones, in the database's order
    // Rows of each direction's variable list (by directionIndex) the import keeps: the variables of the
    // replaced messages are the rows after them.
    std::array<int, 2> keptVariables{};
};

ImportDecisions decideCanImport(const CanDatabase& db, const CanImportChoice& choice,
                                const CanImportTables& project);

// The frame a message becomes: extended when the database says so or when its identifier needs more than
// 11 bits (3000 without the extended flag is the 29-bit frame 3000).
inline bool takenAsExtended(const CanMessage& m) {
    return m.extended || m.id > static_cast<std::uint32_t>(kCanMaxStandardId);
}

// Whether a list entry of the choice names `m`: "all", its name, or its identifier.
bool namesMessage(std::string_view entry, const CanMessage& m);

} // namespace zz
