/*
 * Builds the software options dialog in code and moves its choices between the controls and
 * ctx_.state. The constructor places every control and fills its texts through Set_Lang; each
 * showing (FormShow) reloads the language list and the check boxes from the state and starts at
 * page 1. Update_Lang_Page fills the six language slots of one page from SL_Languages and
 * Show_Page. A slot click loads the chosen catalog at once but keeps it only in Language_In_Use,
 * and Btn_OKClick writes it and every box back to the state, while Cancel only rejects.
 */
#include "catalog/ui/soft_options_dialog.h"

#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "catalog/language_list.h"
#include "common/ui/clickable_label.h"
#include "common/ui/title_area.h"

#include <QPixmap>

namespace zz {
namespace {

// Fixed outer size of the dialog, set in placeControls; the tab widget and the OK and Cancel
// buttons are placed against it.
constexpr int kWidth = 509;
constexpr int kHeight = 373;
// Pictures are square, kFlagSize by kFlagSize, and their contents are scaled to that square.
constexpr int kFlagSize = 48;
// Language slots: picture left, label left, tops of the three rows (pictures; labels 16 lower).
constexpr int kColumnLeft[2] = {24, 254};
// Each label starts 56 to the right of its picture (24 + 56 = 80, 254 + 56 = 310).
constexpr int kColumnLabelLeft[2] = {80, 310};
// Rows lie 54 apart, so a 48-high picture leaves a gap of 6.
constexpr int kRowTop[3] = {40, 94, 148};
// Tried by flagOf when a language has no picture of its own.
constexpr char kDefaultFlag[] = "DefaultFlag.bmp";

// The name becomes the object name; every box is 440 wide and 22 high, only its corner varies.
QCheckBox* addCheckBox(QWidget* page, const char* name, int left, int top) {
    auto* box = new QCheckBox(page);
    box->setObjectName(name);
    box->setGeometry(left, top, 440, 22);
    return box;
}

QPushButton* addButton(QWidget* parent, const char* name, const QRect& geometry) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}

QLabel* addLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

// The flag of a language: its own picture, else the default flag, each from the first LANGUAGE folder
// that holds it; a null picture when neither loads.
QPixmap flagOf(const std::vector<std::filesystem::path>& languageFolders, const std::string& language) {
    // A picture that is found but fails to load also falls through to the default flag.
    QPixmap flag;
    for (const std::string& name : {language + ".bmp", std::string(kDefaultFlag)}) {
        const auto file = findLanguageFile(languageFolders, name);
        if (!file.empty() && flag.load(QString::fromStdString(file.string()))) return flag;
    }
    return {};
}

} // namespace

// Language_In_Use is set before Set_Lang, whose showSelectedLanguage displays it.
TFSoftOptions::TFSoftOptions(AppContext& ctx, VersionCheck& versionCheck, QWidget* parent)
    : ProductDialog(ctx, parent), versionCheck_(versionCheck) {
    setObjectName("TFSoftOptions");
    Language_In_Use = ctx_.state.language;
    placeControls();
    Set_Lang();
}

