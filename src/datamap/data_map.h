#pragma once
// The data map: where every byte of the converter's two data blocks comes from and where it goes.
//
// Each direction has its own data block, counted from 0. Slave to Master (2000 bytes): enabled receive
// rules write frame bytes into it, enabled Slave-to-Master variables are read from it at their Position.
// Master to Slave (2500 bytes): enabled Master-to-Slave variables are written into it at their Position,
// enabled send rules read their frame bytes from it. The map reads the project files the way the
// compile does, so it shows what the device will do, and reports what looks wrong as findings. The
// signals an import of a CAN database wrote (CAN_Signals.xml) are shown on the bytes they occupy.
#include "can/can_rules.h"
#include "canimport/signal_decode.h"
#include "common/message.h"
#include "common/xml_access.h"
#include "ethercat/direction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

class Catalog;

// A block is as long as the positions its CAN rules may name.
inline constexpr int kSlaveToMasterBlockSize = CanReceiveRule::kPositionLimit;
inline constexpr int kMasterToSlaveBlockSize = CanSendRule::kPositionLimit;

constexpr int blockSize(Direction d) {
    return d == Direction::SlaveToMaster ? kSlaveToMasterBlockSize : kMasterToSlaveBlockSize;
}

// The four tables whose rows take part in the map.
enum class MapTable { ReceiveRules, SendRules, SlaveToMasterVariables, MasterToSlaveVariables };

// A row of one of the tables, numbered from 1 as the editors number them (the row's place in its file).
struct TableRow {
    MapTable table = MapTable::ReceiveRules;
    int row = 0;
    bool operator==(const TableRow&) const = default;
};

// An enabled CAN rule as the device takes it: receive rules belong to Slave to Master, send rules to
// Master to Slave.
struct MapFrame {
    int row = 0;            // 1-based row of its rule table
    std::string identifier; // COBID as typed
    std::uint32_t identifierValue = 0;
    bool extended = false; // 29-bit frame format
    int dataLength = 0;    // Dim as the device takes it (bytes beyond 8 are never mapped)
    // Block position of frame byte k (Byte1 is k = 0), or -1 when the byte is not mapped ("None",
    // empty, or beyond the data length).
    std::array<int, 8> positions{-1, -1, -1, -1, -1, -1, -1, -1};
    std::string mnemonic;
};

// An enabled EtherCAT variable, placed where the file's Position and Start Bit put it.
struct MapVariable {
    int row = 0; // 1-based row of its direction's list
    std::string name;
    std::string type;
    std::string length;    // as typed
    std::string initValue; // Slave to Master only
    std::string group;
    std::int64_t position = 0; // the file's Position, as the device takes it
    int startBit = 0;          // the file's Start Bit (Bools)
    std::int64_t size = 0;     // bytes it occupies from position; a Bool occupies one bit of one byte
    bool isBool = false;
    // The layout the variable editor computes; differs from position/startBit when the file is stale.
    std::int64_t layoutPosition = 0;
    int layoutStartBit = 0;
};

// A signal an import wrote, carried exact or decoded, in the direction of its message's rule.
struct MapSignal {
    std::string message; // its message's name
    std::uint32_t id = 0;
    bool extended = false;
    int ruleRow = 0; // the rule row the import wrote (1-based); the rule is found by identifier
    ImportedSignal signal;
    int frame = -1;    // its message's rule in the direction's frames; -1 when gone or disabled
    int variable = -1; // its variable in the direction's variables; -1 when gone, disabled or renamed
    // The block positions it occupies in its variable, first to last, when its variable is found.
    std::int64_t first = -1;
    std::int64_t last = -1;
};

// The block positions a signal occupies in a variable at `variablePosition`: the bytes its decode entry
// covers, counted from the variable's first byte (a Motorola signal's bits in the database's numbering).
struct BlockBytes {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool operator==(const BlockBytes&) const = default;
};
BlockBytes signalBlockBytes(const SignalDecode& decode, std::int64_t variablePosition);

// One writer or reader of an array byte.
struct ByteUse {
    enum class Kind { Frame, Variable };
    Kind kind = Kind::Frame;
    int index = 0;  // into DirectionMap::frames or DirectionMap::variables
    int offset = 0; // frame byte k (0-based) of a frame; byte offset within a variable
    int bit = -1;   // the bit of a Bool, -1 for the whole byte
    bool operator==(const ByteUse&) const = default;
};

// The writers or the readers of one byte: a view into its direction's `uses`, valid while the map lives.
class ByteUses : public std::span<const ByteUse> {
  public:
    using std::span<const ByteUse>::span;
    bool operator==(const std::vector<ByteUse>& other) const {
        return std::equal(begin(), end(), other.begin(), other.end());
    }
};

// A block position that some frame or variable uses.
struct ArrayByte {
    std::int64_t position = 0;
    ByteUses writers;
    ByteUses readers;
};

