/*
 * Holds the output helpers that the replay commands share. replayModelOf builds a ReplayModel from
 * freshly compiled banks or from a folder's bank files. It then numbers the entries from the
 * project's rule rows and can bind the imported signals. Around the replay loop, readOutputsFile
 * loads the master writes and printEvents reports events. appendCsvRows fills the CSV text, and
 * jsonReport turns the finished model's summary and process images into a report tree. All
 * messages are composed through an English catalog.
 */
#include "cli/replay_output.h"

#include "canimport/signal_file.h"
#include "catalog/catalog.h"
#include "common/atomic_file.h"
#include "common/hex_text.h"
#include "common/log_time.h"
#include "ethercat/variable_types.h"
#include "image/bank_inspect.h"
#include "image/compile.h"
#include "simulation/replay_text.h"
#include "simulation/rule_rows.h"

#include <fstream>
#include <sstream>

namespace zz::cli {
namespace {

// The banks as compiled now, or as the folder given holds them.
std::optional<CompiledBanks> banksOf(const std::filesystem::path& project, const std::string& banksFolder,
                                     const Env& env) {
    // An empty folder means compiling the project now, and a compile failure is printed and yields
    // nothing.
    if (banksFolder.empty()) {
        CompileResult compiled = compileProject(project);
        if (compiled.failure) {
            env.err << englishCatalog().compose(*compiled.failure) << "\n";
            return std::nullopt;
        }
        return std::move(compiled.banks);
    }
    CompiledBanks banks;
    std::string one, two;
    const std::filesystem::path folder = banksFolder;
    // Both files must be readable, and a missing one fails the whole load.
    if (!readWholeFile(folder / "bank1.bin", one) || !readWholeFile(folder / "bank2.bin", two)) {
        env.err << "zadezorere-cli: no bank1.bin and bank2.bin to read in " << folder.string() << "\n";
        return std::nullopt;
    }
    banks.bank1.assign(one.begin(), one.end());
    banks.bank2.assign(two.begin(), two.end());
    return banks;
}

// Quotes a field only when it holds a comma, a quote, CR or LF, doubling any quotes inside. For
// example, a"b becomes "a""b".
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// Uses up to 10 significant digits in the stream's default notation, so 1.0/3 prints as
// 0.3333333333.
std::string numberText(double value) {
    std::ostringstream out;
    out.precision(10);
    out << value;
    return out.str();
}

std::string signalLabel(const ReplaySignal& s) {
    return s.message + "." + s.name;
}

// One object per identifier, with its count and its first time relative to origin.
void addIdentifiers(ReportNode& list, const std::vector<IdentifierCount>& counts, std::int64_t origin) {
    for (const IdentifierCount& c : counts) {
        ReportNode& o = list.object("");
        o.add("identifier", canIdentifierHex(c.identifier, c.extended));
        o.addFlag("extended", c.extended);
        o.add("count", c.count);
        o.add("first_time", replayTimeText(c.firstTimeUs, origin));
    }
}

// An entry as the editors name it: its rule table and row.
ReportNode& addEntry(ReportNode& list, const ReplayEntry& e) {
    ReportNode& o = list.object("");
    o.add("rules", e.send ? "send" : "receive");
    o.add("row", static_cast<std::uint64_t>(e.ruleRow));
    o.add("identifier", canIdentifierHex(e.identifier, e.extended));
    return o;
}

// c.entry indexes model.entries().
void addEntryCounts(ReportNode& list, const std::vector<EntryCount>& counts, const ReplayModel& model,
                    std::int64_t origin) {
    for (const EntryCount& c : counts) {
        ReportNode& o = addEntry(list, model.entries()[static_cast<std::size_t>(c.entry)]);
        o.add("count", c.count);
        o.add("first_time", replayTimeText(c.firstTimeUs, origin));
    }
}

void addEntries(ReportNode& list, const std::vector<int>& entries, const ReplayModel& model) {
    for (const int i : entries)
        addEntry(list, model.entries()[static_cast<std::size_t>(i)]);
}

// Lists each variable of one direction with its value text. The number is given when the model has
// one for it, and none otherwise.
void addImage(ReportNode& list, const ReplayModel& model, Direction d) {
    const auto& variables = model.variables(d);
    for (std::size_t i = 0; i < variables.size(); ++i) {
        ReportNode& o = list.object("");
        o.add("name", variables[i].name);
        o.add("type", typeName(variables[i].typeCode));
        o.add("value", model.valueText(d, static_cast<int>(i)));
        if (const auto n = model.valueNumber(d, static_cast<int>(i)))
            o.addReal("number", *n);
        else
            o.addNone("number");
    }
}

} // namespace

// Returns nothing if the banks cannot be obtained or the model cannot load them.
std::optional<ReplayModel> replayModelOf(const std::filesystem::path& project, const std::string& banksFolder,
                                         bool signals, const Env& env) {
    const auto banks = banksOf(project, banksFolder, env);
    if (!banks) return std::nullopt;
    ReplayModel::Load load = ReplayModel::fromBanks(banks->bank1, banks->bank2);
    if (!load.model) {
        env.err << "zadezorere-cli: " << englishCatalog().compose(*load.failure) << "\n";
        return std::nullopt;
    }
    // The rule rows are read from the project even when the banks come from a separate folder.
    load.model->numberRules(readRuleRows(project));
    // Signals are bound only when asked for, from the project's CAN signals file.
    if (signals) load.model->bindSignals(loadCanSignals(project / kCanSignalsFileName));
    return std::move(*load.model);
}

// Fails only if the file cannot be opened. Problems found while reading are printed, and the
// writes that were read are still returned.
std::optional<std::vector<MasterWrite>> readOutputsFile(const std::string& path, const Env& env) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        env.err << "zadezorere-cli: cannot read " << path << "\n";
        return std::nullopt;
    }
    MasterWrites writes = readMasterWrites(in);
    for (const Message& problem : writes.problems)
        env.err << path << ": " << englishCatalog().compose(problem) << "\n";
    return std::move(writes.writes);
}

