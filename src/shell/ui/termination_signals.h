#pragma once
// A logout, a shutdown or Ctrl+C in the terminal that started the configurator (SIGTERM, SIGHUP, SIGINT)
// closes it as its Close button does: the settings are written and the project lock is released. Edits
// in a dialog that was not confirmed are not saved: every open dialog is left as Cancel leaves it.
#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace zz {

class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    // Closes `window` when one of the signals arrives, and ends the application's event loops; the handlers
    // stay until this object is gone. One at a time.
    explicit TerminationSignals(QWidget* window);
    ~TerminationSignals() override;

  private:
    void closeWindow();

    QPointer<QWidget> window_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace zz
