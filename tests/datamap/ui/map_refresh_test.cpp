// The data map over files that another program changes while it is shown: it says so and redraws on
// Refresh; a file the map does not show changes nothing.
#include "catalog/ui/changed_files_notice.h"
#include "datamap/ui/data_map_dialog.h"
#include "support/project_editors.h"
#include "support/sample_project.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QPushButton>
#include <QtTest>

namespace zz {

class MapRefresh : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aChangedFileOfTheMapIsToldAndRefreshRedrawsIt() {
        test::TestWorkspace ws;
        const auto project = ws.openProject();
        test::copySampleProject(project);
        TFDataMap dialog(ws.ctx, nullptr);
        dialog.show();
        auto* notice = dialog.findChild<ChangedFilesNotice*>("P_Changed_Files");
        QVERIFY(notice && !notice->isVisible());
        const auto frames = [&] {
            return dialog.dataMap().directions[directionIndex(Direction::SlaveToMaster)].frames.size();
        };
        QVERIFY(frames() > 0);

        test::writeText(ws.state.paths.parGen(), "<ParGen/>"); // not shown by the map
        QVERIFY(!notice->check());
        QVERIFY(!notice->isVisible());

        // Seen by the notice's own look at the files, without a click.
        std::filesystem::remove(ws.state.paths.canReceive());
        QTRY_VERIFY_WITH_TIMEOUT(notice->isVisible(), 10000);
        QCOMPARE(dialog.findChild<QPushButton*>("Btn_Refresh")->text(), QString("Refresh"));
        dialog.findChild<QPushButton*>("Btn_Refresh")->click();
        QVERIFY(!notice->isVisible());
        QCOMPARE(frames(), std::size_t(0));
    }
};

} // namespace zz

QTEST_MAIN(zz::MapRefresh)
#include "map_refresh_test.moc"
