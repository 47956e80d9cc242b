#pragma once
// The communication parameters editor (step "Set Communication"): four collapsible panels over
// ParGen.xml. Each showing starts from the file; OK checks (a failure shows its field), saves and
// closes; Cancel asks before it discards a change.
#include "catalog/ui/ok_cancel_row.h"
#include "common/message.h"
#include "common/ui/entry_limits.h"
#include "editing/ui/editor_dialog.h"
#include "parameters/par_gen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <array>
#include <optional>
#include <vector>

namespace zz {

class CategoryPanel;
class OctetField;
class TitleArea;

using OctetRow = std::array<OctetField*, 4>;

class TFParGen : public EditorDialog {
    Q_OBJECT
  public:
    TFParGen(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;

    // Runs the checks on the values as shown; on a failure shows its error box and returns false.
    bool Controllo_dati();
    void Btn_OKClick();

  protected:
    void FormShow() override;
    bool changedSinceShown() const override;
    std::filesystem::path editedFile() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void buildEthernetConnection(QWidget* body);
    void buildEtherCATSlave(QWidget* body);
    void buildCAN(QWidget* body);
    void buildEthernet(QWidget* body);
    void Order_TAB_Panels();
    void Move_GroupBoxs();
    void FormMouseWheel(const QWheelEvent* event);
    void chainOctets();

    // Row builders: each places one control (or row) on a panel body and records its catalog texts.
    QLabel* addLabel(QWidget* body, int row, const char* name, CatalogEntry entry);
    QLineEdit* addTextField(QWidget* body, int row, const char* name, CatalogEntry hint,
                            EntryLimits::Allowed allowed, int maxLength = 0);
    QCheckBox* addCheckBox(QWidget* body, int row, const char* name, CatalogEntry caption, CatalogEntry hint,
                           int width);
    OctetRow addOctetRow(QWidget* body, int row, const QString& namePrefix, CatalogEntry firstHint);

    // Calls visit(control, value) for every control and its value of the set, in file order.
    template <class Set, class Visit> void forEachControl(Set& values, Visit&& visit) const;
    ParGen shownValues() const;
    // Opens the panel of the failing field, scrolls to it, focuses and selects it.
    void showFailedField(const FailurePlace& place);
    void showValues(const ParGen& values);
    // The thirteen controls of the fixed address, disabled while the address comes from DHCP.
    std::vector<QWidget*> fixedAddressControls() const;

    TitleArea* title_ = nullptr;
    QScrollArea* CPG = nullptr;
    CategoryPanel* CP_Ethernet_Connection = nullptr;
    CategoryPanel* CP_EtherCAT_Slave = nullptr;
    CategoryPanel* CP_CAN = nullptr;
    CategoryPanel* CP_Ethernet = nullptr;

    QLineEdit* E_EthConn_Device_Name = nullptr;
    QCheckBox* CB_EthConn_En_DHCP_Cable = nullptr;
    QCheckBox* CB_EthConn_En_DHCP_WiFi = nullptr;
    QCheckBox* CB_EthConn_Enable_DNS = nullptr;
    OctetRow E_EthConn_Pri_DNS{};
    OctetRow E_EthConn_Sec_DNS{};
    QLineEdit* E_EtherCAT_Slave_Revision_Number = nullptr;
    QLineEdit* E_EtherCAT_Slave_Name = nullptr;
    QLineEdit* E_EtherCAT_Slave_Node_Address = nullptr;
    QCheckBox* CB_EtherCAT_Slave_Clear_Data = nullptr;
    QComboBox* CB_CAN_Baudrate = nullptr;
    QCheckBox* CB_CAN_ReturnInitVal = nullptr;
    OctetRow E_Ethernet_IP{};
    OctetRow E_Ethernet_SM{};
    QCheckBox* CB_Ethernet_En_GAT = nullptr;
    OctetRow E_Ethernet_GAT{};
    std::optional<OkCancelRow> buttons_;

    ParGen valuesAtShowing_;

    // Catalog texts re-applied by Set_Lang.
    struct CaptionText {
        QWidget* widget;
        CatalogEntry entry;
    };
    std::vector<CaptionText> captions_;
    std::vector<CaptionText> hints_;
};

} // namespace zz
