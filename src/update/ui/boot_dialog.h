#pragma once
// The device update dialog: the device's IPv4 address and what to update, then the reachability test,
// the update job and the external updater.
#include "catalog/ui/product_dialog.h"
#include "common/ui/octet_field.h"
#include "common/ui/title_area.h"
#include "update/address_split.h"
#include "update/icmp_echo.h"
#include "update/reachability.h"
#include "update/start_program.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <memory>

namespace zz {

// What the dialog talks to outside the program: the product uses the ICMP echo, the steady clock and
// the full wait for the updater; tests replace them.
struct BootEnvironment {
    EchoFacility* echo = nullptr; // nullptr: the dialog's own ICMP echo
    MillisecondClock nowMs = steadyMilliseconds;
    std::int64_t updaterWaitLimitMs = kUpdaterWaitLimitMs;
};

class TFBoot : public ProductDialog {
    Q_OBJECT
  public:
    TFBoot(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;

    void setEnvironment(const BootEnvironment& environment);

    // The reachability test of the typed address; the window keeps processing events in its pauses.
    bool Send_Ping();
    int ping_res() const { return test_->ping_res(); }
    // Writes the update job from the dialog's choices; false (after an error box) when it cannot.
    bool Compile_XML_Parameter_New_Boot();
    void Btn_UpdateClick();
    // Cancel and the close box do nothing while a test or an update runs.
    void reject() override;

  protected:
    void FormShow() override;

  private:
    void placeControls();
    OctetTexts typedOctets() const;
    void runUpdater();
    // Shows the seconds the running device test has taken so far.
    void showTestSeconds();

    TitleArea* title_;
    // The address, options and button areas: locked while a test or an update runs, so that what is
    // tested is what is remembered and written into the job.
    std::array<QWidget*, 3> inputAreas_{};
    QLabel* L_IP_Address;
    std::array<OctetField*, 4> E_IP{};
    QLabel* L_Update_Option;
    QComboBox* CB_Update_Options;
    QCheckBox* CB_Update_Option_Read_Back;
    QPushButton* Btn_Cancel;
    QPushButton* Btn_Update;
    // Beside the software code, so that it stays readable while the areas below are locked.
    QLabel* L_Update_Status;

    IcmpEcho icmpEcho_{[] { QCoreApplication::processEvents(); }};
    BootEnvironment environment_;
    std::unique_ptr<ReachabilityTest> test_;
    std::int64_t testStartMs_ = 0;
    bool busy_ = false;
};

} // namespace zz
