// The data map in the configurator: the button, the picture, the findings list, the report, and the
// question step 7 asks before it updates over an error of the map.
#include "catalog/entries.h"
#include "common/atomic_file.h"
#include "datamap/ui/data_map_dialog.h"
#include "datamap/ui/map_view.h"
#include "shell/project_store.h"
#include "shell/ui/main_window.h"
#include "shell/ui/start.h"
#include "support/configurator.h"
#include "support/temp_folder.h"
#include "support/test_workspace.h"
#include "update/ui/boot_dialog.h"
#include "workspace/project_paths.h"

#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <fstream>
#include <memory>

using namespace zz;
namespace fs = std::filesystem;

namespace {

// One receive rule as the editor writes it; `bytes` are Byte1 … Byte8 ("" for none).
std::string receiveRule(int id, std::initializer_list<const char*> bytes) {
    // Dim is the number of bytes given, and each byte becomes ByteN in order. For example,
    // receiveRule(385, {"5", "5"}) writes Byte1="5" and Byte2="5" with Dim="2", putting both frame
    // bytes at position 5.
    std::string row = "<row Enable=\"Y\" COBID=\"" + std::to_string(id) +
                      "\" CAN_Type=\"2.0A (11 bits)\" Dim=\"" + std::to_string(bytes.size()) +
                      "\" TimeOut=\"0\"";
    int k = 1;
    for (const char* b : bytes)
        row += " Byte" + std::to_string(k++) + "=\"" + b + "\"";
    return row + " Mnemonic=\"\"/>";
}

using test::Configurator;

// A rule that puts its two frame bytes at one position: an error of the map.
const std::pair<std::string, std::string> kDoubleMapped{
    "CAN_Rec_Frames.xml", "<Receive_Frames>" + receiveRule(385, {"5", "5"}) + "</Receive_Frames>"};
// A byte received where no variable lies: a warning only.
const std::pair<std::string, std::string> kReceivedNowhere{
    "CAN_Rec_Frames.xml", "<Receive_Frames>" + receiveRule(385, {"7"}) + "</Receive_Frames>"};

// Set Communication confirmed, so that step 7 asks nothing about the built-in presets.
const std::pair<std::string, std::string> kParametersConfirmed{"ParGen.xml", "<Par_Gen/>"};

// One byte of a hand-made map: its position and the uses that write and read it, which lay()
// copies into the direction's shared list.
struct HandByte {
    std::int64_t position;
    std::vector<ByteUse> writers;
    std::vector<ByteUse> readers;
};

// Lays hand-made bytes over their direction's one list of uses, which the bytes view.
void lay(DirectionMap& d, const std::vector<HandByte>& bytes) {
    // The list is filled completely before any pointer into it is taken. A later insert could move
    // its storage and leave the views of earlier bytes pointing at freed memory.
    d.uses.clear();
    for (const HandByte& b : bytes) {
        d.uses.insert(d.uses.end(), b.writers.begin(), b.writers.end());
        d.uses.insert(d.uses.end(), b.readers.begin(), b.readers.end());
    }
    d.bytes.clear();
    const ByteUse* next = d.uses.data();
    // The second pass walks the bytes in the same order as the first, so each byte's writers and
    // then its readers sit together in uses. On handMadeMap's receive side, byte 1's two writers
    // are uses[2] and uses[3], and its reader is uses[4].
    for (const HandByte& b : bytes) {
        ArrayByte& laid = d.bytes.emplace_back();
        laid.position = b.position;
        laid.writers = ByteUses(next, b.writers.size());
        laid.readers = ByteUses(next + b.writers.size(), b.readers.size());
        next += b.writers.size() + b.readers.size();
    }
}

// Builds a finding from its parts; the optional direction is stored as given.
Finding finding(FindingCode code, Severity severity, std::optional<Direction> d,
                std::vector<std::int64_t> positions, std::vector<TableRow> rows) {
    Finding f;
    f.code = code;
    f.severity = severity;
    f.direction = d;
    f.positions = std::move(positions);
    f.rows = std::move(rows);
    return f;
}

// A small map built by hand, so the drawing is tested apart from the analysis: two receive rules
// sharing byte 1, a UInt16 over bytes 0 and 1, an unfed Bool at byte 2; on the other side `tail`
// bytes read by one send rule, with a warning at the last.
DataMap handMadeMap(int tail = 3) {
    DataMap map;
    DirectionMap& in = map.directions[0];
    MapFrame a, b;
    // Frame a puts its two bytes at positions 0 and 1, and frame b puts its one byte at position
    // 1. Byte 1 therefore has two writers, which is what the OverlappingWrites finding points at.
    a.row = 1, a.identifierValue = 0x181, a.dataLength = 2, a.positions[0] = 0, a.positions[1] = 1;
    b.row = 2, b.identifierValue = 0x182, b.dataLength = 1, b.positions[0] = 1;
    in.frames = {a, b};
    MapVariable speed, flag;
    // Speed covers positions 0 and 1 and Flag covers position 2. No frame writes position 2, so
    // Flag is the unfed variable.
    speed.row = 1, speed.name = "Speed", speed.type = "UInt16", speed.position = 0, speed.size = 2;
    flag.row = 2, flag.name = "Flag", flag.type = "Bool", flag.position = 2, flag.size = 1,
    flag.isBool = true;
    in.variables = {speed, flag};
    using K = ByteUse::Kind;
    lay(in, {{0, {{K::Frame, 0, 0}}, {{K::Variable, 0, 0}}},
             {1, {{K::Frame, 0, 1}, {K::Frame, 1, 0}}, {{K::Variable, 0, 1}}},
             {2, {}, {{K::Variable, 1, 0, 0}}}});

    DirectionMap& out = map.directions[1];
    out.direction = Direction::MasterToSlave;
    out.blockSize = kMasterToSlaveBlockSize;
    std::vector<HandByte> sent;
    // Each send rule reads one byte, at positions 0, 10, 20 and so on, so the last rule's byte is
    // at 10 * (tail - 1). With tail = 400 that is 3990, far enough down to need scrolling.
    for (int i = 0; i < tail; ++i) {
        MapFrame f;
        f.row = i + 1, f.identifierValue = static_cast<std::uint32_t>(0x200 + i), f.dataLength = 1;
        f.positions[0] = 10 * i;
        out.frames.push_back(f);
        sent.push_back({10 * i, {}, {{K::Frame, i, 0}}});
    }
    lay(out, sent);
    // The dialog tests count these four findings, one error and three warnings, and select them by
    // this order.
    map.findings = {
        finding(FindingCode::DoubleMappedByte, Severity::Error, Direction::SlaveToMaster, {0},
                {{MapTable::ReceiveRules, 1}}),
        finding(FindingCode::OverlappingWrites, Severity::Warning, Direction::SlaveToMaster, {1},
                {{MapTable::ReceiveRules, 1}, {MapTable::ReceiveRules, 2}}),
        finding(FindingCode::UnfedVariable, Severity::Warning, Direction::SlaveToMaster, {2},
                {{MapTable::SlaveToMasterVariables, 2}}),
        finding(FindingCode::SendReadsNothing, Severity::Warning, Direction::MasterToSlave, {10 * (tail - 1)},
                {{MapTable::SendRules, tail}}),
    };
    return map;
}

// Counts pixels whose colour matches exactly, masking off alpha so only the red, green and blue
// parts are compared.
int pixelsOf(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    return n;
}

} // namespace

class DataMapDialogTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A workspace with no valid project gets an error prompt and no dialog; the inner scope closes
    // that window before a valid project is opened.
    void theButtonOpensTheMapOfTheOpenProjectOnly() {
        {
            test::TestWorkspace ws;
            fs::create_directories(ws.folder() / "program");
            const auto started = zz::startConfigurator(ws.ctx, ws.folder() / "program");
            TFZadezorereeFirmWare& window = *started;
            window.findChild<QPushButton*>("Btn_Data_Map")->click();
            QCOMPARE(ws.prompter.lastKind(), QString("error"));
            QCOMPARE(ws.prompter.lastText(), QString("Error! Project not Valid"));
            QVERIFY(!window.dataMapDialog()->isVisible());
        }
        Configurator c({kDoubleMapped});
        bool shown = false;
        // Queued before the click, the zero-delay timer runs once events are processed with the
        // dialog showing. It records the dialog's visibility and presses Close, so the click can
        // return.
        QTimer::singleShot(0, c.window->dataMapDialog(), [&] {
            shown = c.window->dataMapDialog()->isVisible();
            c.window->dataMapDialog()->findChild<QPushButton*>("Btn_Close")->click();
        });
        c.window->findChild<QPushButton*>("Btn_Data_Map")->click();
        QVERIFY(shown);
        // A map error does not stop the dialog from opening, and no prompt is shown at all.
        QVERIFY(c.ws.prompter.shown.empty());
        // What it showed is the open project's map.
        QVERIFY(c.window->dataMapDialog()->windowTitle().endsWith("Plant1"));
        QVERIFY(c.window->dataMapDialog()->dataMap().hasError());
        // The one receive rule of kDoubleMapped gives one frame on the slave-to-master picture.
        QCOMPARE(c.window->dataMapDialog()->view(Direction::SlaveToMaster)->picture().frames.size(),
                 std::size_t(1));
    }

    void thePictureJoinsFramesBytesAndVariablesAndMarksTheFindings() {
        const DataMap map = handMadeMap();
        const MapPicture p = layOutPicture(map, Direction::SlaveToMaster);
        QCOMPARE(p.bytes.size(), std::size_t(3));
        QCOMPARE(p.frames.size(), std::size_t(2));
        QCOMPARE(p.variables.size(), std::size_t(2));
        QCOMPARE(p.bands.size(), std::size_t(5)); // three frame bytes, two variables
        // Byte 0 carries the DoubleMappedByte error, byte 1 the OverlappingWrites warning and byte
        // 2 the UnfedVariable warning, each matched through the finding's positions.
        QCOMPARE(p.bytes[0].mark, MapMark::Error);
        QCOMPARE(p.bytes[1].mark, MapMark::Warning);
        QCOMPARE(p.bytes[2].mark, MapMark::Warning);
        QCOMPARE(p.frames[0].mark, MapMark::Error); // the error outranks its warning
        // Frame 1 is marked only through the warning that lists receive rule row 2.
        QCOMPARE(p.frames[1].mark, MapMark::Warning);
        // Speed is named by no finding's rows, so it stays unmarked, while Flag is row 2 of the
        // variables table that the UnfedVariable finding names.
        QCOMPARE(p.variables[0].mark, MapMark::None);
        QCOMPARE(p.variables[1].mark, MapMark::Warning);
        // The UInt16 spans both its byte rows; every part lies inside the picture.
        QCOMPARE(p.variables[0].rect.top(), p.bytes[0].rect.top());
        QCOMPARE(p.variables[0].rect.bottom(), p.bytes[1].rect.bottom());
        for (const auto* boxes : {&p.frames, &p.variables})
            for (const PictureBox& b : *boxes)
                QVERIFY(QRectF(QPointF(), p.size).contains(b.rect));

        MapView view(nullptr);
        view.setPicture(p);
        const QSize atOne = view.size();
        const QImage image = view.grab().toImage();
        // Each box colour and each byte colour must cover more than a threshold of pixels, which
        // shows the parts were actually painted.
        QVERIFY(pixelsOf(image, p.frames[0].colour.rgb()) > 20);
        QVERIFY(pixelsOf(image, p.frames[1].colour.rgb()) > 20);
        QVERIFY(pixelsOf(image, p.variables[1].colour.rgb()) > 20);
        QVERIFY(pixelsOf(image, qRgb(0xff, 0xcd, 0xd2)) > 50); // the error byte's red
        QVERIFY(pixelsOf(image, qRgb(0xff, 0xe0, 0x82)) > 50); // the warning bytes' amber

        view.setZoom(2);
        // Zoom scales the view's size, and rounding may leave up to two pixels of difference.
        QVERIFY(qAbs(view.width() - 2 * atOne.width()) <= 2);
        QVERIFY(qAbs(view.height() - 2 * atOne.height()) <= 2);
        // The zoom is held at 4 however large the requested value is.
        view.setZoom(100);
        QCOMPARE(view.zoom(), 4.0);
    }

    void selectingAFindingHighlightsItsBytesOnItsTabAndScrollsThere() {
        test::TestWorkspace ws;
        ws.openProject();
        TFDataMap dialog(ws.ctx, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // handMadeMap(400) lays 400 sent bytes, so the last one lies far below the top of its
        // scroll area.
        dialog.showMap(handMadeMap(400));
        auto* list = dialog.findChild<QListWidget*>("LB_Findings");
        auto* tabs = dialog.findChild<QTabWidget*>("PC_Directions");
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->item(0)->text(),
                 QString("Double-mapped byte: one rule puts two of its frame bytes at the same "
                         "position: receive rule row 1 (); position 0"));

        MapView* in = dialog.view(Direction::SlaveToMaster);
        MapView* out = dialog.view(Direction::MasterToSlave);
        // Row 3 is the SendReadsNothing warning of the master-to-slave side. Selecting it switches
        // to that tab and highlights its byte and the frame of the last send rule, which its rows
        // name.
        list->setCurrentRow(3);
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(out->highlight(),
                 (std::vector<QRectF>{out->picture().bytes.back().rect, out->picture().frames.back().rect}));
        QVERIFY(in->highlight().empty());
        auto* scroll = dialog.findChild<QScrollArea*>("SB_MasterSlave");
        // The scroll area must have moved down so that the visible part, from the scroll value
        // down over the viewport's height, meets the highlighted area.
        QVERIFY(scroll->verticalScrollBar()->value() > 0);
        const QRect shown(QPoint(0, scroll->verticalScrollBar()->value()), scroll->viewport()->size());
        QVERIFY(shown.intersects(out->highlightArea()));

        // Row 1 is the slave-to-master overlap: selecting it switches back to the first tab and
        // clears the other picture's highlight.
        list->setCurrentRow(1);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(in->highlight().size(), std::size_t(3)); // byte 1 and both rules
        QVERIFY(out->highlight().empty());

        // Zoom follows on both pictures.
        dialog.findChild<QPushButton*>("Btn_Zoom_In")->click();
        // One Zoom In step raises both pictures from 1 to 1.25.
        QCOMPARE(in->zoom(), 1.25);
        QCOMPARE(out->zoom(), 1.25);
        dialog.findChild<QPushButton*>("Btn_Zoom_Reset")->click();
        QCOMPARE(out->zoom(), 1.0);
    }

    void aBytesTooltipNamesTheSignalsOnItInTheUsersLanguage() {
        test::TestWorkspace ws;
        ws.openProject();
        TFDataMap dialog(ws.ctx, nullptr);
        DataMap map = handMadeMap();
        MapSignal speed;
        speed.message = "Engine";
        speed.signal.name = "Speed";
        speed.signal.decode.bitLength = 16;
        // Speed is tied to variable 0 and covers positions 0 and 1, so the bytes at positions 1
        // and 2 differ in whether they carry it.
        speed.variable = 0;
        speed.first = 0;
        speed.last = 1;
        map.directions[0].importedSignals.push_back(speed);
        dialog.showMap(map);
        // The entries change after showMap, so the tooltip must compose its text when asked rather
        // than keep the text from when the map was shown.
        ws.catalog.set(kEntryMapCarries, "porta ");
        ws.catalog.set(kEntrySignalPart, "segnale ");
        const auto* view = dialog.findChild<MapView*>("Map_SlaveMaster");
        const std::vector<PictureByte>& bytes = view->picture().bytes;
        // bytes[1] is the byte at position 1. Its tip starts with that position and ends with the
        // signal in the changed wording.
        const QString tip = view->toolTipAt(bytes[1].rect.center());
        QVERIFY2(tip.startsWith("1: ") && tip.endsWith("; porta segnale Engine.Speed, start bit 0, 16 bits"),
                 qPrintable(tip));
        // Position 2 holds only Flag, which no signal covers.
        QVERIFY(!view->toolTipAt(bytes[2].rect.center()).contains("segnale"));
    }

    void theTextsFollowALanguageSwitch() {
        test::TestWorkspace ws;
        ws.openProject();
        TFDataMap dialog(ws.ctx, nullptr);
        dialog.showMap(handMadeMap());
        ws.catalog.set(kEntryMapSlaveToMaster, "Slave verso Master");
        ws.catalog.set(kEntryMapSaveReport, "Salva rapporto…");
        ws.catalog.set(kEntryMapErrors, "Errori: ");
        // Set_Lang re-reads the catalog into the tabs, buttons and summary. The summary counts the
        // one error finding, and the findings list keeps all four.
        dialog.Set_Lang();
        QCOMPARE(dialog.findChild<QTabWidget*>("PC_Directions")->tabText(0), QString("Slave verso Master"));
        QCOMPARE(dialog.findChild<QPushButton*>("Btn_Save_Report")->text(), QString("Salva rapporto…"));
        QVERIFY(dialog.findChild<QLabel*>("L_Summary")->text().startsWith("Errori: 1"));
        QCOMPARE(dialog.findChild<QListWidget*>("LB_Findings")->count(), 4);
    }

    void saveReportWritesTheHtmlReportAndTellsWhenItCannot() {
        Configurator c({kDoubleMapped});
        TFDataMap* dialog = c.window->dataMapDialog();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto& prompter = c.ws.prompter;
        const fs::path report = c.ws.folder() / "map.html";

        // The prompter answers the next save dialog with this path.
        prompter.saveAnswers = {QString::fromStdString(report.string())};
        dialog->findChild<QPushButton*>("Btn_Save_Report")->click();
        QVERIFY2(prompter.shown.empty(), qPrintable(prompter.lastText()));
        QCOMPARE(prompter.saveRequests.back().defaultSuffix, QString("html"));
        QVERIFY(prompter.saveRequests.back().filter.endsWith("(*.html)"));
        // The suggested name is the open project's name followed by _DataMap.html.
        QCOMPARE(prompter.saveRequests.back().suggestedName, QString("Plant1_DataMap.html"));
        const std::string html = test::readText(report);
        // The report must read as well-formed XML to its end and hold exactly two svg elements.
        QXmlStreamReader xml(QByteArray::fromStdString(html));
        int svg = 0;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("svg")) ++svg;
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(svg, 2);

        // An existing file is replaced only after Yes; No leaves it as it was.
        test::writeText(report, "old");
        prompter.saveAnswers = {QString::fromStdString(report.string())};
        prompter.confirmAnswers = {false};
        dialog->findChild<QPushButton*>("Btn_Save_Report")->click();
        QCOMPARE(prompter.lastKind(), QString("confirm"));
        QCOMPARE(test::readText(report), std::string("old"));

        // The folder in this path does not exist, so writing fails. The error text begins with the
        // path, and no file is left behind.
        const fs::path unwritable = c.ws.folder() / "missing" / "map.html";
        prompter.saveAnswers = {QString::fromStdString(unwritable.string())};
        dialog->findChild<QPushButton*>("Btn_Save_Report")->click();
        QCOMPARE(prompter.lastKind(), QString("error"));
        QVERIFY(prompter.lastText().startsWith("Error! The file cannot be written: " +
                                               QString::fromStdString(unwritable.string())));
        QVERIFY(!fs::exists(unwritable));

        prompter.shown.clear(); // Cancel in the file dialog: nothing at all
        dialog->findChild<QPushButton*>("Btn_Save_Report")->click();
        QVERIFY(prompter.shown.empty());
        dialog->close();
    }

    void stepSevenAsksOnAnErrorOfTheMapAndStopsOnNo() {
        Configurator c({kDoubleMapped, kParametersConfirmed});
        const DataMap map = analyseProject(c.project());
        // kDoubleMapped gives an error, so firstError must be set. The expected question embeds
        // that error's message, composed by the workspace's catalog.
        QVERIFY(map.firstError());
        const QString question =
            "The data map finds an error: " + c.ws.ctx.compose(findingMessage(map, *map.firstError())) +
            "\nUpdate the device anyway?";

        // Answering No asks once, opens no update dialog and writes neither bank file.
        c.ws.prompter.confirmAnswers = {false};
        c.updateDevice();
        QCOMPARE(c.ws.prompter.shown.size(), std::size_t(1));
        QCOMPARE(c.ws.prompter.lastKind(), QString("confirm"));
        QCOMPARE(c.ws.prompter.lastText(), question);
        QVERIFY(!c.updateDialogOpened);
        QVERIFY(!fs::exists(bank1Path(c.project())));
        QVERIFY(!fs::exists(bank2Path(c.project())));

        // Answering Yes lets the update go on to its dialog and write the bank 2 file.
        c.ws.prompter.confirmAnswers = {true};
        c.updateDevice();
        QCOMPARE(c.ws.prompter.shown.size(), std::size_t(1));
        QVERIFY(c.updateDialogOpened);
        QVERIFY(fs::exists(bank2Path(c.project())));
    }

    void stepSevenDoesNotAskWhenTheMapHasOnlyWarnings() {
        Configurator c({kReceivedNowhere, kParametersConfirmed});
        // Warnings are present, yet step 7 asks nothing and opens the update dialog.
        QVERIFY(!analyseProject(c.project()).findings.empty());
        c.updateDevice();
        QVERIFY2(c.ws.prompter.shown.empty(), qPrintable(c.ws.prompter.lastText()));
        QVERIFY(c.updateDialogOpened);
    }
};

QTEST_MAIN(DataMapDialogTest)
#include "data_map_dialog_test.moc"
