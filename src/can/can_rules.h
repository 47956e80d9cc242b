#pragma once
// CAN frame rules: the receive rules (frames the converter takes from the bus, and where each data byte
// goes in its internal data array) and the send rules (frames it puts on the bus, when, and which array
// bytes fill them). Each rule is one table row whose fields stay the texts the user typed; they become
// numbers only where they are checked or compiled.
//
// The two directions share everything but what each rule struct declares: its fields, the file's root
// element and attribute defaults, the byte-position limit, the timing check and the catalog entries. The
// generic code (files, checks, table) reads those declarations, so each rule is written once.
#include "can/can_schema.h"
#include "catalog/entries.h"
#include "editing/table_columns.h"
#include "workspace/project_paths.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zz {

inline constexpr int kCanRuleRows = 512; // rows of each editor's table
inline constexpr int kCanMaxStandardId = 2047;
inline constexpr int kCanMaxExtendedId = 536870911; // 0x1FFFFFFF
inline constexpr int kCanMaxTimeMs = 100000000;

// One attribute of a rule file, in file order, and the editor's column that holds it (a Choice column
// picks the frame type).
struct CanAttribute {
    TableColumn column;
    const char* whenMissing = ""; // the text a missing attribute reads as
    int defaultOnlyWithYes = -1;  // >= 0: `whenMissing` applies only when that (earlier) field is "Y",
                                  // else the field stays empty
};

// The look of one direction's columns that follow its own fields: the row number before them all,
// Byte1..Byte8 (consecutive title and hint entries) and Mnemonic.
struct CanCommonLooks {
    ColumnLook number;
    ColumnLook byte1;
    ColumnLook mnemonic;
};

// The catalog entries of one direction's checks.
struct CanCheckEntries {
    CatalogEntry errorRow;                          // "Error row "
    CatalogEntry cobIdStandard;                     // "!! CobID must be between 0 and 2047"
    CatalogEntry cobIdExtended;                     // "!! CobID must be between 0x00000000 and 0x1FFFFFFF"
    CatalogEntry dimension;                         // "!! Dimension must be between 1 and 8"
    CatalogEntry time;                              // "!! TimeOut ..." / "!! Time ..."
    CatalogEntry timeEmpty;                         // "!! TimeOut is empty ..." / "!! Time is empty ..."
    std::array<CatalogEntry, kCanFrameBytes> bytes; // "!! Byte<k> must be between 0 and "
    CatalogEntry orNone;                            // " or None"
    // "!! Two bytes of the frame go to the same position: Byte" (+ k + " and Byte" + j)
    CatalogEntry samePosition;
};

// The full attribute list of a direction: its own leading fields, then Byte1..Byte8, then Mnemonic.
template <std::size_t FieldCount, std::size_t Head>
constexpr std::array<CanAttribute, FieldCount> canAttributes(const CanAttribute (&head)[Head],
                                                             const CanCommonLooks& looks) {
    static_assert(Head + kCanFrameBytes + 1 == FieldCount);
    // Built element by element: a column's look has no empty value to fill an array with first.
    const auto attribute = [&](std::size_t i) -> CanAttribute {
        if (i < Head) return head[i];
        if (i + 1 == FieldCount) return {{can_schema::kMnemonic, looks.mnemonic}};
        const int k = static_cast<int>(i - Head);
        const ColumnLook look{looks.byte1.titleEntry + k,
                              looks.byte1.hintEntry ? std::optional(*looks.byte1.hintEntry + k)
                                                    : std::nullopt,
                              looks.byte1.width};
        return {{can_schema::kBytes[k], look, CellKind::BytePosition}};
    };
    const auto all = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return std::array<CanAttribute, FieldCount>{attribute(I)...};
    };
    return all(std::make_index_sequence<FieldCount>{});
}

// A receive rule: CAN_Rec_Frames.xml, root Receive_Frames.
struct CanReceiveRule {
    enum Field : int {
        Enable,
        CobId,
        Type,
        Dim,
        TimeOut,
        Byte1,
        Mnemonic = Byte1 + kCanFrameBytes,
        FieldCount
    };
    static constexpr std::string_view kFileName = kProjectFileNames[kCanReceiveFile];
    static constexpr const char* kRoot = "Receive_Frames";
    static constexpr int kPositionLimit = 2000; // byte positions 0..1999
    static constexpr int kTimeField = TimeOut;
    static constexpr int kTimeOnlyWithYes = -1; // always checked
    static constexpr CanCommonLooks kLooks = {{kEntryReceiveNumberColumn, {}, 40},
                                              {kEntryReceiveByte1Column, kEntryReceiveByte1Hint, 48},
                                              {kEntryReceiveMnemonicColumn, kEntryReceiveMnemonicHint, 185}};
    static constexpr auto kAttributes = canAttributes<FieldCount>(
        {
            {{can_schema::kEnable,
              {kEntryReceiveEnableColumn, kEntryReceiveEnableHint, 50},
              CellKind::CheckBox},
             can_schema::kYes},
            {{can_schema::kCobId, {kEntryReceiveCobIdColumn, kEntryReceiveCobIdHint, 90}}},
            {{can_schema::kType, {kEntryReceiveTypeColumn, kEntryReceiveTypeHint, 90}, CellKind::Choice}},
            {{can_schema::kDim, {kEntryReceiveDimensionColumn, kEntryReceiveDimensionHint, 70}}},
            {{can_schema::kTimeOut, {kEntryReceiveTimeOutColumn, kEntryReceiveTimeOutHint, 75}}, "0"},
        },
        kLooks);
    static constexpr CanCheckEntries kEntries = {kEntryReceiveErrorRow,
                                                 kEntryReceiveStandardCobIdOutOfRange,
                                                 kEntryReceiveExtendedCobIdOutOfRange,
                                                 kEntryReceiveDimensionOutOfRange,
                                                 kEntryReceiveTimeOutOutOfRange,
                                                 kEntryReceiveTimeOutEmpty,
                                                 {kEntryReceiveByte1OutOfRange, kEntryReceiveByte2OutOfRange,
                                                  kEntryReceiveByte3OutOfRange, kEntryReceiveByte4OutOfRange,
                                                  kEntryReceiveByte5OutOfRange, kEntryReceiveByte6OutOfRange,
                                                  kEntryReceiveByte7OutOfRange, kEntryReceiveByte8OutOfRange},
                                                 kEntryReceiveOrNone,
                                                 kEntryReceiveSamePosition};

