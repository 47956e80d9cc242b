/*
 * A dialog that previews and writes the PLC code of the active project. FormShow reads the
 * project's source, keeps it in source_, and watches the slave description and the CAN signals
 * file for changes. Every option control then calls rebuild, which builds the code from that
 * stored source, splits it into files for the chosen format and shows each file in its own tab.
 * Save and Copy act on the files of the last rebuild, and both stop first when the source carries
 * a refusal. The status line reports the last action and is cleared on each rebuild.
 */
#include "plc/ui/plc_code_dialog.h"

#include "canimport/signal_file.h"
#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "catalog/ui/changed_files_notice.h"
#include "common/ui/named_widget.h"
#include "plc/ui/code_view.h"
#include "workspace/project_lock.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace zz {
namespace {

// The ranges the command line takes for the same options.
constexpr int kMaxBase = 1000000;
constexpr int kMaxCycleMs = 60000;
constexpr int kDefaultCycleMs = 10;

// This name is relative, so folder() joins it to the project folder when the field is first filled
// for a project.
constexpr char kDefaultFolder[] = "plc";

// The range is set before the value because setValue clamps to the range in force, which for a new
// QSpinBox ends at 99.
QSpinBox* spinBox(QWidget* parent, const char* name, int minimum, int maximum, int value) {
    auto* box = named<QSpinBox>(parent, name);
    box->setRange(minimum, maximum);
    box->setValue(value);
    return box;
}

// Every tab page is a CodeView created by rebuild, so the static cast holds for any index below
// count().
CodeView* viewAt(const QTabWidget* tabs, int index) {
    return static_cast<CodeView*>(tabs->widget(index));
}

} // namespace

// The layout runs top to bottom: changed-files notice, the options in two columns, note, preview
// tabs, folder row, status line and buttons. Every caption stays empty until Set_Lang fills it.
TFPlcCode::TFPlcCode(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFPlcCode");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(900, 680);

    auto* layout = new QVBoxLayout(this);
    changedFiles_ = new ChangedFilesNotice(ctx_, this);
    // When a watched file changes, the notice's refresh reads the project again through FormShow,
    // which also rebuilds the preview.
    changedFiles_->onRefresh = [this] { FormShow(); };
    layout->addWidget(changedFiles_);

    auto* options = new QHBoxLayout;
    auto* left = new QFormLayout;
    plcFormat = named<QComboBox>(this, "plcFormat");
    // The items are created empty, one for each enumerator, so that an item's index equals its
    // enumerator's value. Set_Lang gives them text, and options() and format() cast the index
    // back.
    plcFormat->addItems({QString(), QString(), QString()}); // in PlcFormat's order
    L_Format = named<QLabel>(this, "L_Format");
    left->addRow(L_Format, plcFormat);
    plcAddresses = named<QComboBox>(this, "plcAddresses");
    plcAddresses->addItems({QString(), QString()}); // in PlcAddresses' order
    L_Addresses = named<QLabel>(this, "L_Addresses");
    left->addRow(L_Addresses, plcAddresses);
    plcRealOnly = named<QCheckBox>(this, "plcRealOnly");
    left->addRow(plcRealOnly);
    options->addLayout(left, 1);
    auto* right = new QFormLayout;
    plcInputBase = spinBox(this, "plcInputBase", 0, kMaxBase, 0);
    L_InputBase = named<QLabel>(this, "L_InputBase");
    right->addRow(L_InputBase, plcInputBase);
    plcOutputBase = spinBox(this, "plcOutputBase", 0, kMaxBase, 0);
    L_OutputBase = named<QLabel>(this, "L_OutputBase");
    right->addRow(L_OutputBase, plcOutputBase);
    plcCycle = spinBox(this, "plcCycle", 1, kMaxCycleMs, kDefaultCycleMs);
    L_Cycle = named<QLabel>(this, "L_Cycle");
    right->addRow(L_Cycle, plcCycle);
    options->addSpacing(24);
    options->addLayout(right);
    layout->addLayout(options);

    plcNote = named<QLabel>(this, "plcNote");
    plcNote->setWordWrap(true);
    layout->addWidget(plcNote);
    plcPreview = named<QTabWidget>(this, "plcPreview");
    layout->addWidget(plcPreview, 1);

    auto* folderRow = new QHBoxLayout;
    L_Folder = named<QLabel>(this, "L_Folder");
    plcFolder = named<QLineEdit>(this, "plcFolder");
    plcBrowse = named<QPushButton>(this, "plcBrowse");
    folderRow->addWidget(L_Folder);
    folderRow->addWidget(plcFolder, 1);
    folderRow->addWidget(plcBrowse);
    layout->addLayout(folderRow);

    plcStatus = named<QLabel>(this, "plcStatus");
    plcStatus->setWordWrap(true);
    plcStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(plcStatus);

    auto* buttons = new QHBoxLayout;
    plcCopy = named<QPushButton>(this, "plcCopy");
    buttons->addWidget(plcCopy);
    buttons->addStretch();
    plcSave = named<QPushButton>(this, "plcSave");
    plcSave->setDefault(true);
    buttons->addWidget(plcSave);
    plcClose = named<QPushButton>(this, "plcClose");
    buttons->addWidget(plcClose);
    layout->addLayout(buttons);

    // These are connected only after the controls have their items and starting values, so
    // building the dialog triggers no rebuild before a project has been read.
    const auto changed = [this] { rebuild(); };
    connect(plcFormat, &QComboBox::currentIndexChanged, this, changed);
    connect(plcAddresses, &QComboBox::currentIndexChanged, this, changed);
    connect(plcInputBase, &QSpinBox::valueChanged, this, changed);
    connect(plcOutputBase, &QSpinBox::valueChanged, this, changed);
    connect(plcCycle, &QSpinBox::valueChanged, this, changed);
    connect(plcRealOnly, &QCheckBox::toggled, this, changed);
    connect(plcBrowse, &QPushButton::clicked, this, &TFPlcCode::browse);
    connect(plcCopy, &QPushButton::clicked, this, &TFPlcCode::copyShown);
    connect(plcSave, &QPushButton::clicked, this, &TFPlcCode::Btn_SaveClick);
    connect(plcClose, &QPushButton::clicked, this, &QDialog::accept);
    Set_Lang();
}

