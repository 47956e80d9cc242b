#pragma once
// The CAN interfaces Qt's CAN bus module reaches: its plugins (socketcan, peakcan, virtualcan, ...) and
// the interfaces each finds, named on the command line as PLUGIN:NAME ("socketcan:can0").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

struct CanInterfaceName {
    std::string plugin;
    std::string name;
};

// "socketcan:can0" into its plugin and interface; none when either part is empty.
std::optional<CanInterfaceName> parseCanInterface(std::string_view text);

std::vector<std::string> canBusPlugins();
// The interfaces a plugin finds now (a plugin that cannot list them: none).
std::vector<std::string> canBusInterfaces(const std::string& plugin);

} // namespace zz
