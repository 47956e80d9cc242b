/*
 * Turns a PlcSource (the enabled process data variables and the imported CAN messages) into the
 * PlcCode that the Structured Text and PLCopen writers print. CodeBuilder::build runs the steps in
 * a fixed order. It reserves the program, configuration and task names, reads each variable's IEC
 * type and address, and reserves one block type name per message. It then gives each variable a
 * global name, builds one decode or encode block per message, and finally builds the program that
 * calls every block. Names come from IecScope objects: types_ for types and blocks, global_ nested
 * in it for globals, and one scope per block, also nested in types_.
 */
#include "plc/plc_code.h"

#include "common/hex_text.h"
#include "plc/iec_literals.h"
#include "plc/iec_names.h"
#include "plc/plc_source.h"
#include "plc/signal_code.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

namespace zz {
namespace {

// The IEC type of a variable of a scalar type.
std::string scalarType(VariableType type) {
    // Bool is spelled BOOL here; every other scalar kind takes its slave description type name as
    // its IEC type.
    if (type == VariableType::Bool) return "BOOL";
    return std::string(variableTypeInfo(type)->esiName);
}

// A variable's bytes in its byte array type: an Array's Length, a String's characters and its
// terminating zero (in the standard form, which has no string of a given length the compilers take).
int arrayBytes(const PlcSourceVariable& v) {
    // A zero or negative length still gives a one-byte type: a String of length 0 needs 1 + 1 = 2
    // bytes, while an Array of length 4 needs 4.
    const int length = std::max(v.length, 1);
    return v.type && v.type->code == VariableType::String ? length + 1 : length;
}

// Mapped variables get the open %I* or %Q*. Located ones get a byte address of position plus their
// direction's base. Bools add their bit (%IX3.2), and other kinds take W for a fixed 2-byte type,
// D for a fixed 4-byte type and B for anything else. Example: a 2-byte output at position 4 with
// outputBase 100 gives %QW104.
std::string addressOf(const PlcSourceVariable& v, VariableType kind, const PlcOptions& o) {
    // Slave-to-Master data is the PLC's input image (I); the other direction is its output image
    // (Q).
    const char area = v.direction == Direction::SlaveToMaster ? 'I' : 'Q';
    if (o.addresses == PlcAddresses::Mapped) return std::string("%") + area + "*";
    const std::int64_t byte =
        v.position + (v.direction == Direction::SlaveToMaster ? o.inputBase : o.outputBase);
    if (kind == VariableType::Bool)
        return std::string("%") + area + "X" + std::to_string(byte) + "." + std::to_string(v.bit);
    char size = 'B';
    if (const VariableTypeInfo* info = variableTypeInfo(kind); info && info->size == TypeSize::Fixed)
        size = info->bytes == 2 ? 'W' : info->bytes == 4 ? 'D' : 'B';
    return std::string("%") + area + size + std::to_string(byte);
}

bool identifierCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Whether a block's body names `name`, to declare only the working variables it uses.
bool uses(const std::vector<std::string>& lines, const std::string& name) {
    // A match counts only when no identifier character touches either end, so "raw" is found in "x
    // := raw;" but not in "rawValue" or "my_raw".
    for (const std::string& line : lines)
        for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
            const std::size_t end = at + name.size();
            if ((at == 0 || !identifierCharacter(line[at - 1])) &&
                (end == line.size() || !identifierCharacter(line[end])))
                return true;
        }
    return false;
}

// The statements `write` appends, run only while `condition` holds.
template <class Write>
void whileHolds(std::vector<std::string>& body, const std::string& condition, Write write) {
    // The lines `write` appends after `from` are indented four spaces and closed with END_IF. This
    // holds only if `write` appends to this same body and changes no earlier line.
    body.push_back("IF " + condition + " THEN");
    const std::size_t from = body.size();
    write();
    for (std::size_t i = from; i < body.size(); ++i)
        body[i] = "    " + body[i];
    body.push_back("END_IF;");
}

// One signal of a block, readable from (or writable to) its variable.
struct BlockSignal {
    const ImportedSignal* signal = nullptr;
    SignalCode code;
    int variable = 0; // index into PlcCode::variables
    // Its port name inside the block's scope.
    std::string port;
    // The BOOL output telling whether the frame holds it; only set for multiplexed signals of
    // decode blocks.
    std::string presence;
};

// Builds one PlcCode per instance. build moves the result out, so it is called once. source_ is a
// reference, so the source must outlive the builder.
class CodeBuilder {
  public:
    CodeBuilder(const PlcSource& source, const PlcOptions& options) : source_(source) {
        code_.options = options;
    }