void TFSoftOptions::placeControls() {
    setFixedSize(kWidth, kHeight);
    auto* title = new TitleArea(this);
    // The title area takes the top 69 pixels, so the tab widget below starts at 72.
    title->setGeometry(0, 0, kWidth, 69);
    L_SW_Desc = title->description();

    PC_Options = new QTabWidget(this);
    PC_Options->setObjectName("PC_Options");
    // 8 pixels of margin each side: 509 - 16 = 493 wide.
    PC_Options->setGeometry(8, 72, kWidth - 16, 258);

    TS_Language = new QWidget;
    TS_Language->setObjectName("TS_Language");
    L_Sel_Lang = addLabel(TS_Language, "L_Sel_Lang", QRect(24, 12, 440, 20));
    // Slot k goes to column k / 3 and row k % 3; k = 4 gives column 1 (left 254, label 310) and
    // row 1 (top 94, label top 110).
    for (int k = 0; k < kSlotsPerPage; ++k) {
        const int column = k / 3;
        const int top = kRowTop[k % 3];
        // Picture and label both react to a click and both report the same 1-based slot k + 1 to
        // LangClick.
        I_L[k] = new ClickableLabel(TS_Language);
        I_L[k]->setObjectName(QStringLiteral("I_L%1").arg(k + 1));
        I_L[k]->setGeometry(kColumnLeft[column], top, kFlagSize, kFlagSize);
        I_L[k]->setScaledContents(true);
        L_L[k] = new ClickableLabel(TS_Language);
        L_L[k]->setObjectName(QStringLiteral("L_L%1").arg(k + 1));
        L_L[k]->setGeometry(kColumnLabelLeft[column], top + 16, 150, 20);
        for (ClickableLabel* part : {I_L[k], L_L[k]})
            connect(part, &ClickableLabel::clicked, this, [this, k] { LangClick(k + 1); });
    }
    Btn_Prev = addButton(TS_Language, "Btn_Prev", QRect(24, 200, 90, 25));
    L_Page_Lang = addLabel(TS_Language, "L_Page_Lang", QRect(140, 204, 200, 20));
    L_Page_Lang->setAlignment(Qt::AlignCenter);
    Btn_Next = addButton(TS_Language, "Btn_Next", QRect(366, 200, 90, 25));
    // Both buttons share Btn_NextClick, which tells them apart by the sender pointer captured
    // here.
    for (QPushButton* b : {Btn_Prev, Btn_Next})
        connect(b, &QPushButton::clicked, this, [this, b] { Btn_NextClick(b); });

    TS_Con_Options = new QWidget;
    TS_Con_Options->setObjectName("TS_Con_Options");
    CB_En_Con = addCheckBox(TS_Con_Options, "CB_En_Con", 24, 16);
    CB_Update = addCheckBox(TS_Con_Options, "CB_Update", 48, 44);
    Btn_Check_Update = addButton(TS_Con_Options, "Btn_Check_Update", QRect(24, 84, 220, 27));
    connect(Btn_Check_Update, &QPushButton::clicked, this, &TFSoftOptions::Btn_Check_UpdateClick);
    LL_Check_Update = addLabel(TS_Con_Options, "LL_Check_Update", QRect(24, 124, 440, 20));
    // The link is handed to the prompter rather than opened by the label itself.
    connect(LL_Check_Update, &QLabel::linkActivated, this,
            [this](const QString& link) { ctx_.prompter.openUrl(QUrl(link)); });

    TS_Soft_Settings = new QWidget;
    TS_Soft_Settings->setObjectName("TS_Soft_Settings");
    CB_Soft_Set_Jump_Table = addCheckBox(TS_Soft_Settings, "CB_Soft_Set_Jump_Table", 24, 16);
    CB_DoubleClick_Auto_Size = addCheckBox(TS_Soft_Settings, "CB_DoubleClick_Auto_Size", 24, 44);

    // Any toggle re-runs Update_CheckBox, so the enabled states follow the boxes at all times.
    for (QCheckBox* box : {CB_En_Con, CB_Update, CB_Soft_Set_Jump_Table, CB_DoubleClick_Auto_Size})
        connect(box, &QCheckBox::toggled, this, &TFSoftOptions::Update_CheckBox);

    // Tabs start without text; Set_Lang finds each by indexOf and names it, also after a language
    // switch.
    PC_Options->addTab(TS_Language, QString());
    PC_Options->addTab(TS_Con_Options, QString());
    PC_Options->addTab(TS_Soft_Settings, QString());

    Btn_OK = addButton(this, "Btn_OK", QRect(322, 338, 85, 27));
    Btn_Cancel = addButton(this, "Btn_Cancel", QRect(416, 338, 85, 27));
    connect(Btn_OK, &QPushButton::clicked, this, &TFSoftOptions::Btn_OKClick);
    // Cancel writes nothing back to the state.
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Takes every text from the current catalog, so it can be run again after a language switch.
void TFSoftOptions::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryOptionsCaption));
    L_SW_Desc->setText(ctx_.tr(kEntryOptionsDescription));
    PC_Options->setTabText(PC_Options->indexOf(TS_Language), ctx_.tr(kEntryOptionsLanguageTab));
    PC_Options->setTabText(PC_Options->indexOf(TS_Con_Options), ctx_.tr(kEntryOptionsConnectionTab));
    PC_Options->setTabText(PC_Options->indexOf(TS_Soft_Settings), ctx_.tr(kEntryOptionsSettingsTab));
    Btn_Prev->setText(ctx_.tr(kEntryOptionsPrevious));
    Btn_Next->setText(ctx_.tr(kEntryOptionsNext));
    CB_En_Con->setText(ctx_.tr(kEntryOptionsEnableInternet));
    CB_Update->setText(ctx_.tr(kEntryOptionsCheckUpdateAtStart));
    Btn_Check_Update->setText(ctx_.tr(kEntryOptionsCheckUpdate));
    Btn_OK->setText(ctx_.tr(kEntryOptionsOk));
    Btn_Cancel->setText(ctx_.tr(kEntryOptionsCancel));
    CB_Soft_Set_Jump_Table->setText(ctx_.tr(kEntryOptionsJumpOnEnter));
    CB_DoubleClick_Auto_Size->setText(ctx_.tr(kEntryOptionsAutoSizeOnDoubleClick));
    // A switch made from this dialog keeps the language and the page it shows.
    showSelectedLanguage();
    showPageNumber();
}

