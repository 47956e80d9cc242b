#pragma once
// CAN_Signals.xml: what each import wrote, so that the master's programmer, and a later import, know
// which rule and variables came from which message of a CAN database and how each signal is read out of
// its variable. Root CAN_Signals; one `message` element per imported message (its identifier, frame type,
// direction and rule row), holding one `signal` element per signal (its variable and decode entry), each
// holding one `value` element per value name; then the comment "SW_VERSION = 1.003". The compile and the
// device ignore it; a project without it simply has no imported signals.
#include "canimport/import_plan.h"
#include "common/load_status.h"
#include "common/message.h"
#include "common/xml_access.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

inline constexpr std::string_view kCanSignalsFileName = "CAN_Signals.xml";

struct ImportedMessage {
    std::string name;
    std::uint32_t id = 0;
    bool extended = false;
    CanImportDirection direction = CanImportDirection::Receive;
    int ruleRow = 0; // 1-based row of its direction's rule table
    std::vector<ImportedSignal> signals;
    bool operator==(const ImportedMessage&) const = default;
};

struct CanSignals {
    std::vector<ImportedMessage> messages;
    LoadStatus status = LoadStatus::Missing;
};

// The imported messages of a plan, as the signals file keeps them.
std::vector<ImportedMessage> importedMessages(const CanImportPlan& plan);

// The signals file as a reader of several project files has it parsed (XmlLoader).
CanSignals canSignalsOf(const XmlFile& file);

CanSignals loadCanSignals(const std::filesystem::path& path);
CanSignals parseCanSignals(std::string_view bytes);
std::string canSignalsText(const std::vector<ImportedMessage>& messages);
SaveResult saveCanSignals(const std::vector<ImportedMessage>& messages, const std::filesystem::path& path);

// The file as the check command finds it: damaged (damagedFileMessage) or fine; missing is fine.
std::optional<Message> checkCanSignalsFile(const std::filesystem::path& path);

} // namespace zz