    PlcCode build() {
        takeFixedNames();
        readVariables();
        // Reserves "<message>_Decode" or "<message>_Encode" in types_ before any global is named.
        // blockNames_[i] belongs to message i, which the loop below relies on.
        for (const ImportedMessage& m : source_.signals.messages)
            blockNames_.push_back(types_.take(
                m.name + (m.direction == CanImportDirection::Receive ? "_Decode" : "_Encode"), "Message"));
        nameVariables();
        for (std::size_t i = 0; i < source_.signals.messages.size(); ++i)
            addBlock(source_.signals.messages[i], blockNames_[i]);
        addProgram();
        if (code_.options.realOnly)
            code_.notes.push_back("Physical values are REAL, not LREAL: they keep about seven significant "
                                  "digits, and raw values above 16777216 lose their last digits.");
        // code_ is moved out, which leaves this builder empty.
        return std::move(code_);
    }

  private:
    // Reserves each default name ("Gateway", "GatewayCycle", …) in types_, writing back whatever
    // take returns, so no block or global can take it later.
    void takeFixedNames() {
        for (std::string* name :
             {&code_.program, &code_.programInstance, &code_.configuration, &code_.resource, &code_.task})
            *name = types_.take(*name, *name);
    }

    // Each block gets an instance local of its type and one call binding its inputs to their
    // globals, followed by one assignment per output and per presence flag. Example: instance
    // Status with input port Raw bound to global Raw gives "Status(Raw := Raw);" and then
    // "Temperature := Status.Temperature;".
    void addProgram() {
        std::vector<std::string>& body = code_.programBody;
        for (const PlcBlock& b : code_.blocks) {
            code_.programLocals.emplace_back(b.instance, b.name);
            std::string call;
            for (const PlcPort& p : b.inputs)
                call += (call.empty() ? "" : ", ") + p.name + " := " + p.global;
            body.push_back(b.instance + "(" + call + ");");
            for (const PlcPort& p : b.outputs) {
                body.push_back(p.global + " := " + b.instance + "." + p.name + ";");
                if (!p.presence.empty())
                    body.push_back(p.presenceGlobal + " := " + b.instance + "." + p.presence + ";");
            }
        }
        // The body is empty only when no block was built, so this branch runs only when no message
        // produced a block.
        if (body.empty()) {
            // A program needs a statement: without imported messages it counts the task's cycles.
            const std::string cycles = global_.take("Cycles", "Cycles");
            code_.programLocals.emplace_back(cycles, "UDINT");
            body.push_back("(* No imported CAN message: the program only counts its cycles. *)");
            body.push_back(cycles + " := " + cycles + " + UDINT#1;");
        }
    }

    // Picks each variable's IEC type. A missing type table entry counts as Bool. In Mapped mode a
    // String stays STRING(n), with n at least 1. Located Strings and all Arrays become named byte
    // array types, whose sizes the std::set collects once each in ascending order.
    void readVariables() {
        std::set<int> arrays;
        for (const PlcSourceVariable& v : source_.variables) {
            PlcVariable p;
            p.esiName = v.name;
            p.kind = v.type ? v.type->code : VariableType::Bool;
            p.direction = v.direction;
            p.position = v.position;
            p.bit = v.bit;
            p.group = v.group;
            p.mnemonic = v.mnemonic;
            p.address = addressOf(v, p.kind, code_.options);
            // Here bytes stays 0, so the encode loop never zeroes such a port and no byte array
            // type is made for it.
            if (p.kind == VariableType::String && code_.options.addresses == PlcAddresses::Mapped) {
                p.type = "STRING(" + std::to_string(std::max(v.length, 1)) + ")";
            } else if (p.kind == VariableType::Array || p.kind == VariableType::String) {
                p.bytes = arrayBytes(v);
                arrays.insert(p.bytes);
                p.type = byteArrayTypeName(p.bytes);
            } else {
                p.type = scalarType(p.kind);
            }
            code_.variables.push_back(std::move(p));
        }
        code_.byteArrays.assign(arrays.begin(), arrays.end());
        // Reserving the Bytes_n names in types_ keeps blocks and globals from taking them.
        for (const int n : code_.byteArrays)
            types_.take(byteArrayTypeName(n), "Bytes");
    }

