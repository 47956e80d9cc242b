#pragma once
// The replay window's live source: a plugin and an interface of Qt's CAN bus module, Connect and
// Disconnect, Record (a candump -l file of every frame received and sent) and Emulate, off by default,
// with its warning beside it. The window gives the model to run and takes every step the bus makes.
#include "canbus/live_bus.h"
#include "catalog/ui/app_context.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace zz {

class LivePanel : public QWidget {
  public:
    struct Hooks {
        std::function<std::optional<ReplayModel>()> model; // the model to run; none when there is none
        std::function<void(const ReplayStep&)> stepped;    // every step of the run
        std::function<void()> connectedChanged;            // after Connect, Disconnect or a lost device
    };

    LivePanel(AppContext& ctx, Hooks hooks, QWidget* parent);
    ~LivePanel() override;
    void Set_Lang();

    // The plugins and their interfaces as Qt finds them now.
    void listInterfaces();
    // Picks a plugin and an interface (the lists or typed: an interface need not be listed).
    void choose(const QString& plugin, const QString& interface);
    // Connects a run of the window's model; false after telling the user why not.
    bool connectBus();
    void disconnectBus();
    // Records into `file` from now on (from the connect, when not connected).
    void recordTo(const QString& file);
    void Btn_RecordClick();
    void setEmulate(bool on);

    // The run of the last connect, connected or not; none before the first.
    LiveBus* bus() const { return bus_.get(); }
    bool connected() const { return bus_ && bus_->isOpen(); }

  private:
    void updateButtons();
    void finishRecord();

    AppContext& ctx_;
    Hooks hooks_;
    std::unique_ptr<LiveBus> bus_;
    QString recordFile_;

    QLabel* L_Plugin = nullptr;
    QComboBox* CB_Plugin = nullptr;
    QLabel* L_Interface = nullptr;
    QComboBox* CB_Interface = nullptr;
    QPushButton* Btn_Connect = nullptr;
    QPushButton* Btn_Disconnect = nullptr;
    QPushButton* Btn_Record = nullptr;
    QCheckBox* CB_Emulate = nullptr;
    QLabel* L_Emulate_Warning = nullptr;
    QLabel* L_Recording = nullptr;
};

} // namespace zz