// Raising showing_ makes any update answer still pending from an earlier showing be dropped.
void TFSoftOptions::FormShow() {
    ++showing_;
    // Drops a language chosen but not confirmed with OK in an earlier showing.
    Language_In_Use = ctx_.state.language;
    Create_Lang_List();
    // Hides the result of an update check made in an earlier showing.
    LL_Check_Update->hide();
    PC_Options->setCurrentWidget(TS_Language);
    CB_En_Con->setChecked(ctx_.state.enableInternet);
    CB_Update->setChecked(ctx_.state.enableUpdate);
    CB_Soft_Set_Jump_Table->setChecked(ctx_.state.enableJumpFieldTables);
    CB_DoubleClick_Auto_Size->setChecked(ctx_.state.doubleClickAutoSize);
    // setChecked emits toggled only on a change, so this call sets the enabled states even when no
    // box changed.
    Update_CheckBox();
}

// Rounds up: 7 files give (7 + 5) / 6 = 2 pages, 6 give 1, none give 0.
int TFSoftOptions::pageCount() const {
    return static_cast<int>((SL_Languages.size() + kSlotsPerPage - 1) / kSlotsPerPage);
}

void TFSoftOptions::showSelectedLanguage() {
    L_Sel_Lang->setText(ctx_.tr(kEntryOptionsSelectedLanguage) + qs(Language_In_Use));
}

void TFSoftOptions::showPageNumber() {
    L_Page_Lang->setText(ctx_.tr(kEntryOptionsPage) + QString::number(Show_Page) +
                         ctx_.tr(kEntryOptionsPageOf) + QString::number(pageCount()));
}

// Reads the file names anew from the language folders, so files added since the last showing
// appear, and shows page 1.
void TFSoftOptions::Create_Lang_List() {
    SL_Languages = languageFileNames(ctx_.state.languageFolders());
    Update_Lang_Page(1);
}

// The page is not range-checked here; callers pass 1 or a page clamped by Btn_NextClick.
void TFSoftOptions::Update_Lang_Page(int page) {
    Show_Page = page;
    const int pages = pageCount();
    showSelectedLanguage();
    showPageNumber();
    // Previous appears only after page 1; with 0 pages Next stays hidden too, as 1 < 0 fails.
    Btn_Prev->setVisible(page > 1);
    // With no language file at all there is no next page either.
    Btn_Next->setVisible(page < pages);
    // Page 2 starts at index (2 - 1) * 6 = 6.
    const std::size_t first = static_cast<std::size_t>(page - 1) * kSlotsPerPage;
    for (int k = 0; k < kSlotsPerPage; ++k) {
        const std::size_t index = first + static_cast<std::size_t>(k);
        // Slots past the list end are hidden: 7 files on page 2 show only slot 1.
        const bool used = index < SL_Languages.size();
        L_L[k]->setVisible(used);
        I_L[k]->setVisible(used);
        if (!used) continue;
        const std::string language = languageOfFile(SL_Languages[index]);
        L_L[k]->setText(qs(language));
        const QPixmap flag = flagOf(ctx_.state.languageFolders(), language);
        I_L[k]->setPixmap(flag);
        // The name label stays visible even when neither flag loads.
        I_L[k]->setVisible(!flag.isNull());
    }
}