    void nameVariables() {
        for (std::size_t i = 0; i < code_.variables.size(); ++i) {
            PlcVariable& v = code_.variables[i];
            // Each variable's global is its slave description Name, or whatever the scope gives
            // instead when that name is taken.
            v.name = global_.take(v.esiName, v.direction == Direction::SlaveToMaster ? "Input" : "Output");
            variablesByName_[directionIndex(v.direction)].emplace(v.esiName, static_cast<int>(i));
        }
    }

    // The first process data entry of that Name in the direction, as the replay binds signals.
    int variableNamed(const std::string& name, Direction d) const {
        for (std::size_t i = 0; i < code_.variables.size(); ++i)
            if (code_.variables[i].direction == d && code_.variables[i].esiName == name)
                return static_cast<int>(i);
        return -1;
    }

    // A global named after the signal, or after its message and the signal where that name is taken.
    std::string signalGlobal(const ImportedMessage& m, const ImportedSignal& s) {
        // The plain signal name is used when free; otherwise take supplies a "<Message>_<Signal>"
        // name.
        if (auto plain = global_.takeIfFree(s.name, "Signal")) return std::move(*plain);
        return global_.take(m.name + "_" + s.name, "Signal");
    }

    void addBlock(const ImportedMessage& m, const std::string& blockName) {
        const bool decode = m.direction == CanImportDirection::Receive;
        const Direction d = variableDirection(m.direction);
        PlcBlock block;
        block.name = blockName;
        block.kind = decode ? PlcBlockKind::Decode : PlcBlockKind::Encode;
        block.message = m.name;
        block.identifier = m.id;
        block.extended = m.extended;
        const std::string what = "Message " + m.name + " (" + canIdentifierHex(m.id, m.extended) + ")";

        // Ports and working variables live in this block's own scope, so they may repeat global
        // names.
        IecScope scope(&types_);
        // Keyed by variable index, so several signals packed into one variable share one port.
        // portOrder keeps first-seen order, which the map's index order would lose.
        std::map<int, std::string> ports; // variable -> its port
        std::vector<int> portOrder;
        std::vector<BlockSignal> signals;
        const ImportedSignal* multiplexor = nullptr;
        // The multiplexer is a carried signal that is a multiplexor and has no multiplex value of
        // its own; if several match, the last one wins.
        for (const ImportedSignal& s : m.signals)
            if (s.decode.multiplexor && !s.decode.multiplexValue && s.carried != SignalCarriage::None)
                multiplexor = &s;

        for (const ImportedSignal& s : m.signals) {
            const std::string label = "Signal " + s.name + ": ";
            if (s.carried == SignalCarriage::None) {
                block.notes.push_back(label + "not carried by the import, so not in the process data.");
                continue;
            }
            const int v = variableNamed(s.variable, d);
            if (v < 0) {
                block.notes.push_back(label + "its variable " + s.variable + " is not in the process data.");
                continue;
            }
            if (s.decode.multiplexValue && !multiplexor) {
                block.notes.push_back(label + "multiplexed, but its multiplexer is not carried.");
                continue;
            }
            const PlcVariable& variable = code_.variables[static_cast<std::size_t>(v)];
            // Only the first signal carried by a variable creates its port.
            if (!ports.contains(v)) {
                ports[v] = scope.take(variable.name, "Variable");
                portOrder.push_back(v);
            }
            SignalHolder holder{ports[v], variable.kind, variable.bytes};
            std::string why;
            // SignalCode::of returns nothing when the signal cannot be coded for this holder, and
            // puts the reason in `why`.
            auto code = SignalCode::of(s.decode, holder, code_.options.realOnly, why);
            if (!code) {
                block.notes.push_back(label + why + ".");
                continue;
            }
            signals.push_back({&s, std::move(*code), v, {}, {}});
        }
        // A message with no usable signal gets no block; its notes move to the file notes,
        // indented two spaces under the summary line.
        if (signals.empty()) {
            code_.notes.push_back(what + ": no block, as it has no signal that can be " +
                                  (decode ? "read." : "written."));
            for (const std::string& n : block.notes)
                code_.notes.push_back("  " + n);
            return;
        }
        for (BlockSignal& s : signals) {
            // Signal ports are named after every variable port, so variable ports get the first
            // claim on their names.
            s.port = scope.take(s.signal->name, "Signal");
            if (decode && s.signal->decode.multiplexValue)
                s.presence = scope.take(s.port + "_Present", "Present");
        }
        // The working variables, named last: each its own word unless a port took it.
        const auto local = [&](const char* word) {
            return scope.taken(word) ? scope.take(word, word) : std::string(word);
        };
        SignalLocals l;
        l.raw = local("raw");
        l.value = local("value");
        l.integer = local("rounded");
        l.exponent = local("exponent");
        l.mantissa = local("mantissa");
        l.realType = code_.options.realOnly ? "REAL" : "LREAL";
        // Holds the multiplexer's raw value, kept apart from `raw`, which each signal's decode or
        // encode reuses.
        const std::string muxLocal = local("multiplexer");

        // Ports.
        std::vector<PlcPort> variablePorts;
        // Variable ports follow first-seen order and carry the variable's IEC type and its global.
        for (const int v : portOrder) {
            const PlcVariable& variable = code_.variables[static_cast<std::size_t>(v)];
            PlcPort p;
            p.name = ports[v];
            p.type = variable.type;
            p.variable = variable.esiName;
            p.global = variable.name;
            variablePorts.push_back(std::move(p));
        }
        std::vector<PlcPort> signalPorts;
        // Each signal port gets a global and a value entry commented with its unit. Example:
        // signal Speed of message Engine with unit rpm gives the comment "Engine.Speed [rpm]".
        for (BlockSignal& s : signals) {
            PlcPort p;
            p.name = s.port;
            p.type = s.code.physicalType();
            p.signal = m.name + "." + s.signal->name;
            p.unit = s.signal->decode.unit;
            p.multiplexValue = s.signal->decode.multiplexValue;
            p.presence = s.presence;
            p.global = signalGlobal(m, *s.signal);
            code_.values.push_back(
                {p.global, p.type, "", p.signal + (p.unit.empty() ? "" : " [" + p.unit + "]")});
            // A presence output also gets a BOOL global "<global>_Present", commented with the
            // multiplexer value that selects it.
            if (!s.presence.empty()) {
                p.presenceGlobal = global_.take(p.global + "_Present", "Present");
                code_.values.push_back({p.presenceGlobal, "BOOL", "",
                                        p.signal + " is in the frame (its multiplexer holds " +
                                            std::to_string(*p.multiplexValue) + ")"});
            }
            addConstants(s, p.global, block.notes);
            signalPorts.push_back(std::move(p));
        }

        // Body.
        const BlockSignal* muxSignal = nullptr;
        for (const BlockSignal& s : signals)
            if (s.signal == multiplexor) muxSignal = &s;
        // Same locals with raw swapped for muxLocal, so reading the multiplexer does not overwrite
        // `raw`.
        SignalLocals muxLocals = l;
        muxLocals.raw = muxLocal;
        std::vector<std::string>& body = block.body;
        // The multiplexer's raw value, first, where a signal depends on it.
        const bool multiplexed =
            muxSignal && std::any_of(signals.begin(), signals.end(), [](const BlockSignal& s) {
                return s.signal->decode.multiplexValue.has_value();
            });
        // Decoding sets each presence flag by comparing muxLocal with the signal's value, and
        // decodes that signal only inside an IF on the flag.
        if (decode) {
            if (multiplexed) muxSignal->code.readRaw(muxLocals, body);
            for (const BlockSignal& s : signals) {
                const auto value = s.signal->decode.multiplexValue;
                if (!value) {
                    s.code.decode(s.port, l, body);
                    continue;
                }
                body.push_back(s.presence + " := " + muxLocal + " = " + lwordLiteral(*value) + ";");
                whileHolds(body, s.presence, [&] { s.code.decode(s.port, l, body); });
            }
        } else {
            // When encoding, array ports are zeroed before any signal writes into them, so bits
            // that no signal covers come out as 0.
            for (const int v : portOrder) {
                const PlcVariable& variable = code_.variables[static_cast<std::size_t>(v)];
                if (variable.kind != VariableType::Array) continue;
                // Element by element: a frame has at most eight bytes, and no loop needs a counter.
                for (int k = 0; k < variable.bytes; ++k)
                    body.push_back(ports[v] + "[" + std::to_string(k) + "] := BYTE#0;");
            }
            // The multiplexer's raw value is computed from its physical input, and each
            // multiplexed signal is encoded only while muxLocal equals its value.
            if (multiplexed) muxSignal->code.rawOf(muxSignal->port, muxLocals, body);
            for (const BlockSignal& s : signals) {
                const auto value = s.signal->decode.multiplexValue;
                if (!value) {
                    s.code.encode(s.port, l, body);
                    continue;
                }
                whileHolds(body, muxLocal + " = " + lwordLiteral(*value),
                           [&] { s.code.encode(s.port, l, body); });
            }
        }
        const std::string real = l.realType;
        // Only the working variables the body names are declared: raw and multiplexer values as
        // LWORD, the rounded value as LINT, the exponent as DINT, and value and mantissa in the
        // real type.
        for (const auto& [name, type] : std::vector<std::pair<std::string, std::string>>{{l.raw, "LWORD"},
                                                                                         {muxLocal, "LWORD"},
                                                                                         {l.value, real},
                                                                                         {l.integer, "LINT"},
                                                                                         {l.exponent, "DINT"},
                                                                                         {l.mantissa, real}})
            if (uses(body, name)) block.locals.emplace_back(name, type);

        // A decode block takes variables in and gives physical values out; an encode block does
        // the reverse.
        if (decode) {
            block.inputs = std::move(variablePorts);
            block.outputs = std::move(signalPorts);
        } else {
            block.inputs = std::move(signalPorts);
            block.outputs = std::move(variablePorts);
        }
        // The instance is named after the message in global_, apart from its type name
        // "<message>_Decode" or "_Encode".
        block.instance = global_.take(m.name, "Message");
        code_.blocks.push_back(std::move(block));
    }

