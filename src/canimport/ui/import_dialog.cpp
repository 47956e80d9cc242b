/*
 * Runs the CAN database import dialog: it opens a DBC file, lets the user pick a node and tick
 * each message's direction in a tree, shows the resulting plan against the table limits, and
 * writes the import. Every change of node, tick or timeout factor ends in replan, which restarts a
 * zero-interval single-shot timer, so several changes in one pass of the event loop plan only
 * once. The timer's handler plans against project_.tables and hands the plan to the model and to
 * showTotals. The model owns the ticks and both plans; the dialog owns the database the model
 * points into.
 */
#include "canimport/ui/import_dialog.h"

#include "candb/dbc_reader.h"
#include "canimport/import_text.h"
#include "canimport/ui/import_tree_model.h"
#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "common/ui/named_widget.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace zz {
namespace {

// One width per tree column, in the model's column order; the static_assert ties the count to
// ColumnCount.
constexpr int kColumnWidths[] = {220, 85, 70, 170, 80, 80, 90, 200, 400};
static_assert(std::size(kColumnWidths) == ImportTreeModel::ColumnCount);

// Where the reader stopped and what it expected, in the user's words as far as they go (what was
// expected is the file's own syntax).
Message readError(const QString& file, const DbcError& e) {
    Message m = Message::entry(kEntryImportNotRead).then(us(file)).then(", ");
    if (e.line > 0)
        m.then(kEntryImportLine)
            .then(std::to_string(e.line))
            .then(kEntryImportColumn)
            .then(std::to_string(e.column))
            .then(": ");
    return m.then(e.message);
}

Message joined(CatalogEntry entry, const std::vector<Message>& lines) {
    Message m = Message::entry(entry);
    // Lines are separated by "; " with nothing before the first, e.g. three limits give "a; b; c"
    // after the entry's text.
    for (std::size_t i = 0; i < lines.size(); ++i)
        m.then(i == 0 ? "" : "; ").then(lines[i]);
    return m;
}

} // namespace

