// zadezorere-cli simulate: replays a CAN log through the project's bank files.
#include "catalog/catalog.h"
#include "cli/replay_output.h"
#include "common/atomic_file.h"
#include "simulation/log_replay.h"
#include "simulation/replay_text.h"

#include <iostream>
#include <ostream>

namespace zz::cli {
namespace {

// An empty string stands for an option that was not given.
struct SimulateOptions {
    std::filesystem::path project;
    std::string canLog, outputs, csv, canOut, banks;
    bool json = false;
    bool signals = false;
};

// Copies each option once so that the run reads plain fields.
SimulateOptions simulateOptions(const Arguments& args) {
    SimulateOptions o;
    o.project = args.project();
    o.canLog = args.value("--can-log");
    o.outputs = args.value("--outputs");
    o.csv = args.value("--csv");
    o.canOut = args.value("--can-out");
    o.banks = args.value("--banks");
    o.json = args.has("--json");
    o.signals = args.has("--signals");
    return o;
}

// A writer that was never opened gives a default-constructed SaveResult.
SaveResult commitIf(std::optional<AtomicFileWriter>& file) {
    return file ? file->commit() : SaveResult{};
}

} // namespace

// The order is: build the model, open the log, load the master writes, open the output files,
// replay step by step, commit the files, then print the summary.
int runSimulate(const Arguments& args, const Env& env) {
    const SimulateOptions o = simulateOptions(args);
    const Catalog english = englishCatalog();

    // The model comes from a fresh compile, or from the bank files in --banks when that option is
    // given.
    auto model = replayModelOf(o.project, o.banks, o.signals, env);
    if (!model) return kFailed;
    LogReplay replay(std::move(*model));

    // A log name of "-" replays standard input instead of a file.
    if (o.canLog == "-") {
        replay.openStream(std::cin);
    } else if (const auto failure = replay.openFile(o.canLog)) {
        env.err << "zadezorere-cli: " << english.compose(*failure) << "\n";
        return kFailed;
    }
    if (!o.outputs.empty()) {
        auto writes = readOutputsFile(o.outputs, env);
        if (!writes) return kFailed;
        replay.setMasterWrites(std::move(*writes));
    }

    // Both writers are opened before the replay, and the CSV heading is written first so that it
    // precedes every row.
    std::optional<AtomicFileWriter> csv, canOut;
    if (!o.csv.empty()) {
        csv.emplace(o.csv);
        csv->write(csvHeading(o.signals));
    }
    if (!o.canOut.empty()) canOut.emplace(o.canOut);

    // Written in pieces, so that a long log needs no more memory than a short one.
    constexpr std::size_t kPiece = 1 << 16;
    std::string csvText, canText;
    ReplayStep step;
    // Value texts are requested only when a CSV file is being written.
    step.valueTexts = csv.has_value();
    while (replay.step(step)) {
        // Before the log's first frame there is no origin, so times count from 0.
        const std::int64_t origin = replay.origin().value_or(0);
        printEvents(step, origin, english, env);
        if (csv) appendCsvRows(step, replay.model(), origin, o.signals, csvText);
        if (canOut)
            for (const CanFrame& f : step.sent)
                appendCandumpLine(f, "can0", canText);
        // std::exchange hands the buffered text to the writer and leaves the buffer empty for the
        // next steps.
        if (csvText.size() > kPiece) csv->write(std::exchange(csvText, {}));
        if (canText.size() > kPiece) canOut->write(std::exchange(canText, {}));
        // The same step object is reused, so it is cleared after each replay step.
        step.clear();
    }
    // Writes whatever is left after the last piece.
    if (csv) csv->write(csvText);
    if (canOut) canOut->write(canText);
    // Both files are committed before the loop looks at either result, so the second is committed
    // even if the first failed. Only the first failure is reported.
    for (const SaveResult& saved : {commitIf(csv), commitIf(canOut)}) {
        if (saved.ok) continue;
        env.err << "zadezorere-cli: " << saved.error << "\n";
        return kFailed;
    }

    // The summary is printed only after both output files have been committed.
    if (o.json) {
        printJson(jsonReport(replay.model(), english, o.signals, FrameSource::Log), env.out);
    } else {
        for (const Message& line :
             summaryLines(replay.model().summary(), replay.model(), LogRead::Whole, FrameSource::Log))
            env.out << english.compose(line) << "\n";
    }
    return kOk;
}

} // namespace zz::cli
