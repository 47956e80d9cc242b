#pragma once
// "Bytes from Variables...": the user picks the first EtherCAT variable a frame carries (by name, with
// its type, position and size shown) and whether the bytes of each number are reversed for a
// big-endian device. The rule editor then computes the byte positions (frameBytesFromVariables).
#include "catalog/ui/app_context.h"
#include "editing/frame_bytes.h"

#include <QDialog>
#include <optional>
#include <vector>

class QCheckBox;
class QTreeWidget;

namespace zz {

struct VariableBytesChoice {
    std::size_t first = 0;
    bool reverse = false;
};

class VariableBytesDialog : public QDialog {
    Q_OBJECT
  public:
    // Variable `preselected` is picked when the dialog opens (the first when there is no such one).
    VariableBytesDialog(const AppContext& ctx, const std::vector<BlockVariable>& variables,
                        std::size_t preselected, QWidget* parent);
    // What the user picked once the dialog was accepted.
    VariableBytesChoice choice() const;

  private:
    QTreeWidget* list_;
    QCheckBox* reverse_;
};

} // namespace zz
