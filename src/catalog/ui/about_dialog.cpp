#include "catalog/ui/about_dialog.h"

#include "common/fixed_texts.h"
#include "common/ui/clickable_label.h"
#include "common/ui/maker_links.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

// The logo lives in a resource of the static UI library, which the linker keeps only when asked for.
static void loadAboutResources() {
    Q_INIT_RESOURCE(about_logo);
}

namespace zz {
namespace {

constexpr int kWidth = 425;
constexpr int kHeight = 148;
constexpr int kLogoSize = 81;
// The texts sit at fixed pixel positions, so they get a pixel-sized font that fits on every desktop.
constexpr int kFontPixels = 12;
constexpr int kMargin = 8;
const QString kWorkspacePrefix = QStringLiteral("Workspace : ");

} // namespace

TFAbout::TFAbout(AppContext& ctx, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(ctx) {
    loadAboutResources();
    setObjectName("TFAbout");
    setWindowTitle("About...");
    QFont f = font();
    f.setPixelSize(kFontPixels);
    setFont(f);

    Image2 = new ClickableLabel(this);
    Image2->setObjectName("Image2");
    Image2->setGeometry(32, 24, kLogoSize, kLogoSize);
    connect(Image2, &ClickableLabel::clicked, this, &TFAbout::Label4Click);

    QLabel* name = addLabel("Label1", 128, 24, "Software Zadezorere ");
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->adjustSize();
    Label2 = addLabel("Label2", 128, 39, {});
    addLabel("Label6", 128, 62, "Software Code : ");
    Label9 = addLabel("Label9", 240, 62, {});
    addLabel("Label3", 128, 77, "Version :");
    Label10 = addLabel("Label10", 240, 77, {});
    addLabel("Label8", 128, 93, "Document Code :");
    Label12 = addLabel("Label12", 240, 93, {});

    Label4 = new ClickableLabel(this);
    Label4->setObjectName("Label4");
    Label4->setText(qs(kMakerWebAddress));
    QFont link = Label4->font();
    link.setUnderline(true);
    Label4->setFont(link);
    QPalette blue = Label4->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label4->setPalette(blue);
    Label4->move(316, 131);
    Label4->adjustSize();
    connect(Label4, &ClickableLabel::clicked, this, &TFAbout::Label4Click);

    // Where this run keeps its projects: beside the program, or in the user's data folder when installed.
    L_Workspace = addLabel("L_Workspace", 128, 111, {});

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("LbButton1");
    ok->setGeometry(32, 115, kLogoSize, 22);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

QLabel* TFAbout::addLabel(const char* name, int left, int top, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->move(left, top);
    l->adjustSize();
    return l;
}

void TFAbout::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TFAbout::FormShow() {
    auto setValue = [](QLabel* label, std::string_view text) {
        label->setText(qs(text));
        label->adjustSize();
    };
    setValue(Label2, kConverterDescription);
    setValue(Label9, kSoftwareCode);
    setValue(Label10, kProgramVersion);
    setValue(Label12, kManualCode);
    // The whole path stays in the hint; the line shortens it in the middle to fit the dialog.
    const QString workspace = QString::fromStdString(ctx_.state.workspaceFolder.string());
    L_Workspace->setToolTip(workspace);
    L_Workspace->setText(L_Workspace->fontMetrics().elidedText(kWorkspacePrefix + workspace, Qt::ElideMiddle,
                                                               kWidth - L_Workspace->x() - kMargin));
    L_Workspace->adjustSize();
    setFixedSize(kWidth, kHeight);

    // Scaled for the screen the dialog is on, so the logo stays sharp at any display scale.
    const qreal ratio = devicePixelRatioF();
    QPixmap logo =
        QPixmap(":/catalog/maker_logo.png")
            .scaled(QSize(kLogoSize, kLogoSize) * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    logo.setDevicePixelRatio(ratio);
    Image2->setPixmap(logo);

    if (const QScreen* shown = screen()) move(shown->availableGeometry().center() - rect().center());
}

void TFAbout::Label4Click() {
    ctx_.prompter.openUrl(makerHomePage());
}

} // namespace zz
