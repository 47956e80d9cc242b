#pragma once
// The EtherCAT groups editor: a 16-row group table per direction on two tabs, saved to
// EtherCAT_Slave_Group.xml on OK when every group claims 1 to 256 variables and no direction more than
// 256 in all. OK asks before saving a list cut short by an empty row; every edit can be undone.
#include "editing/ui/editor_dialog.h"
#include "editing/ui/rule_editor_buttons.h"
#include "ethercat/groups.h"

#include <array>
#include <memory>

class QTabWidget;

namespace zz {

class EditorTables;
class RuleTableModel;
class RuleTableView;
class TitleArea;

class TFEtherCATSlave_Group : public EditorDialog {
    Q_OBJECT
  public:
    TFEtherCATSlave_Group(AppContext& ctx, QWidget* parent);
    void Set_Lang() override;

  protected:
    void FormShow() override;
    bool changedSinceShown() const override;
    std::filesystem::path editedFile() const override;

  private:
    void Btn_OKClick();
    void Btn_DelRowClick();
    void Btn_InsRowClick();
    void Btn_CopyRowClick();
    void Btn_PasteRowClick();
    // Shows the first problem of the two tables and returns false, or returns true.
    bool Controllo_dati();

    EtherCATGroups groupsShown() const;
    Direction activeDirection() const;
    RuleTableView& activeGrid() const;
    RuleTableModel& model(Direction d) const;

    TitleArea* title_;
    QTabWidget* PC_Group;
    std::array<RuleTableView*, 2> grids_{};
    std::array<RuleTableModel*, 2> models_{};
    EditorTables* tables_ = nullptr;
    std::unique_ptr<RuleEditorButtons> buttons_;
};

} // namespace zz
