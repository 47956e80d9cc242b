// Every editor opened over each damaged or hostile version of its file: it opens, warns where the file
// is damaged or holds more rows than its table, and leaves the file as it was when cancelled.
#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
#include "catalog/entries.h"
#include "ethercat/ui/ethercat_group_dialog.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "hostile/hostile_files.h"
#include "parameters/ui/par_gen_dialog.h"
#include "support/test_workspace.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace zz {
namespace {

namespace fs = std::filesystem;

// Two folders above ZZ_FIXTURES_DIR, then examples/Plant1. These untouched sample files are the
// source of every hostile version and are only read.
const fs::path kSample = fs::path(ZZ_FIXTURES_DIR).parent_path().parent_path() / "examples" / "Plant1";

// One editor: the project file it opens, whether it checks rows against a table, and a factory
// building its dialog over the context with no parent.
struct EditorKind {
    const char* fileName;
    bool hasRowTable; // rows beyond its table are reported
    std::function<std::unique_ptr<QDialog>(AppContext&)> make;
};

// Built once in a function-local static. The data rows store positions into this list, so its
// order and length must not change between the data and test slots.
const std::vector<EditorKind>& editors() {
    static const std::vector<EditorKind> all = {
        {"ParGen.xml", false, [](AppContext& c) { return std::make_unique<TFParGen>(c, nullptr); }},
        {"CAN_Rec_Frames.xml", true, [](AppContext& c) { return std::make_unique<TFReceiveCAN>(c, nullptr); }},
        {"CAN_Send_Frames.xml", true, [](AppContext& c) { return std::make_unique<TFTransmitCAN>(c, nullptr); }},
        {"EtherCAT_Slave_Group.xml", true,
         [](AppContext& c) { return std::make_unique<TFEtherCATSlave_Group>(c, nullptr); }},
        {"EtherCAT_Slave.xml", true, [](AppContext& c) { return std::make_unique<TFEtherCATSlave>(c, nullptr); }},
    };
    return all;
}

// True only for a prompt of kind warning whose text equals the given text exactly, so the catalog
// text and the path must be joined with nothing between them.
bool warned(const test::ScriptedPrompter& p, const QString& text) {
    for (const auto& s : p.shown)
        if (s.kind == "warning" && s.text == text) return true;
    return false;
}

} // namespace

class EditorsOpenHostileFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row per editor and hostile case, holding int indices. Each row name joins the file name
    // and the case name.
    void opensWarnsAndKeepsTheFile_data() {
        QTest::addColumn<int>("editor");
        QTest::addColumn<int>("hostile");
        for (int e = 0; e < static_cast<int>(editors().size()); ++e)
            for (int h = 0; h < static_cast<int>(hostile::hostileCases().size()); ++h)
                QTest::addRow("%s %s", editors()[e].fileName, hostile::hostileCases()[h].name) << e << h;
    }
    void opensWarnsAndKeepsTheFile() {
        QFETCH(int, editor);
        QFETCH(int, hostile);
        const EditorKind& kind = editors()[static_cast<std::size_t>(editor)];
        const hostile::HostileCase& c = hostile::hostileCases()[static_cast<std::size_t>(hostile)];
        test::TestWorkspace ws;
        const fs::path project = ws.openProject();
        const fs::path file = project / kind.fileName;
        // The hostile bytes are made from the sample file and replace that file in the workspace's
        // opened project.
        const std::string bytes = c.make(hostile::readFile(kSample / kind.fileName));
        hostile::writeFile(file, bytes);

        auto dialog = kind.make(ws.ctx);
        dialog->show();
        const QString path = QString::fromStdString(file.string());
        if (c.expect == hostile::Expect::Damaged)
            QVERIFY(warned(ws.prompter, ws.ctx.tr(kEntryFileDamaged) + path));
        // The 100000 rows case must warn only in editors with a row table; ParGen.xml's editor has
        // none.
        if (kind.hasRowTable && std::string(c.name) == "100000 rows")
            QVERIFY(warned(ws.prompter, ws.ctx.tr(kEntryRowsBeyondTable) + path));
        dialog->reject();
        // After reject, the file must still hold exactly the hostile bytes, so the editor neither
        // repaired nor rewrote it.
        QVERIFY(hostile::readFile(file) == bytes);
    }
};

} // namespace zz

// QTEST_MAIN supplies main. The moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(zz::EditorsOpenHostileFiles)
#include "editors_open_hostile_files.moc"
