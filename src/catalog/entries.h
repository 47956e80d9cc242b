#pragma once
// The catalog entries the program shows, each named once, grouped by the screen or subsystem that shows
// them. The numbers are the language files' contract (catalog/english_table.cpp holds the English texts):
// an entry never moves. Where the code walks a run of consecutive entries (the four octets of an
// address, a dialog's six buttons, the eight frame bytes), only the first one is named.
// This header depends on nothing, so that every layer may use it.
namespace zz {

// Main window: the step labels, the step buttons' captions and hints, the corner buttons' hints, the
// configuration line and the update link.
inline constexpr int kEntryBeginLabel = 0;
inline constexpr int kEntryStep1Label = 1;
inline constexpr int kEntryStep2Label = 2;
inline constexpr int kEntryStep3Label = 3;
inline constexpr int kEntryStep4Label = 4;
inline constexpr int kEntryStep5Label = 5;
inline constexpr int kEntryStep6Label = 6;
inline constexpr int kEntryStep7Label = 7;
inline constexpr int kEntryStep8Label = 8;
inline constexpr int kEntryNoConfigurationOpened = 9;
inline constexpr int kEntryOpenOrCreateConfiguration = 10; // "Use Step1 to open or create new configuration"
inline constexpr int kEntryOpenedConfiguration = 11;       // "Opened Configuration of the Converter : "
inline constexpr int kEntryInformationButtonHint = 12;
inline constexpr int kEntryOptionsButtonHint = 13;
inline constexpr int kEntryCloseButtonHint = 14;
inline constexpr int kEntryNewConfigurationButton = 15;
inline constexpr int kEntryOpenConfigurationButton = 16;
inline constexpr int kEntryUpdateDeviceButton = 17;
inline constexpr int kEntryProjectNotValid = 18;
inline constexpr int kEntryNewVersionLink = 19; // "New Version Available. Click Here for more Details"
inline constexpr int kEntrySetCommunicationButton = 20;
inline constexpr int kEntryEtherCATSetAccessButton = 21;
inline constexpr int kEntryNewConfigurationHint = 22;
inline constexpr int kEntryOpenConfigurationHint = 23;
inline constexpr int kEntrySetCommunicationHint = 24;
inline constexpr int kEntryEtherCATSetAccessHint = 25;
inline constexpr int kEntryUpdateDeviceHint = 26;
inline constexpr int kEntryReceiveFramesButton = 33;
inline constexpr int kEntryReceiveFramesHint = 34;
inline constexpr int kEntrySendFramesButton = 35;
inline constexpr int kEntrySendFramesHint = 36;
inline constexpr int kEntryEtherCATSetGroupButton = 79;
inline constexpr int kEntryEtherCATSetGroupHint = 80;
// The open dialog's choice whose folder was removed meanwhile, followed by the name.
inline constexpr int kEntryConfigurationGone = 81;

// What every editor and writer says about its own file, followed by the file.
inline constexpr int kEntryFileNotWritten = 90;
inline constexpr int kEntryFileDamaged = 91;
inline constexpr int kEntryRowsBeyondTable = 92;

// New configuration dialog (TFNew_Project), and the project store's refusals of a name.
inline constexpr int kEntryNewProjectCaption = 100;
inline constexpr int kEntryNewProjectDescription = 101;
inline constexpr int kEntryNewProjectNameLabel = 102;
inline constexpr int kEntryNewProjectOk = 103;
inline constexpr int kEntryNewProjectCancel = 104;
inline constexpr int kEntryNameNotValid = 105;
inline constexpr int kEntryNameExists = 106; // "... because directory already exists"
inline constexpr int kEntryNameEmpty = 107;
inline constexpr int kEntryNewProjectNameHint = 108;
inline constexpr int kEntryNewProjectOkHint = 109;
inline constexpr int kEntryNewProjectCancelHint = 110;

// Open configuration dialog (TFOpenConf).
inline constexpr int kEntryOpenConfCaption = 200;
inline constexpr int kEntryOpenConfDescription = 201;
inline constexpr int kEntryOpenConfListLabel = 202;
inline constexpr int kEntryOpenConfOk = 203;
inline constexpr int kEntryOpenConfCancel = 204;
inline constexpr int kEntryOpenConfListHint = 205;
inline constexpr int kEntryOpenConfOkHint = 206;
inline constexpr int kEntryOpenConfCancelHint = 207;

// Software options dialog (TFSoftOptions).
inline constexpr int kEntryOptionsCaption = 300;
inline constexpr int kEntryOptionsDescription = 301;
inline constexpr int kEntryOptionsLanguageTab = 302;
inline constexpr int kEntryOptionsConnectionTab = 303;
inline constexpr int kEntryOptionsSelectedLanguage = 304; // "Selected Language : " + language
inline constexpr int kEntryOptionsPage = 305;             // "Page " + page + " / " + pages
inline constexpr int kEntryOptionsPageOf = 306;
inline constexpr int kEntryOptionsPrevious = 307;
inline constexpr int kEntryOptionsNext = 308;
inline constexpr int kEntryOptionsEnableInternet = 309;
inline constexpr int kEntryOptionsCheckUpdateAtStart = 310;
inline constexpr int kEntryOptionsCheckUpdate = 311;
inline constexpr int kEntryOptionsOk = 312;
inline constexpr int kEntryOptionsCancel = 313;
inline constexpr int kEntryOptionsNewVersionLink = 314;
inline constexpr int kEntryOptionsNoUpdate = 315;
// "Do you want to change the Language from " + old + " to " + new + "?"
inline constexpr int kEntryOptionsChangeLanguageFrom = 316;
inline constexpr int kEntryOptionsChangeLanguageTo = 317;
inline constexpr int kEntryOptionsChangeLanguageEnd = 318;
inline constexpr int kEntryOptionsSettingsTab = 319;
inline constexpr int kEntryOptionsJumpOnEnter = 320;
inline constexpr int kEntryOptionsAutoSizeOnDoubleClick = 321;

// Communication parameters dialog (TFParGen): its own frame, then each panel's captions, hints and the
// failures of its check. An address's four octets have consecutive entries: the first is named.
inline constexpr int kEntryParGenCaption = 400;
inline constexpr int kEntryParGenDescription = 401;
inline constexpr int kEntryParGenOk = 402;
inline constexpr int kEntryParGenCancel = 403;
inline constexpr int kEntryParGenOkHint = 404;
inline constexpr int kEntryParGenCancelHint = 405;
// Panel EtherCAT Slave.
inline constexpr int kEntryEtherCATSlavePanel = 406;
inline constexpr int kEntrySlaveNameEmpty = 411;
inline constexpr int kEntryRevisionNumberOutOfRange = 412;
inline constexpr int kEntryRevisionNumberLabel = 413;
inline constexpr int kEntryRevisionNumberHint = 414;
inline constexpr int kEntrySlaveNameLabel = 415;
inline constexpr int kEntrySlaveNameHint = 416;
inline constexpr int kEntryNodeAddressLabel = 987;
inline constexpr int kEntryNodeAddressHint = 988;
inline constexpr int kEntryNodeAddressOutOfRange = 989;
inline constexpr int kEntryClearDataOnFaultCheckBox = 1684;
inline constexpr int kEntryClearDataOnFaultHint = 1685;
// Panel CAN.
inline constexpr int kEntryCanPanel = 651;
inline constexpr int kEntryBaudrateLabel = 652;
inline constexpr int kEntryBaudrateHint = 653;
inline constexpr int kEntryInitValueOnTimeOutCheckBox = 1690;
inline constexpr int kEntryInitValueOnTimeOutHint = 1691;
// Panel Ethernet.
inline constexpr int kEntryEthernetPanel = 693;
inline constexpr int kEntryIpAddressLabel = 694;
inline constexpr int kEntryIpAddressFirstOctetHint = 695;
inline constexpr int kEntrySubnetMaskLabel = 699;
inline constexpr int kEntrySubnetMaskFirstOctetHint = 700;
inline constexpr int kEntryGatewayCheckBox = 704;
inline constexpr int kEntryGatewayCheckBoxHint = 705;
inline constexpr int kEntryGatewayFirstOctetHint = 706;
inline constexpr int kEntryIpAddressFirstOctetOutOfRange = 720;
inline constexpr int kEntrySubnetMaskFirstOctetOutOfRange = 724;
inline constexpr int kEntryGatewayFirstOctetOutOfRange = 728;
// Panel Ethernet Connection.
inline constexpr int kEntryEthernetConnectionPanel = 1544;
inline constexpr int kEntryDeviceNameLabel = 1545;
inline constexpr int kEntryDeviceNameHint = 1546;
inline constexpr int kEntryDhcpCableCheckBox = 1547;
inline constexpr int kEntryDhcpCableHint = 1548;
inline constexpr int kEntryDhcpWiFiCheckBox = 1549;
inline constexpr int kEntryDhcpWiFiHint = 1550;
inline constexpr int kEntryEnableDnsCheckBox = 1551;
inline constexpr int kEntryEnableDnsHint = 1552;
inline constexpr int kEntryPrimaryDnsLabel = 1553;
inline constexpr int kEntryPrimaryDnsFirstOctetHint = 1554;
inline constexpr int kEntrySecondaryDnsLabel = 1558;
inline constexpr int kEntrySecondaryDnsFirstOctetHint = 1559;
inline constexpr int kEntryPrimaryDnsFirstOctetOutOfRange = 1563;
inline constexpr int kEntrySecondaryDnsFirstOctetOutOfRange = 1567;

// EtherCAT variable editor (TFEtherCATSlave). The six buttons (OK, Cancel, Delete Row, Insert Row,
// Copy Row, Paste Row) have consecutive captions and consecutive hints.
inline constexpr int kEntryVariablesCaption = 1000;
inline constexpr int kEntryVariablesDescription = 1001;
inline constexpr int kEntryVariablesFirstButton = 1002;
inline constexpr int kEntryVariablesFirstButtonHint = 1008;
inline constexpr int kEntryVariablesDeleteRowQuestion = 1033; // "%d" stands for the row number
inline constexpr int kEntryVariablesSlaveToMasterTab = 1034;
inline constexpr int kEntryVariablesMasterToSlaveTab = 1035;
// Column headers and hints of the Slave To Master tab.
inline constexpr int kEntrySlaveToMasterVariableNumberColumn = 1014;
inline constexpr int kEntrySlaveToMasterVariableEnableColumn = 1015;
inline constexpr int kEntrySlaveToMasterVariableTypeColumn = 1016;
inline constexpr int kEntrySlaveToMasterVariableLengthColumn = 1017;
inline constexpr int kEntrySlaveToMasterVariableNameColumn = 1019;
inline constexpr int kEntrySlaveToMasterVariableInitValueColumn = 1020;
inline constexpr int kEntrySlaveToMasterVariablePositionColumn = 1021;
inline constexpr int kEntrySlaveToMasterVariableStartBitColumn = 1022;
inline constexpr int kEntrySlaveToMasterVariableMnemonicColumn = 1023;
inline constexpr int kEntrySlaveToMasterVariableGroupColumn = 1059;
inline constexpr int kEntrySlaveToMasterVariableEnableHint = 1024;
inline constexpr int kEntrySlaveToMasterVariableTypeHint = 1025;
inline constexpr int kEntrySlaveToMasterVariableLengthHint = 1026;
inline constexpr int kEntrySlaveToMasterVariableNameHint = 1028;
inline constexpr int kEntrySlaveToMasterVariableInitValueHint = 1029;
inline constexpr int kEntrySlaveToMasterVariablePositionHint = 1030;
inline constexpr int kEntrySlaveToMasterVariableStartBitHint = 1031;
inline constexpr int kEntrySlaveToMasterVariableMnemonicHint = 1032;
inline constexpr int kEntrySlaveToMasterVariableGroupHint = 1061;
// Column headers and hints of the Master To Slave tab (it has no Init Value).
inline constexpr int kEntryMasterToSlaveVariableNumberColumn = 1036;
inline constexpr int kEntryMasterToSlaveVariableEnableColumn = 1037;
inline constexpr int kEntryMasterToSlaveVariableTypeColumn = 1038;
inline constexpr int kEntryMasterToSlaveVariableLengthColumn = 1039;
inline constexpr int kEntryMasterToSlaveVariableNameColumn = 1040;
inline constexpr int kEntryMasterToSlaveVariablePositionColumn = 1041;
inline constexpr int kEntryMasterToSlaveVariableStartBitColumn = 1042;
inline constexpr int kEntryMasterToSlaveVariableMnemonicColumn = 1043;
inline constexpr int kEntryMasterToSlaveVariableGroupColumn = 1060;
inline constexpr int kEntryMasterToSlaveVariableEnableHint = 1044;
inline constexpr int kEntryMasterToSlaveVariableTypeHint = 1045;
inline constexpr int kEntryMasterToSlaveVariableLengthHint = 1046;
inline constexpr int kEntryMasterToSlaveVariableNameHint = 1047;
inline constexpr int kEntryMasterToSlaveVariablePositionHint = 1048;
inline constexpr int kEntryMasterToSlaveVariableStartBitHint = 1049;
inline constexpr int kEntryMasterToSlaveVariableMnemonicHint = 1050;
inline constexpr int kEntryMasterToSlaveVariableGroupHint = 1062;
// The variable check's failures: "Error row " + row number + one of the texts after it.
inline constexpr int kEntryVariableErrorRow = 1051;
inline constexpr int kEntrySlaveToMasterArrayLengthOutOfRange = 1052;
inline constexpr int kEntrySlaveToMasterInitValueOddDigits = 1053;
inline constexpr int kEntrySlaveToMasterInitValueLongerThanArray = 1054;
inline constexpr int kEntrySlaveToMasterInitValueNotHexadecimal = 1055;
inline constexpr int kEntrySlaveToMasterStringLengthOutOfRange = 1056;
inline constexpr int kEntrySlaveToMasterInitValueLongerThanString = 1057;
inline constexpr int kEntryMasterToSlaveLengthOutOfRange = 1058;

// The row operations every editor table shares.
inline constexpr int kEntryRowInUse = 1100;     // "Row Already used. Do you want to overwrite the values?"
inline constexpr int kEntryBadCopy = 1101;      // "Error in the Copy values!!! Copy a valid row before Paste it"
inline constexpr int kEntryNothingCopied = 1102; // "Error!!! Copy a valid row before Paste it"
// Saving over a file that is there.
inline constexpr int kEntryOverwriteFile = 1105; // "File already exists. Do you want to overwrite?"

// Device update dialog (TFBoot), its device test and the updater. The four octet hints are consecutive.
inline constexpr int kEntryUpdateCaption = 1202;
inline constexpr int kEntryUpdateDescription = 1203;
inline constexpr int kEntryUpdateIpAddressLabel = 1206;
inline constexpr int kEntryUpdateOptionsLabel = 1214;
inline constexpr int kEntryUpdateFirmwareAndConfiguration = 1215;
inline constexpr int kEntryUpdateFirmware = 1216;
inline constexpr int kEntryUpdateConfiguration = 1217;
inline constexpr int kEntryUpdateReadBack = 1218;
inline constexpr int kEntryUpdateCancel = 1219;
inline constexpr int kEntryUpdateExecute = 1220;
inline constexpr int kEntryUpdateFirstOctetHint = 1221;
inline constexpr int kEntryUpdateOptionsHint = 1232;
inline constexpr int kEntryUpdateReadBackHint = 1233;
inline constexpr int kEntryUpdateCancelHint = 1234;
inline constexpr int kEntryUpdateExecuteHint = 1235;
// The device test before an update: no answer, an address that cannot be tried, or a system that does
// not allow the test; followed by the system's reason where there is one.
inline constexpr int kEntryDeviceNotFound = 1236;
inline constexpr int kEntryCheckIpAddress = 1237;
inline constexpr int kEntryEchoRefused = 1250;
// The updater: it could not be started (followed by the reason), or it runs (followed by the seconds).
inline constexpr int kEntryUpdaterNotStarted = 1238;
inline constexpr int kEntryUpdaterRunning = 1239;
// The dialog's own progress line: the device test's seconds, then how the updater ended.
inline constexpr int kEntryTestingDevice = 3154;
inline constexpr int kEntryUpdaterEnded = 3155;
inline constexpr int kEntryUpdaterEndedWithStatus = 3156;

// The failures that stop a compile before any bank file is written, each followed by the file.
inline constexpr int kEntryCompileDamagedFile = 1240;
inline constexpr int kEntryCompileTooManyCanRules = 1241;
inline constexpr int kEntryCompileTooManyVariables = 1242;
inline constexpr int kEntryCompileTooManyGroups = 1243;
inline constexpr int kEntryCompileBankTooLarge = 1244;
inline constexpr int kEntryCompileLimitIs = 1245; // " - the limit is " + the table's limit

// Receive CAN frames editor (TFReceiveCAN). The six buttons have consecutive captions and hints, the
// eight frame bytes consecutive column headers and hints.
inline constexpr int kEntryReceiveCaption = 2400;
inline constexpr int kEntryReceiveDescription = 2401;
inline constexpr int kEntryReceiveFirstButton = 2402;
inline constexpr int kEntryReceiveFirstButtonHint = 2423;
inline constexpr int kEntryReceiveDeleteRowQuestion = 2458; // followed by the row number
inline constexpr int kEntryReceiveNumberColumn = 2408;
inline constexpr int kEntryReceiveEnableColumn = 2409;
inline constexpr int kEntryReceiveCobIdColumn = 2410;
inline constexpr int kEntryReceiveTypeColumn = 2411;
inline constexpr int kEntryReceiveDimensionColumn = 2412;
inline constexpr int kEntryReceiveTimeOutColumn = 2413;
inline constexpr int kEntryReceiveByte1Column = 2414;
inline constexpr int kEntryReceiveMnemonicColumn = 2422;
inline constexpr int kEntryReceiveEnableHint = 2429;
inline constexpr int kEntryReceiveCobIdHint = 2430;
inline constexpr int kEntryReceiveTypeHint = 2431;
inline constexpr int kEntryReceiveDimensionHint = 2432;
inline constexpr int kEntryReceiveTimeOutHint = 2434;
inline constexpr int kEntryReceiveByte1Hint = 2435;
inline constexpr int kEntryReceiveMnemonicHint = 2443;
// The receive check's failures: "Error row " + row number + one of the texts after it.
inline constexpr int kEntryReceiveErrorRow = 2444;
inline constexpr int kEntryReceiveStandardCobIdOutOfRange = 2445;
inline constexpr int kEntryReceiveExtendedCobIdOutOfRange = 2446;
inline constexpr int kEntryReceiveDimensionOutOfRange = 2447;
inline constexpr int kEntryReceiveTimeOutOutOfRange = 2448;
// "!! Byte<k> must be between 0 and " + the last position + " or None".
inline constexpr int kEntryReceiveByte1OutOfRange = 2449;
inline constexpr int kEntryReceiveByte2OutOfRange = 2451;
inline constexpr int kEntryReceiveByte3OutOfRange = 2452;
inline constexpr int kEntryReceiveByte4OutOfRange = 2453;
inline constexpr int kEntryReceiveByte5OutOfRange = 2454;
inline constexpr int kEntryReceiveByte6OutOfRange = 2455;
inline constexpr int kEntryReceiveByte7OutOfRange = 2456;
inline constexpr int kEntryReceiveByte8OutOfRange = 2457;
inline constexpr int kEntryReceiveOrNone = 2450;

// Send (transmit) CAN frames editor (TFTransmitCAN), laid out as the receive editor.
inline constexpr int kEntrySendCaption = 2500;
inline constexpr int kEntrySendDescription = 2501;
inline constexpr int kEntrySendFirstButton = 2502;
inline constexpr int kEntrySendFirstButtonHint = 2525;
inline constexpr int kEntrySendDeleteRowQuestion = 2561; // followed by the row number
inline constexpr int kEntrySendNumberColumn = 2508;
inline constexpr int kEntrySendEnableColumn = 2509;
inline constexpr int kEntrySendCobIdColumn = 2510;
inline constexpr int kEntrySendTypeColumn = 2511;
inline constexpr int kEntrySendDimensionColumn = 2512;
inline constexpr int kEntrySendOnChangeColumn = 2513;
inline constexpr int kEntrySendOnCommandColumn = 2562;
inline constexpr int kEntrySendOnTimerColumn = 2514;
inline constexpr int kEntrySendTimeColumn = 2515;
inline constexpr int kEntrySendByte1Column = 2516;
inline constexpr int kEntrySendMnemonicColumn = 2524;
inline constexpr int kEntrySendEnableHint = 2531;
inline constexpr int kEntrySendCobIdHint = 2532;
inline constexpr int kEntrySendTypeHint = 2533;
inline constexpr int kEntrySendDimensionHint = 2534;
inline constexpr int kEntrySendOnChangeHint = 2535;
inline constexpr int kEntrySendOnCommandHint = 2563;
inline constexpr int kEntrySendOnTimerHint = 2536;
inline constexpr int kEntrySendTimeHint = 2537;
inline constexpr int kEntrySendByte1Hint = 2538;
inline constexpr int kEntrySendMnemonicHint = 2546;
// The send check's failures: "Error row " + row number + one of the texts after it.
inline constexpr int kEntrySendErrorRow = 2547;
inline constexpr int kEntrySendStandardCobIdOutOfRange = 2548;
inline constexpr int kEntrySendExtendedCobIdOutOfRange = 2549;
inline constexpr int kEntrySendDimensionOutOfRange = 2550;
inline constexpr int kEntrySendTimeOutOfRange = 2551;
inline constexpr int kEntrySendByte1OutOfRange = 2552;
inline constexpr int kEntrySendByte2OutOfRange = 2554;
inline constexpr int kEntrySendByte3OutOfRange = 2555;
inline constexpr int kEntrySendByte4OutOfRange = 2556;
inline constexpr int kEntrySendByte5OutOfRange = 2557;
inline constexpr int kEntrySendByte6OutOfRange = 2558;
inline constexpr int kEntrySendByte7OutOfRange = 2559;
inline constexpr int kEntrySendByte8OutOfRange = 2560;
inline constexpr int kEntrySendOrNone = 2553;

// The data map: its assumption, each finding's title, the parts its findings are composed of, and the
// report's headings.
inline constexpr int kEntryMapAssumption = 3000;
// Finding titles, in FindingCode order.
inline constexpr int kEntryFindingDoubleMappedByte = 3001;
inline constexpr int kEntryFindingOverlappingWrites = 3002;
inline constexpr int kEntryFindingTornVariable = 3003;
inline constexpr int kEntryFindingUnfedVariable = 3004;
inline constexpr int kEntryFindingReceivedNowhere = 3005;
inline constexpr int kEntryFindingSendReadsNothing = 3006;
inline constexpr int kEntryFindingUnsentVariable = 3007;
inline constexpr int kEntryFindingDuplicateIdentifier = 3008;
inline constexpr int kEntryFindingDuplicateName = 3009;
inline constexpr int kEntryFindingStaleLayout = 3010;
inline constexpr int kEntryFindingBeyondBlock = 3011;
inline constexpr int kEntryFindingSignalBytesMoved = 3360;
// Parts of a finding's text.
inline constexpr int kEntryReceiveRuleRow = 3012;
inline constexpr int kEntrySendRuleRow = 3013;
inline constexpr int kEntrySlaveToMasterVariableRow = 3014;
inline constexpr int kEntryMasterToSlaveVariableRow = 3015;
inline constexpr int kEntryPositionPart = 3016;
inline constexpr int kEntryPositionsPart = 3017;
inline constexpr int kEntryFrameBytePart = 3018;
inline constexpr int kEntryBitPart = 3019;
inline constexpr int kEntrySavedPart = 3020;
inline constexpr int kEntryLayoutPart = 3021;
// The report.
inline constexpr int kEntryMapTitle = 3022;
inline constexpr int kEntryMapFindings = 3023;
inline constexpr int kEntryMapNoFindings = 3024;
inline constexpr int kEntryMapSlaveToMasterBlock = 3025;
inline constexpr int kEntryMapMasterToSlaveBlock = 3026;
inline constexpr int kEntryMapReceiveRules = 3027;
inline constexpr int kEntryMapSendRules = 3028;
inline constexpr int kEntryMapSlaveToMasterVariables = 3029;
inline constexpr int kEntryMapMasterToSlaveVariables = 3030;
inline constexpr int kEntryMapRow = 3031;
inline constexpr int kEntryMapIdentifier = 3032;
inline constexpr int kEntryMapDataLength = 3033;
inline constexpr int kEntryMapName = 3034;
inline constexpr int kEntryMapType = 3035;
inline constexpr int kEntryMapLength = 3036;
inline constexpr int kEntryMapPosition = 3037;
inline constexpr int kEntryMapStartBit = 3038;
inline constexpr int kEntryMapGroup = 3039;
inline constexpr int kEntryMapInitialValue = 3040;
inline constexpr int kEntryMapError = 3041;
inline constexpr int kEntryMapWarning = 3042;
inline constexpr int kEntryMapUnreadFiles = 3043;
inline constexpr int kEntryMapFrameByteHeading = 3044;
inline constexpr int kEntryMapBytes = 3045;
inline constexpr int kEntryMapWriters = 3046;
inline constexpr int kEntryMapReaders = 3047;
// The data map's button, its dialog and the question before an update.
inline constexpr int kEntryDataMapButton = 3050;
inline constexpr int kEntryDataMapHint = 3051;
inline constexpr int kEntryDataMapTitle = 3052;         // "Data Map of the Configuration: " + name
inline constexpr int kEntryMapSlaveToMaster = 3053;     // tab "Slave To Master"
inline constexpr int kEntryMapMasterToSlave = 3054;     // tab "Master To Slave"
inline constexpr int kEntryMapReceivedFrames = 3055;    // column "Received CAN Frames"
inline constexpr int kEntryMapSentFrames = 3056;        // column "Sent CAN Frames"
inline constexpr int kEntryMapDataArray = 3057;         // column "Data Array"
inline constexpr int kEntryMapVariables = 3058;         // column "EtherCAT Variables"
inline constexpr int kEntryMapSaveReport = 3061;        // "Save Report…"
inline constexpr int kEntryMapClose = 3062;
inline constexpr int kEntryMapZoomIn = 3063;
inline constexpr int kEntryMapZoomOut = 3064;
inline constexpr int kEntryMapActualSize = 3065;
inline constexpr int kEntryMapReportFilter = 3066;      // "Data Map Report" (save dialog filter)
inline constexpr int kEntryMapErrorBeforeUpdate = 3067; // "The data map finds an error: " + the error
inline constexpr int kEntryMapUpdateAnyway = 3068;      // "Update the device anyway?"
inline constexpr int kEntryMapErrors = 3069;            // "Errors: " + count
inline constexpr int kEntryMapWarnings = 3070;          // "Warnings: " + count

// Saving an editor's list that an empty row cuts short: "Row " + row + " is empty and ends the list.
// Used rows below it, which will not be saved: " + rows + ". Save anyway?"
inline constexpr int kEntryCutRow = 3100;
inline constexpr int kEntryCutRowsBelow = 3101;
inline constexpr int kEntryCutSaveAnyway = 3102;
// Closing an editor whose content changed.
inline constexpr int kEntryDiscardChanges = 3103; // "Discard the changes made in this window?"

// The standard buttons of every message box.
inline constexpr int kEntryButtonYes = 3150;
inline constexpr int kEntryButtonNo = 3151;
inline constexpr int kEntryButtonOk = 3152;
// Step 6: the ESI file was written, followed by the file.
inline constexpr int kEntryEsiWritten = 3153;

// Start-up: the workspace folder cannot be made, followed by the folder and the reason.
inline constexpr int kEntryWorkspaceNotCreated = 3200;

// Values that would reach the device or the master other than typed: the variable editor's and the rule
// editors' further checks, and the compile's and the ESI writer's refusals of such a file.
inline constexpr int kEntryInitValueOutOfRange = 3250; // + low + kEntryRangeAnd + high
inline constexpr int kEntryRangeAnd = 3251;            // " and "
inline constexpr int kEntryInitValueNotFloat32 = 3252; // + the decimal separator in quotes
inline constexpr int kEntryInitValueNotBool = 3253;
inline constexpr int kEntrySlaveToMasterNameEmpty = 3254;
inline constexpr int kEntryMasterToSlaveNameEmpty = 3255;
inline constexpr int kEntryReceiveSamePosition = 3256; // + first byte + kEntryAndByte + second byte
inline constexpr int kEntrySendSamePosition = 3257;
inline constexpr int kEntryAndByte = 3258;
inline constexpr int kEntryCompileValueRefused = 3260; // + file + ": " + the row's problem
inline constexpr int kEntryEsiNameMissing = 3261;      // + file + ": " + the row's problem
// The rule editors' "Bytes from Variables..." and the dialog in which the first variable is picked.
inline constexpr int kEntryBytesFromVariablesButton = 3262;
inline constexpr int kEntryBytesFromVariablesHint = 3263;
inline constexpr int kEntryBytesFromVariablesCaption = 3264;
inline constexpr int kEntryBytesFromVariablesDescription = 3265;
inline constexpr int kEntryBytesFromVariablesReverse = 3266;
inline constexpr int kEntryBytesFromVariablesSize = 3267;   // column "Bytes"
inline constexpr int kEntryBytesFromVariablesCancel = 3268;
inline constexpr int kEntryBytesFromVariablesNone = 3269;   // + the variable file
// The table editors' block edits: copy and paste with spreadsheets, Fill Down and Fill Series. After a
// paste or fill that skipped cells: "Pasted " / "Filled " + cells + " cells; " + skipped + " cells could
// not take the value and were skipped."
inline constexpr int kEntryCellsPasted = 3300;
inline constexpr int kEntryCellsFilled = 3301;
inline constexpr int kEntryCellsTaken = 3302;
inline constexpr int kEntryCellsSkipped = 3303;
inline constexpr int kEntryFillSeriesNoNumber = 3304; // Fill Series over a top cell that is no number
// The table's context menu, in this order: Copy, Paste, Fill Down, Fill Series, Undo, Redo.
inline constexpr int kEntryTableMenuFirst = 3305;
// The imported signals on the data map: a moved signal's finding ("signal " + message.signal + "; " + why)
// and a byte's signals ("carries signal " + name + ", start bit " + bit + ", " + length + " bits").
inline constexpr int kEntrySignalPart = 3361;
inline constexpr int kEntrySignalRuleGone = 3362;     // + the identifier
inline constexpr int kEntrySignalVariableGone = 3363; // + the variable's Name
inline constexpr int kEntrySignalByteMapsTo = 3364;   // frame byte part + this + the position now
inline constexpr int kEntrySignalStartBitPart = 3365;
inline constexpr int kEntrySignalBitsPart = 3366;
inline constexpr int kEntryMapCarries = 3367;
// The report's table of imported signals, beside the map's Name, Start Bit and Length headings.
inline constexpr int kEntryMapSignals = 3368;
inline constexpr int kEntryMapMessage = 3369;
inline constexpr int kEntryMapMultiplexer = 3370;
inline constexpr int kEntryMapVariable = 3371;
inline constexpr int kEntryMapCarried = 3372;
inline constexpr int kEntryMapByteOrder = 3373;
inline constexpr int kEntryMapSigned = 3374;
inline constexpr int kEntryMapFloat = 3375;
inline constexpr int kEntryMapFactor = 3376;
inline constexpr int kEntryMapOffset = 3377;
inline constexpr int kEntryMapUnit = 3378;
inline constexpr int kEntryMapRange = 3379; // Minimum to Maximum

// The CAN database import's plan: why a message is not imported, how each signal is carried, what goes
// over a table's limit. Composed as the command line and the import dialog show them.
inline constexpr int kEntryImportBothDirections = 3320;  // "chosen both to receive and to send"
inline constexpr int kEntryImportOutsideMessage = 3321;  // + length + kEntryImportBytes
inline constexpr int kEntryImportBytes = 3322;           // " bytes"
inline constexpr int kEntryImportMotorolaReversed = 3323;
inline constexpr int kEntryImportBoolAtBit = 3324;       // + bit
inline constexpr int kEntryImportShares = 3325;          // + byte range + kEntryImportWithOthers
inline constexpr int kEntryImportWithOthers = 3326;
inline constexpr int kEntryImportFlagCannotSit = 3327;   // + bit
inline constexpr int kEntryImportMultiplexed = 3328;
inline constexpr int kEntryImportDouble = 3329;
inline constexpr int kEntryImportOddFloat = 3330;
inline constexpr int kEntryImportNoTypeOfSize = 3331;    // bits + this
inline constexpr int kEntryImportNotAligned = 3332;
inline constexpr int kEntryImportByte = 3333;            // "byte " + number
inline constexpr int kEntryImportByteRange = 3334;       // "bytes " + first + ".." + last
inline constexpr int kEntryImportImportedBefore = 3335;  // + rule name
inline constexpr int kEntryImportReceiveRuleRow = 3336;  // + row
inline constexpr int kEntryImportSendRuleRow = 3337;     // + row
inline constexpr int kEntryImportOtherWay = 3338;
inline constexpr int kEntryImportChangedByHand = 3339;
inline constexpr int kEntryImportFollowedByHand = 3340;
inline constexpr int kEntryImportIdentifier = 3341;      // + identifier + kEntryImportBeyond29Bits
inline constexpr int kEntryImportBeyond29Bits = 3342;
inline constexpr int kEntryImportCanFd = 3343;           // + length + kEntryImportAtMost8
inline constexpr int kEntryImportAtMost8 = 3344;
inline constexpr int kEntryImportNoDataBytes = 3345;
inline constexpr int kEntryImportMessageNotImported = 3346;
inline constexpr int kEntryImportTakenAsExtended = 3347;
inline constexpr int kEntryImportReplaces = 3348;        // + rule name + kEntryImportAndIts + count + ...
inline constexpr int kEntryImportAndIts = 3349;
inline constexpr int kEntryImportVariables = 3350;       // " variables"
inline constexpr int kEntryImportReceiveRules = 3351;    // "receive rules: " + count + kEntryImportOfAtMost
inline constexpr int kEntryImportSendRules = 3352;
inline constexpr int kEntryImportVariablesOf = 3353;     // direction tag + " variables: " + count + ...
inline constexpr int kEntryImportDataBlock = 3354;       // direction tag + " data block: " + bytes + ...
inline constexpr int kEntryImportOfAtMost = 3355;        // " of at most " + limit
inline constexpr int kEntryImportBytesOfAtMost = 3356;   // " bytes of at most " + limit

// The import dialog ("Import CAN Database..." beside Data Map).
inline constexpr int kEntryImportCanDatabaseButton = 3450; // main window: opens the import dialog
inline constexpr int kEntryImportCanDatabaseHint = 3451;
inline constexpr int kEntryImportCaption = 3452; // + the project name
inline constexpr int kEntryImportFileLabel = 3453;
inline constexpr int kEntryImportOpenFile = 3454;
inline constexpr int kEntryImportNodeLabel = 3455;
inline constexpr int kEntryImportNoNode = 3456;
inline constexpr int kEntryImportTimeoutFactor = 3457;
inline constexpr int kEntryImportColumnName = 3458; // the tree's columns, in their order
inline constexpr int kEntryImportColumnReceive = 3459;
inline constexpr int kEntryImportColumnSend = 3460;
inline constexpr int kEntryImportColumnIdentifier = 3461;
inline constexpr int kEntryImportColumnLength = 3462;
inline constexpr int kEntryImportColumnCycle = 3463;
inline constexpr int kEntryImportColumnCarried = 3464;
inline constexpr int kEntryImportColumnVariable = 3465;
inline constexpr int kEntryImportColumnWhy = 3466;
inline constexpr int kEntryImportExact = 3467;
inline constexpr int kEntryImportDecoded = 3468;
inline constexpr int kEntryImportNotCarried = 3469;
inline constexpr int kEntryImportNotImported = 3470;
inline constexpr int kEntryImportBit = 3471; // a signal's start bit: "bit " + number
inline constexpr int kEntryImportBits = 3472; // a signal's length: number + " bits"
inline constexpr int kEntryImportCheckAll = 3473;
inline constexpr int kEntryImportCheckNone = 3474;
inline constexpr int kEntryImportButton = 3475;
inline constexpr int kEntryImportClose = 3476;
inline constexpr int kEntryImportChanges = 3477;
inline constexpr int kEntryImportNoChanges = 3478;
inline constexpr int kEntryImportFileFilter = 3479; // the open dialog's filter name
inline constexpr int kEntryImportNotRead = 3480; // + file + ", " + where + what was expected
inline constexpr int kEntryImportLine = 3481;
inline constexpr int kEntryImportColumn = 3482;
inline constexpr int kEntryImportNothingChecked = 3483;
inline constexpr int kEntryImportOverLimits = 3484; // + the limits gone over
inline constexpr int kEntryImportNoneImportable = 3485;
inline constexpr int kEntryImportDone = 3486; // + count + kEntryImportKept + folder + "." + kEntryImportOpenMap
inline constexpr int kEntryImportKept = 3487;
inline constexpr int kEntryImportOpenMap = 3488;
inline constexpr int kEntryImportNoMessages = 3489;
inline constexpr int kEntryImportTotals = 3490; // + each limit, joined with "; "
inline constexpr int kEntryImportFlip = 3491;

// The replay of a CAN log through the bank files: the summary's lines, the events and the failures. Lists
// follow a line's title joined with ", "; an entry is "entry " + its table place + " (" + identifier + ")".
inline constexpr int kEntryReplayLinesRead = 3500;
inline constexpr int kEntryReplayFramesRead = 3501;
inline constexpr int kEntryReplayFramesCarried = 3502;
inline constexpr int kEntryReplayFramesSent = 3503;
inline constexpr int kEntryReplayWrites = 3504;
inline constexpr int kEntryReplayRemoteFrames = 3505;
inline constexpr int kEntryReplayFdFrames = 3506;
inline constexpr int kEntryReplayErrorFrames = 3507;
inline constexpr int kEntryReplayMalformedLines = 3508;
inline constexpr int kEntryReplayFirstAtLine = 3509;
inline constexpr int kEntryReplayUnknownIdentifiers = 3510;
inline constexpr int kEntryReplayFramesFirstAt = 3511;
inline constexpr int kEntryReplaySharedIdentifiers = 3512;
inline constexpr int kEntryReplayShortFrames = 3513;
inline constexpr int kEntryReplayTimeouts = 3514;
inline constexpr int kEntryReplayTimesFirstAt = 3515;
inline constexpr int kEntryReplayEntriesNeverSeen = 3516;
inline constexpr int kEntryReplayVariablesNeverFed = 3517;
inline constexpr int kEntryReplayOnCommand = 3518;
inline constexpr int kEntryReplayEntry = 3519;
inline constexpr int kEntryReplayTimeFrom = 3520;
inline constexpr int kEntryReplayTimeTo = 3521;
inline constexpr int kEntryReplayEventUnknown = 3522;
inline constexpr int kEntryReplayEventShort = 3523;
inline constexpr int kEntryReplayBytesOf = 3524;
inline constexpr int kEntryReplayEventShared = 3525;
inline constexpr int kEntryReplayEventTimeout = 3526;
inline constexpr int kEntryReplayEventRestored = 3527;
inline constexpr int kEntryReplayEventBack = 3528;
inline constexpr int kEntryReplayEventMalformed = 3529;
inline constexpr int kEntryReplayWriteLine = 3530;
inline constexpr int kEntryReplayWriteForm = 3531;
inline constexpr int kEntryReplayNoVariable = 3532;
inline constexpr int kEntryReplayNotAValue = 3533;
inline constexpr int kEntryReplayTimerWithoutPeriod = 3534;
inline constexpr int kEntryReplayLogNotOpened = 3535;
inline constexpr int kEntryReplayNotBanks = 3536;
inline constexpr int kEntryReplaySignalsUnbound = 3537;
inline constexpr int kEntryReplayRepeatsCounted = 3538; // + entry label + ": " + count
// The replay dialog ("Simulate..." beside the CAN database import).
inline constexpr int kEntrySimulateButton = 3560;
inline constexpr int kEntrySimulateHint = 3561;
inline constexpr int kEntrySimulateCaption = 3562;
inline constexpr int kEntrySimulateLogLabel = 3563;
inline constexpr int kEntrySimulateOpenLog = 3564;
inline constexpr int kEntrySimulatePlay = 3565;
inline constexpr int kEntrySimulatePause = 3566;
inline constexpr int kEntrySimulateStep = 3567;
inline constexpr int kEntrySimulateSpeed = 3568;
inline constexpr int kEntrySimulateRealTime = 3569;
inline constexpr int kEntrySimulateTenTimes = 3570;
inline constexpr int kEntrySimulateAsFastAsPossible = 3571;
inline constexpr int kEntrySimulateInputsPage = 3572;
inline constexpr int kEntrySimulateOutputsPage = 3573;
inline constexpr int kEntrySimulateColumnPlot = 3574;
inline constexpr int kEntrySimulateColumnName = 3575;
inline constexpr int kEntrySimulateColumnType = 3576;
inline constexpr int kEntrySimulateColumnValue = 3577;
inline constexpr int kEntrySimulateColumnUnit = 3578;
inline constexpr int kEntrySimulateColumnChangedAt = 3579;
inline constexpr int kEntrySimulateSignal = 3580;
inline constexpr int kEntrySimulateSent = 3581;
inline constexpr int kEntrySimulateEvents = 3582;
inline constexpr int kEntrySimulateClose = 3583;
inline constexpr int kEntrySimulateFileFilter = 3584;
inline constexpr int kEntrySimulateNotCompiled = 3585;
inline constexpr int kEntrySimulateSecondsOf = 3586;
inline constexpr int kEntrySimulateSeconds = 3587;
inline constexpr int kEntrySimulateNoLog = 3588;
inline constexpr int kEntrySimulateOutputsHint = 3589;
inline constexpr int kEntrySimulateLogNotRead = 3590;
inline constexpr int kEntrySimulateNothingPicked = 3591;
inline constexpr int kEntrySimulateTimeAxis = 3592;

// The project lock: "The project is in use by " + application + " (process " + pid + ", user " + user +
// ") on host " + host + " since " + time + "."
inline constexpr int kEntryLockHeldBy = 3400;
inline constexpr int kEntryLockProcess = 3401;
inline constexpr int kEntryLockUser = 3402;
inline constexpr int kEntryLockOnHost = 3403;
inline constexpr int kEntryLockSince = 3404;
inline constexpr int kEntryLockEnd = 3405;
inline constexpr int kEntryLockUnknownHolder = 3406; // a lock file that names no holder
inline constexpr int kEntryLockOpenQuestion = 3407;  // after the holder, on opening
inline constexpr int kEntryLockOpenReadOnly = 3408;
inline constexpr int kEntryLockDoNotOpen = 3409;
// Why nothing is saved into the open project: + the holder, or + kEntryReadOnlyNoAccess + the system's
// reason.
inline constexpr int kEntryReadOnlyProject = 3410;
inline constexpr int kEntryReadOnlyNoAccess = 3411;
// An editor's file changed on disk since it was loaded: + file + kEntryFileChangedAt + time, then the
// three answers.
inline constexpr int kEntryFileChangedOnDisk = 3412;
inline constexpr int kEntryFileChangedAt = 3413;
inline constexpr int kEntryFileChangedOverwrite = 3414;
inline constexpr int kEntryFileChangedReload = 3415;
inline constexpr int kEntryFileChangedBack = 3416;
inline constexpr int kEntryFileChangedGone = 3417; // the file was removed: in place of the time
// A dialog that shows files of the project (the data map): one of them changed on disk since.
inline constexpr int kEntryShownFilesChanged = 3418;
inline constexpr int kEntryRefreshButton = 3419;

// EtherCAT group editor (TFEtherCATSlave_Group), laid out as the variable editor.
inline constexpr int kEntryGroupsCaption = 5300;
inline constexpr int kEntryGroupsDescription = 5301;
inline constexpr int kEntryGroupsFirstButton = 5302;
inline constexpr int kEntryGroupsFirstButtonHint = 5308;
inline constexpr int kEntryGroupsSlaveToMasterTab = 5314;
inline constexpr int kEntryGroupsMasterToSlaveTab = 5315;
inline constexpr int kEntryGroupsDeleteRowQuestion = 5322; // "%d" stands for the row number
inline constexpr int kEntrySlaveToMasterGroupNumberColumn = 5316;
inline constexpr int kEntrySlaveToMasterGroupNameColumn = 5317;
inline constexpr int kEntrySlaveToMasterGroupVariablesColumn = 5323;
inline constexpr int kEntrySlaveToMasterGroupMnemonicColumn = 5318;
inline constexpr int kEntryMasterToSlaveGroupNumberColumn = 5319;
inline constexpr int kEntryMasterToSlaveGroupNameColumn = 5320;
inline constexpr int kEntryMasterToSlaveGroupVariablesColumn = 5324;
inline constexpr int kEntryMasterToSlaveGroupMnemonicColumn = 5321;
// The group check's failures: "Error row " + row number + a row's text, or a whole direction's text.
inline constexpr int kEntryGroupErrorRow = 5325;
inline constexpr int kEntrySlaveToMasterGroupVariablesOutOfRange = 5326;
inline constexpr int kEntrySlaveToMasterGroupTotalTooLarge = 5327;
inline constexpr int kEntryMasterToSlaveGroupVariablesOutOfRange = 5328;
inline constexpr int kEntryMasterToSlaveGroupTotalTooLarge = 5329;

} // namespace zz