struct DirectionMap {
    Direction direction = Direction::SlaveToMaster;
    int blockSize = kSlaveToMasterBlockSize;
    std::vector<MapFrame> frames;           // receive rules (S2M) or send rules (M2S), in row order
    std::vector<MapVariable> variables;     // enabled variables of the direction, in row order
    std::vector<MapSignal> importedSignals; // in the signals file's order
    // The positions used by anyone, ascending; positions at or past blockSize appear too.
    std::vector<ArrayByte> bytes;
    // The writers and readers of every used byte, in one list that each byte's `writers` and `readers`
    // view: a list per byte makes the analysis of the largest project 1.5 times as long (890 against
    // 600 us).
    std::vector<ByteUse> uses;

    DirectionMap() = default;
    // A copy's bytes view the copy's own uses.
    DirectionMap(const DirectionMap& other);
    DirectionMap& operator=(const DirectionMap& other);
    DirectionMap(DirectionMap&&) = default;
    DirectionMap& operator=(DirectionMap&&) = default;

    // The used byte at `position`, or null.
    const ArrayByte* at(std::int64_t position) const;
    MapTable frameTable() const {
        return direction == Direction::SlaveToMaster ? MapTable::ReceiveRules : MapTable::SendRules;
    }
    MapTable variableTable() const {
        return direction == Direction::SlaveToMaster ? MapTable::SlaveToMasterVariables
                                                     : MapTable::MasterToSlaveVariables;
    }
};

enum class FindingCode {
    DoubleMappedByte,
    OverlappingWrites,
    TornVariable,
    UnfedVariable,
    ReceivedNowhere,
    SendReadsNothing,
    UnsentVariable,
    DuplicateIdentifier,
    DuplicateName,
    StaleLayout,
    BeyondBlock,
    SignalBytesMoved,
    BuiltInPresets, // the last: the count follows from it
};
inline constexpr int kFindingCodeCount = static_cast<int>(FindingCode::BuiltInPresets) + 1;

enum class Severity { Error, Warning };

// The fixed code scripts see, for instance "double-mapped-byte".
std::string_view findingCodeText(FindingCode code);
Severity findingSeverity(FindingCode code);
// "error" or "warning".
std::string_view severityText(Severity severity);
// The catalog entry that names a code (its title in the findings list).
CatalogEntry findingEntry(FindingCode code);

struct Finding {
    FindingCode code = FindingCode::DoubleMappedByte;
    Severity severity = Severity::Warning;
    std::optional<Direction> direction; // none for identifiers (a CAN bus matter)
    // Block positions concerned, ascending, possibly empty; a frame's fit in place.
    std::vector<std::int64_t> positions;
    std::vector<TableRow> rows; // rows involved: frames first, then variables, each in row order
    int signal = -1;            // the signal concerned (its direction's importedSignals), or -1
};

// A project file that could not be read (told as the check command tells it); the map is drawn from
// what could be read.
struct FileProblem {
    std::string fileName;
    Message message;
};

struct DataMap {
    std::array<DirectionMap, 2> directions; // by directionIndex
    std::vector<Finding> findings;          // errors first, then warnings, each in a stable order
    std::vector<FileProblem> fileProblems;

    const DirectionMap& of(Direction d) const { return directions[directionIndex(d)]; }
    bool hasError() const;
    // The first error finding, or null.
    const Finding* firstError() const;
};

// A finding in the user's language: its title, the rows involved and the positions concerned. Composed
// only when shown, since a large project's findings are many more than anyone reads at once.
Message findingMessage(const DataMap& map, const Finding& finding);

// Reads the project folder's files and builds the map. Never throws on file content.
// `load` reads each file (from the disk unless the caller holds the bytes).
DataMap analyseProject(const std::filesystem::path& projectDir, const XmlLoader& load = loadXml);

// The imported signals that occupy a block position of a direction, in their order.
std::vector<int> signalsAt(const DirectionMap& direction, std::int64_t position);

// Who writes and who reads a used byte, and the signals on it: "written by receive rule row 3 (0x181)
// frame byte 2; read by Slave to Master variable row 1 (Ready) bit 3; carries signal Ready, start bit 3,
// 1 bits".
Message byteUseMessage(const DirectionMap& direction, const ArrayByte& byte);

// The one sentence that says what the map assumes, for the dialog and the report.
Message dataMapAssumption();

// A distinct colour (0xRRGGBB) for the n-th frame or variable of a drawing.
std::uint32_t mapColour(int n);

// The self-contained HTML report (inline SVG per direction, the findings, the project's tables, printable
// on A4), in the catalog's language. `projectName` is the title.
std::string dataMapHtml(const DataMap& map, const Catalog& catalog, std::string_view projectName);

} // namespace zz
