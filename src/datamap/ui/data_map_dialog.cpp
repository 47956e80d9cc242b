/*
 * Builds and drives a dialog that shows, for each direction, a scrollable picture of the data map,
 * a list of findings under it, zoom buttons and a report save. FormShow watches the project's
 * configuration files, analyses the active project and hands the result to showMap. showMap stores
 * it in map_, lays out one picture per direction and refills the findings list. Picking a list
 * line highlights that finding in both views, switches to the tab of the direction it is shown in
 * and scrolls to it. Zoom from the buttons or from Ctrl + wheel is always applied to both views.
 */
#include "datamap/ui/data_map_dialog.h"

#include "canimport/signal_file.h"
#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "catalog/ui/changed_files_notice.h"
#include "catalog/ui/file_to_write.h"
#include "common/atomic_file.h"
#include "datamap/ui/map_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zz {
namespace {

// Factor for one button press; zooming out divides by it, so 1.0 goes to 1.25, then 1.5625, and
// back down the same steps unless MapView clamps the value.
constexpr double kZoomStep = 1.25;
// File problems and the "no findings" line store -1, so showFinding treats them as lines that
// highlight nothing.
constexpr int kFindingRole = Qt::UserRole; // index into the map's findings, -1 for a line that is none

// The button gets no text here; Set_Lang or the caller sets it.
QPushButton* addButton(QWidget* parent, QHBoxLayout* row, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    row->addWidget(b);
    return b;
}

// The direction whose picture shows a finding: its own, else the one its rows are drawn in.
Direction shownIn(const Finding& f) {
    // A finding's own direction wins; otherwise the table of its first row decides, and a finding
    // with no rows falls back to slave to master.
    if (f.direction) return *f.direction;
    const bool slaveToMaster = !f.rows.empty() && (f.rows.front().table == MapTable::ReceiveRules ||
                                                   f.rows.front().table == MapTable::SlaveToMasterVariables);
    return slaveToMaster || f.rows.empty() ? Direction::SlaveToMaster : Direction::MasterToSlave;
}

} // namespace

// Widgets are built top to bottom: changed-files notice, assumption text, the splitter with tabs
// over findings, then the button row; Set_Lang fills every text at the end.
TFDataMap::TFDataMap(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFDataMap");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(1000, 700);

    auto* layout = new QVBoxLayout(this);
    changedFiles_ = new ChangedFilesNotice(ctx_, this);
    // A refresh reruns FormShow, so the project is analysed again and both pictures and the list
    // are rebuilt.
    changedFiles_->onRefresh = [this] { FormShow(); };
    layout->addWidget(changedFiles_);
    L_Assumption = new QLabel(this);
    L_Assumption->setObjectName("L_Assumption");
    L_Assumption->setWordWrap(true);
    layout->addWidget(L_Assumption);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName("Splitter_Map");
    splitter->setChildrenCollapsible(false);
    PC_Directions = new QTabWidget(splitter);
    PC_Directions->setObjectName("PC_Directions");
    // Tabs are added in kDirections order, while Set_Lang labels tab 0 and views_[0] as slave to
    // master and showFinding selects the tab by directionIndex, so that order must match
    // directionIndex.
    for (const Direction d : kDirections) {
        const std::size_t i = directionIndex(d);
        scrolls_[i] = new QScrollArea(PC_Directions);
        scrolls_[i]->setObjectName(d == Direction::SlaveToMaster ? "SB_SlaveMaster" : "SB_MasterSlave");
        scrolls_[i]->setBackgroundRole(QPalette::Base);
        views_[i] = new MapView(scrolls_[i]);
        views_[i]->setObjectName(d == Direction::SlaveToMaster ? "Map_SlaveMaster" : "Map_MasterSlave");
        // The lambda reads map_ when it is called, so tooltips follow whatever map showMap stored
        // last; it gives an empty text for a position the map has no byte at.
        views_[i]->setByteText([this, d](std::int64_t position) {
            const DirectionMap& map = map_.of(d);
            const ArrayByte* byte = map.at(position);
            return byte ? ctx_.compose(byteUseMessage(map, *byte)) : QString();
        });
        // The view keeps its own size (the picture at the current zoom); the area scrolls over it.
        scrolls_[i]->setWidget(views_[i]);
        // The view sizes itself to the zoomed picture, so the area must not stretch it to the
        // viewport.
        scrolls_[i]->setWidgetResizable(false);
        PC_Directions->addTab(scrolls_[i], QString());
    }
    auto* findingsPanel = new QWidget(splitter);
    auto* findingsLayout = new QVBoxLayout(findingsPanel);
    findingsLayout->setContentsMargins(0, 0, 0, 0);
    auto* findingsHeader = new QHBoxLayout;
    L_Findings = new QLabel(findingsPanel);
    L_Findings->setObjectName("L_Findings");
    QFont bold = L_Findings->font();
    bold.setBold(true);
    L_Findings->setFont(bold);
    L_Summary = new QLabel(findingsPanel);
    L_Summary->setObjectName("L_Summary");
    findingsHeader->addWidget(L_Findings);
    findingsHeader->addStretch();
    findingsHeader->addWidget(L_Summary);
    findingsLayout->addLayout(findingsHeader);
    LB_Findings = new QListWidget(findingsPanel);
    LB_Findings->setObjectName("LB_Findings");
    // One line per finding (the whole text in its hint): a full project lists over a thousand, and
    // equal rows let the list lay them out without measuring each.
    LB_Findings->setUniformItemSizes(true);
    // Long lines are cut with an ellipsis instead of scrolling sideways; each item's tooltip
    // carries the whole text.
    LB_Findings->setTextElideMode(Qt::ElideRight);
    LB_Findings->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LB_Findings->setIconSize(QSize(16, 16));
    findingsLayout->addWidget(LB_Findings);
    // Most of the room to the picture; the findings keep a few lines and grow with the window less.
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    // Starting heights in pixels; the stretch factors decide how later resizes are shared.
    splitter->setSizes({500, 130});
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    Btn_Zoom_Out = addButton(this, buttons, "Btn_Zoom_Out");
    Btn_Zoom_Out->setText(QStringLiteral("\u2212"));
    Btn_Zoom_Reset = addButton(this, buttons, "Btn_Zoom_Reset");
    Btn_Zoom_In = addButton(this, buttons, "Btn_Zoom_In");
    Btn_Zoom_In->setText(QStringLiteral("+"));
    buttons->addStretch();
    Btn_Save_Report = addButton(this, buttons, "Btn_Save_Report");
    Btn_Close = addButton(this, buttons, "Btn_Close");
    // Enter in the dialog closes it.
    Btn_Close->setDefault(true);
    layout->addLayout(buttons);

    connect(Btn_Zoom_In, &QPushButton::clicked, this, [this] { zoomAll(kZoomStep); });
    connect(Btn_Zoom_Out, &QPushButton::clicked, this, [this] { zoomAll(1 / kZoomStep); });
    // zoomAll reads a factor of 0 as "back to 1.0", not as a multiplier.
    connect(Btn_Zoom_Reset, &QPushButton::clicked, this, [this] { zoomAll(0); });
    connect(Btn_Save_Report, &QPushButton::clicked, this, &TFDataMap::Btn_Save_ReportClick);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::accept);
    // fillFindings blocks the list's signals, so only the user's choice (or later row changes)
    // reaches showFinding.
    connect(LB_Findings, &QListWidget::currentRowChanged, this, &TFDataMap::showFinding);
    // Ctrl + wheel on one picture zooms both, so the tabs always agree.
    for (MapView* v : views_)
        connect(v, &MapView::zoomChanged, this, [this](double zoom) {
            for (MapView* other : views_)
                other->setZoom(zoom);
        });
    Set_Lang();
}

