/*
 * Wraps Qt's QCanBus registry: the plugin names, the devices one plugin reports at call time, and
 * the splitting of PLUGIN:NAME text.
 */
#include "canbus/can_interfaces.h"

#include <QCanBus>

namespace zz {

std::optional<CanInterfaceName> parseCanInterface(std::string_view text) {
    const auto colon = text.find(':');
    // Splits at the first colon, so "a:b:c" gives plugin "a" and name "b:c". ":can0", "socketcan:"
    // and text without a colon give none.
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == text.size()) return std::nullopt;
    return CanInterfaceName{std::string(text.substr(0, colon)), std::string(text.substr(colon + 1))};
}

std::vector<std::string> canBusPlugins() {
    std::vector<std::string> plugins;
    for (const QString& p : QCanBus::instance()->plugins())
        plugins.push_back(p.toStdString());
    return plugins;
}

std::vector<std::string> canBusInterfaces(const std::string& plugin) {
    std::vector<std::string> names;
    for (const QCanBusDeviceInfo& info :
         QCanBus::instance()->availableDevices(QString::fromStdString(plugin)))
        names.push_back(info.name().toStdString());
    return names;
}

} // namespace zz
