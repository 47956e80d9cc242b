// The about dialog: fixed English texts in their places, a sharp logo, and both links opening the
// maker's home page.
#include "catalog/ui/about_dialog.h"
#include "common/ui/maker_links.h"
#include "support/test_workspace.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace zz;

// Each slot builds the dialog on its own workspace, whose prompter keeps the links it was asked to
// open and the messages it showed.
class AboutDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void showsItsFixedTextsInTheirPlacesWhateverTheLanguage() {
        test::TestWorkspace ws;
        // Every entry is overwritten, so a label that took its text from the catalog would read
        // "translated".
        for (int n = 0; n < Catalog::kSize; ++n)
            ws.catalog.set(CatalogEntry(n), "translated"); // the catalog plays no part
        TFAbout d(ws.ctx, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.windowTitle(), QString("About..."));
        // The dialog has a fixed size of 425 by 148 and neither minimize nor maximize button.
        QCOMPARE(d.size(), QSize(425, 148));
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        struct Label {
            const char* name;
            QPoint at;
            const char* text;
        };
        // Each label's object name, top-left corner inside the dialog and exact text, trailing
        // blank included.
        const Label labels[] = {
            {"Label1", {128, 24}, "Software Zadezorere "},
            {"Label2", {128, 39}, "EtherCAT Slave / CAN - Converter"},
            {"Label6", {128, 62}, "Software Code : "},
            {"Label9", {240, 62}, "SW48R26"},
            {"Label3", {128, 77}, "Version :"},
            {"Label10", {240, 77}, "1.003"},
            {"Label8", {128, 93}, "Document Code :"},
            {"Label12", {240, 93}, "MN48R26"},
            {"Label4", {316, 131}, "www.zdz.example"},
        };
        for (const Label& l : labels) {
            const auto* label = d.findChild<QLabel*>(l.name);
            QVERIFY2(label, l.name);
            QCOMPARE(label->pos(), l.at);
            QCOMPARE(label->text(), QString(l.text));
            QVERIFY2(d.rect().contains(label->geometry()), l.name); // nothing cut off by the window's edge
        }
        QVERIFY(d.findChild<QLabel*>("Label1")->font().bold());
        QVERIFY(d.findChild<QLabel*>("Label4")->font().underline());
        const auto* ok = d.findChild<QPushButton*>("LbButton1");
        // The OK button's exact geometry, checked like the labels' positions.
        QCOMPARE(ok->geometry(), QRect(32, 115, 81, 22));
        QCOMPARE(ok->text(), QString("OK"));
    }

    void theLogoIsDrawnForTheScreensPixelDensity() {
        test::TestWorkspace ws;
        TFAbout d(ws.ctx, nullptr);
        d.show();
        const auto* image = d.findChild<QLabel*>("Image2");
        QCOMPARE(image->geometry(), QRect(32, 24, 81, 81));
        const QPixmap logo = image->pixmap();
        QVERIFY(!logo.isNull());
        // The pixmap covers 81 by 81 in device-independent units, while its pixel ratio follows
        // the dialog's screen so that it is drawn at full density.
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(81, 81));
        QCOMPARE(logo.devicePixelRatio(), d.devicePixelRatioF());
    }

    void logoAndAddressOpenTheHomePageAndOkJustCloses() {
        test::TestWorkspace ws;
        TFAbout d(ws.ctx, nullptr);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        // Clicking the logo and the address each asks the prompter to open one link.
        QTest::mouseClick(d.findChild<QLabel*>("Image2"), Qt::LeftButton);
        QTest::mouseClick(d.findChild<QLabel*>("Label4"), Qt::LeftButton);
        QCOMPARE(ws.prompter.openedUrls.size(), std::size_t(2));
        for (const QUrl& url : ws.prompter.openedUrls) {
            QCOMPARE(url, makerHomePage());
            // Both links carry the same path and the software code as the query.
            QCOMPARE(url.path(), QString("/HOME/default.asp"));
            QCOMPARE(url.query(), QString("frompg=SW48R26"));
        }
        QVERIFY(d.isVisible());
        // OK only closes the dialog as accepted: no message is shown and no further link opened.
        d.findChild<QPushButton*>("LbButton1")->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(ws.prompter.shown.empty());
        QCOMPARE(ws.prompter.openedUrls.size(), std::size_t(2));
    }
};

QTEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
