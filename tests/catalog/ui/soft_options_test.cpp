// The software options dialog on its own: the language pages, the flags, the language question and
// switch, the connection boxes, the manual update check, OK and Cancel.
#include "catalog/entries.h"
#include "catalog/ui/soft_options_dialog.h"
#include "common/ui/maker_links.h"
#include "support/language_line.h"
#include "support/local_http_server.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <filesystem>

using zz::TFSoftOptions;
using zz::VersionCheck;
using zz::test::languageLine;
using zz::test::LocalHttpServer;
using zz::test::TestWorkspace;
using zz::test::writeText;

namespace {

// Saves a 48 by 48 picture of one colour as BMP. The flag test reads pixel (10, 10), so any point
// of the fill gives back the colour.
void writeFlag(const std::filesystem::path& file, Qt::GlobalColor colour) {
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(QString::fromStdString(file.string()), "BMP"));
}

// The names shown in the visible slots, in slot order.
QStringList shownLanguages(TFSoftOptions& dialog) {
    QStringList names;
    // Slots are numbered from 1 and their labels named L_L1, L_L2 and so on. An empty slot is
    // hidden, so only the current page's languages are collected.
    for (int k = 1; k <= TFSoftOptions::kSlotsPerPage; ++k) {
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("L_L%1").arg(k));
        if (label->isVisible()) names << label->text();
    }
    return names;
}

} // namespace

class SoftOptionsTest : public QObject {
    Q_OBJECT