// Every text comes from the catalog, so this runs again on a language change and also rebuilds the
// findings list, whose lines are composed in the current language.
void TFDataMap::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryDataMapTitle) + qs(ctx_.state.activeProjectName));
    L_Assumption->setText(ctx_.compose(dataMapAssumption()));
    PC_Directions->setTabText(0, ctx_.tr(kEntryMapSlaveToMaster));
    PC_Directions->setTabText(1, ctx_.tr(kEntryMapMasterToSlave));
    views_[0]->setTitles(
        {ctx_.tr(kEntryMapReceivedFrames), ctx_.tr(kEntryMapDataArray), ctx_.tr(kEntryMapVariables)});
    views_[1]->setTitles(
        {ctx_.tr(kEntryMapSentFrames), ctx_.tr(kEntryMapDataArray), ctx_.tr(kEntryMapVariables)});
    L_Findings->setText(ctx_.tr(kEntryMapFindings));
    Btn_Zoom_In->setToolTip(ctx_.tr(kEntryMapZoomIn));
    Btn_Zoom_Out->setToolTip(ctx_.tr(kEntryMapZoomOut));
    Btn_Zoom_Reset->setText(ctx_.tr(kEntryMapActualSize));
    Btn_Save_Report->setText(ctx_.tr(kEntryMapSaveReport));
    Btn_Close->setText(ctx_.tr(kEntryMapClose));
    changedFiles_->Set_Lang();
    fillFindings();
}

// The four configuration tables and the CAN signals file are watched, so the notice can offer a
// refresh when any of them changes on disk.
void TFDataMap::FormShow() {
    const ProjectPaths& p = ctx_.state.paths;
    changedFiles_->watch({p.etherCATGroup(), p.etherCATSlave(), p.canReceive(), p.canSend(),
                          ctx_.state.activeProjectFolder / kCanSignalsFileName});
    showMap(analyseProject(ctx_.state.activeProjectFolder));
}

