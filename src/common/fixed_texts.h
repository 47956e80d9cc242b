#pragma once
// The fixed identity of this configurator and of its maker. The maker's values are neutral
// placeholders kept in this one place.
#include <string_view>

namespace zz {

inline constexpr std::string_view kSoftwareCode = "SW48R26";
inline constexpr std::string_view kConverterDescription = "EtherCAT Slave / CAN - Converter";
inline constexpr std::string_view kProgramVersion = "1.003";
inline constexpr std::string_view kManualCode = "MN48R26";

inline constexpr std::string_view kMakerName = "Zadezorere Automation";
inline constexpr std::string_view kMakerHost = "www.zdz.example";
// Shown by the main window's and the about dialog's web-address labels; short enough for the room the
// two windows leave it.
inline constexpr std::string_view kMakerWebAddress = "www.zdz.example";
// The maker's pages, below the host.
inline constexpr std::string_view kHomePagePath = "/HOME/default.asp";
inline constexpr std::string_view kDownloadPagePath = "/Home/download/download.asp";
inline constexpr std::string_view kDownloadAnchor = "HD48R26";
inline constexpr std::string_view kVersionServicePath = "/home/download/GetversionSW.asp";

// Main window caption: the maker's name, then this text (its trailing blank included).
inline constexpr std::string_view kCaptionSuffix = " - Configurator SW48R26 - EtherCAT Slave / CAN ";

} // namespace zz
