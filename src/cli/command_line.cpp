// The command table of zadezorere-cli and the helpers its commands share.
#include "catalog/catalog.h"
#include "catalog/lock_messages.h"
#include "cli/cli.h"
#include "image/built_in_presets.h"
#include "workspace/workspace.h"

#include <ostream>

namespace zz::cli {
namespace {

// Shared by several commands' option lists below.
const Option kJson{"--json", "", "print one JSON object instead of text"};
// Shared by catalog and update. It takes a folder and is not required.
const Option kProgramFolder{"--program-folder", "DIR",
                            "the program folder whose workspace to use, instead of the configurator's", false,
                            takesFolder()};

// clang-format off
const std::vector<Command> kCommands = {
    {"catalog", "print the message catalog as a language-file template",
     {},
     {kProgramFolder,
      {"--language", "NAME", "the language to load, instead of the one the program folder's settings name"}},
     runCatalog},
    {"check", "run the editors' checks on the project's files", {kProjectFolder}, {}, runCheck},
    {"layout", "print the EtherCAT variable layout and groups", {kProjectFolder}, {}, runLayout},
    {"compile", "compile the project into bin/bank1.bin and bin/bank2.bin", {kProjectFolder}, {}, runCompile},
    {"inspect", "decode a bank file into readable text",
     {{"FILE", "a bank 1 or bank 2 file"}},
     {kJson},
     runInspect},
    {"map", "show where every byte of the data blocks comes from and goes to, and what looks wrong (exit "
            "status 1: an error finding or an unreadable file)",
     {kProjectFolder},
     {kJson, {"--html", "FILE", "also write the map as a web page to FILE"}},
     runMap},
    {"import-dbc", "import messages of a CAN database as CAN rules, EtherCAT variables and signal descriptions; "
                   "LIST is message names or identifiers, comma-separated, or all (exit status 1: nothing could "
                   "be imported, a table limit, or a file that could not be read or written)",
     {kProjectFolder, {"FILE", "the CAN database (DBC file)"}},
     {{"--node", "NAME", "import what the node NAME sends and receives"},
      {"--receive", "LIST", "the messages to receive"},
      {"--send", "LIST", "the messages to send"},
      {"--timeout-factor", "N", "a receive rule's timeout is N times its message's cycle time (1 to 1000, default 3)",
       false, takesNumber(1, 1000)},
      {"--dry-run", "", "print the plan and write nothing"},
      kJson},
     runImportDbc},
    {"simulate", "replay a CAN log (candump -l) through the banks the project compiles to: what the master "
                 "reads, what the converter sends (exit status 1: the compile failed or an input could not be read)",
     {kProjectFolder},
     {{"--can-log", "FILE", "the CAN log to replay, in the candump -l format; - reads standard input", true},
      {"--outputs", "FILE", "the master's writes to replay beside it, CSV lines of time,variable,value"},
      {"--csv", "FILE", "write every change as CSV lines of time,direction,variable,value"},
      {"--can-out", "FILE", "write the frames the converter sends as a candump -l log"},
      kJson,
      {"--signals", "", "add the imported signals' physical values, with their units, as signal rows"},
      {"--banks", "DIR", "replay the bank files in DIR instead of compiling the project", false, takesFolder()}},
     runSimulate},
    {"live", "run the banks the project compiles to on a CAN interface's live traffic until the duration ends "
             "or Ctrl+C: what the master reads, the identifiers on the bus (exit status 1: the compile failed, "
             "the interface cannot be opened or was lost)",
     {kProjectFolder},
     {{"--interface", "PLUGIN:NAME", "the CAN interface, such as socketcan:can0 or virtualcan:can0", true},
      {"--bitrate", "N", "the bit rate to set, instead of the project's", false, takesNumber(10000, 1000000)},
      {"--record", "FILE", "record every frame received and sent as a candump -l log"},
      {"--emulate", "", "send the converter's frames to the bus: only where the converter itself is not connected"},
      {"--outputs", "FILE", "the master's writes, CSV lines of time,variable,value, the time from the start"},
      {"--csv", "FILE", "write every change as CSV lines of time,direction,variable,value"},
      {"--duration", "SECONDS", "stop after SECONDS", false, takesNumber(1, 86400 * 365)},
      kJson},
     runLive},
    {"esi", "write the EtherCAT slave description file",
     {kProjectFolder, {"OUT_FILE", "the description file to write"}},
     {{"--force", "", "replace OUT_FILE when it exists"}},
     runEsi},
    {"plc", "write PLC code: the process data as IEC 61131-3 declarations and a function block per imported "
            "CAN message that decodes its signals into physical values (received) or encodes them (sent)",
     {kProjectFolder},
     {{"--out", "DIR", "the folder to write the files into (made when missing)", true},
      {"--format", kPlcFormats, "Structured Text, PLCopen XML or both (st by default)", false, takesOneOf(kPlcFormats)},
      {"--addresses", kPlcAddresses, "AT %I* / %Q* for the engineering tool to link, or byte addresses and a complete "
                                     "configuration (mapped by default)", false, takesOneOf(kPlcAddresses)},
      {"--input-base", "N", "the byte address of the first input byte (located, 0 by default)", false,
       takesNumber(0, 1000000)},
      {"--output-base", "N", "the byte address of the first output byte (located, 0 by default)", false,
       takesNumber(0, 1000000)},
      {"--cycle", "MS", "the task's cycle time in milliseconds (located, 10 by default)", false, takesNumber(1, 60000)},
      {"--real", "", "REAL in place of LREAL, for PLCs without LREAL (about seven significant digits)"},
      kJson},
     runPlc},
    {"update", "compile, test the device, write the update job and run the updater (exit status 3: the "
               "compile failed, 4: the device was not found, 5: the updater cannot be started, 6: the updater "
               "still runs after 150 s)",
     {kProjectFolder},
     {{"--ip", "A.B.C.D", "the device's address", true, takesAddress()},
      {"--option", kUpdateOptions, "what the updater writes (the first by default)", false, takesOneOf(kUpdateOptions)},
      {"--no-read-back", "", "no read back of the device after the update"},
      kProgramFolder},
     runUpdate},
};
// clang-format on

void printHelp(std::ostream& out) {
    // Lists the commands in table order, each with its usage and then its summary.
    out << "usage: zadezorere-cli COMMAND [ARGS]\n\ncommands:\n";
    for (const auto& c : kCommands)
        out << "  " << c.name << " " << usageOf(c) << "\n      " << c.summary << "\n";
    out << "\nzadezorere-cli COMMAND --help describes one command.\n";
}

} // namespace

// A view of the static table, valid for the whole run.
std::span<const Command> commands() {
    return kCommands;
}

// Every usage error goes to standard error with the program's prefix and yields kUsage.
int usageError(const Env& env, std::string_view message) {
    env.err << "zadezorere-cli: " << message << "\n";
    return kUsage;
}

// Only the Held outcome is reported here, naming the holder, and it returns nothing. For any other
// outcome the attempt's own lock is passed on, and callers stop when it is empty.
std::optional<ProjectLock> lockProjectForWriting(const std::filesystem::path& project, const Env& env) {
    LockAttempt attempt = takeProjectLock(project, "zadezorere-cli");
    if (attempt.outcome == LockAttempt::Outcome::Held) {
        env.err << "zadezorere-cli: " << englishCatalog().compose(lockHolderMessage(attempt.holder)) << "\n";
        return std::nullopt;
    }
    return std::move(attempt.lock);
}

// Warns on standard error but never stops the command.
void warnOfBuiltInPresets(const std::filesystem::path& project, const Env& env) {
    if (compilesWithBuiltInPresets(project))
        env.err << "warning: " << englishCatalog().compose(builtInPresetsWarning()) << "\n";
}

// With no --program-folder, the workspace is located from the executable's folder. Otherwise the
// option is made absolute, and any error from that is ignored.
void useWorkspace(AppState& state, const std::string& programFolderOption, const Env& env) {
    std::error_code ec;
    if (programFolderOption.empty())
        locateWorkspace(state, env.executableFolder);
    else
        setProgramFolder(state, std::filesystem::absolute(programFolderOption, ec));
}

// Returns a fresh catalog reset to English on each call, independent of any language file.
Catalog englishCatalog() {
    Catalog english;
    english.resetToEnglish();
    return english;
}

// The first word picks the command, and the remaining words go to it. The table is searched in
// order, and the first name that matches runs.
int runCommandLine(const Args& commandLine, const Env& env) {
    if (commandLine.empty()) return usageError(env, "missing command (try --help)");
    const std::string& name = commandLine.front();
    if (name == "--help" || name == "-h") {
        printHelp(env.out);
        return kOk;
    }
    // The command name is dropped, so each command sees only its own arguments.
    Args args(commandLine.begin() + 1, commandLine.end());
    for (const auto& c : kCommands)
        if (c.name == name) return runCommand(c, args, env);
    return usageError(env, "unknown command '" + name + "' (try --help)");
}

} // namespace zz::cli
