/*
 * Reads the project files an import touches and writes an import back over them. loadImportProject
 * loads the rule, variable and signals files, keeps the first reading problem, and lists for each
 * message imported before the variables its signals use. writeCanImport applies the plan to a copy
 * of the tables, relabels and lays out the variables, merges the signals file's entries, copies
 * the files already there into a new backup folder, then writes every file together. When a step
 * fails, the backup folder it made is removed.
 */
#include "canimport/import_writing.h"

#include "can/can_rule_file.h"
#include "catalog/file_messages.h"
#include "common/atomic_file.h"
#include "common/text.h"
#include "ethercat/file_reading.h"
#include "ethercat/group_file.h"
#include "ethercat/layout.h"
#include "ethercat/variable_file.h"
#include "workspace/project_paths.h"

#include <algorithm>

namespace zz {

std::string importStamp() {
    // The stamp is the local time as year, month, day, a dash, then hour, minute and second.
    return timeNowText("%Y%m%d-%H%M%S", TimeBase::Local);
}
namespace {

template <class Rule>
std::optional<Message> ruleProblem(const CanRuleList<Rule>& list, const std::filesystem::path& file) {
    return readingWarning({list.status, list.rowsBeyondTable()}, file);
}

} // namespace

ImportProject loadImportProject(const std::filesystem::path& folder) {
    ImportProject p;
    const ProjectPaths paths = projectPaths(folder);
    auto receive = loadCanRules<CanReceiveRule>(paths.canReceive());
    auto send = loadCanRules<CanSendRule>(paths.canSend());
    VariablesLoad variables = loadVariables(paths.etherCATSlave());
    CanSignals signals = loadCanSignals(folder / kCanSignalsFileName);
    // Problems are checked receive, send, variables, then signals, and only the first is kept; the
    // tables are taken in even when one is found.
    p.problem = ruleProblem(receive, paths.canReceive());
    if (!p.problem) p.problem = ruleProblem(send, paths.canSend());
    if (!p.problem) p.problem = readingWarning(variables.reading, paths.etherCATSlave());
    if (!p.problem && signals.status == LoadStatus::Damaged)
        p.problem = damagedFileMessage(folder / kCanSignalsFileName);
    p.tables.receive = std::move(receive.rules);
    p.tables.send = std::move(send.rules);
    p.tables.variables = std::move(variables.variables);
    p.signals = std::move(signals.messages);
    for (const ImportedMessage& m : p.signals) {
        PreviousImport before{m.id, m.extended, m.direction, m.ruleRow, {}};
        for (const ImportedSignal& s : m.signals)
            if (!s.variable.empty() && std::find(before.variables.begin(), before.variables.end(),
                                                 s.variable) == before.variables.end())
                before.variables.push_back(s.variable);
        p.tables.imported.push_back(std::move(before));
    }
    return p;
}

ImportWriteResult writeCanImport(const std::filesystem::path& folder, const ImportProject& project,
                                 const CanImportPlan& plan, const std::string& stamp) {
    ImportWriteResult result;
    const ProjectPaths paths = projectPaths(folder);
    // The plan is applied to a copy, so `project` stays as it was read.
    CanImportTables tables = project.tables;
    applyCanImport(plan, tables);
    // The groups label the new rows as the variable editor would.
    const GroupArrays groups = loadGroupArrays(paths.etherCATGroup());
    for (const Direction d : kDirections)
        relabelAndLayout(tables.variables.table(d), groups.of(d));
    // A replaced message's entry gives way to the new one; a refused message's entry stays.
    std::vector<bool> replaced(project.signals.size(), false);
    for (const PlannedMessage& p : plan.messages)
        if (p.imported && p.replaces && *p.replaces < replaced.size()) replaced[*p.replaces] = true;
    std::vector<ImportedMessage> signals;
    for (std::size_t i = 0; i < project.signals.size(); ++i)
        if (!replaced[i]) signals.push_back(project.signals[i]);
    for (ImportedMessage& m : importedMessages(plan))
        signals.push_back(std::move(m));

    bool receive = false, send = false;
    for (const PlannedMessage& m : plan.messages)
        (m.direction == CanImportDirection::Receive ? receive : send) |= m.imported;
    // These strings must outlive the write, since `files` holds views into them.
    const std::string receiveText = canRulesText(tables.receive);
    const std::string sendText = canRulesText(tables.send);
    const std::string variablesBytes = variablesText(tables.variables);
    const std::string signalsBytes = canSignalsText(signals);
    std::vector<std::pair<std::filesystem::path, std::string_view>> files;
    if (receive) files.emplace_back(paths.canReceive(), receiveText);
    if (send) files.emplace_back(paths.canSend(), sendText);
    files.emplace_back(paths.etherCATSlave(), variablesBytes);
    files.emplace_back(folder / kCanSignalsFileName, signalsBytes);

    // The files as they were, kept before any is replaced.
    std::error_code ec;
    std::filesystem::path backup = folder / ("import-backup-" + stamp);
    // When the folder exists, a suffix numbered from 2 is tried until free: "-2", "-3".
    for (int n = 2; std::filesystem::exists(backup, ec); ++n)
        backup = folder / ("import-backup-" + stamp + "-" + std::to_string(n));
    for (const auto& [file, bytes] : files) {
        // A file not there yet has nothing to keep, so the backup folder is created at the first
        // existing file and stays empty when there is none.
        if (!std::filesystem::exists(file, ec)) continue;
        if (result.backupFolder.empty()) {
            if (!std::filesystem::create_directory(backup, ec)) {
                result.saved =
                    SaveResult::failure("cannot create " + backup.string() + ": " + ec.message(), backup);
                return result;
            }
            result.backupFolder = backup;
        }
        // A failed copy removes the backup made so far, clears its path and reports the file that
        // failed.
        if (!std::filesystem::copy_file(file, backup / file.filename(), ec)) {
            std::filesystem::remove_all(backup, ec);
            result.backupFolder.clear();
            result.saved = SaveResult::failure("cannot copy " + file.string() + ": " + ec.message(), file);
            return result;
        }
    }
    // The copies are all made before any file is written.
    result.saved = writeFilesTogether(files);
    if (result.saved.ok) {
        // On success every file in the list is reported written.
        for (const auto& f : files)
            result.written.push_back(f.first);
    } else if (!result.backupFolder.empty()) {
        // Nothing changed, so there is no step to go back: the copies would only mislead.
        std::filesystem::remove_all(result.backupFolder, ec);
        result.backupFolder.clear();
    }
    return result;
}

} // namespace zz
