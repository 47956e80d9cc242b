/*
 * Edits ParGen.xml in a fixed-width dialog of four collapsible panels inside one scroll area.
 * FormCreate builds every control and registers its caption and tooltip entries in captions_ and
 * hints_, which Set_Lang later fills with text. forEachControl pairs each control with its ParGen
 * member in file order, so showValues and shownValues mirror each other. FormShow loads the file
 * and snapshots what the controls show. OK runs the shared checks, points at the first failing
 * field, and saves only when all checks pass.
 */
#include "parameters/ui/par_gen_dialog.h"

#include "catalog/entries.h"
#include "catalog/file_messages.h"
#include "common/ui/category_panel.h"
#include "common/ui/octet_field.h"
#include "common/ui/title_area.h"
#include "parameters/par_gen_check.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>

namespace zz {
namespace {

constexpr int kClientWidth = 460;
constexpr int kClientHeight = 700;
constexpr int kButtonAreaHeight = 40;

// Positions on a panel body: a label column and a control column, one row every 28 pixels.
constexpr int kLabelX = 14;
// The label column ends at 14 + 170 = 184, leaving a 7-pixel gap before the control column.
constexpr int kControlX = 191;
constexpr int kLabelWidth = 170;
constexpr int kTextWidth = 238;
constexpr int kOctetWidth = 55;
// Each octet field is 55 pixels wide and the next one starts 61 pixels on, which leaves 6 pixels
// for the dot label between them.
constexpr int kOctetStep = 61;
constexpr int kFieldHeight = 21;
constexpr int kCheckHeight = 17;
constexpr int kWideCheckWidth = 420;

// Row 0 starts at 12 and row 2 at 12 + 56 = 68; fields are 21 pixels high, so 7 pixels separate
// the rows.
int rowTop(int row) {
    return 12 + 28 * row;
}

// Merges the lambdas passed to it into one overload set, so forEachControl can call a single
// visitor and the lambda matching the control's type is chosen.
template <class... F> struct Overloaded : F... { using F::operator()...; };

} // namespace

// The whole widget tree is built here, before the dialog is first shown.
TFParGen::TFParGen(AppContext& ctx, QWidget* parent) : EditorDialog(ctx, parent) {
    setObjectName("TFParGen");
    FormCreate();
}

void TFParGen::FormCreate() {
    // Only the height is the user's to change: the panels are laid out for this width.
    setFixedWidth(kClientWidth);
    resize(kClientWidth, kClientHeight);

    title_ = new TitleArea(this);

    CPG = new QScrollArea(this);
    CPG->setObjectName("CPG");
    CPG->setWidgetResizable(true);
    CPG->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* stack = new QWidget;
    auto* stackLayout = new QVBoxLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    stackLayout->setSpacing(0);
    // The stretch goes in first; Order_TAB_Panels later inserts the panels at positions 0 to 3
    // ahead of it, so they pack at the top and any spare height stays below them.
    stackLayout->addStretch();
    CPG->setWidget(stack);

    // Created in panel order, so the tab order runs through the panels one after the other.
    CP_Ethernet_Connection = new CategoryPanel(stack);
    CP_Ethernet_Connection->setObjectName("CP_Ethernet_Connection");
    buildEthernetConnection(CP_Ethernet_Connection->body());
    CP_EtherCAT_Slave = new CategoryPanel(stack);
    CP_EtherCAT_Slave->setObjectName("CP_EtherCAT_Slave");
    buildEtherCATSlave(CP_EtherCAT_Slave->body());
    CP_CAN = new CategoryPanel(stack);
    CP_CAN->setObjectName("CP_CAN");
    buildCAN(CP_CAN->body());
    CP_Ethernet = new CategoryPanel(stack);
    CP_Ethernet->setObjectName("CP_Ethernet");
    buildEthernet(CP_Ethernet->body());
    // Called only after all five octet rows exist, because it links fields across rows.
    chainOctets();

    // Every wheel turn over the panels scrolls the group, even over a list that would take it.
    CPG->viewport()->installEventFilter(this);
    // Installed on every child that exists at this point; the button row is created afterwards and
    // is not filtered.
    for (QWidget* w : stack->findChildren<QWidget*>())
        w->installEventFilter(this);

    auto* buttons = new QWidget(this);
    buttons->setFixedHeight(kButtonAreaHeight);
    auto* buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(8, 6, 8, 6);
    buttons_.emplace(
        *this, buttons,
        OkCancelTexts{kEntryParGenOk, kEntryParGenCancel, kEntryParGenOkHint, kEntryParGenCancelHint});
    buttons_->addTo(*buttonRow);
    connect(buttons_->ok, &QPushButton::clicked, this, &TFParGen::Btn_OKClick);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title_);
    layout->addWidget(CPG, 1);
    layout->addWidget(buttons);