TFImportCanDatabase::TFImportCanDatabase(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFImportCanDatabase");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(1100, 720);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    L_File = named<QLabel>(this, "L_File");
    E_File = named<QLineEdit>(this, "E_File");
    E_File->setReadOnly(true);
    Btn_Open_File = named<QPushButton>(this, "Btn_Open_File");
    top->addWidget(L_File, 0, 0);
    top->addWidget(E_File, 0, 1, 1, 3);
    top->addWidget(Btn_Open_File, 0, 4);
    L_Node = named<QLabel>(this, "L_Node");
    CB_Node = named<QComboBox>(this, "CB_Node");
    CB_Node->setMinimumWidth(220);
    L_Timeout_Factor = named<QLabel>(this, "L_Timeout_Factor");
    SE_Timeout_Factor = named<QSpinBox>(this, "SE_Timeout_Factor");
    // The factor stays between 1 and 1000 and starts at CanImportChoice's default, so the first
    // plan uses the same value a default choice would.
    SE_Timeout_Factor->setRange(1, 1000);
    SE_Timeout_Factor->setValue(CanImportChoice().timeoutFactor);
    top->addWidget(L_Node, 1, 0);
    top->addWidget(CB_Node, 1, 1);
    top->addWidget(L_Timeout_Factor, 1, 2, Qt::AlignRight);
    top->addWidget(SE_Timeout_Factor, 1, 3);
    top->setColumnStretch(1, 1);
    layout->addLayout(top);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    // The model gets the catalog to translate its own headers and cells; it is parented to the
    // dialog, which is why the destructor must detach it from the database.
    model_ = new ImportTreeModel(ctx_.catalog, this);
    TV_Messages = named<QTreeView>(splitter, "TV_Messages");
    // Rows of one height let the view lay out thousands of messages without measuring each.
    TV_Messages->setUniformRowHeights(true);
    TV_Messages->setAlternatingRowColors(true);
    TV_Messages->setModel(model_);
    for (int c = 0; c < ImportTreeModel::ColumnCount; ++c)
        TV_Messages->setColumnWidth(c, kColumnWidths[c]);
    auto* lower = new QWidget(splitter);
    auto* lowerLayout = new QVBoxLayout(lower);
    lowerLayout->setContentsMargins(0, 0, 0, 0);
    L_Totals = named<QLabel>(lower, "L_Totals");
    L_Totals->setWordWrap(true);
    L_Totals->setTextFormat(Qt::RichText);
    L_Changes = named<QLabel>(lower, "L_Changes");
    LB_Changes = named<QListWidget>(lower, "LB_Changes");
    LB_Changes->setUniformItemSizes(true);
    lowerLayout->addWidget(L_Totals);
    lowerLayout->addWidget(L_Changes);
    lowerLayout->addWidget(LB_Changes);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({520, 140});
    layout->addWidget(splitter, 1);

    auto* buttons = new QHBoxLayout;
    Btn_Check_All = named<QPushButton>(this, "Btn_Check_All");
    Btn_Check_None = named<QPushButton>(this, "Btn_Check_None");
    Btn_Import = named<QPushButton>(this, "Btn_Import");
    Btn_Close = named<QPushButton>(this, "Btn_Close");
    buttons->addWidget(Btn_Check_All);
    buttons->addWidget(Btn_Check_None);
    buttons->addStretch();
    buttons->addWidget(Btn_Import);
    buttons->addWidget(Btn_Close);
    layout->addLayout(buttons);

    // Single shot with interval 0: calling start() while it is pending restarts it, so a burst of
    // changes from Check All or spin-box steps yields one plan once control returns to the event
    // loop.
    planTimer_ = new QTimer(this);
    planTimer_->setSingleShot(true);
    planTimer_->setInterval(0);
    connect(planTimer_, &QTimer::timeout, this, [this] {
        // There is nothing to plan before a database is open.
        if (!db_) return;
        model_->showPlan(planCanImport(*db_, choice(), project_.tables));
        showTotals();
    });
    // Each tick in the tree reports pickChanged, so picking through the model also lands in
    // replan.
    connect(model_, &ImportTreeModel::pickChanged, this, &TFImportCanDatabase::replan);
    connect(Btn_Open_File, &QPushButton::clicked, this, &TFImportCanDatabase::Btn_Open_FileClick);
    connect(CB_Node, &QComboBox::activated, this, &TFImportCanDatabase::nodeChosen);
    connect(SE_Timeout_Factor, &QSpinBox::valueChanged, this, &TFImportCanDatabase::replan);
    connect(Btn_Check_All, &QPushButton::clicked, this, [this] { checkAll(true); });
    connect(Btn_Check_None, &QPushButton::clicked, this, [this] { checkAll(false); });
    connect(Btn_Import, &QPushButton::clicked, this, &TFImportCanDatabase::Btn_ImportClick);
    connect(Btn_Close, &QPushButton::clicked, this, &QDialog::reject);
    // Set_Lang also adds the combo's first no-node item, which nodeChosen and checkAll treat as
    // index 0.
    Set_Lang();
}

// The tree's model outlives the database it shows (it goes with the widgets, after the members): it lets
// go of it first, so that hiding the dialog as it closes draws nothing from a freed database.
TFImportCanDatabase::~TFImportCanDatabase() {
    model_->reset(nullptr, {}, {});
}

const CanImportPlan& TFImportCanDatabase::plan() const {
    return model_->plan();
}

void TFImportCanDatabase::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryImportCaption) + qs(ctx_.state.activeProjectName));
    L_File->setText(ctx_.tr(kEntryImportFileLabel));
    Btn_Open_File->setText(ctx_.tr(kEntryImportOpenFile));
    L_Node->setText(ctx_.tr(kEntryImportNodeLabel));
    // Item 0 is the no-node entry: it is added on the first call and only renamed afterwards, so
    // retranslating keeps the database's nodes after it.
    if (CB_Node->count() == 0) CB_Node->addItem(QString());
    CB_Node->setItemText(0, ctx_.tr(kEntryImportNoNode));
    L_Timeout_Factor->setText(ctx_.tr(kEntryImportTimeoutFactor));
    L_Changes->setText(ctx_.tr(kEntryImportChanges));
    Btn_Check_All->setText(ctx_.tr(kEntryImportCheckAll));
    Btn_Check_None->setText(ctx_.tr(kEntryImportCheckNone));
    Btn_Import->setText(ctx_.tr(kEntryImportButton));
    Btn_Close->setText(ctx_.tr(kEntryImportClose));
    model_->retranslate();
    showTotals();
}

