/*
 * Runs the plc command. It checks that the project may be used, reads the options, reads the PLC
 * source, builds the code and renders it into files in the chosen format. It then saves the files
 * into --out and prints their paths or a JSON manifest. The project lock is taken only when the
 * output folder lies inside the project, and it is held through the save. manifest and addPorts
 * build that manifest from the built code and the file list.
 */
#include "catalog/catalog.h"
#include "cli/cli.h"
#include "cli/report_tree.h"
#include "common/hex_text.h"
#include "common/int_text.h"
#include "plc/plc_files.h"
#include "plc/plc_source.h"

#include <ostream>

namespace zz::cli {
namespace {

// Adds a named list with one object per port. Variable, signal and unit appear only when they are
// non-empty.
void addPorts(ReportNode& block, const char* name, const std::vector<PlcPort>& ports) {
    ReportNode& list = block.list(name);
    for (const PlcPort& p : ports) {
        ReportNode& port = list.object("");
        port.addQuoted("name", p.name);
        port.add("type", p.type);
        if (!p.variable.empty()) port.addQuoted("variable", p.variable);
        if (!p.signal.empty()) port.addQuoted("signal", p.signal);
        if (!p.unit.empty()) port.addQuoted("unit", p.unit);
        // Presence is written only together with a multiplex value, never on its own.
        if (p.multiplexValue) {
            port.add("multiplexValue", *p.multiplexValue);
            port.addQuoted("presence", p.presence);
        }
    }
}

// What the code holds, for tools and tests: the files, and every block with its ports.
ReportNode manifest(const PlcCode& code, const std::vector<PlcFile>& files,
                    const std::filesystem::path& out) {
    // Lists each file's path as out joined with its name, which is where savePlcFiles put it.
    ReportNode root;
    ReportNode& written = root.list("files");
    for (const PlcFile& f : files)
        written.add("", (out / f.name).string());
    ReportNode& blocks = root.list("blocks");
    for (const PlcBlock& b : code.blocks) {
        ReportNode& block = blocks.object("");
        block.addQuoted("name", b.name);
        // Every kind other than Decode is reported as "encode".
        block.add("kind", b.kind == PlcBlockKind::Decode ? "decode" : "encode");
        block.addQuoted("message", b.message);
        block.add("identifier", canIdentifierHex(b.identifier, b.extended));
        block.addFlag("extended", b.extended);
        block.addQuoted("instance", b.instance);
        addPorts(block, "inputs", b.inputs);
        addPorts(block, "outputs", b.outputs);
    }
    ReportNode& variables = root.list("variables");
    // Each process-data variable with its ESI name, direction and address.
    for (const PlcVariable& v : code.variables) {
        ReportNode& variable = variables.object("");
        variable.addQuoted("name", v.name);
        variable.addQuoted("esiName", v.esiName);
        variable.add("type", v.type);
        variable.add("direction", std::string(directionTag(v.direction)));
        variable.add("address", v.address);
    }
    return root;
}

} // namespace

// Steps run in order, and each one returns kFailed on its own failure.
int runPlc(const Arguments& args, const Env& env) {
    const std::filesystem::path project = args.project();
    // The refusal is checked before any option is read or any source is parsed.
    if (const auto refusal = checkRefusal(project)) {
        env.err << *refusal << "\n";
        return kFailed;
    }
    PlcOptions options;
    // The index of the text in kPlcAddresses becomes the enum value, so that list's order must
    // match PlcAddresses.
    options.addresses =
        static_cast<PlcAddresses>(choiceIndex(kPlcAddresses, args.value("--addresses", "mapped")));
    // The option text defaults to "0", as does the output base below.
    options.inputBase = toInt64(args.value("--input-base", "0"), 0);
    options.outputBase = toInt64(args.value("--output-base", "0"), 0);
    // The cycle option text defaults to "10" milliseconds.
    options.cycleMs = toInt32(args.value("--cycle", "10"), 10);
    options.realOnly = args.has("--real");
    const auto format = static_cast<PlcFormat>(choiceIndex(kPlcFormats, args.value("--format", "st")));
    // The --out option is required by the command table.
    const std::filesystem::path out = args.value("--out");

    const PlcSource source = readPlcSource(project);
    if (source.refusal) {
        env.err << "zadezorere-cli: " << englishCatalog().compose(*source.refusal) << "\n";
        return kFailed;
    }
    const PlcCode code = buildPlcCode(source, options);
    const std::vector<PlcFile> files = plcFiles(code, format);
    // Stays empty when writing outside the project. Otherwise it keeps the lock until the function
    // returns, covering the save.
    std::optional<ProjectLock> lock;
    if (writesIntoProject(out, project)) {
        lock = lockProjectForWriting(project, env);
        if (!lock) return kFailed;
    }
    // saved.file names the file whose save failed.
    if (const SaveResult saved = savePlcFiles(files, out); !saved.ok) {
        env.err << "zadezorere-cli: " << saved.file.string() << ": " << saved.error << "\n";
        return kFailed;
    }
    if (args.has("--json")) {
        printJson(manifest(code, files, out), env.out);
    } else {
        // Without --json, only the written paths are printed, one per line.
        for (const PlcFile& f : files)
            env.out << (out / f.name).string() << "\n";
    }
    return kOk;
}

} // namespace zz::cli