    // These run after the layout holds the scroll area: the panels are placed before their heights
    // are fitted, and Set_Lang needs buttons_ and every registered caption and hint.
    Order_TAB_Panels();
    Move_GroupBoxs();
    Set_Lang();
}

// The label is created without text; Set_Lang sets its text from the entry registered here.
QLabel* TFParGen::addLabel(QWidget* body, int row, const char* name, CatalogEntry entry) {
    auto* label = new QLabel(body);
    label->setObjectName(name);
    label->setGeometry(kLabelX, rowTop(row), kLabelWidth, kFieldHeight);
    captions_.push_back({label, entry});
    return label;
}

// The field's tooltip entry goes into hints_, and an EntryLimits restricts what can be typed into
// it.
QLineEdit* TFParGen::addTextField(QWidget* body, int row, const char* name, CatalogEntry hint,
                                  EntryLimits::Allowed allowed, int maxLength) {
    auto* field = new QLineEdit(body);
    field->setObjectName(name);
    field->setGeometry(kControlX, rowTop(row), kTextWidth, kFieldHeight);
    new EntryLimits(field, allowed, maxLength);
    hints_.push_back({field, hint});
    return field;
}

QCheckBox* TFParGen::addCheckBox(QWidget* body, int row, const char* name, CatalogEntry caption,
                                 CatalogEntry hint, int width) {
    auto* box = new QCheckBox(body);
    box->setObjectName(name);
    // Centred on the 21-pixel row: (21 - 17) / 2 = 2 pixels below the row top.
    box->setGeometry(kLabelX, rowTop(row) + (kFieldHeight - kCheckHeight) / 2, width, kCheckHeight);
    captions_.push_back({box, caption});
    hints_.push_back({box, hint});
    return box;
}

OctetRow TFParGen::addOctetRow(QWidget* body, int row, const QString& namePrefix, CatalogEntry firstHint) {
    OctetRow octets{};
    for (int i = 0; i < 4; ++i) {
        // The four fields start at x = 191, 252, 313 and 374.
        const int x = kControlX + i * kOctetStep;
        auto* field = new OctetField(body);
        field->setObjectName(namePrefix + QString::number(i + 1));
        field->setGeometry(x, rowTop(row), kOctetWidth, kFieldHeight);
        // The dot key never reaches the field; a pasted dot is left out too.
        new EntryLimits(field, EntryLimits::Allowed::AllButDot);
        // Octet i takes the hint entry firstHint + i, so the four hints of a row are consecutive
        // catalog entries.
        hints_.push_back({field, firstHint + i});
        octets[static_cast<std::size_t>(i)] = field;
        if (i > 0) {
            auto* dot = new QLabel(QStringLiteral("."), body);
            dot->setAlignment(Qt::AlignCenter);
            // For octet 2 the dot spans x = 246 to 252, from the right edge of the first field
            // (191 + 55) to the start of the second; dots have no caption or hint.
            dot->setGeometry(x - (kOctetStep - kOctetWidth), rowTop(row), kOctetStep - kOctetWidth,
                             kFieldHeight);
        }
    }
    return octets;
}