    // The field texts as typed, by Field. A new rule is enabled and otherwise empty.
    std::array<std::string, FieldCount> text{can_schema::kYes};
};

// A send rule: CAN_Send_Frames.xml, root Transmit_Frames.
struct CanSendRule {
    enum Field : int {
        Enable,
        CobId,
        Type,
        Dim,
        OnChange,
        OnCMD,
        OnTimer,
        Time,
        Byte1,
        Mnemonic = Byte1 + kCanFrameBytes,
        FieldCount
    };
    static constexpr std::string_view kFileName = kProjectFileNames[kCanSendFile];
    static constexpr const char* kRoot = "Transmit_Frames";
    static constexpr int kPositionLimit = 2500; // byte positions 0..2499
    static constexpr int kTimeField = Time;
    static constexpr int kTimeOnlyWithYes = OnTimer; // the period matters only for timed sending
    static constexpr CanCommonLooks kLooks = {{kEntrySendNumberColumn, {}, 40},
                                              {kEntrySendByte1Column, kEntrySendByte1Hint, 48},
                                              {kEntrySendMnemonicColumn, kEntrySendMnemonicHint, 110}};
    static constexpr auto kAttributes = canAttributes<FieldCount>(
        {
            {{can_schema::kEnable, {kEntrySendEnableColumn, kEntrySendEnableHint, 50}, CellKind::CheckBox},
             can_schema::kYes},
            {{can_schema::kCobId, {kEntrySendCobIdColumn, kEntrySendCobIdHint, 90}}},
            {{can_schema::kType, {kEntrySendTypeColumn, kEntrySendTypeHint, 90}, CellKind::Choice},
             kCanTypeStandard},
            {{can_schema::kDim, {kEntrySendDimensionColumn, kEntrySendDimensionHint, 70}}},
            {{can_schema::kOnChange,
              {kEntrySendOnChangeColumn, kEntrySendOnChangeHint, 65},
              CellKind::CheckBox},
             can_schema::kYes},
            {{can_schema::kOnCmd,
              {kEntrySendOnCommandColumn, kEntrySendOnCommandHint, 50},
              CellKind::CheckBox},
             can_schema::kNo},
            // Before Time: a missing Time looks at it.
            {{can_schema::kOnTimer, {kEntrySendOnTimerColumn, kEntrySendOnTimerHint, 55}, CellKind::CheckBox},
             can_schema::kNo},
            {{can_schema::kTime, {kEntrySendTimeColumn, kEntrySendTimeHint, 70}}, "0", OnTimer},
        },
        kLooks);
    static constexpr CanCheckEntries kEntries = {kEntrySendErrorRow,
                                                 kEntrySendStandardCobIdOutOfRange,
                                                 kEntrySendExtendedCobIdOutOfRange,
                                                 kEntrySendDimensionOutOfRange,
                                                 kEntrySendTimeOutOfRange,
                                                 kEntrySendTimeEmpty,
                                                 {kEntrySendByte1OutOfRange, kEntrySendByte2OutOfRange,
                                                  kEntrySendByte3OutOfRange, kEntrySendByte4OutOfRange,
                                                  kEntrySendByte5OutOfRange, kEntrySendByte6OutOfRange,
                                                  kEntrySendByte7OutOfRange, kEntrySendByte8OutOfRange},
                                                 kEntrySendOrNone,
                                                 kEntrySendSamePosition};

    std::array<std::string, FieldCount> text{can_schema::kYes};
};

// The rules in use: those before the first rule whose CobID, trimmed, is empty. Rules after it are
// neither checked, saved nor compiled. Defined for CanReceiveRule and CanSendRule.
template <class Rule> std::size_t usedRuleCount(const std::vector<Rule>& rules);

// A Y/N cell (Enable, OnTimer) counts as on when its text, trimmed and upper-cased, is "Y"; so a rule
// takes part (is checked, compiled) when its Enable cell is on.
bool canCellIsYes(std::string_view enableText);

} // namespace zz
