#pragma once
// The EtherCAT groups editor: a rule editor over a 16-row group table per direction on two tabs, saved
// to EtherCAT_Slave_Group.xml on OK when every group claims 1 to 256 variables and no direction more
// than 256 in all.
#include "editing/ui/rule_editor.h"
#include "ethercat/groups.h"

#include <array>

namespace zz {

class RuleTableModel;

class TFEtherCATSlave_Group : public RuleEditor {
    Q_OBJECT
  public:
    TFEtherCATSlave_Group(AppContext& ctx, QWidget* parent);

  protected:
    std::filesystem::path editedFile() const override;
    std::optional<Message> fillFromFile() override;
    std::optional<CheckFailure> checkShown() const override;
    SaveResult saveShown(const std::filesystem::path& file) const override;
    std::vector<int> listKeys() const override;
    QString deleteRowQuestion(int row) const override;
    // Rows the group table adds are empty.
    bool ticksNewRows(RowChange) const override { return false; }

  private:
    EtherCATGroups groupsShown() const;
    RuleTableModel& model(Direction d) const;

    std::array<RuleTableModel*, 2> models_{};
};

} // namespace zz
