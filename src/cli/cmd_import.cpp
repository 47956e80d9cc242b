/*
 * Imports chosen messages from a DBC file into the project's CAN rules and variables. The DBC file
 * is parsed first. The project is then loaded, under its lock unless --dry-run is given, and
 * planCanImport decides for each message and signal what is carried and where. Files are written
 * only when the plan fits its limits, imports at least one message and is not a dry run. The plan
 * is printed as text or as a JSON report that adds the written files, the backup folder and the
 * DBC warnings.
 */
#include "candb/dbc_reader.h"
#include "canimport/import_plan.h"
#include "canimport/import_text.h"
#include "canimport/import_writing.h"
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "cli/cli.h"
#include "cli/report_tree.h"
#include "common/int_text.h"

#include <ostream>

namespace zz::cli {
namespace {

// Splits at commas and drops empty items: "a,,b," gives "a" and "b", and "" gives nothing. The
// loop runs while start <= size so the item after the last comma is still taken. For "a,b", the
// second find returns npos, which is clamped to 3, so "b" is taken and start becomes 4, ending the
// loop.
std::vector<std::string> splitList(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        if (comma > start) items.push_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

constexpr std::string_view carriedText(SignalCarriage c) {
    return c == SignalCarriage::Exact ? "exact" : c == SignalCarriage::Decoded ? "decoded" : "none";
}

std::string_view directionText(CanImportDirection d) {
    return d == CanImportDirection::Receive ? "receive" : "send";
}

// A negative index means the signal gets no variable. Any other value indexes the message's own
// variable list.
const PlannedVariable* variableOf(const PlannedMessage& m, const PlannedSignal& s) {
    return s.variable < 0 ? nullptr : &m.variables[static_cast<std::size_t>(s.variable)];
}

// Prints one line per message, then one indented line per signal. Rule and variable rows count
// from 1, so a ruleRow of 0 prints as rule 1.
void printPlan(const CanImportPlan& plan, const Catalog& english, std::ostream& out) {
    for (const PlannedMessage& m : plan.messages) {
        out << directionText(m.direction) << " " << m.name << " " << canIdShown(m.id, m.extended) << ": ";
        if (m.imported)
            out << english.compose(importRuleName(m.direction, m.ruleRow + 1));
        else
            out << "not imported";
        if (!m.reason.empty()) out << ", " << english.compose(m.reason);
        out << "\n";
        for (const PlannedSignal& s : m.signals) {
            out << "  " << s.name << ": " << carriedText(s.carried);
            if (const PlannedVariable* v = variableOf(m, s))
                out << " in " << directionTag(variableDirection(m.direction)) << " row " << v->slot + 1
                    << " \"" << v->row.name << "\" (" << v->row.type << ")";
            // Only decoded signals show their start bit and length. The length goes through
            // Message::count with a one-bit entry and a many-bits entry, so the catalog picks the
            // wording.
            if (s.carried == SignalCarriage::Decoded)
                out << " from bit " << s.decode.startBit << ", "
                    << english.compose(
                           Message().count(s.decode.bitLength, kEntryImportBit1, kEntryImportBits));
            out << ", " << english.compose(s.reason) << "\n";
        }
    }
}

// Builds the same content as printPlan as a tree for printJson. Every key is present on every
// object: a missing rule row, variable or multiplexer is added as none rather than left out. The
// decode fields are written even for signals that are not decoded.
ReportNode planReport(const CanImportPlan& plan, const Catalog& english) {
    ReportNode root;
    ReportNode& messages = root.list("messages");
    for (const PlannedMessage& m : plan.messages) {
        ReportNode& o = messages.object("");
        o.add("name", m.name);
        o.add("id", static_cast<std::uint64_t>(m.id));
        o.addFlag("extended", m.extended);
        o.add("direction", std::string(directionText(m.direction)));
        o.addFlag("imported", m.imported);
        o.add("reason", english.compose(m.reason));
        if (m.imported)
            o.add("rule_row", static_cast<std::uint64_t>(m.ruleRow + 1));
        else
            o.addNone("rule_row");
        ReportNode& signals = o.list("signals");
        for (const PlannedSignal& s : m.signals) {
            ReportNode& n = signals.object("");
            n.add("name", s.name);
            n.add("carried", std::string(carriedText(s.carried)));
            n.add("reason", english.compose(s.reason));
            if (const PlannedVariable* v = variableOf(m, s)) {
                n.add("variable", v->row.name);
                n.add("variable_row", static_cast<std::uint64_t>(v->slot + 1));
            } else {
                n.addNone("variable");
                n.addNone("variable_row");
            }
            const SignalDecode& d = s.decode;
            n.add("start_bit", static_cast<std::uint64_t>(d.startBit));
            n.add("bit_length", static_cast<std::uint64_t>(d.bitLength));
            n.add("byte_order", d.littleEndian ? "little_endian" : "big_endian");
            n.addFlag("signed", d.isSigned);
            n.addFlag("float", d.isFloat);
            n.addReal("factor", d.factor);
            n.addReal("offset", d.offset);
            n.add("unit", d.unit);
            n.addReal("minimum", d.minimum);
            n.addReal("maximum", d.maximum);
            if (d.multiplexValue)
                n.add("multiplexer", *d.multiplexValue);
            else
                n.addNone("multiplexer");
        }
    }
    ReportNode& unmatched = root.list("unmatched");
    for (const std::string& u : plan.unmatched)
        unmatched.add("", u);
    ReportNode& limits = root.list("over_limits");
    for (const Message& l : plan.overLimits())
        limits.add("", english.compose(l));
    return root;
}

} // namespace

int runImportDbc(const Arguments& args, const Env& env) {
    const bool json = args.has("--json");
    const bool dryRun = args.has("--dry-run");
    const std::string factor = args.value("--timeout-factor");
    CanImportChoice choice;
    choice.node = args.value("--node");
    choice.receive = splitList(args.value("--receive"));
    choice.send = splitList(args.value("--send"));
    if (!choice.any()) return usageError(env, "import-dbc needs --node, --receive or --send");
    if (!factor.empty()) {
        std::int64_t n = 0;
        readInteger(factor, 1, 1000, n); // in range: the command table has checked it
        choice.timeoutFactor = static_cast<int>(n);
    }
    const std::filesystem::path project = args.project();

    // The DBC file is parsed before the lock is taken, so a parse error returns without ever
    // locking the project.
    DbcReadResult read = readDbcFile(args[1]);
    if (const auto* error = std::get_if<DbcError>(&read)) {
        env.err << "zadezorere-cli: " << args[1] << ": " << error->text() << "\n";
        return kFailed;
    }
    const CanDatabase& db = std::get<CanDatabase>(read);
    const Catalog english = englishCatalog();
    // Read under the lock too, so that no other program's save falls between reading and writing.
    std::optional<ProjectLock> lock;
    if (!dryRun) {
        lock = lockProjectForWriting(project, env);
        if (!lock) return kFailed;
    }
    const ImportProject loaded = loadImportProject(project);
    if (loaded.problem) {
        env.err << english.compose(*loaded.problem) << "\n";
        return kFailed;
    }
    const CanImportPlan plan = planCanImport(db, choice, loaded.tables);

    ImportWriteResult written;
    // Writing needs all three conditions. Otherwise writeCanImport is not called and written keeps
    // its default-constructed value.
    const bool write = plan.fits() && plan.importedCount() > 0 && !dryRun;
    if (write) written = writeCanImport(project, loaded, plan, importStamp());

    // In JSON mode everything, including the DBC warnings, goes to standard output as one report.
    // In text mode the warnings go to error output and the plan goes to standard output.
    if (json) {
        ReportNode report = planReport(plan, english);
        ReportNode& files = report.list("written");
        for (const auto& f : written.written)
            files.add("", f.string());
        if (written.backupFolder.empty())
            report.addNone("backup");
        else
            report.add("backup", written.backupFolder.string());
        // Damage in the file read past, and what was assumed there.
        ReportNode& warnings = report.list("warnings");
        for (const DbcWarning& w : db.warnings) {
            ReportNode& o = warnings.object("");
            o.add("file", args[1]);
            o.add("line", static_cast<std::uint64_t>(w.line));
            o.add("text", english.compose(dbcWarningMessage(w)));
        }
        printJson(report, env.out);
    } else {
        for (const DbcWarning& w : db.warnings)
            env.err << "zadezorere-cli: " << args[1] << ": warning: " << english.compose(dbcWarningMessage(w))
                    << "\n";
        printPlan(plan, english, env.out);
        for (const std::string& u : plan.unmatched)
            env.out << "no message named or numbered " << u << "\n";
        for (const Message& l : plan.overLimits())
            env.out << "over the limit: " << english.compose(l) << "\n";
        if (!plan.fits()) env.out << "nothing written\n";
        for (const auto& f : written.written)
            env.out << "written: " << f.string() << "\n";
        if (!written.backupFolder.empty())
            env.out << "previous files kept in " << written.backupFolder.string() << "\n";
    }
    // This is checked after the report is printed, so the plan is still shown when saving fails.
    if (!written.saved.ok) {
        env.err << english.compose(fileNotWrittenMessage(written.saved.file, written.saved)) << "\n";
        return kFailed;
    }
    // These notes only explain a failing status and do not change it. An empty plan is split into
    // two cases: a file that holds no messages, and a choice that matched none.
    if (plan.messages.empty())
        env.err << "zadezorere-cli: no message of " << args[1] << " is chosen"
                << (db.messages.empty() ? ": the file holds none" : "") << "\n";
    else if (plan.importedCount() == 0)
        env.err << "zadezorere-cli: no message could be imported\n";
    // This repeats the write condition without the dry-run test, so a dry run of a plan that would
    // import returns OK.
    return plan.fits() && plan.importedCount() > 0 ? kOk : kFailed;
}

} // namespace zz::cli
