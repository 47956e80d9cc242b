/*
 * Reads a file whole and lets inspectBank recognise it as bank 1 or bank 2. The decoded view
 * becomes a report tree, printed as text or JSON. bank1Report and bank2Report add their fields in
 * a fixed order and both end with the problems list. runInspect relies on that to choose the exit
 * status: any problem makes the command fail, even though the full report is still printed.
 */
#include "cli/cli.h"
#include "cli/report_tree.h"
#include "common/atomic_file.h"
#include "image/bank2_layout.h"
#include "image/bank_inspect.h"
#include "image/initial_value.h"

#include <ostream>

namespace zz::cli {
namespace {

constexpr int kAddressDigits = 5;

std::string dotted(const std::array<std::uint8_t, 4>& o) {
    return std::to_string(o[0]) + "." + std::to_string(o[1]) + "." + std::to_string(o[2]) + "." +
           std::to_string(o[3]);
}

void addProblems(ReportNode& report, const std::vector<std::string>& problems) {
    ReportNode& list = report.list("problems");
    for (const auto& p : problems)
        list.add("", p);
}

ReportNode bank1Report(const Bank1View& v) {
    ReportNode r;
    r.add("bank", std::uint64_t{1});
    r.add("can_bit_rate", v.canBitRate);
    r.add("can_bit_rate_copy", v.canBitRateCopy);
    r.add("ip_address", dotted(v.ipAddress));
    r.add("subnet_mask", dotted(v.subnetMask));
    r.add("gateway", dotted(v.gateway));
    // Bit 0 of the network flags is read as cable DHCP and bit 1 as Wi-Fi DHCP. The raw value is
    // added too, so any other set bits still show.
    r.addFlag("dhcp_cable", (v.networkFlags & 1) != 0);
    r.addFlag("dhcp_wifi", (v.networkFlags & 2) != 0);
    r.add("network_flags", v.networkFlags, 4);
    r.addQuoted("device_name", v.deviceName);
    r.add("primary_dns", dotted(v.primaryDns));
    r.add("secondary_dns", dotted(v.secondaryDns));
    r.addQuoted("ethercat_slave_name", v.slaveName);
    r.add("format_version", v.formatVersion);
    r.add("can_rule_count", v.canRuleCount);
    r.add("can_table_address", v.canTableAddress, kAddressDigits);
    r.add("ethercat_area_address", v.etherCatAreaAddress, kAddressDigits);
    r.add("checksum", v.checksum);
    addProblems(r, v.problems);
    return r;
}

void addCanEntries(ReportNode& r, const Bank2View& v) {
    ReportNode& list = r.list("can_entries");
    for (const auto& [index, e] : v.canEntries) {
        ReportNode& n = list.object("");
        n.add("entry", index);
        // An entry is a send rule when kFlagSendRule is set in its flags, and a receive rule
        // otherwise.
        n.add("kind", (e.flags & bank2::kFlagSendRule) ? "send" : "receive");
        // The extended bit is masked out of the number and reported as its own flag. A standard
        // and an extended entry with the same number therefore show the same identifier.
        n.add("identifier", e.identifier & ~bank2::kExtendedIdentifierBit, kAddressDigits);
        n.addFlag("extended", (e.identifier & bank2::kExtendedIdentifierBit) != 0);
        n.add("data_length", e.dataLength);
        n.add("send_period_ms", e.sendPeriod);
        n.add("timeout_ms", e.timeout);
        n.add("flags", e.flags, 2);
        ReportNode& positions = n.list("positions");
        for (std::uint16_t position : e.positions) {
            // An unused position stays in the list as none, so every remaining position keeps its
            // index.
            if (position == bank2::kUnusedPosition)
                positions.addNone("");
            else
                positions.add("", position);
        }
    }
}

void addVariables(ReportNode& r, const char* name, const std::vector<VariableView>& views) {
    ReportNode& list = r.list(name);
    for (const auto& v : views) {
        ReportNode& n = list.object("");
        n.add("subindex", v.record.subindex);
        n.addQuoted("name", v.name);
        n.add("type", typeName(v.record.dataType));
        n.add("size", v.record.length);
        n.add("position", v.record.position);
        n.add("bit", v.record.bitAddress);
        // A variable in no group gets the word "none" as its value, not an empty value as from
        // addNone.
        if (v.record.groupIndex == bank2::kNoGroup)
            n.add("group", "none");
        else
            n.add("group", v.record.groupIndex);
        n.add("name_address", v.record.nameAddress, kAddressDigits);
        // An initial value address of zero means there is no initial value, and both initial value
        // fields are left out. A nonzero address whose value could not be read gives none.
        if (v.record.initValueAddress != 0) {
            if (!v.initialValue)
                n.addNone("initial_value");
            else if (v.record.dataType == static_cast<std::uint8_t>(VariableType::String))
                n.addQuoted("initial_value", describeInitialValue(v.record.dataType, *v.initialValue));
            else
                n.add("initial_value", describeInitialValue(v.record.dataType, *v.initialValue));
            n.add("initial_value_address", v.record.initValueAddress, kAddressDigits);
        }
    }
}

void addGroups(ReportNode& r, const char* name, const std::vector<GroupView>& views) {
    ReportNode& list = r.list(name);
    for (const auto& g : views) {
        ReportNode& n = list.object("");
        n.addQuoted("name", g.name);
        n.add("address", g.address, kAddressDigits);
    }
}

ReportNode bank2Report(const Bank2View& v, std::size_t size) {
    ReportNode r;
    r.add("bank", std::uint64_t{2});
    r.add("size", size);
    addCanEntries(r, v);
    ReportNode& h = r.object("ethercat_header");
    std::string eeprom;
    // Each EEPROM configuration byte is described as a type 0 initial value, and the pieces are
    // joined with no separator.
    for (std::uint8_t b : v.eepromConfig)
        eeprom += describeInitialValue(0, std::span(&b, 1));
    h.add("eeprom_config", eeprom);
    h.add("node_address", v.nodeAddress);
    h.add("clear_data", v.clearData);
    h.add("revision_number", v.revisionNumber);
    h.add("group_names_address", v.groupNamesAddress, kAddressDigits);
    h.add("slave_to_master_table", v.tableInAddress, kAddressDigits);
    h.add("master_to_slave_table", v.tableOutAddress, kAddressDigits);
    addVariables(r, "slave_to_master_variables", v.slaveToMaster);
    addVariables(r, "master_to_slave_variables", v.masterToSlave);
    addGroups(r, "slave_to_master_groups", v.groupsIn);
    addGroups(r, "master_to_slave_groups", v.groupsOut);
    addProblems(r, v.problems);
    return r;
}

} // namespace

int runInspect(const Arguments& args, const Env& env) {
    const bool json = args.has("--json");
    std::string raw;
    if (!readWholeFile(args[0], raw)) return usageError(env, "cannot read " + args[0]);
    // Views the bytes of raw without copying them. raw stays alive until the function returns.
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(raw.data()), raw.size());
    const auto view = inspectBank(bytes);
    if (!view) {
        env.err << args[0] << ": not a bank file (bank 1 is 2048 bytes, bank 2 at least " << bank2::kFixedSize
                << ")\n";
        return kFailed;
    }
    // Any view that is not bank 1 is taken as bank 2. It receives the whole file size, because
    // bank 2 has only a minimum length.
    const ReportNode report = std::holds_alternative<Bank1View>(*view)
                                  ? bank1Report(std::get<Bank1View>(*view))
                                  : bank2Report(std::get<Bank2View>(*view), bytes.size());
    if (json)
        printJson(report, env.out);
    else
        printText(report, env.out);
    // Both report builders add the problems list last, so back() reaches it. Any problem listed
    // makes the exit status a failure.
    const auto& problems = report.items.back().items;
    return problems.empty() ? kOk : kFailed;
}

} // namespace zz::cli
