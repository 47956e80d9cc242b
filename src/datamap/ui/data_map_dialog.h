#pragma once
// The data map dialog: for each direction a picture of where every byte goes (CAN frames, data array,
// EtherCAT variables), the findings (selecting one shows its bytes), zoom, and the printable report.
#include "catalog/ui/product_dialog.h"
#include "datamap/data_map.h"

#include <array>

class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTabWidget;

namespace zz {

class ChangedFilesNotice;
class MapView;

class TFDataMap : public ProductDialog {
    Q_OBJECT
  public:
    TFDataMap(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;

    const DataMap& dataMap() const { return map_; }
    // Draws `map` and lists its findings (showing the dialog does this with the active project's map).
    void showMap(DataMap map);
    MapView* view(Direction d) const { return views_[directionIndex(d)]; }
    // Asks for a file and writes the HTML report of the map shown.
    void Btn_Save_ReportClick();

  protected:
    // Analyses the active project and draws it.
    void FormShow() override;

  private:
    void fillFindings();
    void showFinding(int row);
    void zoomAll(double factor);

    DataMap map_;
    ChangedFilesNotice* changedFiles_ = nullptr;
    QLabel* L_Assumption = nullptr;
    QLabel* L_Summary = nullptr;
    QLabel* L_Findings = nullptr;
    QTabWidget* PC_Directions = nullptr;
    std::array<MapView*, 2> views_{};
    std::array<QScrollArea*, 2> scrolls_{};
    QListWidget* LB_Findings = nullptr;
    QPushButton* Btn_Zoom_In = nullptr;
    QPushButton* Btn_Zoom_Out = nullptr;
    QPushButton* Btn_Zoom_Reset = nullptr;
    QPushButton* Btn_Save_Report = nullptr;
    QPushButton* Btn_Close = nullptr;
};

} // namespace zz
