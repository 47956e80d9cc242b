#include "canimport/import_text.h"

#include "catalog/entries.h"

namespace zz {

std::string canIdShown(std::uint32_t id, bool extended) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text = "0x";
    for (int digit = extended ? 7 : 2; digit >= 0; --digit)
        text += kHex[(id >> (4 * digit)) & 0xF];
    return text + " (" + std::to_string(id) + ")";
}

Message importRuleName(CanImportDirection d, int row) {
    return Message::entry(d == CanImportDirection::Receive ? kEntryImportReceiveRuleRow
                                                           : kEntryImportSendRuleRow)
        .then(std::to_string(row));
}

Message dbcWarningMessage(const DbcWarning& warning) {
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
    return m;
}

} // namespace zz
