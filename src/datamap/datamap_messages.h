/*
 * Compile-time integer identifiers for catalog entries, numbered one after another from 3000 to
 * 3047 with no gaps and no value used twice, so that each entry is named by its constant rather
 * than by a bare number.
 */
#pragma once
// The catalog entries of the data map: its assumption, each finding's title, the parts its findings
// are composed of, and the report's headings.
namespace zz {

// The first value in the range, 3000, so the finding titles begin one above it.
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
// The eleven titles take 3001 through 3011.
inline constexpr int kEntryFindingBeyondBlock = 3011;
// Parts of a finding's text.
inline constexpr int kEntryReceiveRuleRow = 3012;
// The parts take 3012 through 3021, continuing directly from the titles.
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
// The last value, 3047, closes the range that starts at kEntryMapAssumption.
inline constexpr int kEntryMapReaders = 3047;

} // namespace zz
