#pragma once
// A project whose communication parameters were never confirmed has no ParGen.xml: its bank 1 keeps the
// built-in presets (250 kbit/s, 192.168.2.205, no slave name), not the values the Set Communication editor
// shows for a missing file (1000 kbit/s, 192.168.0.5, "devicename1"). The check, the compile, the data map
// and step 7 say so, so that nobody flashes presets they never saw.
#include "common/message.h"
#include "common/xml_access.h"

#include <filesystem>

namespace zz {

// True when the project's ParGen.xml does not exist (`load` reads it, from the disk by default).
bool compilesWithBuiltInPresets(const std::filesystem::path& projectFolder, const XmlLoader& load = loadXml);

// "No ParGen.xml: the device gets the built-in presets, CAN 250 kbit/s, IP 192.168.2.205, an empty
// EtherCAT slave name, node address 0: not what Set Communication shows."
Message builtInPresetsWarning();

} // namespace zz
