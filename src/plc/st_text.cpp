/*
 * Writes a PlcCode model out as one Structured Text source: a header comment, the byte-array
 * types, each function block, the program and, for located addresses, a configuration. StWriter
 * appends everything to one string in that order. Globals go to a top-level VAR_GLOBAL when
 * addresses are mapped and into the configuration when they are located. The program reaches them
 * through VAR_EXTERNAL. commentText keeps free text from opening or closing a comment, and
 * variableComment describes one process data variable for the globals' comments.
 */
#include "plc/st_text.h"

#include "common/hex_text.h"

namespace zz {
namespace {

class StWriter {
  public:
    explicit StWriter(const PlcCode& code) : code_(code) {}

    // write moves the text out, so each writer serves one call; structuredText builds a fresh one
    // each time.
    std::string write() {
        header();
        types();
        // Mapped globals come before the blocks and the program; located ones are declared inside
        // the configuration at the end.
        if (code_.options.addresses == PlcAddresses::Mapped) globals("VAR_GLOBAL", "");
        for (const PlcBlock& b : code_.blocks)
            block(b);
        program();
        if (code_.options.addresses == PlcAddresses::Located) configuration();
        return std::move(out_);
    }

  private:
    void line(const std::string& text) { out_ += text + "\n"; }

    void header() {
        line("(* The process data of the gateway and the blocks that turn its imported CAN signals into");
        line("   physical values and back, written by the configurator.");
        line(
            code_.options.addresses == PlcAddresses::Mapped
                ? "   Addresses %I* and %Q* are linked to the EtherCAT process image by the engineering tool."
                : "   Addresses are byte addresses: inputs from byte " +
                      std::to_string(code_.options.inputBase) + ", outputs from byte " +
                      std::to_string(code_.options.outputBase) + ".");
        for (const std::string& n : code_.notes)
            line("   " + commentText(n));
        line("*)");
        line("");
    }

    void types() {
        if (code_.byteArrays.empty()) return;
        line("TYPE");
        for (const int n : code_.byteArrays)
            line("    " + byteArrayTypeName(n) + " : ARRAY[0.." + std::to_string(n - 1) + "] OF BYTE;");
        line("END_TYPE");
        line("");
    }

    // The process data, the physical values and the named values; `indent` inside a configuration.
    void globals(const std::string& keyword, const std::string& indent) {
        if (!code_.variables.empty()) {
            line(indent + keyword);
            for (const PlcVariable& v : code_.variables)
                line(indent + "    " + v.name + " AT " + v.address + " : " + v.type + "; (* " +
                     variableComment(v) + " *)");
            line(indent + "END_VAR");
        }
        if (!code_.values.empty()) {
            line(indent + keyword);
            for (const PlcGlobal& g : code_.values)
                line(indent + "    " + g.name + " : " + g.type + "; (* " + commentText(g.comment) + " *)");
            line(indent + "END_VAR");
        }
        if (!code_.constants.empty()) {
            line(indent + keyword + " CONSTANT");
            for (const PlcGlobal& g : code_.constants)
                line(indent + "    " + g.name + " : " + g.type + " := " + g.initial + "; (* " +
                     commentText(g.comment) + " *)");
            line(indent + "END_VAR");
        }
        line("");
    }

    void ports(const char* keyword, const std::vector<PlcPort>& list) {
        if (list.empty()) return;
        line(keyword);
        for (const PlcPort& p : list) {
            // A signal port is described by signal name, unit and multiplexer value, for example
            // Speed [km/h], when its multiplexer holds 3. A port with a variable names the
            // EtherCAT variable instead.
            const std::string what = p.variable.empty()
                                         ? p.signal + (p.unit.empty() ? "" : " [" + p.unit + "]") +
                                               (p.multiplexValue ? ", when its multiplexer holds " +
                                                                       std::to_string(*p.multiplexValue)
                                                                 : "")
                                         : "EtherCAT variable " + p.variable;
            line("    " + p.name + " : " + p.type + "; (* " + commentText(what) + " *)");
            // A presence flag, when named, is declared right after its port in the same section.
            if (!p.presence.empty())
                line("    " + p.presence + " : BOOL; (* " + commentText(p.signal) + " is in the frame *)");
        }
        line("END_VAR");
    }

