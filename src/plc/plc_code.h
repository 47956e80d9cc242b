#pragma once
// The PLC side of a project: its process data as IEC 61131-3 declarations, and one function block per
// imported CAN message that turns the variables carrying its signals into physical values (received
// messages) or physical values into those variables (sent messages). Built once from the project's
// files; the Structured Text, PLCopen XML and manifest writers only print it.
#include "ethercat/direction.h"
#include "ethercat/variable_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zz {

enum class PlcAddresses {
    Mapped,  // AT %I* / %Q*: the engineering tool links the variables to the I/O image
    Located, // AT %IB<n> ...: byte addresses from the bases, a complete standard configuration
};

struct PlcOptions {
    PlcAddresses addresses = PlcAddresses::Mapped;
    std::int64_t inputBase = 0;  // the byte address of the Slave-to-Master data's first byte
    std::int64_t outputBase = 0; // the same for Master to Slave
    bool realOnly = false;       // REAL in place of LREAL, for PLCs without LREAL
    int cycleMs = 10;            // the task's period
};

// A process data entry, as the master's tool names and types it.
struct PlcVariable {
    std::string esiName; // its Name in the slave description
    std::string name;    // its IEC identifier
    std::string type;    // its IEC type ("UINT", "Bytes_4", "STRING(10)")
    int bytes = 0;       // the size of its byte array type; 0 for any other type
    VariableType kind = VariableType::Bool;
    Direction direction = Direction::SlaveToMaster;
    std::int64_t position = 0; // byte in its direction's data
    int bit = 0;               // a Bool's bit
    std::string address;       // "%I*", "%IW4", "%QX2.3"
    std::string group;
    std::string mnemonic;
};

// An input or output of a function block.
struct PlcPort {
    std::string name;
    std::string type;
    std::string variable; // the process data entry it is (its slave description Name); empty for a signal
    std::string signal;   // the signal it stands for, "Message.Signal"; empty for a variable
    std::string unit;
    std::optional<std::uint64_t> multiplexValue; // a multiplexed signal: its multiplexer's value
    std::string presence;                        // and the output saying it is present
    std::string global;                          // the global the program binds it to
    std::string presenceGlobal;                  // and the global of its presence
};

enum class PlcBlockKind { Decode, Encode };

struct PlcBlock {
    std::string name;
    PlcBlockKind kind = PlcBlockKind::Decode;
    std::string message;
    std::uint32_t identifier = 0;
    bool extended = false;
    std::vector<PlcPort> inputs;
    std::vector<PlcPort> outputs;
    std::vector<std::pair<std::string, std::string>> locals; // name, type
    std::vector<std::string> notes;                          // comment lines above the block
    std::vector<std::string> body;                           // Structured Text statements, one per line
    std::string instance;                                    // its instance in the program
};

// A global of the program: a physical value, a presence flag or a named value of a signal.
struct PlcGlobal {
    std::string name;
    std::string type;
    std::string initial; // constants only
    std::string comment;
};

struct PlcCode {
    PlcOptions options;
    std::vector<int> byteArrays; // the sizes of the named byte array types, ascending
    std::vector<PlcVariable> variables;
    std::vector<PlcGlobal> values;    // physical values and presence flags
    std::vector<PlcGlobal> constants; // the signals' named values
    std::vector<PlcBlock> blocks;
    std::vector<std::string> notes; // comment lines at the top of the files
    // The program: its block instances (name, type) and statements, each block called between the
    // process data and the physical values.
    std::vector<std::pair<std::string, std::string>> programLocals;
    std::vector<std::string> programBody;
    std::string program = "Gateway";
    std::string programInstance = "GatewayProgram";
    std::string configuration = "GatewayConfig";
    std::string resource = "GatewayResource";
    std::string task = "GatewayCycle";
};

// The name of the byte array type of `bytes` bytes.
std::string byteArrayTypeName(int bytes);

struct PlcSource;
PlcCode buildPlcCode(const PlcSource& source, const PlcOptions& options);

} // namespace zz