// Rows 0 to 5 of the first panel; the Wi-Fi box is built like the others and is disabled by
// Move_GroupBoxs.
void TFParGen::buildEthernetConnection(QWidget* body) {
    addLabel(body, 0, "L_EthConn_Device_Name", kEntryDeviceNameLabel);
    E_EthConn_Device_Name = addTextField(body, 0, "E_EthConn_Device_Name", kEntryDeviceNameHint,
                                         EntryLimits::Allowed::AnyCharacter, kDeviceNameMaxLength);
    CB_EthConn_En_DHCP_Cable = addCheckBox(body, 1, "CB_EthConn_En_DHCP_Cable", kEntryDhcpCableCheckBox,
                                           kEntryDhcpCableHint, kWideCheckWidth);
    CB_EthConn_En_DHCP_WiFi = addCheckBox(body, 2, "CB_EthConn_En_DHCP_WiFi", kEntryDhcpWiFiCheckBox,
                                          kEntryDhcpWiFiHint, kWideCheckWidth);
    CB_EthConn_Enable_DNS = addCheckBox(body, 3, "CB_EthConn_Enable_DNS", kEntryEnableDnsCheckBox,
                                        kEntryEnableDnsHint, kWideCheckWidth);
    addLabel(body, 4, "L_EthConn_Pri_DNS", kEntryPrimaryDnsLabel);
    E_EthConn_Pri_DNS = addOctetRow(body, 4, "E_EthConn_Pri_DNS_IP", kEntryPrimaryDnsFirstOctetHint);
    addLabel(body, 5, "L_EthConn_Sec_DNS", kEntrySecondaryDnsLabel);
    E_EthConn_Sec_DNS = addOctetRow(body, 5, "E_EthConn_Sec_DNS_IP", kEntrySecondaryDnsFirstOctetHint);
    // The address fields follow the cable DHCP box at once.
    connect(CB_EthConn_En_DHCP_Cable, &QCheckBox::clicked, this, &TFParGen::Move_GroupBoxs);
}

void TFParGen::buildEtherCATSlave(QWidget* body) {
    addLabel(body, 0, "L_EtherCAT_Slave_Revision_Number", kEntryRevisionNumberLabel);
    E_EtherCAT_Slave_Revision_Number =
        addTextField(body, 0, "E_EtherCAT_Slave_Revision_Number", kEntryRevisionNumberHint,
                     EntryLimits::Allowed::DecimalDigits);
    addLabel(body, 1, "L_EtherCAT_Slave_Name", kEntrySlaveNameLabel);
    E_EtherCAT_Slave_Name = addTextField(body, 1, "E_EtherCAT_Slave_Name", kEntrySlaveNameHint,
                                         EntryLimits::Allowed::AnyCharacter, kSlaveNameMaxLength);
    addLabel(body, 2, "L_EtherCAT_Slave_Node_Address", kEntryNodeAddressLabel);
    E_EtherCAT_Slave_Node_Address = addTextField(body, 2, "E_EtherCAT_Slave_Node_Address",
                                                 kEntryNodeAddressHint, EntryLimits::Allowed::DecimalDigits);
    CB_EtherCAT_Slave_Clear_Data =
        addCheckBox(body, 3, "CB_EtherCAT_Slave_Clear_Data", kEntryClearDataOnFaultCheckBox,
                    kEntryClearDataOnFaultHint, kWideCheckWidth);
}

void TFParGen::buildCAN(QWidget* body) {
    addLabel(body, 0, "L_CAN_Baudrate", kEntryBaudrateLabel);
    // Items are added in kBitRates order, so a list index is the same number as CAN_BAUDRATE.
    CB_CAN_Baudrate = new QComboBox(body);
    CB_CAN_Baudrate->setObjectName("CB_CAN_Baudrate");
    CB_CAN_Baudrate->setGeometry(kControlX, rowTop(0), kTextWidth, kFieldHeight);
    for (const BitRate& rate : kBitRates)
        CB_CAN_Baudrate->addItem(qs(rate.label));
    hints_.push_back({CB_CAN_Baudrate, kEntryBaudrateHint});
    CB_CAN_ReturnInitVal = addCheckBox(body, 1, "CB_CAN_ReturnInitVal", kEntryInitValueOnTimeOutCheckBox,
                                       kEntryInitValueOnTimeOutHint, kWideCheckWidth);
}