void TFPlcCode::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryPlcCodeTitle) + qs(ctx_.state.activeProjectName));
    L_Format->setText(ctx_.tr(kEntryPlcFormat));
    // Each single format item ends with the file it writes in parentheses, for example the
    // Structured Text entry followed by kPlcStructuredTextFile. The Both item has no file name.
    plcFormat->setItemText(static_cast<int>(PlcFormat::StructuredText),
                           ctx_.tr(kEntryPlcFormatStructuredText) + QStringLiteral(" (") +
                               kPlcStructuredTextFile + QLatin1Char(')'));
    plcFormat->setItemText(static_cast<int>(PlcFormat::PlcOpen), ctx_.tr(kEntryPlcFormatPlcOpen) +
                                                                     QStringLiteral(" (") + kPlcOpenFile +
                                                                     QLatin1Char(')'));
    plcFormat->setItemText(static_cast<int>(PlcFormat::Both), ctx_.tr(kEntryPlcFormatBoth));
    L_Addresses->setText(ctx_.tr(kEntryPlcAddresses));
    plcAddresses->setItemText(static_cast<int>(PlcAddresses::Mapped), ctx_.tr(kEntryPlcMapped));
    plcAddresses->setItemText(static_cast<int>(PlcAddresses::Located), ctx_.tr(kEntryPlcLocated));
    L_InputBase->setText(ctx_.tr(kEntryPlcInputBase));
    L_OutputBase->setText(ctx_.tr(kEntryPlcOutputBase));
    L_Cycle->setText(ctx_.tr(kEntryPlcCycle));
    plcRealOnly->setText(ctx_.tr(kEntryPlcRealOnly));
    // The note is set again so that a note already shown follows the new language.
    showNote();
    L_Folder->setText(ctx_.tr(kEntryPlcFolder));
    plcBrowse->setText(ctx_.tr(kEntryPlcBrowse));
    plcCopy->setText(ctx_.tr(kEntryPlcCopy));
    plcSave->setText(ctx_.tr(kEntryPlcSave));
    plcClose->setText(ctx_.tr(kEntryPlcClose));
    changedFiles_->Set_Lang();
}

void TFPlcCode::FormShow() {
    const std::filesystem::path& project = ctx_.state.activeProjectFolder;
    // Both files the code is built from are watched, so an edit made elsewhere while the dialog is
    // open is offered as a refresh.
    changedFiles_->watch({ctx_.state.paths.etherCATSlave(), project / kCanSignalsFileName});
    source_ = readPlcSource(project);
    // The field is reset only for a project other than the one it was filled for. A folder typed
    // for this project therefore survives closing and reopening the dialog.
    if (folderProject_ != project) {
        plcFolder->setText(qs((project / kDefaultFolder).string()));
        folderProject_ = project;
    }
    // The title is set again here, not only in Set_Lang, because the active project can change
    // between showings.
    setWindowTitle(ctx_.tr(kEntryPlcCodeTitle) + qs(ctx_.state.activeProjectName));
    rebuild();
}

PlcOptions TFPlcCode::options() const {
    PlcOptions o;
    // The casts depend on the combo items having been added in enumerator order.
    o.addresses = static_cast<PlcAddresses>(plcAddresses->currentIndex());
    o.inputBase = plcInputBase->value();
    o.outputBase = plcOutputBase->value();
    o.cycleMs = plcCycle->value();
    o.realOnly = plcRealOnly->isChecked();
    return o;
}

PlcFormat TFPlcCode::format() const {
    return static_cast<PlcFormat>(plcFormat->currentIndex());
}

