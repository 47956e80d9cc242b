// The import dialog on a CAN database of 1000 messages: opening the file (reading, the plan of every
// message for the tree, the tree's first paint) is held to under 100 ms; checking one message (the plan of
// the checked ones made again and the tree repainted) must keep the window responsive.
#include "canimport/ui/import_dialog.h"

#include "canimport/ui/import_tree_model.h"
#include "support/bench_main.h"
#include "support/dialog_context.h"
#include "tests/support/temp_folder.h"

#include <QApplication>
#include <QPushButton>
#include <QTreeView>
#include <benchmark/benchmark.h>
#include <fstream>

namespace {

using namespace zz;

constexpr int kMessages = 1000;

// 1000 messages of 8 bytes between the converter GW and the other nodes, half sent and half received,
// each with a mix of signals as real files have them: aligned Intel and Motorola values, flags, a field.
std::string thousandMessages() {
    std::string text = "VERSION \"\"\nBU_: GW ECU\n";
    for (int i = 0; i < kMessages; ++i) {
        const std::string n = std::to_string(i);
        text += "BO_ " + std::to_string(0x100 + i) + " Msg" + n + ": 8 " + (i % 2 ? "GW" : "ECU") + "\n";
        const char* to = i % 2 ? "ECU" : "GW";
        text += " SG_ Speed" + n + " : 0|16@1+ (0.1,0) [0|6500] \"km/h\" " + to + "\n";
        text += " SG_ Torque" + n + " : 23|16@0- (1,0) [-2000|2000] \"Nm\" " + to + "\n";
        text += " SG_ On" + n + " : 32|1@1+ (1,0) [0|1] \"\" " + to + "\n";
        text += " SG_ Dir" + n + " : 33|1@1+ (1,0) [0|1] \"\" " + to + "\n";
        text += " SG_ Mode" + n + " : 36|4@1+ (1,0) [0|15] \"\" " + to + "\n";
        text += " SG_ Count" + n + " : 40|12@1+ (1,0) [0|4095] \"\" " + to + "\n";
        text += " SG_ Level" + n + " : 56|8@1+ (0.5,0) [0|127] \"%\" " + to + "\n";
    }
    return text;
}

std::filesystem::path madeFolder(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder;
}

// An empty project Bench made the active one, and the database beside it.
struct Workspace {
    Workspace() { std::ofstream(database) << thousandMessages(); }
    test::TempFolder folder;
    std::filesystem::path database = folder.path() / "thousand.dbc";
    bench::DialogContext context{madeFolder(folder.path() / "PROJECTS" / "Bench")};
    AppContext& ctx = context.ctx;
};

void paint(TFImportCanDatabase& dialog) {
    QApplication::processEvents();
    dialog.findChild<QTreeView*>("TV_Messages")->viewport()->repaint();
}

void BM_OpenThousandMessages(benchmark::State& s) {
    Workspace w;
    TFImportCanDatabase dialog(w.ctx, nullptr);
    dialog.show();
    QApplication::processEvents();
    const QString file = QString::fromStdString(w.database.string());
    for (auto _ : s) {
        if (!dialog.openDatabase(file)) s.SkipWithError("the database did not read");
        paint(dialog);
    }
    s.counters["messages"] = dialog.model()->rowCount();
}
BENCHMARK(BM_OpenThousandMessages)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

// One message ticked or unticked, with all the others checked.
void BM_CheckOneOfThousandMessages(benchmark::State& s) {
    Workspace w;
    TFImportCanDatabase dialog(w.ctx, nullptr);
    dialog.show();
    if (!dialog.openDatabase(QString::fromStdString(w.database.string()))) s.SkipWithError("did not read");
    dialog.findChild<QPushButton*>("Btn_Check_All")->click();
    QApplication::processEvents();
    ImportTreeModel* model = dialog.model();
    bool on = false;
    for (auto _ : s) {
        model->setData(model->index(0, ImportTreeModel::Receive), on ? Qt::Checked : Qt::Unchecked,
                       Qt::CheckStateRole);
        on = !on;
        paint(dialog);
    }
    s.counters["checked"] = static_cast<double>(dialog.plan().messages.size());
}
BENCHMARK(BM_CheckOneOfThousandMessages)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    return zz::bench::runWithQt(argc, argv);
}
