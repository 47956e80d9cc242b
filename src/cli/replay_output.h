#pragma once
// What `simulate` (a CAN log) and `live` (a CAN interface) share: the model of the project's banks, the
// master's writes read from a CSV file, the changes written as CSV rows and the JSON report.
#include "cli/cli.h"
#include "cli/report_tree.h"
#include "simulation/master_writes.h"
#include "simulation/replay_model.h"
#include "simulation/replay_text.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zz::cli {

// The model of the banks as compiled now, or as `banksFolder` holds them (when not empty), its entries
// named by the project's rule rows and, with `signals`, the imported signals bound. None, after the
// reason on the error stream, when there are no banks to run.
std::optional<ReplayModel> replayModelOf(const std::filesystem::path& project, const std::string& banksFolder,
                                         bool signals, const Env& env);

// The master's writes of a CSV file, its problems on the error stream; none when it cannot be read.
std::optional<std::vector<MasterWrite>> readOutputsFile(const std::string& path, const Env& env);

// The CSV heading and the rows of one step: a row per changed variable and, with the signals, a row per
// signal it carries, at seconds after `origin`.
std::string_view csvHeading(bool signals);
void appendCsvRows(const ReplayStep& step, const ReplayModel& model, std::int64_t origin, bool signals,
                   std::string& out);

// The step's events on the error stream, each after its time from `origin` where it has one.
void printEvents(const ReplayStep& step, std::int64_t origin, const Catalog& english, const Env& env);

// The summary, the values of both directions and, with `signals`, the signals' values.
ReportNode jsonReport(const ReplayModel& model, const Catalog& english, bool signals, FrameSource source);

} // namespace zz::cli