    template <typename T> static T* child(QWidget& dialog, const char* name) {
        T* widget = dialog.findChild<T*>(name);
        // Aborts the whole run with the control's name when a control is missing, instead of
        // failing later on a null pointer.
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    static QString text(QWidget& dialog, const char* label) { return child<QLabel>(dialog, label)->text(); }

  private Q_SLOTS:
    // Seven usable files make two pages: six names on page 1 and one on page 2.
    void sevenLanguageFilesMakeTwoPages() {
        TestWorkspace ws;
        for (const char* name :
             {"English", "deutsch", "Italiano", "Español", "français", "Nederlands", "polski"})
            writeText(ws.state.languageFolder / (std::string(name) + ".lng"), "");
        // Never offered: a folder, a link, a read-only file, another extension.
        std::filesystem::create_directory(ws.state.languageFolder / "Folder.lng");
        std::filesystem::create_symlink(ws.state.languageFolder / "English.lng",
                                        ws.state.languageFolder / "Link.lng");
        writeText(ws.state.languageFolder / "Locked.lng", "");
        // The file becomes readable by its owner only.
        std::filesystem::permissions(ws.state.languageFolder / "Locked.lng",
                                     std::filesystem::perms::owner_read);
        writeText(ws.state.languageFolder / "Notes.txt", "");

        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        dialog.show();
        // The workspace names no other language, so English is the one selected.
        QCOMPARE(text(dialog, "L_Sel_Lang"), QString("Selected Language : English"));
        QCOMPARE(text(dialog, "L_Page_Lang"), QString("Page 1 / 2"));
        // The names are sorted without regard to case: "deutsch" comes before "English" and
        // "français" before "Italiano". This leaves "polski" for the second page.
        QCOMPARE(shownLanguages(dialog),
                 QStringList({"deutsch", "English", "Español", "français", "Italiano", "Nederlands"}));
        auto* prev = child<QPushButton>(dialog, "Btn_Prev");
        auto* next = child<QPushButton>(dialog, "Btn_Next");
        // Previous is hidden on the first page and Next on the last.
        QVERIFY(!prev->isVisible());
        QVERIFY(next->isVisible());

        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(text(dialog, "L_Page_Lang"), QString("Page 2 / 2"));
        QCOMPARE(shownLanguages(dialog), QStringList({"polski"}));
        QVERIFY(prev->isVisible());
        QVERIFY(!next->isVisible());

        QTest::mouseClick(prev, Qt::LeftButton);
        QCOMPARE(text(dialog, "L_Page_Lang"), QString("Page 1 / 2"));
        // Show_Page counts pages from 1.
        QCOMPARE(dialog.Show_Page, 1);
    }

    void noLanguageFileShowsAnEmptyPage() {
        TestWorkspace ws;
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        dialog.show();
        // With no languages there are zero pages, yet the page shown is still numbered 1 and
        // neither button appears.
        QCOMPARE(text(dialog, "L_Page_Lang"), QString("Page 1 / 0"));
        QVERIFY(shownLanguages(dialog).isEmpty());
        QVERIFY(!child<QPushButton>(dialog, "Btn_Prev")->isVisible());
        QVERIFY(!child<QPushButton>(dialog, "Btn_Next")->isVisible());
        // Slot 1 is empty here, so clicking it must ask nothing.
        dialog.LangClick(1); // an empty slot does nothing
        QVERIFY(ws.prompter.shown.empty());
    }

    void flagIsTheLanguagesOwnElseTheDefaultElseNone() {
        TestWorkspace ws;
        const auto& folder = ws.state.languageFolder;
        for (const char* name : {"Deutsch", "Italiano"})
            writeText(folder / (std::string(name) + ".lng"), "");
        // Only Italiano gets a flag of its own. DefaultFlag.bmp is the one expected for a language
        // without one.
        writeFlag(folder / "Italiano.bmp", Qt::green);
        writeFlag(folder / "DefaultFlag.bmp", Qt::gray);
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        dialog.show();
        // A hidden picture gives an invalid colour, so a missing flag fails the comparison in a
        // way that differs from a wrong flag.
        auto pixelOf = [&](const char* slot) {
            auto* picture = child<QLabel>(dialog, slot);
            return picture->isVisible() ? picture->pixmap().toImage().pixelColor(10, 10) : QColor();
        };
        QCOMPARE(pixelOf("I_L1"), QColor(Qt::gray)); // Deutsch has no flag of its own
        QCOMPARE(pixelOf("I_L2"), QColor(Qt::green));
        // The file exists but is not an image, so the default flag must still be shown.
        writeText(folder / "Deutsch.bmp", "not a picture");
        // Hiding and showing again makes the dialog read the folder afresh. The flags are not kept
        // from the first showing.
        dialog.hide();
        dialog.show();
        QCOMPARE(pixelOf("I_L1"), QColor(Qt::gray)); // a flag that cannot be read counts as missing

        // With neither its own flag nor the default, Deutsch's picture is hidden while its name
        // stays.
        std::filesystem::remove(folder / "DefaultFlag.bmp");
        dialog.hide();
        dialog.show();
        QVERIFY(!child<QLabel>(dialog, "I_L1")->isVisible());
        QVERIFY(child<QLabel>(dialog, "L_L1")->isVisible());
        QCOMPARE(pixelOf("I_L2"), QColor(Qt::green));
    }

    void languageQuestionAndSwitch() {
        TestWorkspace ws;
        writeText(ws.state.languageFolder / "English.lng", "");
        // Italiano gets the three texts the dialog uses after the switch. The language name and
        // the page numbers are added to them when they are shown.
        writeText(ws.state.languageFolder / "Italiano.lng",
                  languageLine(zz::kEntryOptionsSelectedLanguage, "\xC2\xB6Lingua selezionata : \xC2\xB6") +
                      languageLine(zz::kEntryOptionsPage, "\xC2\xB6Pagina \xC2\xB6") +
                      languageLine(zz::kEntryOptionsEnableInternet, "Abilita la connessione a Internet"));
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        int switches = 0;
        // Counts the switches and lets the dialog take the new texts through Set_Lang, as a caller
        // does after a change.
        dialog.onLanguageChanged = [&] {
            ++switches;
            dialog.Set_Lang();
        };
        dialog.show();

        // The first question is answered No. Once the queued answers are used up, the next
        // question is answered yes, as the switch that follows shows.
        ws.prompter.confirmAnswers = {false};
        // Sorted, English is in slot 1 and Italiano in slot 2.
        QTest::mouseClick(child<QLabel>(dialog, "L_L2"), Qt::LeftButton);
        QCOMPARE(ws.prompter.lastKind(), QString("confirm"));
        QCOMPARE(ws.prompter.lastText(),
                 QString("Do you want to change the Language from English to Italiano?"));
        QCOMPARE(switches, 0);
        // Refusing leaves the catalog on English.
        QCOMPARE(ws.catalog.text(zz::kEntryOptionsEnableInternet), std::string("Enable Internet Connection"));

        QTest::mouseClick(child<QLabel>(dialog, "I_L2"), Qt::LeftButton); // the flag asks the same
        // Clicking the flag asks a second question rather than switching at once.
        QCOMPARE(ws.prompter.shown.size(), std::size_t(2));
        QCOMPARE(switches, 1);
        QCOMPARE(ws.catalog.text(zz::kEntryOptionsEnableInternet),
                 std::string("Abilita la connessione a Internet"));
        QCOMPARE(text(dialog, "L_Sel_Lang"), QString("Lingua selezionata : Italiano"));
        QCOMPARE(text(dialog, "L_Page_Lang"), QString("Pagina 1 / 1"));
        QCOMPARE(child<QCheckBox>(dialog, "CB_En_Con")->text(), QString("Abilita la connessione a Internet"));
        // The switch changes only the catalog and the texts; the state keeps the old language
        // until OK.
        QCOMPARE(ws.state.language, std::string("English")); // stored only on OK

        // The next question names the language now in use.
        ws.prompter.confirmAnswers = {false};
        dialog.LangClick(1);
        QCOMPARE(ws.prompter.lastText(),
                 QString("Do you want to change the Language from Italiano to English?"));
    }

    void switchOnTheSecondPageKeepsThatPage() {
        TestWorkspace ws;
        // Files A to G put G alone on the second page. G.lng is then overwritten with its own page
        // text, so the page label shows which language is in use.
        for (char c = 'A'; c <= 'G'; ++c)
            writeText(ws.state.languageFolder / (std::string(1, c) + ".lng"), "");
        writeText(ws.state.languageFolder / "G.lng",
                  languageLine(zz::kEntryOptionsPage, "\xC2\xB6Seite \xC2\xB6"));
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        dialog.show();
        // Slot 1 on page 2 is G. After the switch the dialog must stay on that page and not go
        // back to page 1.
        dialog.Update_Lang_Page(2);
        dialog.LangClick(1);
        QCOMPARE(text(dialog, "L_Page_Lang"), QString("Seite 2 / 2"));
        QCOMPARE(shownLanguages(dialog), QStringList({"G"}));
    }

    void languageFileGoneBeforeTheClickShowsEnglish() {
        TestWorkspace ws;
        writeText(ws.state.languageFolder / "Italiano.lng",
                  languageLine(zz::kEntryNewConfigurationButton, "Nuova configurazione"));
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        dialog.show();
        // Italiano is listed when the dialog shows, and its file is removed afterwards. The click
        // therefore names a language that can no longer be loaded.
        std::filesystem::remove(ws.state.languageFolder / "Italiano.lng");
        dialog.LangClick(1);
        QCOMPARE(dialog.Language_In_Use, std::string("English")); // what the catalog now holds
        QCOMPARE(text(dialog, "L_Sel_Lang"), QString("Selected Language : English"));
        QCOMPARE(ws.state.language, std::string("English"));
    }

    // The update box and the check button follow the Internet box.
    void connectionBoxesFollowTheInternetBox() {
        TestWorkspace ws;
        ws.state.enableInternet = true;
        ws.state.enableUpdate = true;
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        dialog.show();
        auto* internet = child<QCheckBox>(dialog, "CB_En_Con");
        auto* update = child<QCheckBox>(dialog, "CB_Update");
        auto* check = child<QPushButton>(dialog, "Btn_Check_Update");
        QVERIFY(update->isEnabled() && update->isChecked() && check->isEnabled());

        internet->click();
        QVERIFY(!update->isEnabled());
        // Disabling does not clear the tick, so it comes back when the Internet box is ticked
        // again.
        QVERIFY(update->isChecked()); // the tick stays
        QVERIFY(!check->isEnabled());

        internet->click();
        // The Internet box is ticked again but the update box is now unticked, so the check button
        // stays disabled: it needs both.
        update->click();
        QVERIFY(update->isEnabled());
        QVERIFY(!check->isEnabled());
    }

    void okStoresTheChoicesAndCancelKeepsThem() {
        TestWorkspace ws;
        writeText(ws.state.languageFolder / "Italiano.lng", "");
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);

        dialog.show();
        // Slot 1 is Italiano, the only file, and with no queued answers the question is answered
        // yes.
        dialog.LangClick(1);
        child<QCheckBox>(dialog, "CB_En_Con")->click();
        child<QCheckBox>(dialog, "CB_Soft_Set_Jump_Table")->click();
        // Cancel must leave the language and every changed box out of the state.
        child<QPushButton>(dialog, "Btn_Cancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(ws.state.language, std::string("English"));
        QVERIFY(!ws.state.enableInternet);
        QVERIFY(!ws.state.enableJumpFieldTables);

        // Showing again refills the boxes and the language from the state, which drops the
        // cancelled choices.
        dialog.show();
        QVERIFY(!child<QCheckBox>(dialog, "CB_En_Con")->isChecked()); // refilled from the state
        QCOMPARE(dialog.Language_In_Use, std::string("English"));
        dialog.LangClick(1);
        child<QCheckBox>(dialog, "CB_En_Con")->click();
        child<QCheckBox>(dialog, "CB_Update")->click();
        child<QCheckBox>(dialog, "CB_En_Con")->click(); // the update tick counts while disabled
        child<QCheckBox>(dialog, "CB_DoubleClick_Auto_Size")->click();
        child<QPushButton>(dialog, "Btn_OK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(ws.state.language, std::string("Italiano"));
        QVERIFY(!ws.state.enableInternet);
        QVERIFY(ws.state.enableUpdate);
        // The jump-table box was ticked only before Cancel, so it stays off.
        QVERIFY(!ws.state.enableJumpFieldTables);
        QVERIFY(ws.state.doubleClickAutoSize);
    }

    void manualCheckShowsTheLinkOrNoUpdate() {
        TestWorkspace ws;
        ws.state.enableInternet = true;
        ws.state.enableUpdate = true;
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        dialog.show();
        auto* result = child<QLabel>(dialog, "LL_Check_Update");
        QVERIFY(!result->isVisible());

        // The replies test treats "VER. 1.004" as newer than this program and "VER. 1.003" as the
        // same version.
        LocalHttpServer newer("VER. 1.004");
        // The dialog was given this VersionCheck, so changing its service base here reaches the
        // dialog's next check.
        versionCheck.setServiceBase(newer.base());
        // The result label is on the Connection Options page. That page must be current for the
        // label to become visible.
        child<QTabWidget>(dialog, "PC_Options")->setCurrentIndex(1);
        child<QPushButton>(dialog, "Btn_Check_Update")->click();
        // The check runs in the background, so the test waits up to 20 seconds for the result to
        // show.
        QTRY_VERIFY_WITH_TIMEOUT(result->isVisible(), 20000);
        QVERIFY(result->text().contains(">New Version Available. Click Here for more Details</a>"));
        // Emits the label's link signal as a click on it would. The dialog must then pass the
        // download page to the prompter to open.
        Q_EMIT result->linkActivated(zz::makerDownloadPage().toString());
        QCOMPARE(ws.prompter.openedUrls, std::vector<QUrl>{zz::makerDownloadPage()});

        LocalHttpServer same("VER. 1.003");
        versionCheck.setServiceBase(same.base());
        dialog.hide();
        dialog.show();
        QVERIFY(!result->isVisible()); // hidden again at every showing
        child<QTabWidget>(dialog, "PC_Options")->setCurrentIndex(1);
        child<QPushButton>(dialog, "Btn_Check_Update")->click();
        QTRY_VERIFY_WITH_TIMEOUT(result->isVisible(), 20000);
        // The no-update text is plain text, so it carries no link.
        QCOMPARE(result->text(), QString("No Update Available"));
        QCOMPARE(result->textFormat(), Qt::PlainText);
    }

    void textsOfEveryControl() {
        TestWorkspace ws;
        VersionCheck versionCheck;
        TFSoftOptions dialog(ws.ctx, versionCheck, nullptr);
        dialog.show();
        // The workspace has no language file, so every text checked here is the English one.
        QCOMPARE(dialog.windowTitle(), QString("Software Options"));
        QCOMPARE(dialog.size(), QSize(509, 373));
        QCOMPARE(text(dialog, "L_SW_Code"), QString("SW48R26"));
        QCOMPARE(text(dialog, "L_SW_Desc"), QString("Software Options"));
        auto* pages = child<QTabWidget>(dialog, "PC_Options");
        QCOMPARE(pages->currentWidget()->objectName(), QString("TS_Language"));
        QCOMPARE(pages->tabText(0), QString("Language"));
        QCOMPARE(pages->tabText(1), QString("Connection Options"));
        QCOMPARE(pages->tabText(2), QString("Software Settings"));
        QCOMPARE(child<QPushButton>(dialog, "Btn_Prev")->text(), QString("Previous"));
        QCOMPARE(child<QPushButton>(dialog, "Btn_Next")->text(), QString("Next"));
        QCOMPARE(child<QCheckBox>(dialog, "CB_En_Con")->text(), QString("Enable Internet Connection"));
        QCOMPARE(child<QCheckBox>(dialog, "CB_Update")->text(),
                 QString("Check Software Update at Start of Program"));
        QCOMPARE(child<QPushButton>(dialog, "Btn_Check_Update")->text(), QString("Check Available Update"));
        QCOMPARE(child<QCheckBox>(dialog, "CB_Soft_Set_Jump_Table")->text(),
                 QString("Jump into next field in the tables by pressing the Enter Key"));
        QCOMPARE(child<QCheckBox>(dialog, "CB_DoubleClick_Auto_Size")->text(),
                 QString("Enable Auto Size of Table Columns by Double Click"));
        QCOMPARE(child<QPushButton>(dialog, "Btn_OK")->text(), QString("OK"));
        QCOMPARE(child<QPushButton>(dialog, "Btn_Cancel")->text(), QString("Cancel"));
    }
};

QTEST_MAIN(SoftOptionsTest)
#include "soft_options_test.moc"