void TFParGen::buildEthernet(QWidget* body) {
    addLabel(body, 0, "L_Ethernet_IP", kEntryIpAddressLabel);
    E_Ethernet_IP = addOctetRow(body, 0, "E_Ethernet_IP", kEntryIpAddressFirstOctetHint);
    addLabel(body, 1, "L_Ethernet_SM", kEntrySubnetMaskLabel);
    E_Ethernet_SM = addOctetRow(body, 1, "E_Ethernet_SM", kEntrySubnetMaskFirstOctetHint);
    // The box width of 191 - 14 = 177 pixels ends where the gateway octets begin on the same row.
    CB_Ethernet_En_GAT = addCheckBox(body, 2, "CB_Ethernet_En_GAT", kEntryGatewayCheckBox,
                                     kEntryGatewayCheckBoxHint, kControlX - kLabelX);
    E_Ethernet_GAT = addOctetRow(body, 2, "E_Ethernet_GAT", kEntryGatewayFirstOctetHint);
}

void TFParGen::chainOctets() {
    // Each address row runs into the next one of its panel; the last row of each panel ends the chain.
    const std::array<const OctetRow*, 5> rows = {&E_EthConn_Pri_DNS, &E_EthConn_Sec_DNS, &E_Ethernet_IP,
                                                 &E_Ethernet_SM, &E_Ethernet_GAT};
    for (const OctetRow* row : rows)
        for (std::size_t i = 0; i + 1 < row->size(); ++i)
            (*row)[i]->setNextField((*row)[i + 1]);
    // Primary DNS runs into secondary DNS, and IP runs into mask and then into gateway.
    E_EthConn_Pri_DNS[3]->setNextField(E_EthConn_Sec_DNS[0]);
    E_Ethernet_IP[3]->setNextField(E_Ethernet_SM[0]);
    E_Ethernet_SM[3]->setNextField(E_Ethernet_GAT[0]);
}

void TFParGen::Order_TAB_Panels() {
    const std::array<std::pair<CategoryPanel*, CatalogEntry>, 4> panels = {
        {{CP_Ethernet_Connection, kEntryEthernetConnectionPanel},
         {CP_EtherCAT_Slave, kEntryEtherCATSlavePanel},
         {CP_CAN, kEntryCanPanel},
         {CP_Ethernet, kEntryEthernetPanel}}};
    // The static_cast relies on the scroll widget's layout being the QVBoxLayout made in
    // FormCreate.
    auto* stack = static_cast<QVBoxLayout*>(CPG->widget()->layout());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const auto [panel, entry] = panels[i];
        // Inserting at index i places panel i before the stretch, so a panel's position follows
        // this array, not the order of creation.
        stack->insertWidget(static_cast<int>(i), panel);
        // Composed once: a later language switch leaves the panel captions as they were at start-up.
        panel->setCaption(QString::number(i + 1) + ". " + ctx_.tr(entry));
    }
}

// Thirteen controls: the IP and mask octets, the gateway box and the gateway octets.
std::vector<QWidget*> TFParGen::fixedAddressControls() const {
    std::vector<QWidget*> controls(E_Ethernet_IP.begin(), E_Ethernet_IP.end());
    controls.insert(controls.end(), E_Ethernet_SM.begin(), E_Ethernet_SM.end());
    controls.push_back(CB_Ethernet_En_GAT);
    controls.insert(controls.end(), E_Ethernet_GAT.begin(), E_Ethernet_GAT.end());
    return controls;
}

// Each panel's height is fitted to the control passed, which is the last one of that panel.
void TFParGen::Move_GroupBoxs() {
    CP_Ethernet_Connection->fitHeightTo(E_EthConn_Sec_DNS[3]);
    CB_EthConn_En_DHCP_WiFi->setEnabled(false); // this converter has no Wi-Fi
    CP_EtherCAT_Slave->fitHeightTo(CB_EtherCAT_Slave_Clear_Data);
    CP_CAN->fitHeightTo(CB_CAN_ReturnInitVal);
    CP_Ethernet->fitHeightTo(E_Ethernet_GAT[3]);
    // Disabled fields keep their values: they are still checked and saved.
    const bool fixedAddress = !CB_EthConn_En_DHCP_Cable->isChecked();
    for (QWidget* control : fixedAddressControls())
        control->setEnabled(fixedAddress);
}

