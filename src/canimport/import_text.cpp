/*
 * Builds the texts an import shows the user: an identifier in hex beside its decimal value, a rule
 * named by its direction and row, and a DBC reader warning prefixed by its line.
 */
#include "canimport/import_text.h"

#include "catalog/entries.h"
#include "common/hex_text.h"

namespace zz {

std::string canIdShown(std::uint32_t id, bool extended) {
    return canIdentifierHex(id, extended) + " (" + std::to_string(id) + ")";
}

Message importRuleName(CanImportDirection d, int row) {
    return Message::entry(d == CanImportDirection::Receive ? kEntryImportReceiveRuleRow
                                                           : kEntryImportSendRuleRow)
        .then(std::to_string(row));
}

Message dbcWarningMessage(const DbcWarning& warning) {
    // Each warning starts with its line number and ": ".
    Message m = Message::entry(kEntryImportLine).then(std::to_string(warning.line)).then(": ");
    switch (warning.kind) {
    case DbcWarningKind::MissingSemicolon:
        return m.then(warning.subject).then(kEntryDbcWarningNoSemicolon);
    case DbcWarningKind::UnknownMultiplexer:
        return m.then(kEntryDbcWarningSignal)
            .then(warning.subject)
            .then(kEntryDbcWarningUnknownMark)
            .then(warning.mark)
            .then(kEntryDbcWarningPlainSignal);
    }
    // A kind not handled above gets only the line prefix.
    return m;
}

} // namespace zz
