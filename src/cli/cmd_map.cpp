/*
 * Runs the map command. It analyses the project into a DataMap and prints it either as a JSON
 * report tree or as readable lines, and it can also write the map as a web page. The JSON path
 * goes from jsonReport to addDirection for each direction, then to addUses for each byte's writers
 * and readers. tableTag and addRow label every rule-table row the same way throughout. Both
 * outputs compose their messages through one English catalog, and the exit status depends on error
 * findings and unreadable files.
 */
#include "catalog/catalog.h"
#include "cli/cli.h"
#include "cli/report_tree.h"
#include "common/atomic_file.h"
#include "datamap/data_map.h"

#include <algorithm>
#include <ostream>

namespace zz::cli {
namespace {

// Gives the short tag that names a rule table in the report, so that a row reads as table plus row
// number.
std::string_view tableTag(MapTable table) {
    switch (table) {
    case MapTable::ReceiveRules:
        return "receive";
    case MapTable::SendRules:
        return "send";
    case MapTable::SlaveToMasterVariables:
        return "S2M";
    case MapTable::MasterToSlaveVariables:
        return "M2S";
    }
    // Reached only for a value outside the four listed tables, which then gets an empty tag.
    return {};
}

// Appends one unnamed object holding the row's table tag and row number.
void addRow(ReportNode& list, TableRow row) {
    ReportNode& n = list.object("");
    n.add("table", std::string(tableTag(row.table)));
    n.add("row", static_cast<std::uint64_t>(row.row));
}

// Each use points at either a frame or a variable of this same direction, and u.index indexes
// d.frames or d.variables to match. The table tag follows the same choice.
void addUses(ReportNode& list, const DirectionMap& d, ByteUses uses) {
    for (const ByteUse& u : uses) {
        const bool frame = u.kind == ByteUse::Kind::Frame;
        ReportNode& n = list.object("");
        n.add("table", std::string(tableTag(frame ? d.frameTable() : d.variableTable())));
        // The index must be valid for whichever vector the use's kind selects.
        n.add("row", static_cast<std::uint64_t>(frame ? d.frames[static_cast<std::size_t>(u.index)].row
                                                      : d.variables[static_cast<std::size_t>(u.index)].row));
        // Frame bytes are reported counting from 1, so offset 0 becomes frame_byte 1. Variable
        // offsets stay counted from 0.
        if (frame)
            n.add("frame_byte", static_cast<std::uint64_t>(u.offset + 1));
        else
            n.add("offset", static_cast<std::uint64_t>(u.offset));
        // A negative bit leaves the key out, so only bit-level uses carry it.
        if (u.bit >= 0) n.add("bit", static_cast<std::uint64_t>(u.bit));
    }
}

// Builds a "message.signal" label, which both the byte lists and the findings use.
std::string signalName(const MapSignal& s) {
    return s.message + "." + s.signal.name;
}

// Adds one object per direction holding its block size, frames, variables and bytes. A signals
// list is added only when the direction has imported signals.
void addDirection(ReportNode& list, const DirectionMap& d) {
    ReportNode& n = list.object("");
    n.add("direction", std::string(directionTag(d.direction)));
    n.add("block_size", static_cast<std::uint64_t>(d.blockSize));
    ReportNode& frames = n.list("frames");
    for (const MapFrame& f : d.frames) {
        ReportNode& o = frames.object("");
        o.add("table", std::string(tableTag(d.frameTable())));
        o.add("row", static_cast<std::uint64_t>(f.row));
        o.add("identifier", f.identifier);
        o.addFlag("extended", f.extended);
        o.add("data_length", static_cast<std::uint64_t>(f.dataLength));
        ReportNode& positions = o.list("positions");
        for (const int p : f.positions) {
            // A negative position is written as none rather than being cast to a huge unsigned
            // number.
            if (p < 0)
                positions.addNone("");
            else
                positions.add("", static_cast<std::uint64_t>(p));
        }
    }
    ReportNode& variables = n.list("variables");
    for (const MapVariable& v : d.variables) {
        ReportNode& o = variables.object("");
        o.add("table", std::string(tableTag(d.variableTable())));
        o.add("row", static_cast<std::uint64_t>(v.row));
        o.add("name", v.name);
        o.add("type", v.type);
        o.add("position", static_cast<std::uint64_t>(v.position));
        o.add("start_bit", static_cast<std::uint64_t>(v.startBit));
        o.add("size", static_cast<std::uint64_t>(v.size));
    }
    ReportNode& bytes = n.list("bytes");
    for (const ArrayByte& b : d.bytes) {
        ReportNode& o = bytes.object("");
        o.add("position", static_cast<std::uint64_t>(b.position));
        addUses(o.list("writers"), d, b.writers);
        addUses(o.list("readers"), d, b.readers);
        // Only where an import put signals, so that a project without any reads as it always did.
        const std::vector<int> on = signalsAt(d, b.position);
        // signalsAt returns indices into d.importedSignals, which the loop below resolves to
        // labels.
        if (on.empty()) continue;
        ReportNode& signals = o.list("signals");
        for (const int i : on)
            signals.add("", signalName(d.importedSignals[static_cast<std::size_t>(i)]));
    }
    // With no imported signals, the direction-level signals key is left out entirely.
    if (d.importedSignals.empty()) return;
    ReportNode& signals = n.list("signals");
    for (const MapSignal& s : d.importedSignals) {
        ReportNode& o = signals.object("");
        o.add("message", s.message);
        o.add("signal", s.signal.name);
        o.add("variable", s.signal.variable);
        o.add("carried", std::string(s.signal.carried == SignalCarriage::Exact ? "exact" : "decoded"));
        // Negative start bits and lengths are clamped before the unsigned cast, so -1 is reported
        // as 0.
        o.add("start_bit", static_cast<std::uint64_t>(std::max(s.signal.decode.startBit, 0)));
        o.add("bit_length", static_cast<std::uint64_t>(std::max(s.signal.decode.bitLength, 0)));
        o.addFlag("little_endian", s.signal.decode.littleEndian);
        // A signal with no variable (negative index) has no byte range, so first and last are
        // written as none.
        if (s.variable < 0) {
            o.addNone("first");
            o.addNone("last");
        } else {
            o.add("first", static_cast<std::uint64_t>(s.first));
            o.add("last", static_cast<std::uint64_t>(s.last));
        }
    }
}

// Builds the root with three lists in a fixed order: file_problems, then directions, then
// findings.
ReportNode jsonReport(const DataMap& map, const Catalog& catalog) {
    ReportNode root;
    ReportNode& problems = root.list("file_problems");
    for (const FileProblem& p : map.fileProblems) {
        ReportNode& o = problems.object("");
        o.add("file", p.fileName);
        o.add("message", catalog.compose(p.message));
    }
    ReportNode& directions = root.list("directions");
    for (const DirectionMap& d : map.directions)
        addDirection(directions, d);
    ReportNode& findings = root.list("findings");
    for (const Finding& f : map.findings) {
        ReportNode& o = findings.object("");
        o.add("code", std::string(findingCodeText(f.code)));
        o.add("severity", std::string(severityText(f.severity)));
        if (f.direction) o.add("direction", std::string(directionTag(*f.direction)));
        ReportNode& positions = o.list("positions");
        for (const std::int64_t p : f.positions)
            positions.add("", static_cast<std::uint64_t>(p));
        ReportNode& rows = o.list("rows");
        for (const TableRow& r : f.rows)
            addRow(rows, r);
        // The signal is looked up through the finding's direction, so it is reported only when
        // both the index and the direction are present.
        if (f.signal >= 0 && f.direction)
            o.add("signal",
                  signalName(map.of(*f.direction).importedSignals[static_cast<std::size_t>(f.signal)]));
        o.add("message", catalog.compose(findingMessage(map, f)));
    }
    return root;
}

// Prints file problems first, then one line per byte of each direction, then the findings.
void printReadable(const DataMap& map, const Catalog& catalog, std::ostream& out) {
    for (const FileProblem& p : map.fileProblems)
        out << p.fileName << ": " << catalog.compose(p.message) << "\n";
    for (const DirectionMap& d : map.directions)
        for (const ArrayByte& b : d.bytes)
            out << directionTag(d.direction) << " " << b.position << ": "
                << catalog.compose(byteUseMessage(d, b)) << "\n";
    for (const Finding& f : map.findings) {
        out << severityText(f.severity) << " " << findingCodeText(f.code);
        if (f.direction) out << " " << directionTag(*f.direction);
        out << ": " << catalog.compose(findingMessage(map, f)) << "\n";
    }
    // "no findings" is printed whenever the findings are empty, even if file problems were listed
    // above.
    if (map.findings.empty()) out << "no findings\n";
}

} // namespace

// Analyses the project, prints it, optionally writes the web page, then returns kFailed or kOk.
int runMap(const Arguments& args, const Env& env) {
    const bool json = args.has("--json");
    const std::string htmlFile = args.value("--html");
    const std::filesystem::path project = args.project();
    const Catalog english = englishCatalog();
    const DataMap map = analyseProject(project);
    if (json)
        printJson(jsonReport(map, english), env.out);
    else
        printReadable(map, english, env.out);
    // The page is written after the text or JSON output, so a failed write still leaves that
    // output printed before kFailed is returned.
    if (!htmlFile.empty()) {
        // The folder's own name, however the argument is written ("Plant1", "Plant1/", ".").
        const std::string name =
            (std::filesystem::absolute(project) / "").lexically_normal().parent_path().filename().string();
        // Writes atomically, and a failure is reported with its error text.
        const SaveResult saved = writeFileAtomically(htmlFile, dataMapHtml(map, english, name));
        if (!saved.ok) {
            env.err << "zadezorere-cli: " << saved.error << "\n";
            return kFailed;
        }
    }
    // Like the check, an unreadable file fails: the map shows only part of the project.
    return map.hasError() || !map.fileProblems.empty() ? kFailed : kOk;
}

} // namespace zz::cli