void TFParGen::Set_Lang() {
    setWindowTitle(ctx_.tr(kEntryParGenCaption));
    // Every EntryLimits under the dialog gets the translated one-line notice.
    for (EntryLimits* limits : findChildren<EntryLimits*>())
        limits->setOneLineNotice(ctx_.tr(kEntryFieldOneLine));
    title_->description()->setText(ctx_.tr(kEntryParGenDescription));
    // captions_ holds labels and check boxes; qobject_cast picks the matching setText, and a
    // widget of any other kind is skipped.
    for (const auto& [widget, entry] : captions_) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(ctx_.tr(entry));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(ctx_.tr(entry));
    }
    for (const auto& [widget, entry] : hints_)
        widget->setToolTip(ctx_.tr(entry));
    buttons_->applyTexts(ctx_);
}

// Visits the values in the same order as forEachParGenValue; `Set` is ParGen or const ParGen, so
// one template serves both showing and reading.
template <class Set, class Visit> void TFParGen::forEachControl(Set& v, Visit&& visit) const {
    const auto octets = [&visit](const OctetRow& fields, auto& texts) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            visit(fields[i], texts[i]);
    };
    visit(E_EthConn_Device_Name, v.Eth_Conn_Device_Name);
    visit(CB_EthConn_En_DHCP_Cable, v.Eth_Conn_DHCP_Cable);
    visit(CB_EthConn_En_DHCP_WiFi, v.Eth_Conn_DHCP_WiFi);
    visit(CB_EthConn_Enable_DNS, v.Eth_Conn_Enable_DNS);
    octets(E_EthConn_Pri_DNS, v.Eth_Conn_Primary_DNS);
    octets(E_EthConn_Sec_DNS, v.Eth_Conn_Secondary_DNS);
    visit(E_EtherCAT_Slave_Revision_Number, v.EtherCAT_Slave_Revision_Number);
    visit(E_EtherCAT_Slave_Name, v.EtherCAT_Slave_Name);
    visit(E_EtherCAT_Slave_Node_Address, v.EtherCAT_Slave_Node_Address);
    visit(CB_EtherCAT_Slave_Clear_Data, v.EtherCAT_Slave_Clear_Data);
    visit(CB_CAN_Baudrate, v.CAN_BAUDRATE);
    visit(CB_CAN_ReturnInitVal, v.CAN_ReturnInitValue);
    octets(E_Ethernet_IP, v.Ethernet_IP);
    octets(E_Ethernet_SM, v.Ethernet_SM);
    octets(E_Ethernet_GAT, v.Ethernet_GAT);
    visit(CB_Ethernet_En_GAT, v.Ethernet_EN_GAT);
}

// A CAN_BAUDRATE of -1 becomes setCurrentIndex(-1), which leaves the list with no current item.
void TFParGen::showValues(const ParGen& values) {
    forEachControl(values,
                   Overloaded{
                       [](QLineEdit* field, const std::string& text) { showUnchecked(field, qs(text)); },
                       [](QCheckBox* box, bool on) { box->setChecked(on); },
                       [](QComboBox* list, std::int32_t index) { list->setCurrentIndex(index); },
                   });
}

// A list with no current item reports -1, which is kNoBitRateSelected.
ParGen TFParGen::shownValues() const {
    ParGen values;
    forEachControl(values, Overloaded{
                               [](QLineEdit* field, std::string& text) { text = us(field->text()); },
                               [](QCheckBox* box, bool& on) { on = box->isChecked(); },
                               [](QComboBox* list, std::int32_t& index) { index = list->currentIndex(); },
                           });
    return values;
}

