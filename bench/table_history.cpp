// The undo history of the table editors keeps the whole tables after each edit. These measure what one
// edit costs on the largest table, a full 512-row CAN send table: recording the state after a cell edit
// (a copy and a comparison), undoing it into the shown table, and telling Cancel whether anything changed.
#include "editing/table_history.h"

#include "can/can_rule_table.h"
#include "can/can_rules.h"

#include <benchmark/benchmark.h>

namespace {

zz::RuleTable fullSendTable() {
    zz::RuleTable table = zz::newCanRuleTable<zz::CanSendRule>();
    for (int r = 1; r < table.rowCount(); ++r) {
        table.setText(r, zz::CanSendRule::CobId + 1, std::to_string(r));
        table.setText(r, zz::CanSendRule::Dim + 1, "8");
        table.setText(r, table.columnCount() - 1, "frame number " + std::to_string(r) + " of the line");
    }
    return table;
}

void RecordAfterACellEdit(benchmark::State& state) {
    zz::TableHistory::Tables tables{fullSendTable()};
    zz::TableHistory history;
    history.reset(tables);
    int edit = 0;
    for (auto _ : state) {
        tables[0].setText(1 + edit % 512, zz::CanSendRule::Dim + 1, std::to_string(edit % 8));
        benchmark::DoNotOptimize(history.record(tables));
        ++edit;
    }
}
BENCHMARK(RecordAfterACellEdit)->Unit(benchmark::kMicrosecond);

void UndoIntoTheShownTable(benchmark::State& state) {
    zz::TableHistory::Tables tables{fullSendTable()};
    zz::TableHistory history;
    history.reset(tables);
    tables[0].setText(5, zz::CanSendRule::Dim + 1, "1");
    history.record(tables);
    for (auto _ : state) {
        const zz::TableHistory::Tables* back = history.undo();
        tables[0].takeData((*back)[0]);
        history.redo();
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(UndoIntoTheShownTable)->Unit(benchmark::kMicrosecond);

void ChangedSinceShown(benchmark::State& state) {
    const zz::TableHistory::Tables tables{fullSendTable()};
    zz::TableHistory history;
    history.reset(tables);
    for (auto _ : state)
        benchmark::DoNotOptimize(history.changedSinceShown(tables));
}
BENCHMARK(ChangedSinceShown)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