void TFPlcCode::rebuild() {
    const PlcOptions o = options();
    // The bases and the task's period are written only with byte addresses.
    const bool located = o.addresses == PlcAddresses::Located;
    for (QWidget* w : std::initializer_list<QWidget*>{plcInputBase, plcOutputBase, plcCycle, L_InputBase,
                                                      L_OutputBase, L_Cycle})
        w->setEnabled(located);

    // The code is built from source_ as FormShow last read it. Changing an option never rereads
    // the project's files.
    const PlcCode code = buildPlcCode(source_, o);
    files_ = plcFiles(code, format());
    hasBlocks_ = !code.blocks.empty();
    showNote();
    // The status of an earlier save or copy no longer describes the files now shown, so it is
    // cleared.
    say(QString());

    // The same files keep their tabs and scroll positions; another set gets new tabs, the file shown
    // before staying in front when it is still among them.
    bool sameFiles = plcPreview->count() == static_cast<int>(files_.size());
    for (int i = 0; sameFiles && i < plcPreview->count(); ++i)
        sameFiles = plcPreview->tabText(i) == qs(files_[static_cast<std::size_t>(i)].name);
    if (!sameFiles) {
        const QString shown = plcPreview->tabText(plcPreview->currentIndex());
        // removeTab does not delete the page, so each page is deleted here after it is taken out.
        while (plcPreview->count() > 0) {
            QWidget* page = plcPreview->widget(0);
            plcPreview->removeTab(0);
            delete page;
        }
        for (const PlcFile& f : files_) {
            auto* view = new CodeView(plcPreview);
            view->setObjectName(qs(f.name));
            plcPreview->addTab(view, qs(f.name));
            // When the file shown before is not in the new set, no tab is made current here, and
            // the first tab added stays in front.
            if (qs(f.name) == shown) plcPreview->setCurrentWidget(view);
        }
    }
    // The texts are refreshed in every tab, kept or new. Tabs and files_ match index for index,
    // and showText keeps each tab's scroll place.
    for (std::size_t i = 0; i < files_.size(); ++i)
        viewAt(plcPreview, static_cast<int>(i))->showText(qs(files_[i].text));
}

std::filesystem::path TFPlcCode::folder() const {
    // The field is trimmed and joined by std::filesystem rules, so an absolute path replaces the
    // project folder and a relative one is taken inside it.
    return ctx_.state.activeProjectFolder / us(plcFolder->text().trimmed());
}

void TFPlcCode::browse() {
    // The chooser opens at the folder the field names. An empty answer leaves the field unchanged.
    const QString chosen = ctx_.prompter.chooseFolder(qs(folder().string()));
    if (!chosen.isEmpty()) plcFolder->setText(chosen);
}

// The code declares what the slave description names: a project whose description cannot be written
// gets no code either, with the description's own reason.
bool TFPlcCode::refused() {
    // With no refusal, the caller goes on. With one, the status is cleared, the refusal's message
    // is shown, and the caller is expected to stop.
    if (!source_.refusal) return false;
    say(QString());
    ctx_.prompter.error(ctx_.compose(*source_.refusal));
    return true;
}

void TFPlcCode::Btn_SaveClick() {
    // The order of checks is the source's refusal, then the read-only project, then the write
    // itself. Each one ends the save when it fails.
    if (refused()) return;
    const std::filesystem::path to = folder();
    // Files inside a project opened read-only would be written behind its holder's back.
    if (!files_.empty() && writesIntoProject(to / files_.front().name, ctx_.state.activeProjectFolder) &&
        ctx_.refuseWritingProject())
        return;
    const SaveResult saved = savePlcFiles(files_, to);
    // On failure, the status is cleared and the error names the file that could not be written.
    if (!saved.ok) {
        say(QString());
        ctx_.prompter.error(ctx_.compose(fileNotWrittenMessage(saved.file, saved)));
        return;
    }
    QStringList names;
    for (const PlcFile& f : files_)
        names << qs(f.name);
    // On success, the status gives the folder, then the file names joined with commas.
    say(ctx_.tr(kEntryPlcSaved) + qs(to.string()) + QStringLiteral(": ") + names.join(QStringLiteral(", ")));
}

void TFPlcCode::copyShown() {
    if (refused()) return;
    const int shown = plcPreview->currentIndex();
    // currentIndex is -1 when there are no tabs. Any other index is valid in files_ because the
    // tabs were made from files_ in order.
    if (shown < 0) return;
    QGuiApplication::clipboard()->setText(qs(files_[static_cast<std::size_t>(shown)].text));
    say(plcPreview->tabText(shown) + ctx_.tr(kEntryPlcCopied));
}

// Above the preview: why the code cannot be saved, or that it holds no block.
void TFPlcCode::showNote() {
    // A refusal takes priority over the no-blocks text. The note is hidden only when there is no
    // refusal and the code has at least one block.
    plcNote->setText(source_.refusal ? ctx_.compose(*source_.refusal) : ctx_.tr(kEntryPlcNoBlocks));
    plcNote->setVisible(source_.refusal || !hasBlocks_);
}

void TFPlcCode::say(const QString& text) {
    // An empty text hides the line, so no blank row is left between the folder row and the
    // buttons.
    plcStatus->setText(text);
    plcStatus->setVisible(!text.isEmpty());
}

} // namespace zz