// The step is clamped to 1 through pageCount; a refused step still redraws the same page.
void TFSoftOptions::Btn_NextClick(QObject* sender) {
    int page = Show_Page;
    if (sender == Btn_Next && page + 1 <= pageCount()) ++page;
    if (sender == Btn_Prev && page - 1 > 0) --page;
    Update_Lang_Page(page);
}

// Page 2, slot 3 gives index 6 + 2 = 8; the check below refuses a slot outside 1 to 6 and a hidden
// slot beyond the list.
void TFSoftOptions::LangClick(int slot) {
    const std::size_t index =
        static_cast<std::size_t>(Show_Page - 1) * kSlotsPerPage + static_cast<std::size_t>(slot - 1);
    if (slot < 1 || slot > kSlotsPerPage || index >= SL_Languages.size()) return;
    const std::string chosen = languageOfFile(SL_Languages[index]);
    // The question is built from three catalog entries around the current and the chosen language
    // name.
    if (!ctx_.prompter.confirm(ctx_.tr(kEntryOptionsChangeLanguageFrom) + qs(Language_In_Use) +
                               ctx_.tr(kEntryOptionsChangeLanguageTo) + qs(chosen) +
                               ctx_.tr(kEntryOptionsChangeLanguageEnd)))
        return;
    // The stored language changes only on OK; until then the chosen one is only shown.
    const std::string stored = ctx_.state.language;
    // The chosen language is put in the state only for the length of loadCatalog, which reads it
    // from there.
    ctx_.state.language = chosen;
    loadCatalog(ctx_.catalog, ctx_.state.language, ctx_.state.languageFolders());
    Language_In_Use = ctx_.state.language; // "English" when the file went away since the list was made
    // Puts the stored language back, so Cancel leaves the state's language as it was.
    ctx_.state.language = stored;
    // With the callback set, the main window handles the switch; without it only this dialog's
    // texts are renewed.
    if (onLanguageChanged)
        onLanguageChanged();
    else
        Set_Lang();
    // Shows Language_In_Use whichever branch ran above.
    showSelectedLanguage();
}

// Checking for updates at start needs the internet enabled, and the button needs both boxes.
void TFSoftOptions::Update_CheckBox() {
    CB_Update->setEnabled(CB_En_Con->isChecked());
    Btn_Check_Update->setEnabled(CB_Update->isEnabled() && CB_Update->isChecked());
}

// The showing number is captured by value, so the answer is compared with showing_ as it is when
// it arrives; `this` as receiver drops the answer if the dialog is gone.
void TFSoftOptions::Btn_Check_UpdateClick() {
    const int showing = showing_;
    versionCheck_.Check_Version(this, [this, showing](bool newer) {
        if (showing != showing_) return; // asked in an earlier showing of the dialog
        if (newer) {
            // Rich text only for the link; the plain-text case keeps a catalog text from being
            // read as markup.
            LL_Check_Update->setTextFormat(Qt::RichText);
            LL_Check_Update->setText(newerVersionLink(ctx_.tr(kEntryOptionsNewVersionLink)));
        } else {
            LL_Check_Update->setTextFormat(Qt::PlainText);
            LL_Check_Update->setText(ctx_.tr(kEntryOptionsNoUpdate));
        }
        LL_Check_Update->show();
    });
}

// Writes every choice at once, the language included, and closes the dialog as accepted.
void TFSoftOptions::Btn_OKClick() {
    AppState& state = ctx_.state;
    state.language = Language_In_Use;
    state.enableInternet = CB_En_Con->isChecked();
    state.enableUpdate = CB_Update->isChecked(); // counts even while the box is disabled
    state.enableJumpFieldTables = CB_Soft_Set_Jump_Table->isChecked();
    state.doubleClickAutoSize = CB_DoubleClick_Auto_Size->isChecked();
    accept();
}

} // namespace zz