void TFImportCanDatabase::FormShow() {
    setWindowTitle(ctx_.tr(kEntryImportCaption) + qs(ctx_.state.activeProjectName));
    project_ = loadImportProject(ctx_.state.activeProjectFolder);
    replan();
}

bool TFImportCanDatabase::openDatabase(const QString& file) {
    DbcReadResult read = readDbcFile(std::filesystem::path(us(file)));
    // A failed read leaves the previous database, file and node list in place and tells the user
    // where the reader stopped.
    if (const auto* error = std::get_if<DbcError>(&read)) {
        ctx_.prompter.error(ctx_.compose(readError(file, *error)));
        return false;
    }
    db_ = std::make_unique<CanDatabase>(std::move(std::get<CanDatabase>(read)));
    file_ = file;
    E_File->setText(file);
    // The node list is rebuilt with the no-node item first, so a node's combo index is its place
    // in db_->nodes plus one.
    CB_Node->clear();
    CB_Node->addItem(ctx_.tr(kEntryImportNoNode));
    for (const CanNode& n : db_->nodes)
        CB_Node->addItem(qs(n.name));
    // nodeChosen resets the model to the new database, which must happen before any plan for it is
    // shown.
    nodeChosen();
    if (!db_->warnings.empty()) {
        Message read = Message::entry(kEntryImportReadWithWarnings);
        // Each warning goes on its own line, prefixed by the file name.
        for (const DbcWarning& w : db_->warnings)
            read.then("\n" + us(file) + ", ").then(dbcWarningMessage(w));
        ctx_.prompter.warning(ctx_.compose(read));
    }
    // An empty database still opens and returns true; the user is only told there is nothing to
    // import.
    if (db_->messages.empty()) ctx_.prompter.information(ctx_.tr(kEntryImportNoMessages));
    return true;
}

void TFImportCanDatabase::Btn_Open_FileClick() {
    SaveFileRequest request;
    // Starts in the folder of the last opened file, or leaves the folder to the prompter when no
    // file was opened yet.
    request.initialFolder = file_.isEmpty() ? QString() : QFileInfo(file_).absolutePath();
    request.filter = ctx_.tr(kEntryImportFileFilter) + QStringLiteral(" (*.dbc *.DBC)");
    const QString file = ctx_.prompter.openFileName(request);
    // An empty name means the user cancelled, and the current database stays.
    if (!file.isEmpty()) openDatabase(file);
}

// The direction the dialog proposes for a message: the node's, else receiving (what a converter on a
// bus mostly does with the frames of other devices).
static CanImportDirection proposed(const CanMessage& m, const std::string& node) {
    return nodeDirection(m, node).value_or(CanImportDirection::Receive);
}

void TFImportCanDatabase::nodeChosen() {
    if (!db_) return;
    // Index 0 is the no-node item, read as an empty node name.
    const std::string node = CB_Node->currentIndex() > 0 ? us(CB_Node->currentText()) : std::string();
    CanImportChoice all;
    all.timeoutFactor = SE_Timeout_Factor->value();
    std::vector<std::optional<CanImportDirection>> picked;
    // Two lists come from one walk. The preview plans every message in its proposed direction, so
    // even unticked rows can show how they would be carried. The model's ticks hold only the
    // node's own direction, which leaves a message unticked when nodeDirection gives none.
    for (const CanMessage& m : db_->messages) {
        all.picked.push_back(proposed(m, node));
        picked.push_back(nodeDirection(m, node));
    }
    // The preview is planned once here, against the tables as last read; replan then plans only
    // the ticked messages.
    model_->reset(db_.get(), std::move(picked), planCanImport(*db_, all, project_.tables));
    replan();
}

void TFImportCanDatabase::checkAll(bool on) {
    if (!db_) return;
    const std::string node = CB_Node->currentIndex() > 0 ? us(CB_Node->currentText()) : std::string();
    std::vector<std::optional<CanImportDirection>> picked = model_->picked();
    for (std::size_t i = 0; i < picked.size(); ++i)
        picked[i] = on ? std::optional(picked[i].value_or(proposed(db_->messages[i], node))) : std::nullopt;
    model_->setPicked(std::move(picked));
}