// Events go to standard error. An untimed event gets no time prefix.
void printEvents(const ReplayStep& step, std::int64_t origin, const Catalog& english, const Env& env) {
    for (const ReplayEvent& e : step.events)
        env.err << (e.timed ? replayTimeText(e.timeUs, origin) + ": " : "") << english.compose(e.text)
                << "\n";
}

// The unit column appears only with signals.
std::string_view csvHeading(bool signals) {
    return signals ? "time,direction,variable,value,unit\n" : "time,direction,variable,value\n";
}

// The rows of one step: a row per changed variable and, with the signals, a row per signal it carries,
// at seconds after the log's first frame (`origin`).
void appendCsvRows(const ReplayStep& step, const ReplayModel& model, std::int64_t origin, bool signals,
                   std::string& out) {
    for (const VariableChange& c : step.changes) {
        const ReplayVariable& v = model.variables(c.direction)[static_cast<std::size_t>(c.index)];
        const std::string time = replayTimeText(c.timeUs, origin);
        out += time + "," + std::string(directionTag(c.direction)) + "," + csvField(v.name) + "," +
               csvField(c.newValue) + (signals ? ",\n" : "\n");
        if (!signals) continue;
        for (const int s : model.signalsOf(c.direction, c.index)) {
            const ReplaySignal& signal = model.signals()[static_cast<std::size_t>(s)];
            const auto value = model.signalValue(s);
            // A signal without a value gets an empty value field.
            out += time + ",signal," + csvField(signalLabel(signal)) + "," +
                   (value ? numberText(*value) : "") + "," + csvField(signal.unit) + "\n";
        }
    }
}

// Builds the summary, then the two process images, then the signals when asked for.
ReportNode jsonReport(const ReplayModel& model, const Catalog& english, bool signals, FrameSource source) {
    const ReplaySummary s = model.summary();
    ReportNode root;
    ReportNode& sum = root.object("summary");
    // The times count from the log's first frame; its own time is the log's start.
    const std::int64_t origin = s.firstTimeUs.value_or(0);
    // log_start appears only if a frame was read, and last_time only if there is a last time.
    if (s.firstTimeUs) sum.add("log_start", logTimeText(origin));
    if (s.lastTimeUs) sum.add("last_time", replayTimeText(*s.lastTimeUs, origin));
    // Each counter is added under its key in this listed order.
    for (const auto& [key, count] : {std::pair{"lines_read", s.linesRead},
                                     {"frames_read", s.framesRead},
                                     {"frames_carried", s.framesCarried},
                                     {"frames_sent", s.framesSent},
                                     {"writes", s.writes},
                                     {"remote_frames", s.remoteFrames},
                                     {"fd_frames", s.fdFrames},
                                     {"error_frames", s.errorFrames},
                                     {"malformed_lines", s.malformedLines}})
        sum.add(key, count);
    addIdentifiers(sum.list("unknown_identifiers"), s.unknownIdentifiers, origin);
    addIdentifiers(sum.list("shared_identifiers"), s.sharedIdentifiers, origin);
    addEntryCounts(sum.list("short_frames"), s.shortFrames, model, origin);
    addEntryCounts(sum.list("timeouts"), s.timeouts, model, origin);
    addEntries(sum.list("entries_never_seen"), s.entriesNeverSeen, model);
    ReportNode& unfed = sum.list("variables_never_fed");
    // These are indices into the slave-to-master variables, and only their names are listed.
    for (const int v : s.variablesNeverFed)
        unfed.add("", model.variables(Direction::SlaveToMaster)[static_cast<std::size_t>(v)].name);
    addEntries(sum.list("on_command_not_modelled"), s.onCommandEntries, model);
    ReportNode& lines = sum.list("lines");
    for (const Message& line : summaryLines(s, model, LogRead::Whole, source))
        lines.add("", english.compose(line));
    addImage(root.list("slave_to_master"), model, Direction::SlaveToMaster);
    addImage(root.list("master_to_slave"), model, Direction::MasterToSlave);
    // One object per bound signal with its unit, and its value or none when it has no value.
    if (signals) {
        ReportNode& list = root.list("signals");
        for (std::size_t i = 0; i < model.signals().size(); ++i) {
            const ReplaySignal& signal = model.signals()[i];
            ReportNode& o = list.object("");
            o.add("signal", signalLabel(signal));
            o.add("unit", signal.unit);
            if (const auto v = model.signalValue(static_cast<int>(i)))
                o.addReal("value", *v);
            else
                o.addNone("value");
        }
    }
    return root;
}

} // namespace zz::cli
