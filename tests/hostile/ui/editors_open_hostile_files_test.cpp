// Every editor opened over each damaged or hostile version of its file: it opens, warns where the file
// is damaged or holds more rows than its table, and leaves the file as it was when cancelled.
#include "catalog/entries.h"
#include "hostile/hostile_files.h"
#include "support/project_editors.h"
#include "support/test_workspace.h"

#include <QtTest>
#include <functional>
#include <memory>

namespace zz {
namespace {

namespace fs = std::filesystem;

using test::EditorKind;
using test::kSampleProject;

// The editor list is shared through test::projectEditors(), and the data rows store positions into
// it.
const std::vector<EditorKind>& editors() {
    return test::projectEditors();
}

// Exact match on kind warning and text, so the catalog text must be followed directly by the path.
bool warned(const test::ScriptedPrompter& p, const QString& text) {
    for (const auto& s : p.shown)
        if (s.kind == "warning" && s.text == text) return true;
    return false;
}

} // namespace

class EditorsOpenHostileFiles : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // One row per editor and hostile case, as int indices into the two lists, named by file and
    // case.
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
        // Made from the sample project's file and written over the same file in the workspace's
        // opened project.
        const std::string bytes = c.make(hostile::readFile(kSampleProject / kind.fileName));
        hostile::writeFile(file, bytes);

        auto dialog = kind.make(ws.ctx);
        dialog->show();
        const QString path = QString::fromStdString(file.string());
        if (c.expect == hostile::Expect::Damaged)
            QVERIFY(warned(ws.prompter, ws.ctx.tr(kEntryFileDamaged) + path));
        // Only editors with a row table must warn for the 100000 rows case.
        if (kind.hasRowTable && std::string(c.name) == "100000 rows")
            QVERIFY(warned(ws.prompter, ws.ctx.tr(kEntryRowsBeyondTable) + path));
        dialog->reject();
        // After cancelling, the file must still hold exactly the hostile bytes.
        QVERIFY(hostile::readFile(file) == bytes);
    }
};

} // namespace zz

// The moc include must name this file, since the Q_OBJECT class is declared here.
QTEST_MAIN(zz::EditorsOpenHostileFiles)
#include "editors_open_hostile_files_test.moc"