// The title is set again because the active project's name may differ from when the dialog was
// built.
void TFDataMap::showMap(DataMap map) {
    map_ = std::move(map);
    setWindowTitle(ctx_.tr(kEntryDataMapTitle) + qs(ctx_.state.activeProjectName));
    for (const Direction d : kDirections) {
        // A new picture clears the view's highlight, since old rectangles belong to the old
        // layout.
        views_[directionIndex(d)]->setPicture(layOutPicture(map_, d));
        scrolls_[directionIndex(d)]->verticalScrollBar()->setValue(0);
    }
    fillFindings();
    // Nothing is highlighted until the user picks a finding.
    Btn_Close->setFocus();
}

// The blocker keeps clear() and the new items from firing currentRowChanged while the list is half
// built.
void TFDataMap::fillFindings() {
    const QSignalBlocker quiet(LB_Findings);
    LB_Findings->clear();
    const QIcon errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    auto add = [this](const QIcon& icon, const QString& text, int finding) {
        auto* item = new QListWidgetItem(icon, text, LB_Findings);
        item->setToolTip(text);
        item->setData(kFindingRole, finding);
    };
    int errors = 0;
    // Findings come first, so the stored index equals the position in map_.findings; file problems
    // follow as warnings.
    for (std::size_t i = 0; i < map_.findings.size(); ++i) {
        const Finding& f = map_.findings[i];
        const bool error = f.severity == Severity::Error;
        errors += error ? 1 : 0;
        add(error ? errorIcon : warningIcon, ctx_.compose(findingMessage(map_, f)), static_cast<int>(i));
    }
    for (const FileProblem& problem : map_.fileProblems)
        add(warningIcon, ctx_.compose(problem.message), -1);
    // The "no findings" line appears only when there are neither findings nor file problems.
    if (LB_Findings->count() == 0)
        add(style()->standardIcon(QStyle::SP_DialogApplyButton), ctx_.tr(kEntryMapNoFindings), -1);
    // File problems are not counted: 3 findings with 1 error plus 2 file problems show 5 lines but
    // "Errors: 1" and "Warnings: 2".
    const int warnings = static_cast<int>(map_.findings.size()) - errors;
    L_Summary->setText(ctx_.tr(kEntryMapErrors) + QString::number(errors) + QStringLiteral("    ") +
                       ctx_.tr(kEntryMapWarnings) + QString::number(warnings));
}

void TFDataMap::showFinding(int row) {
    // Row -1 (an emptied list) gives no item, and index -1 clears every highlight.
    const QListWidgetItem* item = LB_Findings->item(row);
    const int index = item ? item->data(kFindingRole).toInt() : -1;
    if (index < 0) {
        for (MapView* v : views_)
            v->setHighlight({});
        return;
    }
    const Finding& f = map_.findings[static_cast<std::size_t>(index)];
    // Both views get highlights, because rectsOf returns empty for a picture where the finding
    // draws nothing.
    for (MapView* v : views_)
        v->setHighlight(v->picture().rectsOf(f));
    const std::size_t shown = directionIndex(shownIn(f));
    PC_Directions->setCurrentIndex(static_cast<int>(shown));
    // The area is in widget pixels at the current zoom, matching the scroll area's coordinates.
    const QRect area = views_[shown]->highlightArea();
    // A finding with nothing drawn in its direction still switches the tab, but nothing is
    // scrolled.
    if (area.isEmpty()) return;
    // The finding's first part just below the top edge, its later parts below it.
    scrolls_[shown]->verticalScrollBar()->setValue(area.top() - 40);
    // Vertical margin 0 keeps the scroll just set; only x moves, centring on the area with 60 px
    // to spare. With the area's top at 400 the bar goes to 360 and y is 400; near the top the bar
    // clamps at 0.
    scrolls_[shown]->ensureVisible(area.center().x(), scrolls_[shown]->verticalScrollBar()->value() + 40, 60,
                                   0);
}

void TFDataMap::zoomAll(double factor) {
    // Zoom is taken from the first view, since both always agree; 4.0 × 1.25 is clamped back to 4
    // by setZoom and then changes nothing.
    const double zoom = factor == 0 ? 1.0 : views_[0]->zoom() * factor;
    for (MapView* v : views_)
        v->setZoom(zoom);
}

void TFDataMap::Btn_Save_ReportClick() {
    // Named after the project, in a fixed form: a report saved for each project keeps its own name.
    const SaveFileRequest request{qs(ctx_.state.activeProjectFolder.string()),
                                  ctx_.tr(kEntryMapReportFilter) + QStringLiteral(" (*.html)"), "html",
                                  qs(ctx_.state.activeProjectName) + QStringLiteral("_DataMap.html")};
    // An empty path means the user cancelled.
    const std::filesystem::path file = chooseFileToWrite(ctx_, request);
    if (file.empty()) return;
    const SaveResult saved =
        writeFileAtomically(file, dataMapHtml(map_, ctx_.catalog, ctx_.state.activeProjectName));
    // A failed write is reported with the file and the save result; on cancel or success nothing
    // is shown.
    if (!saved.ok) ctx_.prompter.error(ctx_.compose(fileNotWrittenMessage(file, saved)));
}

} // namespace zz
