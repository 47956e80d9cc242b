#pragma once
// The about dialog: fixed English texts naming this software, its converter, code, version and manual,
// with the maker's logo and web address, both of which open the maker's home page, and the workspace.
#include "catalog/ui/app_context.h"

#include <QDialog>

class QLabel;

namespace zz {

class ClickableLabel;

class TFAbout : public QDialog {
    Q_OBJECT
  public:
    TFAbout(AppContext& ctx, QWidget* parent);
    // Opens the maker's home page (logo and web address alike).
    void Label4Click();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    QLabel* addLabel(const char* name, int left, int top, const QString& text);

    AppContext& ctx_;
    ClickableLabel* Image2;
    ClickableLabel* Label4;
    QLabel* Label2 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* L_Workspace = nullptr;
};

} // namespace zz
