#include "shell/ui/open_conf_dialog.h"

#include "catalog/entries.h"
#include "common/ui/title_area.h"
#include "shell/project_store.h"

#include <QPushButton>

namespace zz {
namespace {
constexpr int kWidth = 377;
constexpr int kHeight = 351;
} // namespace

TFOpenConf::TFOpenConf(AppContext& ctx, QWidget* parent) : ProductDialog(ctx, parent) {
    setObjectName("TFOpenConf");
    setFixedSize(kWidth, kHeight);
    title_ = new TitleArea(this);
    title_->setGeometry(0, 0, kWidth, title_->height());

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(16, 74, kWidth - 32, 18);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(16, 94, kWidth - 32, 210);
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    // Choosing an entry, by mouse or keys, makes it the name to open; losing the choice changes nothing.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) Name_Conf = ListBox1->item(row)->text();
    });

    // A double click chooses the entry (its first press made it current) and opens it, as OK would.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { buttons_->ok->click(); });

    buttons_.emplace(*this, this,
                     OkCancelTexts{kEntryOpenConfOk, kEntryOpenConfCancel, kEntryOpenConfOkHint,
                                   kEntryOpenConfCancelHint});
    buttons_->placeAt(315);
    connect(buttons_->ok, &QPushButton::clicked, this, &QDialog::accept);

    Set_Lang();
}

void TFOpenConf::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryOpenConfCaption));
    title_->description()->setText(ctx_.tr(kEntryOpenConfDescription));
    Label1->setText(ctx_.tr(kEntryOpenConfListLabel));
    ListBox1->setToolTip(ctx_.tr(kEntryOpenConfListHint));
    buttons_->applyTexts(ctx_);
}

void TFOpenConf::Load_Existing_Configuration() {
    SL = listProjects(ctx_.state.projectsFolder);
}

void TFOpenConf::FormShow() {
    Load_Existing_Configuration();
    // Filling the list must not count as the user's choice.
    const QSignalBlocker quiet(ListBox1);
    ListBox1->clear();
    for (const auto& name : SL)
        ListBox1->addItem(qs(name));
    if (SL.empty()) return; // nothing to choose: Name_Conf keeps its value
    const int found = Search_Open_Conf(SL, currentProjectName(ctx_.state));
    const int row = found >= 0 ? found : 0;
    ListBox1->setCurrentRow(row);
    Name_Conf = qs(SL[static_cast<std::size_t>(row)]);
}

} // namespace zz