    // The signal's value names as constants of its type, or as comments where a name is taken.
    void addConstants(const BlockSignal& s, const std::string& global, std::vector<std::string>& notes) {
        // A value name becomes a constant only when SignalCode can express it in the physical type
        // and "<global>_<text>" is free; otherwise it becomes a note. Example: global Gear with
        // raw value 3 "Drive" gives constant Gear_Drive, commented "Gear = 3".
        for (const DbcValueName& n : s.signal->decode.valueNames) {
            const auto value = s.code.constantOf(n.value);
            // When there is no constant, takeIfFree is never called, so no name is reserved for
            // it.
            const auto name = value ? global_.takeIfFree(global + "_" + n.text, "Value") : std::nullopt;
            if (!name) {
                notes.push_back("Signal " + s.signal->name + ": raw value " + std::to_string(n.value) +
                                " is \"" + n.text + "\".");
                continue;
            }
            code_.constants.push_back(
                {*name, s.code.physicalType(), *value, s.signal->name + " = " + std::to_string(n.value)});
        }
    }

    const PlcSource& source_;
    PlcCode code_;
    // Types and blocks, then everything global around them; a block's own names go in a scope of its own
    // inside the types.
    IecScope types_;
    IecScope global_{&types_};
    // Indexed by directionIndex; maps each Name to its variable index.
    std::array<std::unordered_map<std::string, int>, 2> variablesByName_;
    // Parallel to source_.signals.messages and filled by build before addBlock reads it.
    std::vector<std::string> blockNames_;
};

} // namespace

// Gives, for example, "Bytes_4" for 4. The PLCopen writer recognises these types by the "Bytes_"
// prefix.
std::string byteArrayTypeName(int bytes) {
    return "Bytes_" + std::to_string(bytes);
}

PlcCode buildPlcCode(const PlcSource& source, const PlcOptions& options) {
    return CodeBuilder(source, options).build();
}

} // namespace zz