void TFParGen::FormShow() {
    const std::filesystem::path& path = ctx_.state.paths.parGen();
    const LoadedParGen loaded = loadParGen(path);
    showValues(loaded.values);
    // The snapshot is taken from the controls, not from the loaded values, so changedSinceShown
    // compares like with like even where a control alters a value as it shows it.
    valuesAtShowing_ = shownValues();
    // Needed here because setChecked in showValues does not emit clicked, so otherwise the address
    // fields would not yet follow the cable DHCP box.
    Move_GroupBoxs();
    // The warning comes only after the defaults are already on screen.
    if (loaded.status == LoadStatus::Damaged) ctx_.prompter.warning(ctx_.compose(damagedFileMessage(path)));
}

bool TFParGen::changedSinceShown() const {
    return shownValues() != valuesAtShowing_;
}

std::filesystem::path TFParGen::editedFile() const {
    return ctx_.state.paths.parGen();
}

// Checks what the controls show, not the file; returns true when saving may go ahead.
bool TFParGen::Controllo_dati() {
    const auto failure = zz::Controllo_dati(shownValues());
    if (!failure) return true;
    ctx_.prompter.error(ctx_.compose(*failure));
    // A failure without a place only shows the message.
    if (failure->place) showFailedField(*failure->place);
    return false;
}

void TFParGen::showFailedField(const FailurePlace& place) {
    const auto octet = [&](const OctetRow& row) -> QWidget* {
        // Octets 1 to 4 map to indexes 0 to 3; row 0 of a single value, or any other number, is
        // clamped into that range, so subnet mask octet 3 selects E_Ethernet_SM[2].
        return row[static_cast<std::size_t>(std::clamp(place.row, 1, 4) - 1)];
    };
    QWidget* field = nullptr;
    switch (static_cast<ParGenField>(place.field)) {
    case ParGenField::PrimaryDns:
        field = octet(E_EthConn_Pri_DNS);
        break;
    case ParGenField::SecondaryDns:
        field = octet(E_EthConn_Sec_DNS);
        break;
    case ParGenField::RevisionNumber:
        field = E_EtherCAT_Slave_Revision_Number;
        break;
    case ParGenField::SlaveName:
        field = E_EtherCAT_Slave_Name;
        break;
    case ParGenField::NodeAddress:
        field = E_EtherCAT_Slave_Node_Address;
        break;
    case ParGenField::IpAddress:
        field = octet(E_Ethernet_IP);
        break;
    case ParGenField::SubnetMask:
        field = octet(E_Ethernet_SM);
        break;
    case ParGenField::Gateway:
        field = octet(E_Ethernet_GAT);
        break;
    }
    // A field number outside ParGenField leaves no field to show.
    if (!field) return;
    // A collapsed panel is opened first, so the field is visible before the area scrolls to it.
    for (CategoryPanel* panel : {CP_Ethernet_Connection, CP_EtherCAT_Slave, CP_CAN, CP_Ethernet})
        if (panel->isAncestorOf(field) && panel->isCollapsed()) panel->setCollapsed(false);
    CPG->ensureWidgetVisible(field);
    field->setFocus(Qt::OtherFocusReason);
    // Text fields have their whole content selected, ready to be retyped.
    if (auto* text = qobject_cast<QLineEdit*>(field)) text->selectAll();
}

void TFParGen::Btn_OKClick() {
    if (!Controllo_dati()) return;
    // The values are read from the controls again at save time; saveAndClose supplies the path.
    saveAndClose([this](const std::filesystem::path& file) { return saveParGen(shownValues(), file); });
}

bool TFParGen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        FormMouseWheel(static_cast<QWheelEvent*>(event));
        // Every wheel event reaching a filtered object is consumed, including horizontal turns,
        // which then scroll nothing.
        return true;
    }
    return ProductDialog::eventFilter(watched, event);
}

void TFParGen::FormMouseWheel(const QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    // Turning the wheel away from the user gives a positive delta and scrolls up.
    const auto step = delta > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    QScrollBar* bar = CPG->verticalScrollBar();
    // One single step per configured scroll line for each event, whatever the size of the notch:
    // with three lines, one notch moves the bar three steps.
    for (int line = 0; line < QApplication::wheelScrollLines(); ++line)
        bar->triggerAction(step);
}

} // namespace zz
