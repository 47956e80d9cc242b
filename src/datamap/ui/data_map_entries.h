#pragma once
// Catalog entries of the data map's button, dialog and the question before an update (the findings
// and the headings it shares with the report are in datamap/datamap_messages.h).

namespace zz {

inline constexpr int kEntryDataMapButton = 3050;        // "Data Map"
inline constexpr int kEntryDataMapHint = 3051;          // what the button shows
inline constexpr int kEntryDataMapTitle = 3052;         // "Data Map of the Configuration: " + name
inline constexpr int kEntryMapSlaveToMaster = 3053;     // tab "Slave To Master"
inline constexpr int kEntryMapMasterToSlave = 3054;     // tab "Master To Slave"
inline constexpr int kEntryMapReceivedFrames = 3055;    // column "Received CAN Frames"
inline constexpr int kEntryMapSentFrames = 3056;        // column "Sent CAN Frames"
inline constexpr int kEntryMapDataArray = 3057;         // column "Data Array"
inline constexpr int kEntryMapVariables = 3058;         // column "EtherCAT Variables"
inline constexpr int kEntryMapSaveReport = 3061;        // "Save Report…"
inline constexpr int kEntryMapClose = 3062;             // "Close"
inline constexpr int kEntryMapZoomIn = 3063;            // "Zoom In (Ctrl + Wheel)"
inline constexpr int kEntryMapZoomOut = 3064;           // "Zoom Out (Ctrl + Wheel)"
inline constexpr int kEntryMapActualSize = 3065;        // "Actual Size"
inline constexpr int kEntryMapReportFilter = 3066;      // "Data Map Report" (save dialog filter)
inline constexpr int kEntryMapErrorBeforeUpdate = 3067; // "The data map finds an error: " + the error
inline constexpr int kEntryMapUpdateAnyway = 3068;      // "Update the device anyway?"
inline constexpr int kEntryMapErrors = 3069;            // "Errors: " + count
inline constexpr int kEntryMapWarnings = 3070;          // "Warnings: " + count

} // namespace zz
