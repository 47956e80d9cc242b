// A DBC file imported whole into an empty project, both ways: whatever the file, a plan that fits the
// tables gives rules and variables that pass the editors' checks, and decode entries that lie within their
// variables.
#include "can/can_rule_checks.h"
#include "candb/dbc_reader.h"
#include "candb/signal_bits.h"
#include "canimport/import_plan.h"
#include "ethercat/layout.h"
#include "ethercat/variable_checks.h"
#include "fuzz_input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zz::DbcReadResult r = zz::readDbc(zz::fuzz::asText(data, size));
    const auto* db = std::get_if<zz::CanDatabase>(&r);
    if (!db) return 0;
    for (const bool receive : {true, false}) {
        zz::CanImportChoice choice;
        (receive ? choice.receive : choice.send) = {"all"};
        const zz::CanImportPlan plan = zz::planCanImport(*db, choice, {});
        for (const zz::PlannedMessage& m : plan.messages)
            for (const zz::PlannedSignal& s : m.signals) {
                if (s.carried == zz::SignalCarriage::None) continue;
                const zz::PlannedVariable& v = m.variables.at(static_cast<std::size_t>(s.variable));
                if (!zz::signalFits(s.decode.startBit, s.decode.bitLength, s.decode.littleEndian,
                                    static_cast<std::size_t>(v.held.count)))
                    std::abort();
            }
        if (!plan.fits()) continue;
        zz::CanImportTables project;
        zz::applyCanImport(plan, project);
        if (zz::checkCanRules(project.receive) || zz::checkCanRules(project.send) ||
            zz::Controllo_dati(project.variables))
            std::abort();
    }
    return 0;
}