    void block(const PlcBlock& b) {
        line("FUNCTION_BLOCK " + b.name);
        line("(* " + commentText((b.kind == PlcBlockKind::Decode ? "Reads message " : "Writes message ") +
                                 b.message + " (" + canIdentifierHex(b.identifier, b.extended) + ")."));
        for (const std::string& n : b.notes)
            line("   " + commentText(n));
        line("*)");
        ports("VAR_INPUT", b.inputs);
        ports("VAR_OUTPUT", b.outputs);
        if (!b.locals.empty()) {
            line("VAR");
            for (const auto& [name, type] : b.locals)
                line("    " + name + " : " + type + ";");
            line("END_VAR");
        }
        // Block statements are written as given, without the indentation the program body gets.
        for (const std::string& statement : b.body)
            line(statement);
        line("END_FUNCTION_BLOCK");
        line("");
    }

    void program() {
        line("PROGRAM " + code_.program);
        // Constants are left out of VAR_EXTERNAL; only the process data and the physical values
        // are listed.
        std::vector<std::string> externals;
        for (const PlcVariable& v : code_.variables)
            externals.push_back("    " + v.name + " : " + v.type + ";");
        for (const PlcGlobal& g : code_.values)
            externals.push_back("    " + g.name + " : " + g.type + ";");
        if (!externals.empty()) {
            line("VAR_EXTERNAL");
            for (const std::string& e : externals)
                line(e);
            line("END_VAR");
        }
        if (!code_.programLocals.empty()) {
            line("VAR");
            for (const auto& [name, type] : code_.programLocals)
                line("    " + name + " : " + type + ";");
            line("END_VAR");
        }
        for (const std::string& s : code_.programBody)
            line("    " + s);
        line("END_PROGRAM");
        line("");
    }

    void configuration() {
        line("CONFIGURATION " + code_.configuration);
        globals("VAR_GLOBAL", "    ");
        line("    RESOURCE " + code_.resource + " ON PLC");
        // The task runs every cycleMs milliseconds, so 10 gives T#10ms.
        line("        TASK " + code_.task + "(INTERVAL := T#" + std::to_string(code_.options.cycleMs) +
             "ms, PRIORITY := 1);");
        line("        PROGRAM " + code_.programInstance + " WITH " + code_.task + " : " + code_.program +
             ";");
        line("    END_RESOURCE");
        line("END_CONFIGURATION");
    }

    const PlcCode& code_;
    std::string out_;
};

} // namespace

std::string structuredText(const PlcCode& code) {
    return StWriter(code).write();
}

std::string commentText(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // "(*" and "*)" would open or close a comment.
        if ((c == ')' && !out.empty() && out.back() == '*') ||
            (c == '*' && !out.empty() && out.back() == '('))
            out += ' ';
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return out;
}

std::string variableComment(const PlcVariable& v) {
    // The result reads, for example: Slave to Master, group G, byte 4 bit 2, named X in the slave
    // description. The bit appears only for Bool variables.
    std::string s = v.direction == Direction::SlaveToMaster ? "Slave to Master" : "Master to Slave";
    if (!v.group.empty()) s += ", group " + v.group;
    s += ", byte " + std::to_string(v.position);
    if (v.kind == VariableType::Bool) s += " bit " + std::to_string(v.bit);
    // A Bytes_ string type counts its terminating zero among its bytes, so 11 bytes are described
    // as 10 characters.
    if (v.kind == VariableType::String && v.type.starts_with("Bytes_"))
        s += ", a String of " + std::to_string(v.bytes - 1) + " characters and its terminating zero";
    // The slave description's name is mentioned only when it is missing or differs from the
    // variable's own name.
    if (v.esiName.empty())
        s += ", without a name in the slave description";
    else if (v.name != v.esiName)
        s += ", named " + v.esiName + " in the slave description";
    if (!v.mnemonic.empty()) s += ": " + v.mnemonic;
    return commentText(s);
}

} // namespace zz
