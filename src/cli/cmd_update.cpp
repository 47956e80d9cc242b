/*
 * Runs the update command as a fixed chain of steps. It compiles the project into its bank files
 * under the project lock and tests that the device answers. It then writes the update job into the
 * workspace and starts the updater. Each step that fails returns at once with its own exit status,
 * so a caller can tell which step stopped the update. The workspace folder found by useWorkspace
 * decides both where the job file goes and which updater is started.
 */
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "cli/cli.h"
#include "image/compile_project.h"
#include "update/address_split.h"
#include "update/icmp_echo.h"
#include "update/reachability.h"
#include "update/start_program.h"
#include "update/update_job.h"
#include "workspace/app_state.h"

#include <algorithm>
#include <ostream>

namespace zz::cli {
namespace {

// Distinct statuses so that a production line can tell what stopped an update (see --help and the user's
// guide).
constexpr int kCompileFailed = 3;
// Returned when the device does not answer the reachability test.
constexpr int kDeviceNotFound = 4;
// Returned when the updater program could not be launched.
constexpr int kUpdaterNotStarted = 5;
// Returned when the updater is still running after the wait limit.
constexpr int kUpdaterStillRunning = 6;

// Indexed by the option's position in kUpdateOptions, so the two lists must keep the same order.
constexpr UpdateOption kOptionsInOrder[] = {UpdateOption::FirmwareAndConfiguration, UpdateOption::Firmware,
                                            UpdateOption::Configuration};

} // namespace

int runUpdate(const Arguments& args, const Env& env) {
    // The command table has checked both: the address splits, the option is one of the list.
    const auto octets = splitDottedAddress(args.value("--ip"));
    // A negative index becomes 0, the first option, which the help text gives as the default.
    const int option = std::max(0, choiceIndex(kUpdateOptions, args.value("--option")));
    const std::string folder = args.value("--program-folder");
    const bool readBack = !args.has("--no-read-back");
    UpdateJob job;
    job.option = kOptionsInOrder[option];
    std::error_code ec;
    AppState state;
    useWorkspace(state, folder, env);
    job.deviceAddress = joinOctets(*octets);
    job.readBack = readBack;
    job.masterFolder = state.masterFolder;
    // A failure to make the path absolute is held in ec and not reported.
    job.projectFolder = std::filesystem::absolute(args.project(), ec);
    const Catalog english = englishCatalog();

    env.out << "compile: " << job.projectFolder.string() << "\n";
    {
        // The bank files are written into the project: only under its lock.
        const auto lock = lockProjectForWriting(job.projectFolder, env);
        // If the lock cannot be taken, nothing is compiled. The lock is released at the closing
        // brace, before the device is contacted.
        if (!lock) return kFailed;
        if (const auto failure = compileProjectToBankFiles(job.projectFolder)) {
            env.err << "compile failed: " << english.compose(*failure) << "\n";
            return kCompileFailed;
        }
    }
    // The warning comes after a successful compile, so it is never shown for a failed one.
    warnOfBuiltInPresets(job.projectFolder, env);
    env.out << "compile: wrote " << bank1Path(job.projectFolder).string() << " and "
            << bank2Path(job.projectFolder).string() << "\n";

    env.out << "reachability test: " << job.deviceAddress << "\n";
    IcmpEcho echo;
    ReachabilityTest test(echo, steadyMilliseconds, sleepMilliseconds);
    // On failure, the message comes from the test's failure report.
    if (!test.Send_Ping(job.deviceAddress)) {
        env.err << "reachability test: " << english.compose(test.failureReport().message);
        // The detail is added for every failure except a missing socket.
        if (test.failure().failed() && test.failure().failure != EchoResult::Failure::NoSocket)
            env.err << " (" << test.failure().detail << ")";
        env.err << "\n";
        return kDeviceNotFound;
    }
    env.out << "reachability test: the device answered\n";

    const auto jobFile = updateJobPath(state.workspaceFolder);
    env.out << "update job: " << jobFile.string() << "\n";
    // The job file must be written before the updater starts, because it is placed in that same
    // workspace.
    if (const SaveResult saved = writeUpdateJob(job, state.workspaceFolder); !saved.ok) {
        env.err << english.compose(jobNotWritten(state.workspaceFolder, saved)) << "\n";
        return kFailed;
    }

    const auto updater = updaterPath(state.workspaceFolder);
    // Flushes first so that these lines appear before anything the started updater prints.
    env.out << "updater: starting " << updater.string() << "\n" << std::flush;
    const ProgramRun run = Start_Program(updater, {});
    switch (run.outcome) {
    case ProgramRun::Outcome::NotStarted:
        env.err << english.text(kEntryUpdaterNotStarted) << run.error << "\n";
        return kUpdaterNotStarted;
    case ProgramRun::Outcome::StillRunning:
        // Integer division reports the limit in whole seconds.
        env.err << "updater: still running after " << kUpdaterWaitLimitMs / 1000 << " s; no longer waiting\n";
        return kUpdaterStillRunning;
    case ProgramRun::Outcome::Ended:
        break;
    }
    env.out << "updater: ended\n";
    return kOk;
}

} // namespace zz::cli