CanImportChoice TFImportCanDatabase::choice() const {
    CanImportChoice c;
    c.picked = model_->picked();
    // The spin box's current value goes with the ticks, so a changed factor is taken by the next
    // plan.
    c.timeoutFactor = SE_Timeout_Factor->value();
    return c;
}

void TFImportCanDatabase::replan() {
    planTimer_->start();
}

void TFImportCanDatabase::showTotals() {
    const CanImportPlan& p = model_->plan();
    LB_Changes->clear();
    if (!db_) {
        L_Totals->clear();
        return;
    }
    // Every text is HTML-escaped because the label shows rich text; only the markup added here for
    // over-limit entries is read as HTML.
    QString totals = ctx_.tr(kEntryImportTotals).toHtmlEscaped();
    for (std::size_t i = 0; i < p.limits.size(); ++i) {
        const QString text = ctx_.compose(p.limits[i].text).toHtmlEscaped();
        totals += (i == 0 ? QString() : QStringLiteral("; ")) +
                  (p.limits[i].over() ? QStringLiteral("<b><font color=\"#b00000\">%1</font></b>").arg(text)
                                      : text);
    }
    L_Totals->setText(totals);
    for (const PlannedMessage& m : p.messages)
        if (m.replaces || !m.imported)
            LB_Changes->addItem(ctx_.compose(
                Message::literal(m.name + " " + canIdShown(m.id, m.extended) + ": ").then(m.reason)));
    // An empty list gets one item saying there are no changes.
    if (LB_Changes->count() == 0) LB_Changes->addItem(ctx_.tr(kEntryImportNoChanges));
}

void TFImportCanDatabase::Btn_ImportClick() {
    // Drops a queued plan so that it does not run after this click's own plan.
    planTimer_->stop();
    if (ctx_.refuseWritingProject()) return;
    const CanImportChoice c = choice();
    // With no open database or no ticked message, the click stops here, before the project is
    // read.
    if (!db_ || std::none_of(c.picked.begin(), c.picked.end(), [](const auto& p) { return p.has_value(); })) {
        ctx_.prompter.warning(ctx_.tr(kEntryImportNothingChecked));
        return;
    }
    // The files as they are now: an editor or the command line may have changed them since.
    const std::filesystem::path folder = ctx_.state.activeProjectFolder;
    project_ = loadImportProject(folder);
    if (project_.problem) {
        ctx_.prompter.error(ctx_.compose(*project_.problem));
        return;
    }
    // Planned against the tables just read, not the ones the tree was planned with, so the limits
    // count what the files hold now.
    CanImportPlan plan = planCanImport(*db_, c, project_.tables);
    const bool fits = plan.fits();
    const int imported = plan.importedCount();
    // A plan over its limits, or one that imports nothing, is shown in the tree with its totals,
    // so the user sees why nothing was written.
    if (!fits || imported == 0) {
        ctx_.prompter.error(fits ? ctx_.tr(kEntryImportNoneImportable)
                                 : ctx_.compose(joined(kEntryImportOverLimits, plan.overLimits())));
        model_->showPlan(std::move(plan));
        showTotals();
        return;
    }
    const ImportWriteResult written = writeCanImport(folder, project_, plan, importStamp());
    // On a failed write the tree keeps its last plan, and the user is told which file was not
    // written.
    if (!written.saved.ok) {
        ctx_.prompter.error(ctx_.compose(fileNotWrittenMessage(written.saved.file, written.saved)));
        return;
    }
    // What the project now holds, so that a second Import of the same messages replaces them.
    project_ = loadImportProject(folder);
    model_->showPlan(planCanImport(*db_, c, project_.tables));
    showTotals();
    Message done = Message::entry(kEntryImportDone).then(std::to_string(imported));
    // The backup folder's name is added only when the write kept the old files in one.
    if (!written.backupFolder.empty())
        done.then(kEntryImportKept).then(written.backupFolder.filename().string());
    done.then(".").then(kEntryImportOpenMap);
    // openDataMap may be empty; then the user's yes only closes the question.
    if (ctx_.prompter.confirm(ctx_.compose(done)) && openDataMap) openDataMap();
}

} // namespace zz
