#pragma once
// The base of every dialog the main window builds when first needed and keeps: it re-applies its catalog
// texts on a language switch (Set_Lang) and refills itself each time it is shown (FormShow).
#include "catalog/ui/app_context.h"

#include <QDialog>
#include <QShowEvent>

namespace zz {

class ProductDialog : public QDialog {
    Q_OBJECT
  public:
    ProductDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {}
    virtual void Set_Lang() = 0;

  protected:
    // Called each time the dialog is shown, before it is painted.
    virtual void FormShow() {}
    void showEvent(QShowEvent* event) override {
        if (!event->spontaneous()) FormShow();
        QDialog::showEvent(event);
    }
    AppContext& ctx_;
};

} // namespace zz
