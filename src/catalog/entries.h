#pragma once
// The catalog entries the program shows, each named once, grouped by the screen or subsystem that shows
// them. The numbers are the language files' contract (catalog/english_table.cpp holds the English texts):
// an entry never moves. Where the code walks a run of consecutive entries (the four octets of an
// address, a dialog's six buttons, the eight frame bytes), only the first one is named.
// This header depends only on the entry type, so that every layer may use it.
#include "common/catalog_entry.h"

namespace zz {

// Main window: the step labels, the step buttons' captions and hints, the corner buttons' hints, the
// configuration line and the update link.
inline constexpr CatalogEntry kEntryBeginLabel{0};
inline constexpr CatalogEntry kEntryStep1Label{1};
inline constexpr CatalogEntry kEntryStep2Label{2};
inline constexpr CatalogEntry kEntryStep3Label{3};
inline constexpr CatalogEntry kEntryStep4Label{4};
inline constexpr CatalogEntry kEntryStep5Label{5};
inline constexpr CatalogEntry kEntryStep6Label{6};
inline constexpr CatalogEntry kEntryStep7Label{7};
inline constexpr CatalogEntry kEntryStep8Label{8};
inline constexpr CatalogEntry kEntryNoConfigurationOpened{9};
inline constexpr CatalogEntry kEntryOpenOrCreateConfiguration{
    10}; // "Use Step1 to open or create new configuration"
inline constexpr CatalogEntry kEntryOpenedConfiguration{11}; // "Opened Configuration of the Converter : "
inline constexpr CatalogEntry kEntryInformationButtonHint{12};
inline constexpr CatalogEntry kEntryOptionsButtonHint{13};
inline constexpr CatalogEntry kEntryCloseButtonHint{14};
inline constexpr CatalogEntry kEntryNewConfigurationButton{15};
inline constexpr CatalogEntry kEntryOpenConfigurationButton{16};
inline constexpr CatalogEntry kEntryUpdateDeviceButton{17};
inline constexpr CatalogEntry kEntryProjectNotValid{18};
inline constexpr CatalogEntry kEntryNewVersionLink{
    19}; // "New Version Available. Click Here for more Details"
inline constexpr CatalogEntry kEntrySetCommunicationButton{20};
inline constexpr CatalogEntry kEntryEtherCATSetAccessButton{21};
inline constexpr CatalogEntry kEntryNewConfigurationHint{22};
inline constexpr CatalogEntry kEntryOpenConfigurationHint{23};
inline constexpr CatalogEntry kEntrySetCommunicationHint{24};
inline constexpr CatalogEntry kEntryEtherCATSetAccessHint{25};
inline constexpr CatalogEntry kEntryUpdateDeviceHint{26};
inline constexpr CatalogEntry kEntryReceiveFramesButton{33};
inline constexpr CatalogEntry kEntryReceiveFramesHint{34};
inline constexpr CatalogEntry kEntrySendFramesButton{35};
inline constexpr CatalogEntry kEntrySendFramesHint{36};
inline constexpr CatalogEntry kEntryEtherCATSetGroupButton{79};
inline constexpr CatalogEntry kEntryEtherCATSetGroupHint{80};
// The open dialog's choice whose folder was removed meanwhile, followed by the name.
inline constexpr CatalogEntry kEntryConfigurationGone{81};

// What every editor and writer says about its own file, followed by the file.
inline constexpr CatalogEntry kEntryFileNotWritten{90};
inline constexpr CatalogEntry kEntryFileDamaged{91};
inline constexpr CatalogEntry kEntryRowsBeyondTable{92};

// New configuration dialog (TFNew_Project), and the project store's refusals of a name.
inline constexpr CatalogEntry kEntryNewProjectCaption{100};
inline constexpr CatalogEntry kEntryNewProjectDescription{101};
inline constexpr CatalogEntry kEntryNewProjectNameLabel{102};
inline constexpr CatalogEntry kEntryNewProjectOk{103};
inline constexpr CatalogEntry kEntryNewProjectCancel{104};
inline constexpr CatalogEntry kEntryNameNotValid{105};
inline constexpr CatalogEntry kEntryNameExists{106}; // "... because directory already exists"
inline constexpr CatalogEntry kEntryNameEmpty{107};
inline constexpr CatalogEntry kEntryNewProjectNameHint{108};
inline constexpr CatalogEntry kEntryNewProjectOkHint{109};
inline constexpr CatalogEntry kEntryNewProjectCancelHint{110};

// Open configuration dialog (TFOpenConf).
inline constexpr CatalogEntry kEntryOpenConfCaption{200};
inline constexpr CatalogEntry kEntryOpenConfDescription{201};
inline constexpr CatalogEntry kEntryOpenConfListLabel{202};
inline constexpr CatalogEntry kEntryOpenConfOk{203};
inline constexpr CatalogEntry kEntryOpenConfCancel{204};
inline constexpr CatalogEntry kEntryOpenConfListHint{205};
inline constexpr CatalogEntry kEntryOpenConfOkHint{206};
inline constexpr CatalogEntry kEntryOpenConfCancelHint{207};

// Software options dialog (TFSoftOptions).
inline constexpr CatalogEntry kEntryOptionsCaption{300};
inline constexpr CatalogEntry kEntryOptionsDescription{301};
inline constexpr CatalogEntry kEntryOptionsLanguageTab{302};
inline constexpr CatalogEntry kEntryOptionsConnectionTab{303};
inline constexpr CatalogEntry kEntryOptionsSelectedLanguage{304}; // "Selected Language : " + language
inline constexpr CatalogEntry kEntryOptionsPage{305};             // "Page " + page + " / " + pages
inline constexpr CatalogEntry kEntryOptionsPageOf{306};
inline constexpr CatalogEntry kEntryOptionsPrevious{307};
inline constexpr CatalogEntry kEntryOptionsNext{308};
inline constexpr CatalogEntry kEntryOptionsEnableInternet{309};
inline constexpr CatalogEntry kEntryOptionsCheckUpdateAtStart{310};
inline constexpr CatalogEntry kEntryOptionsCheckUpdate{311};
inline constexpr CatalogEntry kEntryOptionsOk{312};
inline constexpr CatalogEntry kEntryOptionsCancel{313};
inline constexpr CatalogEntry kEntryOptionsNewVersionLink{314};
inline constexpr CatalogEntry kEntryOptionsNoUpdate{315};
// "Do you want to change the Language from " + old + " to " + new + "?"
inline constexpr CatalogEntry kEntryOptionsChangeLanguageFrom{316};
inline constexpr CatalogEntry kEntryOptionsChangeLanguageTo{317};
inline constexpr CatalogEntry kEntryOptionsChangeLanguageEnd{318};
inline constexpr CatalogEntry kEntryOptionsSettingsTab{319};
inline constexpr CatalogEntry kEntryOptionsJumpOnEnter{320};
inline constexpr CatalogEntry kEntryOptionsAutoSizeOnDoubleClick{321};

// Communication parameters dialog (TFParGen): its own frame, then each panel's captions, hints and the
// failures of its check. An address's four octets have consecutive entries: the first is named.
inline constexpr CatalogEntry kEntryParGenCaption{400};
inline constexpr CatalogEntry kEntryParGenDescription{401};
inline constexpr CatalogEntry kEntryParGenOk{402};
inline constexpr CatalogEntry kEntryParGenCancel{403};
inline constexpr CatalogEntry kEntryParGenOkHint{404};
inline constexpr CatalogEntry kEntryParGenCancelHint{405};
// Panel EtherCAT Slave.
inline constexpr CatalogEntry kEntryEtherCATSlavePanel{406};
inline constexpr CatalogEntry kEntrySlaveNameEmpty{411};
inline constexpr CatalogEntry kEntryRevisionNumberOutOfRange{412};
inline constexpr CatalogEntry kEntryRevisionNumberLabel{413};
inline constexpr CatalogEntry kEntryRevisionNumberHint{414};
inline constexpr CatalogEntry kEntrySlaveNameLabel{415};
inline constexpr CatalogEntry kEntrySlaveNameHint{416};
inline constexpr CatalogEntry kEntryNodeAddressLabel{987};
inline constexpr CatalogEntry kEntryNodeAddressHint{988};
inline constexpr CatalogEntry kEntryNodeAddressOutOfRange{989};
inline constexpr CatalogEntry kEntryClearDataOnFaultCheckBox{1684};
inline constexpr CatalogEntry kEntryClearDataOnFaultHint{1685};
// Panel CAN.
inline constexpr CatalogEntry kEntryCanPanel{651};
inline constexpr CatalogEntry kEntryBaudrateLabel{652};
inline constexpr CatalogEntry kEntryBaudrateHint{653};
inline constexpr CatalogEntry kEntryInitValueOnTimeOutCheckBox{1690};
inline constexpr CatalogEntry kEntryInitValueOnTimeOutHint{1691};
// Panel Ethernet.
inline constexpr CatalogEntry kEntryEthernetPanel{693};
inline constexpr CatalogEntry kEntryIpAddressLabel{694};
inline constexpr CatalogEntry kEntryIpAddressFirstOctetHint{695};
inline constexpr CatalogEntry kEntrySubnetMaskLabel{699};
inline constexpr CatalogEntry kEntrySubnetMaskFirstOctetHint{700};
inline constexpr CatalogEntry kEntryGatewayCheckBox{704};
inline constexpr CatalogEntry kEntryGatewayCheckBoxHint{705};
inline constexpr CatalogEntry kEntryGatewayFirstOctetHint{706};
inline constexpr CatalogEntry kEntryIpAddressFirstOctetOutOfRange{720};
inline constexpr CatalogEntry kEntrySubnetMaskFirstOctetOutOfRange{724};
inline constexpr CatalogEntry kEntryGatewayFirstOctetOutOfRange{728};
// Panel Ethernet Connection.
inline constexpr CatalogEntry kEntryEthernetConnectionPanel{1544};
inline constexpr CatalogEntry kEntryDeviceNameLabel{1545};
inline constexpr CatalogEntry kEntryDeviceNameHint{1546};
inline constexpr CatalogEntry kEntryDhcpCableCheckBox{1547};
inline constexpr CatalogEntry kEntryDhcpCableHint{1548};
inline constexpr CatalogEntry kEntryDhcpWiFiCheckBox{1549};
inline constexpr CatalogEntry kEntryDhcpWiFiHint{1550};
inline constexpr CatalogEntry kEntryEnableDnsCheckBox{1551};
inline constexpr CatalogEntry kEntryEnableDnsHint{1552};
inline constexpr CatalogEntry kEntryPrimaryDnsLabel{1553};
inline constexpr CatalogEntry kEntryPrimaryDnsFirstOctetHint{1554};
inline constexpr CatalogEntry kEntrySecondaryDnsLabel{1558};
inline constexpr CatalogEntry kEntrySecondaryDnsFirstOctetHint{1559};
inline constexpr CatalogEntry kEntryPrimaryDnsFirstOctetOutOfRange{1563};
inline constexpr CatalogEntry kEntrySecondaryDnsFirstOctetOutOfRange{1567};

// EtherCAT variable editor (TFEtherCATSlave). The six buttons (OK, Cancel, Delete Row, Insert Row,
// Copy Row, Paste Row) have consecutive captions and consecutive hints.
inline constexpr CatalogEntry kEntryVariablesCaption{1000};
inline constexpr CatalogEntry kEntryVariablesDescription{1001};
inline constexpr CatalogEntry kEntryVariablesFirstButton{1002};
inline constexpr CatalogEntry kEntryVariablesFirstButtonHint{1008};
inline constexpr CatalogEntry kEntryVariablesDeleteRowQuestion{1033}; // "%d" stands for the row number
inline constexpr CatalogEntry kEntryVariablesSlaveToMasterTab{1034};
inline constexpr CatalogEntry kEntryVariablesMasterToSlaveTab{1035};
// Column headers and hints of the Slave To Master tab.
inline constexpr CatalogEntry kEntrySlaveToMasterVariableNumberColumn{1014};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableEnableColumn{1015};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableTypeColumn{1016};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableLengthColumn{1017};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableNameColumn{1019};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableInitValueColumn{1020};
inline constexpr CatalogEntry kEntrySlaveToMasterVariablePositionColumn{1021};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableStartBitColumn{1022};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableMnemonicColumn{1023};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableGroupColumn{1059};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableEnableHint{1024};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableTypeHint{1025};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableLengthHint{1026};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableNameHint{1028};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableInitValueHint{1029};
inline constexpr CatalogEntry kEntrySlaveToMasterVariablePositionHint{1030};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableStartBitHint{1031};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableMnemonicHint{1032};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableGroupHint{1061};
// Column headers and hints of the Master To Slave tab (it has no Init Value).
inline constexpr CatalogEntry kEntryMasterToSlaveVariableNumberColumn{1036};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableEnableColumn{1037};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableTypeColumn{1038};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableLengthColumn{1039};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableNameColumn{1040};
inline constexpr CatalogEntry kEntryMasterToSlaveVariablePositionColumn{1041};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableStartBitColumn{1042};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableMnemonicColumn{1043};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableGroupColumn{1060};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableEnableHint{1044};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableTypeHint{1045};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableLengthHint{1046};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableNameHint{1047};
inline constexpr CatalogEntry kEntryMasterToSlaveVariablePositionHint{1048};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableStartBitHint{1049};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableMnemonicHint{1050};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableGroupHint{1062};
// The variable check's failures: "Error row " + row number + one of the texts after it.
inline constexpr CatalogEntry kEntryVariableErrorRow{1051};
inline constexpr CatalogEntry kEntrySlaveToMasterArrayLengthOutOfRange{1052};
inline constexpr CatalogEntry kEntrySlaveToMasterInitValueOddDigits{1053};
inline constexpr CatalogEntry kEntrySlaveToMasterInitValueLongerThanArray{1054};
inline constexpr CatalogEntry kEntrySlaveToMasterInitValueNotHexadecimal{1055};
inline constexpr CatalogEntry kEntrySlaveToMasterStringLengthOutOfRange{1056};
inline constexpr CatalogEntry kEntrySlaveToMasterInitValueLongerThanString{1057};
inline constexpr CatalogEntry kEntryMasterToSlaveLengthOutOfRange{1058};

// The row operations every editor table shares.
inline constexpr CatalogEntry kEntryRowInUse{
    1100}; // "Row Already used. Do you want to overwrite the values?"
inline constexpr CatalogEntry kEntryBadCopy{
    1101}; // "Error in the Copy values!!! Copy a valid row before Paste it"
inline constexpr CatalogEntry kEntryNothingCopied{1102}; // "Error!!! Copy a valid row before Paste it"
// Saving over a file that is there.
inline constexpr CatalogEntry kEntryOverwriteFile{1105}; // "File already exists. Do you want to overwrite?"

// Device update dialog (TFBoot), its device test and the updater. The four octet hints are consecutive.
inline constexpr CatalogEntry kEntryUpdateCaption{1202};
inline constexpr CatalogEntry kEntryUpdateDescription{1203};
inline constexpr CatalogEntry kEntryUpdateIpAddressLabel{1206};
inline constexpr CatalogEntry kEntryUpdateOptionsLabel{1214};
inline constexpr CatalogEntry kEntryUpdateFirmwareAndConfiguration{1215};
inline constexpr CatalogEntry kEntryUpdateFirmware{1216};
inline constexpr CatalogEntry kEntryUpdateConfiguration{1217};
inline constexpr CatalogEntry kEntryUpdateReadBack{1218};
inline constexpr CatalogEntry kEntryUpdateCancel{1219};
inline constexpr CatalogEntry kEntryUpdateExecute{1220};
inline constexpr CatalogEntry kEntryUpdateFirstOctetHint{1221};
inline constexpr CatalogEntry kEntryUpdateOptionsHint{1232};
inline constexpr CatalogEntry kEntryUpdateReadBackHint{1233};
inline constexpr CatalogEntry kEntryUpdateCancelHint{1234};
inline constexpr CatalogEntry kEntryUpdateExecuteHint{1235};
// The device test before an update: no answer, an address that cannot be tried, or a system that does
// not allow the test; followed by the system's reason where there is one.
inline constexpr CatalogEntry kEntryDeviceNotFound{1236};
inline constexpr CatalogEntry kEntryCheckIpAddress{1237};
inline constexpr CatalogEntry kEntryEchoRefused{1250};
// The updater: it could not be started (followed by the reason), or it runs (followed by the seconds).
inline constexpr CatalogEntry kEntryUpdaterNotStarted{1238};
inline constexpr CatalogEntry kEntryUpdaterRunning{1239};
// The dialog's own progress line: the device test's seconds, then how the updater ended.
inline constexpr CatalogEntry kEntryTestingDevice{3154};
inline constexpr CatalogEntry kEntryUpdaterEnded{3155};
inline constexpr CatalogEntry kEntryUpdaterEndedWithStatus{3156};

// The failures that stop a compile before any bank file is written, each followed by the file.
inline constexpr CatalogEntry kEntryCompileDamagedFile{1240};
inline constexpr CatalogEntry kEntryCompileTooManyCanRules{1241};
inline constexpr CatalogEntry kEntryCompileTooManyVariables{1242};
inline constexpr CatalogEntry kEntryCompileTooManyGroups{1243};
inline constexpr CatalogEntry kEntryCompileBankTooLarge{1244};
inline constexpr CatalogEntry kEntryCompileLimitIs{1245}; // " - the limit is " + the table's limit

// Receive CAN frames editor (TFReceiveCAN). The six buttons have consecutive captions and hints, the
// eight frame bytes consecutive column headers and hints.
inline constexpr CatalogEntry kEntryReceiveCaption{2400};
inline constexpr CatalogEntry kEntryReceiveDescription{2401};
inline constexpr CatalogEntry kEntryReceiveFirstButton{2402};
inline constexpr CatalogEntry kEntryReceiveFirstButtonHint{2423};
inline constexpr CatalogEntry kEntryReceiveDeleteRowQuestion{2458}; // followed by the row number
inline constexpr CatalogEntry kEntryReceiveNumberColumn{2408};
inline constexpr CatalogEntry kEntryReceiveEnableColumn{2409};
inline constexpr CatalogEntry kEntryReceiveCobIdColumn{2410};
inline constexpr CatalogEntry kEntryReceiveTypeColumn{2411};
inline constexpr CatalogEntry kEntryReceiveDimensionColumn{2412};
inline constexpr CatalogEntry kEntryReceiveTimeOutColumn{2413};
inline constexpr CatalogEntry kEntryReceiveByte1Column{2414};
inline constexpr CatalogEntry kEntryReceiveMnemonicColumn{2422};
inline constexpr CatalogEntry kEntryReceiveEnableHint{2429};
inline constexpr CatalogEntry kEntryReceiveCobIdHint{2430};
inline constexpr CatalogEntry kEntryReceiveTypeHint{2431};
inline constexpr CatalogEntry kEntryReceiveDimensionHint{2432};
inline constexpr CatalogEntry kEntryReceiveTimeOutHint{2434};
inline constexpr CatalogEntry kEntryReceiveByte1Hint{2435};
inline constexpr CatalogEntry kEntryReceiveMnemonicHint{2443};
// The receive check's failures: "Error row " + row number + one of the texts after it.
inline constexpr CatalogEntry kEntryReceiveErrorRow{2444};
inline constexpr CatalogEntry kEntryReceiveStandardCobIdOutOfRange{2445};
inline constexpr CatalogEntry kEntryReceiveExtendedCobIdOutOfRange{2446};
inline constexpr CatalogEntry kEntryReceiveDimensionOutOfRange{2447};
inline constexpr CatalogEntry kEntryReceiveTimeOutOutOfRange{2448};
// "!! Byte<k> must be between 0 and " + the last position + " or None".
inline constexpr CatalogEntry kEntryReceiveByte1OutOfRange{2449};
inline constexpr CatalogEntry kEntryReceiveByte2OutOfRange{2451};
inline constexpr CatalogEntry kEntryReceiveByte3OutOfRange{2452};
inline constexpr CatalogEntry kEntryReceiveByte4OutOfRange{2453};
inline constexpr CatalogEntry kEntryReceiveByte5OutOfRange{2454};
inline constexpr CatalogEntry kEntryReceiveByte6OutOfRange{2455};
inline constexpr CatalogEntry kEntryReceiveByte7OutOfRange{2456};
inline constexpr CatalogEntry kEntryReceiveByte8OutOfRange{2457};
inline constexpr CatalogEntry kEntryReceiveOrNone{2450};

// Send (transmit) CAN frames editor (TFTransmitCAN), laid out as the receive editor.
inline constexpr CatalogEntry kEntrySendCaption{2500};
inline constexpr CatalogEntry kEntrySendDescription{2501};
inline constexpr CatalogEntry kEntrySendFirstButton{2502};
inline constexpr CatalogEntry kEntrySendFirstButtonHint{2525};
inline constexpr CatalogEntry kEntrySendDeleteRowQuestion{2561}; // followed by the row number
inline constexpr CatalogEntry kEntrySendNumberColumn{2508};
inline constexpr CatalogEntry kEntrySendEnableColumn{2509};
inline constexpr CatalogEntry kEntrySendCobIdColumn{2510};
inline constexpr CatalogEntry kEntrySendTypeColumn{2511};
inline constexpr CatalogEntry kEntrySendDimensionColumn{2512};
inline constexpr CatalogEntry kEntrySendOnChangeColumn{2513};
inline constexpr CatalogEntry kEntrySendOnCommandColumn{2562};
inline constexpr CatalogEntry kEntrySendOnTimerColumn{2514};
inline constexpr CatalogEntry kEntrySendTimeColumn{2515};
inline constexpr CatalogEntry kEntrySendByte1Column{2516};
inline constexpr CatalogEntry kEntrySendMnemonicColumn{2524};
inline constexpr CatalogEntry kEntrySendEnableHint{2531};
inline constexpr CatalogEntry kEntrySendCobIdHint{2532};
inline constexpr CatalogEntry kEntrySendTypeHint{2533};
inline constexpr CatalogEntry kEntrySendDimensionHint{2534};
inline constexpr CatalogEntry kEntrySendOnChangeHint{2535};
inline constexpr CatalogEntry kEntrySendOnCommandHint{2563};
inline constexpr CatalogEntry kEntrySendOnTimerHint{2536};
inline constexpr CatalogEntry kEntrySendTimeHint{2537};
inline constexpr CatalogEntry kEntrySendByte1Hint{2538};
inline constexpr CatalogEntry kEntrySendMnemonicHint{2546};
// The send check's failures: "Error row " + row number + one of the texts after it.
inline constexpr CatalogEntry kEntrySendErrorRow{2547};
inline constexpr CatalogEntry kEntrySendStandardCobIdOutOfRange{2548};
inline constexpr CatalogEntry kEntrySendExtendedCobIdOutOfRange{2549};
inline constexpr CatalogEntry kEntrySendDimensionOutOfRange{2550};
inline constexpr CatalogEntry kEntrySendTimeOutOfRange{2551};
inline constexpr CatalogEntry kEntrySendByte1OutOfRange{2552};
inline constexpr CatalogEntry kEntrySendByte2OutOfRange{2554};
inline constexpr CatalogEntry kEntrySendByte3OutOfRange{2555};
inline constexpr CatalogEntry kEntrySendByte4OutOfRange{2556};
inline constexpr CatalogEntry kEntrySendByte5OutOfRange{2557};
inline constexpr CatalogEntry kEntrySendByte6OutOfRange{2558};
inline constexpr CatalogEntry kEntrySendByte7OutOfRange{2559};
inline constexpr CatalogEntry kEntrySendByte8OutOfRange{2560};
inline constexpr CatalogEntry kEntrySendOrNone{2553};

// The data map: its assumption, each finding's title, the parts its findings are composed of, and the
// report's headings.
inline constexpr CatalogEntry kEntryMapAssumption{3000};
// Finding titles, in FindingCode order.
inline constexpr CatalogEntry kEntryFindingDoubleMappedByte{3001};
inline constexpr CatalogEntry kEntryFindingOverlappingWrites{3002};
inline constexpr CatalogEntry kEntryFindingTornVariable{3003};
inline constexpr CatalogEntry kEntryFindingUnfedVariable{3004};
inline constexpr CatalogEntry kEntryFindingReceivedNowhere{3005};
inline constexpr CatalogEntry kEntryFindingSendReadsNothing{3006};
inline constexpr CatalogEntry kEntryFindingUnsentVariable{3007};
inline constexpr CatalogEntry kEntryFindingDuplicateIdentifier{3008};
inline constexpr CatalogEntry kEntryFindingDuplicateName{3009};
inline constexpr CatalogEntry kEntryFindingStaleLayout{3010};
inline constexpr CatalogEntry kEntryFindingBeyondBlock{3011};
inline constexpr CatalogEntry kEntryFindingSignalBytesMoved{3360};
// Parts of a finding's text.
inline constexpr CatalogEntry kEntryReceiveRuleRow{3012};
inline constexpr CatalogEntry kEntrySendRuleRow{3013};
inline constexpr CatalogEntry kEntrySlaveToMasterVariableRow{3014};
inline constexpr CatalogEntry kEntryMasterToSlaveVariableRow{3015};
inline constexpr CatalogEntry kEntryPositionPart{3016};
inline constexpr CatalogEntry kEntryPositionsPart{3017};
inline constexpr CatalogEntry kEntryFrameBytePart{3018};
inline constexpr CatalogEntry kEntryBitPart{3019};
inline constexpr CatalogEntry kEntrySavedPart{3020};
inline constexpr CatalogEntry kEntryLayoutPart{3021};
// The report.
inline constexpr CatalogEntry kEntryMapTitle{3022};
inline constexpr CatalogEntry kEntryMapFindings{3023};
inline constexpr CatalogEntry kEntryMapNoFindings{3024};
inline constexpr CatalogEntry kEntryMapSlaveToMasterBlock{3025};
inline constexpr CatalogEntry kEntryMapMasterToSlaveBlock{3026};
inline constexpr CatalogEntry kEntryMapReceiveRules{3027};
inline constexpr CatalogEntry kEntryMapSendRules{3028};
inline constexpr CatalogEntry kEntryMapSlaveToMasterVariables{3029};
inline constexpr CatalogEntry kEntryMapMasterToSlaveVariables{3030};
inline constexpr CatalogEntry kEntryMapRow{3031};
inline constexpr CatalogEntry kEntryMapIdentifier{3032};
inline constexpr CatalogEntry kEntryMapDataLength{3033};
inline constexpr CatalogEntry kEntryMapName{3034};
inline constexpr CatalogEntry kEntryMapType{3035};
inline constexpr CatalogEntry kEntryMapLength{3036};
inline constexpr CatalogEntry kEntryMapPosition{3037};
inline constexpr CatalogEntry kEntryMapStartBit{3038};
inline constexpr CatalogEntry kEntryMapGroup{3039};
inline constexpr CatalogEntry kEntryMapInitialValue{3040};
inline constexpr CatalogEntry kEntryMapError{3041};
inline constexpr CatalogEntry kEntryMapWarning{3042};
inline constexpr CatalogEntry kEntryMapUnreadFiles{3043};
inline constexpr CatalogEntry kEntryMapFrameByteHeading{3044};
inline constexpr CatalogEntry kEntryMapBytes{3045};
inline constexpr CatalogEntry kEntryMapWriters{3046};
inline constexpr CatalogEntry kEntryMapReaders{3047};
// The data map's button, its dialog and the question before an update.
inline constexpr CatalogEntry kEntryDataMapButton{3050};
inline constexpr CatalogEntry kEntryDataMapHint{3051};
inline constexpr CatalogEntry kEntryDataMapTitle{3052};      // "Data Map of the Configuration: " + name
inline constexpr CatalogEntry kEntryMapSlaveToMaster{3053};  // tab "Slave To Master"
inline constexpr CatalogEntry kEntryMapMasterToSlave{3054};  // tab "Master To Slave"
inline constexpr CatalogEntry kEntryMapReceivedFrames{3055}; // column "Received CAN Frames"
inline constexpr CatalogEntry kEntryMapSentFrames{3056};     // column "Sent CAN Frames"
inline constexpr CatalogEntry kEntryMapDataArray{3057};      // column "Data Array"
inline constexpr CatalogEntry kEntryMapVariables{3058};      // column "EtherCAT Variables"
inline constexpr CatalogEntry kEntryMapSaveReport{3061};     // "Save Report…"
inline constexpr CatalogEntry kEntryMapClose{3062};
inline constexpr CatalogEntry kEntryMapZoomIn{3063};
inline constexpr CatalogEntry kEntryMapZoomOut{3064};
inline constexpr CatalogEntry kEntryMapActualSize{3065};
inline constexpr CatalogEntry kEntryMapReportFilter{3066};      // "Data Map Report" (save dialog filter)
inline constexpr CatalogEntry kEntryMapErrorBeforeUpdate{3067}; // "The data map finds an error: " + the error
inline constexpr CatalogEntry kEntryMapUpdateAnyway{3068};      // "Update the device anyway?"
inline constexpr CatalogEntry kEntryMapErrors{3069};            // "Errors: " + count
inline constexpr CatalogEntry kEntryMapWarnings{3070};          // "Warnings: " + count

// Saving an editor's list that an empty row cuts short: "Row " + row + " is empty and ends the list.
// Used rows below it, which will not be saved: " + rows + ". Save anyway?"
inline constexpr CatalogEntry kEntryCutRow{3100};
inline constexpr CatalogEntry kEntryCutRowsBelow{3101};
inline constexpr CatalogEntry kEntryCutSaveAnyway{3102};
// Closing an editor whose content changed.
inline constexpr CatalogEntry kEntryDiscardChanges{3103}; // "Discard the changes made in this window?"

// The standard buttons of every message box.
inline constexpr CatalogEntry kEntryButtonYes{3150};
inline constexpr CatalogEntry kEntryButtonNo{3151};
inline constexpr CatalogEntry kEntryButtonOk{3152};
// Step 6: the ESI file was written, followed by the file.
inline constexpr CatalogEntry kEntryEsiWritten{3153};

// Start-up: the workspace folder cannot be made, followed by the folder and the reason.
inline constexpr CatalogEntry kEntryWorkspaceNotCreated{3200};

// Values that would reach the device or the master other than typed: the variable editor's and the rule
// editors' further checks, and the compile's and the ESI writer's refusals of such a file.
inline constexpr CatalogEntry kEntryInitValueOutOfRange{3250}; // + low + kEntryRangeAnd + high
inline constexpr CatalogEntry kEntryRangeAnd{3251};            // " and "
inline constexpr CatalogEntry kEntryInitValueNotFloat32{3252}; // + the decimal separator in quotes
inline constexpr CatalogEntry kEntryInitValueNotBool{3253};
inline constexpr CatalogEntry kEntrySlaveToMasterNameEmpty{3254};
inline constexpr CatalogEntry kEntryMasterToSlaveNameEmpty{3255};
inline constexpr CatalogEntry kEntryReceiveSamePosition{3256}; // + first byte + kEntryAndByte + second byte
inline constexpr CatalogEntry kEntrySendSamePosition{3257};
inline constexpr CatalogEntry kEntryAndByte{3258};
inline constexpr CatalogEntry kEntryCompileValueRefused{3260}; // + file + ": " + the row's problem
inline constexpr CatalogEntry kEntryEsiNameMissing{3261};      // + file + ": " + the row's problem
// The rule editors' "Bytes from Variables..." and the dialog in which the first variable is picked.
inline constexpr CatalogEntry kEntryBytesFromVariablesButton{3262};
inline constexpr CatalogEntry kEntryBytesFromVariablesHint{3263};
inline constexpr CatalogEntry kEntryBytesFromVariablesCaption{3264};
inline constexpr CatalogEntry kEntryBytesFromVariablesDescription{3265};
inline constexpr CatalogEntry kEntryBytesFromVariablesReverse{3266};
inline constexpr CatalogEntry kEntryBytesFromVariablesSize{3267}; // column "Bytes"
inline constexpr CatalogEntry kEntryBytesFromVariablesCancel{3268};
inline constexpr CatalogEntry kEntryBytesFromVariablesNone{3269}; // + the variable file
// The rule editors' check of an empty TimeOut (receive) or Time (send, with OnTimer) cell: the cell is
// empty, not out of range.
inline constexpr CatalogEntry kEntryReceiveTimeOutEmpty{3270};
inline constexpr CatalogEntry kEntrySendTimeEmpty{3271};
// A pasted text that begins more than one choice of a drop-down cell; after the skipped cells named:
// ", and " + n + " more".
inline constexpr CatalogEntry kEntrySkippedSeveralChoices{3272};
inline constexpr CatalogEntry kEntrySkippedAnd{3273};
inline constexpr CatalogEntry kEntrySkippedOneMore{3274};
inline constexpr CatalogEntry kEntrySkippedMore{3275};
// The table's context menu: Clear (the Delete key) empties the selected cells; shown after Paste.
inline constexpr CatalogEntry kEntryTableMenuClear{3276};
// A pasted text that a byte-position cell cannot take.
inline constexpr CatalogEntry kEntrySkippedNotAPosition{3277};
// The table editors' block edits: copy and paste with spreadsheets, Fill Down and Fill Series. After a
// paste or fill that skipped cells: "Pasted " / "Filled " + cells + " cells; " + skipped + " cells could
// not take the value and were skipped" + ": " + the first few, each its column title + " in row " + row
// (or "row " + row right of the last column) + " (why)", then kEntrySkippedAnd and the rest counted.
inline constexpr CatalogEntry kEntryCellsPasted{3300};
inline constexpr CatalogEntry kEntryCellsFilled{3301};
inline constexpr CatalogEntry kEntryCellsTaken{3302};
inline constexpr CatalogEntry kEntryCellsSkipped{3303};
inline constexpr CatalogEntry kEntryFillSeriesNoNumber{3304}; // Fill Series over a top cell that is no number
// The table's context menu, in this order: Copy, Paste, Fill Down, Fill Series, Undo, Redo.
inline constexpr CatalogEntry kEntryTableMenuFirst{3305};
inline constexpr CatalogEntry kEntryCellTaken{3311};   // singular of kEntryCellsTaken
inline constexpr CatalogEntry kEntryCellSkipped{3312}; // singular of kEntryCellsSkipped
inline constexpr CatalogEntry kEntrySkippedInRow{3313};
inline constexpr CatalogEntry kEntrySkippedRow{3314};
inline constexpr CatalogEntry kEntrySkippedOutsideTable{3315};
inline constexpr CatalogEntry kEntrySkippedHidden{3316};
inline constexpr CatalogEntry kEntrySkippedLocked{3317};
inline constexpr CatalogEntry kEntrySkippedNotYesNo{3318};
inline constexpr CatalogEntry kEntrySkippedNotAChoice{3319};
// The imported signals on the data map: a moved signal's finding ("signal " + message.signal + "; " + why)
// and a byte's signals ("carries signal " + name + ", start bit " + bit + ", " + length + " bits").
inline constexpr CatalogEntry kEntrySignalPart{3361};
inline constexpr CatalogEntry kEntrySignalRuleGone{3362};     // + the identifier
inline constexpr CatalogEntry kEntrySignalVariableGone{3363}; // + the variable's Name
inline constexpr CatalogEntry kEntrySignalByteMapsTo{3364};   // frame byte part + this + the position now
inline constexpr CatalogEntry kEntrySignalStartBitPart{3365};
inline constexpr CatalogEntry kEntrySignalBitsPart{3366};
inline constexpr CatalogEntry kEntryMapCarries{3367};
// The report's table of imported signals, beside the map's Name, Start Bit and Length headings.
inline constexpr CatalogEntry kEntryMapSignals{3368};
inline constexpr CatalogEntry kEntryMapMessage{3369};
inline constexpr CatalogEntry kEntryMapMultiplexer{3370};
inline constexpr CatalogEntry kEntryMapVariable{3371};
inline constexpr CatalogEntry kEntryMapCarried{3372};
inline constexpr CatalogEntry kEntryMapByteOrder{3373};
inline constexpr CatalogEntry kEntryMapSigned{3374};
inline constexpr CatalogEntry kEntryMapFloat{3375};
inline constexpr CatalogEntry kEntryMapFactor{3376};
inline constexpr CatalogEntry kEntryMapOffset{3377};
inline constexpr CatalogEntry kEntryMapUnit{3378};
inline constexpr CatalogEntry kEntryMapRange{3379}; // Minimum to Maximum

// The CAN database import's plan: why a message is not imported, how each signal is carried, what goes
// over a table's limit. Composed as the command line and the import dialog show them.
inline constexpr CatalogEntry kEntryImportBothDirections{3320}; // "chosen both to receive and to send"
inline constexpr CatalogEntry kEntryImportOutsideMessage{3321}; // + length + kEntryImportBytes
inline constexpr CatalogEntry kEntryImportBytes{3322};          // " bytes"
inline constexpr CatalogEntry kEntryImportMotorolaReversed{3323};
inline constexpr CatalogEntry kEntryImportBoolAtBit{3324}; // + bit
inline constexpr CatalogEntry kEntryImportShares{3325};    // + byte range + kEntryImportWithOthers
inline constexpr CatalogEntry kEntryImportWithOthers{3326};
inline constexpr CatalogEntry kEntryImportFlagCannotSit{3327}; // + bit
inline constexpr CatalogEntry kEntryImportMultiplexed{3328};
inline constexpr CatalogEntry kEntryImportDouble{3329};
inline constexpr CatalogEntry kEntryImportOddFloat{3330};
inline constexpr CatalogEntry kEntryImportNoTypeOfSize{3331}; // bits + this
inline constexpr CatalogEntry kEntryImportNotAligned{3332};
inline constexpr CatalogEntry kEntryImportByte{3333};           // "byte " + number
inline constexpr CatalogEntry kEntryImportByteRange{3334};      // "bytes " + first + ".." + last
inline constexpr CatalogEntry kEntryImportImportedBefore{3335}; // + rule name
inline constexpr CatalogEntry kEntryImportReceiveRuleRow{3336}; // + row
inline constexpr CatalogEntry kEntryImportSendRuleRow{3337};    // + row
inline constexpr CatalogEntry kEntryImportOtherWay{3338};
inline constexpr CatalogEntry kEntryImportChangedByHand{3339};
inline constexpr CatalogEntry kEntryImportFollowedByHand{3340};
inline constexpr CatalogEntry kEntryImportIdentifier{3341}; // + identifier + kEntryImportBeyond29Bits
inline constexpr CatalogEntry kEntryImportBeyond29Bits{3342};
inline constexpr CatalogEntry kEntryImportCanFd{3343}; // + length + kEntryImportAtMost8
inline constexpr CatalogEntry kEntryImportAtMost8{3344};
inline constexpr CatalogEntry kEntryImportNoDataBytes{3345};
inline constexpr CatalogEntry kEntryImportMessageNotImported{3346};
inline constexpr CatalogEntry kEntryImportTakenAsExtended{3347};
inline constexpr CatalogEntry kEntryImportReplaces{3348}; // + rule name + kEntryImportAndIts + count + ...
inline constexpr CatalogEntry kEntryImportAndIts{3349};
inline constexpr CatalogEntry kEntryImportVariables{3350}; // " variables"
inline constexpr CatalogEntry kEntryImportReceiveRules{
    3351}; // "receive rules: " + count + kEntryImportOfAtMost
inline constexpr CatalogEntry kEntryImportSendRules{3352};
inline constexpr CatalogEntry kEntryImportVariablesOf{3353}; // direction tag + " variables: " + count + ...
inline constexpr CatalogEntry kEntryImportDataBlock{3354};   // direction tag + " data block: " + bytes + ...
inline constexpr CatalogEntry kEntryImportOfAtMost{3355};    // " of at most " + limit
inline constexpr CatalogEntry kEntryImportBytesOfAtMost{3356}; // " bytes of at most " + limit
// Singular forms of counted words (Message::count): " bit", " byte", " variable".
inline constexpr CatalogEntry kEntryImportBit1{3380};
inline constexpr CatalogEntry kEntryImportByte1{3381};
inline constexpr CatalogEntry kEntryImportVariable1{3382};
// Damage in a DBC file read past, as the common CAN tools read it: "line " + line + ": " + one of these.
inline constexpr CatalogEntry kEntryDbcWarningNoSemicolon{3383}; // keyword + this
inline constexpr CatalogEntry kEntryDbcWarningSignal{3384};      // + name + kEntryDbcWarningUnknownMark
inline constexpr CatalogEntry kEntryDbcWarningUnknownMark{3385}; // + mark + kEntryDbcWarningPlainSignal
inline constexpr CatalogEntry kEntryDbcWarningPlainSignal{3386};
inline constexpr CatalogEntry kEntryImportReadWithWarnings{3387}; // the import dialog: + the warnings
inline constexpr CatalogEntry kEntryImportByteOfAtMost{3388};     // the singular of kEntryImportBytesOfAtMost
inline constexpr CatalogEntry kEntryImportSameIdentifier{3389};

// The import dialog ("Import CAN Database..." beside Data Map).
inline constexpr CatalogEntry kEntryImportCanDatabaseButton{3450}; // main window: opens the import dialog
inline constexpr CatalogEntry kEntryImportCanDatabaseHint{3451};
inline constexpr CatalogEntry kEntryImportCaption{3452}; // + the project name
inline constexpr CatalogEntry kEntryImportFileLabel{3453};
inline constexpr CatalogEntry kEntryImportOpenFile{3454};
inline constexpr CatalogEntry kEntryImportNodeLabel{3455};
inline constexpr CatalogEntry kEntryImportNoNode{3456};
inline constexpr CatalogEntry kEntryImportTimeoutFactor{3457};
inline constexpr CatalogEntry kEntryImportColumnName{3458}; // the tree's columns, in their order
inline constexpr CatalogEntry kEntryImportColumnReceive{3459};
inline constexpr CatalogEntry kEntryImportColumnSend{3460};
inline constexpr CatalogEntry kEntryImportColumnIdentifier{3461};
inline constexpr CatalogEntry kEntryImportColumnLength{3462};
inline constexpr CatalogEntry kEntryImportColumnCycle{3463};
inline constexpr CatalogEntry kEntryImportColumnCarried{3464};
inline constexpr CatalogEntry kEntryImportColumnVariable{3465};
inline constexpr CatalogEntry kEntryImportColumnWhy{3466};
inline constexpr CatalogEntry kEntryImportExact{3467};
inline constexpr CatalogEntry kEntryImportDecoded{3468};
inline constexpr CatalogEntry kEntryImportNotCarried{3469};
inline constexpr CatalogEntry kEntryImportNotImported{3470};
inline constexpr CatalogEntry kEntryImportBit{3471};  // a signal's start bit: "bit " + number
inline constexpr CatalogEntry kEntryImportBits{3472}; // a signal's length: number + " bits"
inline constexpr CatalogEntry kEntryImportCheckAll{3473};
inline constexpr CatalogEntry kEntryImportCheckNone{3474};
inline constexpr CatalogEntry kEntryImportButton{3475};
inline constexpr CatalogEntry kEntryImportClose{3476};
inline constexpr CatalogEntry kEntryImportChanges{3477};
inline constexpr CatalogEntry kEntryImportNoChanges{3478};
inline constexpr CatalogEntry kEntryImportFileFilter{3479}; // the open dialog's filter name
inline constexpr CatalogEntry kEntryImportNotRead{3480};    // + file + ", " + where + what was expected
inline constexpr CatalogEntry kEntryImportLine{3481};
inline constexpr CatalogEntry kEntryImportColumn{3482};
inline constexpr CatalogEntry kEntryImportNothingChecked{3483};
inline constexpr CatalogEntry kEntryImportOverLimits{3484}; // + the limits gone over
inline constexpr CatalogEntry kEntryImportNoneImportable{3485};
inline constexpr CatalogEntry kEntryImportDone{
    3486}; // + count + kEntryImportKept + folder + "." + kEntryImportOpenMap
inline constexpr CatalogEntry kEntryImportKept{3487};
inline constexpr CatalogEntry kEntryImportOpenMap{3488};
inline constexpr CatalogEntry kEntryImportNoMessages{3489};
inline constexpr CatalogEntry kEntryImportTotals{3490}; // + each limit, joined with "; "
inline constexpr CatalogEntry kEntryImportFlip{3491};

// The replay of a CAN log through the bank files: the summary's lines, the events and the failures. Lists
// follow a line's title joined with ", "; an entry is "entry " + its table place + " (" + identifier + ")".
inline constexpr CatalogEntry kEntryReplayLinesRead{3500};
inline constexpr CatalogEntry kEntryReplayFramesRead{3501};
inline constexpr CatalogEntry kEntryReplayFramesCarried{3502};
inline constexpr CatalogEntry kEntryReplayFramesSent{3503};
inline constexpr CatalogEntry kEntryReplayWrites{3504};
inline constexpr CatalogEntry kEntryReplayRemoteFrames{3505};
inline constexpr CatalogEntry kEntryReplayFdFrames{3506};
inline constexpr CatalogEntry kEntryReplayErrorFrames{3507};
inline constexpr CatalogEntry kEntryReplayMalformedLines{3508};
inline constexpr CatalogEntry kEntryReplayFirstAtLine{3509};
inline constexpr CatalogEntry kEntryReplayUnknownIdentifiers{3510};
inline constexpr CatalogEntry kEntryReplayFramesFirstAt{3511};
inline constexpr CatalogEntry kEntryReplaySharedIdentifiers{3512};
inline constexpr CatalogEntry kEntryReplayShortFrames{3513};
inline constexpr CatalogEntry kEntryReplayTimeouts{3514};
inline constexpr CatalogEntry kEntryReplayTimesFirstAt{3515};
inline constexpr CatalogEntry kEntryReplayEntriesNeverSeen{3516};
inline constexpr CatalogEntry kEntryReplayVariablesNeverFed{3517};
inline constexpr CatalogEntry kEntryReplayOnCommand{3518};
inline constexpr CatalogEntry kEntryReplayTimeFrom{3520};
inline constexpr CatalogEntry kEntryReplayTimeTo{3521};
inline constexpr CatalogEntry kEntryReplayEventUnknown{3522};
inline constexpr CatalogEntry kEntryReplayEventShort{3523};
inline constexpr CatalogEntry kEntryReplayBytesOf{3524};
inline constexpr CatalogEntry kEntryReplayEventShared{3525};
inline constexpr CatalogEntry kEntryReplayEventTimeout{3526};
inline constexpr CatalogEntry kEntryReplayEventRestored{3527};
inline constexpr CatalogEntry kEntryReplayEventBack{3528};
inline constexpr CatalogEntry kEntryReplayEventMalformed{3529};
inline constexpr CatalogEntry kEntryReplayWriteLine{3530};
inline constexpr CatalogEntry kEntryReplayWriteForm{3531};
inline constexpr CatalogEntry kEntryReplayNoVariable{3532};
inline constexpr CatalogEntry kEntryReplayNotAValue{3533};
inline constexpr CatalogEntry kEntryReplayTimerWithoutPeriod{3534};
inline constexpr CatalogEntry kEntryReplayLogNotOpened{3535};
inline constexpr CatalogEntry kEntryReplayNotBanks{3536};
inline constexpr CatalogEntry kEntryReplaySignalsUnbound{3537};
inline constexpr CatalogEntry kEntryReplayRepeatsCounted{3538}; // + entry label + ": " + count
inline constexpr CatalogEntry kEntryReplayFrameFirstAt{3539};   // singular of kEntryReplayFramesFirstAt
inline constexpr CatalogEntry kEntryReplayTimeFirstAt{3540};    // singular of kEntryReplayTimesFirstAt
inline constexpr CatalogEntry kEntryReplayByteOf{3541};         // singular of kEntryReplayBytesOf
inline constexpr CatalogEntry kEntryReplayTimeOrigin{3542};     // + the log's own first time
// The replay dialog ("Simulate..." beside the CAN database import).
inline constexpr CatalogEntry kEntrySimulateButton{3560};
inline constexpr CatalogEntry kEntrySimulateHint{3561};
inline constexpr CatalogEntry kEntrySimulateCaption{3562};
inline constexpr CatalogEntry kEntrySimulateLogLabel{3563};
inline constexpr CatalogEntry kEntrySimulateOpenLog{3564};
inline constexpr CatalogEntry kEntrySimulatePlay{3565};
inline constexpr CatalogEntry kEntrySimulatePause{3566};
inline constexpr CatalogEntry kEntrySimulateStep{3567};
inline constexpr CatalogEntry kEntrySimulateSpeed{3568};
inline constexpr CatalogEntry kEntrySimulateRealTime{3569};
inline constexpr CatalogEntry kEntrySimulateTenTimes{3570};
inline constexpr CatalogEntry kEntrySimulateAsFastAsPossible{3571};
inline constexpr CatalogEntry kEntrySimulateInputsPage{3572};
inline constexpr CatalogEntry kEntrySimulateOutputsPage{3573};
inline constexpr CatalogEntry kEntrySimulateColumnPlot{3574};
inline constexpr CatalogEntry kEntrySimulateColumnName{3575};
inline constexpr CatalogEntry kEntrySimulateColumnType{3576};
inline constexpr CatalogEntry kEntrySimulateColumnValue{3577};
inline constexpr CatalogEntry kEntrySimulateColumnUnit{3578};
inline constexpr CatalogEntry kEntrySimulateColumnChangedAt{3579};
inline constexpr CatalogEntry kEntrySimulateSignal{3580};
inline constexpr CatalogEntry kEntrySimulateSent{3581};
inline constexpr CatalogEntry kEntrySimulateEvents{3582};
inline constexpr CatalogEntry kEntrySimulateClose{3583};
inline constexpr CatalogEntry kEntrySimulateFileFilter{3584};
inline constexpr CatalogEntry kEntrySimulateNotCompiled{3585};
inline constexpr CatalogEntry kEntrySimulateSecondsOf{3586};
inline constexpr CatalogEntry kEntrySimulateSeconds{3587};
inline constexpr CatalogEntry kEntrySimulateNoLog{3588};
inline constexpr CatalogEntry kEntrySimulateOutputsHint{3589};
inline constexpr CatalogEntry kEntrySimulateLogNotRead{3590};
inline constexpr CatalogEntry kEntrySimulateNothingPicked{3591};
inline constexpr CatalogEntry kEntrySimulateTimeAxis{3592};

// The replay on a live CAN interface: the bus overview, the bus's events, the interface's failures.
inline constexpr CatalogEntry kEntryLiveFrame{3604}; // singular of kEntryLiveFrames
inline constexpr CatalogEntry kEntryLiveFrames{3605};
inline constexpr CatalogEntry kEntryLiveRate{3606};
inline constexpr CatalogEntry kEntryLiveLastData{3607};
inline constexpr CatalogEntry kEntryLiveNotTaken{3608};
inline constexpr CatalogEntry kEntryLiveTakenBy{3609};   // + entry label
inline constexpr CatalogEntry kEntryLiveOtherType{3610}; // + entry label
inline constexpr CatalogEntry kEntryLiveShorter{3611};
inline constexpr CatalogEntry kEntryLiveBusHeading{3612};
inline constexpr CatalogEntry kEntryLiveBusState{3613}; // + one of the next five
inline constexpr CatalogEntry kEntryLiveStateGood{3614};
inline constexpr CatalogEntry kEntryLiveStateWarning{3615};
inline constexpr CatalogEntry kEntryLiveStatePassive{3616};
inline constexpr CatalogEntry kEntryLiveStateBusOff{3617};
inline constexpr CatalogEntry kEntryLiveStateUnknown{3618};
inline constexpr CatalogEntry kEntryLiveErrorFrame{3619};    // + hexadecimal bits
inline constexpr CatalogEntry kEntryLiveLost{3620};          // + ": " + the plugin's text, when it has one
inline constexpr CatalogEntry kEntryLiveBitRateNotSet{3621}; // + the plugin's text
inline constexpr CatalogEntry kEntryLiveBitRateOther{3622};  // + bit/s + kEntryLiveBitRateProject + bit/s
inline constexpr CatalogEntry kEntryLiveBitRateProject{3623};
inline constexpr CatalogEntry kEntryLiveBitPerSecond{3624};
inline constexpr CatalogEntry kEntryLiveNotOpened{3625};        // + the plugin's text
inline constexpr CatalogEntry kEntryLiveNotSent{3626};          // + the plugin's text
inline constexpr CatalogEntry kEntryLiveRecordNotWritten{3627}; // + the reason
inline constexpr CatalogEntry kEntryLiveNoSuchInterface{3628};  // + the interfaces, comma-separated
inline constexpr CatalogEntry kEntryLiveNotEmulated{3647};
inline constexpr CatalogEntry kEntryLiveTimeOrigin{3648}; // + the first frame's time on this computer's clock
// The replay window on a live interface.
inline constexpr CatalogEntry kEntryLiveSource{3629};
inline constexpr CatalogEntry kEntryLiveSourceLog{3630};
inline constexpr CatalogEntry kEntryLiveSourceInterface{3631};
inline constexpr CatalogEntry kEntryLivePlugin{3632};
inline constexpr CatalogEntry kEntryLiveInterface{3633};
inline constexpr CatalogEntry kEntryLiveConnect{3634};
inline constexpr CatalogEntry kEntryLiveDisconnect{3635};
inline constexpr CatalogEntry kEntryLiveRecord{3636};
inline constexpr CatalogEntry kEntryLiveEmulate{3637};
inline constexpr CatalogEntry kEntryLiveEmulateWarning{3638};
inline constexpr CatalogEntry kEntryLiveBusPage{3639};
inline constexpr CatalogEntry kEntryLiveColumnIdentifier{3640};
inline constexpr CatalogEntry kEntryLiveColumnCount{3641};
inline constexpr CatalogEntry kEntryLiveColumnRate{3642};
inline constexpr CatalogEntry kEntryLiveColumnData{3643};
inline constexpr CatalogEntry kEntryLiveColumnRule{3644};
inline constexpr CatalogEntry kEntryLiveNoRule{3645};
inline constexpr CatalogEntry kEntryLiveRecording{3646}; // + the file

// A project without ParGen.xml, whose device would get bank 1's built-in presets: "No ParGen.xml: the device
// gets the built-in presets, CAN " + kbit/s + " kbit/s, IP " + address + ..., told by check, compile, map and
// step 7.
inline constexpr CatalogEntry kEntryPresetsNoParGen{3593};
inline constexpr CatalogEntry kEntryPresetsKbits{3594};     // " kbit/s, IP " + address
inline constexpr CatalogEntry kEntryPresetsSlaveName{3595}; // ", an empty EtherCAT slave name, node address "
inline constexpr CatalogEntry kEntryPresetsNotShown{3596};  // ": not what Set Communication shows."
inline constexpr CatalogEntry kEntryPresetsQuestion{3597};  // step 7: after the warning
inline constexpr CatalogEntry kEntryPresetsOpenSetCommunication{3598};
inline constexpr CatalogEntry kEntryPresetsCompileAnyway{3599};
inline constexpr CatalogEntry kEntryFindingBuiltInPresets{3600}; // the data map's finding title
// Single-line fields and project names.
inline constexpr CatalogEntry kEntryFieldOneLine{3601};   // a paste of several lines or cells into one field
inline constexpr CatalogEntry kEntryReadOnlySuffix{3602}; // " (read-only)" beside the project's name
inline constexpr CatalogEntry kEntrySignalBitPart{3603};  // " bit": the singular of kEntrySignalBitsPart
// The PLC code dialog ("PLC Code..." beside the ESI step): its options, preview, folder and buttons.
inline constexpr CatalogEntry kEntryPlcCodeButton{3650}; // main window: opens the PLC code dialog
inline constexpr CatalogEntry kEntryPlcCodeHint{3651};
inline constexpr CatalogEntry kEntryPlcCodeTitle{3652}; // + the project name
inline constexpr CatalogEntry kEntryPlcFormat{3653};
inline constexpr CatalogEntry kEntryPlcFormatStructuredText{3654}; // + " (" + its file name + ")"
inline constexpr CatalogEntry kEntryPlcFormatPlcOpen{3655};        // + " (" + its file name + ")"
inline constexpr CatalogEntry kEntryPlcFormatBoth{3656};
inline constexpr CatalogEntry kEntryPlcAddresses{3657};
inline constexpr CatalogEntry kEntryPlcMapped{3658};
inline constexpr CatalogEntry kEntryPlcLocated{3659};
inline constexpr CatalogEntry kEntryPlcInputBase{3660};
inline constexpr CatalogEntry kEntryPlcOutputBase{3661};
inline constexpr CatalogEntry kEntryPlcCycle{3662};
inline constexpr CatalogEntry kEntryPlcRealOnly{3663};
inline constexpr CatalogEntry kEntryPlcNoBlocks{3664};
inline constexpr CatalogEntry kEntryPlcFolder{3665};
inline constexpr CatalogEntry kEntryPlcBrowse{3666};
inline constexpr CatalogEntry kEntryPlcCopy{3667};
inline constexpr CatalogEntry kEntryPlcSave{3668};
inline constexpr CatalogEntry kEntryPlcClose{3669};
inline constexpr CatalogEntry kEntryPlcSaved{3670};  // + folder + ": " + the files, joined with ", "
inline constexpr CatalogEntry kEntryPlcCopied{3671}; // after the file's name

// The project lock: "The project is in use by " + application + " (process " + pid + ", user " + user +
// ") on host " + host + " since " + time + "."
inline constexpr CatalogEntry kEntryLockHeldBy{3400};
inline constexpr CatalogEntry kEntryLockProcess{3401};
inline constexpr CatalogEntry kEntryLockUser{3402};
inline constexpr CatalogEntry kEntryLockOnHost{3403};
inline constexpr CatalogEntry kEntryLockSince{3404};
inline constexpr CatalogEntry kEntryLockEnd{3405};
inline constexpr CatalogEntry kEntryLockUnknownHolder{3406}; // a lock file that names no holder
inline constexpr CatalogEntry kEntryLockOpenQuestion{3407};  // after the holder, on opening
inline constexpr CatalogEntry kEntryLockOpenReadOnly{3408};
inline constexpr CatalogEntry kEntryLockDoNotOpen{3409};
// Why nothing is saved into the open project: + the holder, or + kEntryReadOnlyNoAccess + the system's
// reason.
inline constexpr CatalogEntry kEntryReadOnlyProject{3410};
inline constexpr CatalogEntry kEntryReadOnlyNoAccess{3411};
// An editor's file changed on disk since it was loaded: + file + kEntryFileChangedAt + time, then the
// three answers.
inline constexpr CatalogEntry kEntryFileChangedOnDisk{3412};
inline constexpr CatalogEntry kEntryFileChangedAt{3413};
inline constexpr CatalogEntry kEntryFileChangedOverwrite{3414};
inline constexpr CatalogEntry kEntryFileChangedReload{3415};
inline constexpr CatalogEntry kEntryFileChangedBack{3416};
inline constexpr CatalogEntry kEntryFileChangedGone{3417}; // the file was removed: in place of the time
// A dialog that shows files of the project (the data map): one of them changed on disk since.
inline constexpr CatalogEntry kEntryShownFilesChanged{3418};
inline constexpr CatalogEntry kEntryRefreshButton{3419};

// EtherCAT group editor (TFEtherCATSlave_Group), laid out as the variable editor.
inline constexpr CatalogEntry kEntryGroupsCaption{5300};
inline constexpr CatalogEntry kEntryGroupsDescription{5301};
inline constexpr CatalogEntry kEntryGroupsFirstButton{5302};
inline constexpr CatalogEntry kEntryGroupsFirstButtonHint{5308};
inline constexpr CatalogEntry kEntryGroupsSlaveToMasterTab{5314};
inline constexpr CatalogEntry kEntryGroupsMasterToSlaveTab{5315};
inline constexpr CatalogEntry kEntryGroupsDeleteRowQuestion{5322}; // "%d" stands for the row number
inline constexpr CatalogEntry kEntrySlaveToMasterGroupNumberColumn{5316};
inline constexpr CatalogEntry kEntrySlaveToMasterGroupNameColumn{5317};
inline constexpr CatalogEntry kEntrySlaveToMasterGroupVariablesColumn{5323};
inline constexpr CatalogEntry kEntrySlaveToMasterGroupMnemonicColumn{5318};
inline constexpr CatalogEntry kEntryMasterToSlaveGroupNumberColumn{5319};
inline constexpr CatalogEntry kEntryMasterToSlaveGroupNameColumn{5320};
inline constexpr CatalogEntry kEntryMasterToSlaveGroupVariablesColumn{5324};
inline constexpr CatalogEntry kEntryMasterToSlaveGroupMnemonicColumn{5321};
// The group check's failures: "Error row " + row number + a row's text, or a whole direction's text.
inline constexpr CatalogEntry kEntryGroupErrorRow{5325};
inline constexpr CatalogEntry kEntrySlaveToMasterGroupVariablesOutOfRange{5326};
inline constexpr CatalogEntry kEntrySlaveToMasterGroupTotalTooLarge{5327};
inline constexpr CatalogEntry kEntryMasterToSlaveGroupVariablesOutOfRange{5328};
inline constexpr CatalogEntry kEntryMasterToSlaveGroupTotalTooLarge{5329};

} // namespace zz
