/*
 * Prints a PlcCode as a PLCopen TC6 XML document built with pugixml. The document holds the byte
 * array types and one functionBlock per block, plus the program, configuration, task and globals
 * when addresses are Located. In Mapped mode it keeps only an empty configurations element. Small
 * helpers write types, xhtml text and variable elements, and the larger appenders compose them.
 */
#include "plc/plcopen_text.h"

#include "common/fixed_texts.h"
#include "common/text.h"
#include "plc/st_text.h"

#include <pugixml.hpp>
#include <sstream>

namespace zz {
namespace {

// The namespace of the xhtml:p elements that hold ST bodies and documentation text.
constexpr char kXhtml[] = "http://www.w3.org/1999/xhtml";

// A type of the code's vocabulary as PLCopen writes it: <UINT/>, <derived name="Bytes_4"/>,
// <string length="10"/>.
void appendType(pugi::xml_node parent, const std::string& type) {
    // Takes the length from between "STRING(" (7 characters) and the closing parenthesis:
    // "STRING(10)" has size 10, so substr(7, 2) gives "10". Any other name becomes an element of
    // that name, such as <UINT/>.
    pugi::xml_node t = parent.append_child("type");
    if (type.starts_with("Bytes_")) {
        t.append_child("derived").append_attribute("name").set_value(type.c_str());
    } else if (type.starts_with("STRING(")) {
        t.append_child("string").append_attribute("length").set_value(
            type.substr(7, type.size() - 8).c_str());
    } else {
        t.append_child(type.c_str());
    }
}

void appendText(pugi::xml_node parent, const char* element, const std::string& text) {
    // The text goes in CDATA, so ST operators such as := and < need no escaping.
    pugi::xml_node p = parent.append_child(element).append_child("xhtml:p");
    p.append_attribute("xmlns:xhtml").set_value(kXhtml);
    p.append_child(pugi::node_cdata).set_value(text.c_str());
}

// Returns the variable element so callers can add an address or an initial value to it.
pugi::xml_node appendVariable(pugi::xml_node list, const std::string& name, const std::string& type,
                              const std::string& comment) {
    pugi::xml_node v = list.append_child("variable");
    v.append_attribute("name").set_value(name.c_str());
    appendType(v, type);
    if (!comment.empty()) appendText(v, "documentation", comment);
    return v;
}

std::string portComment(const PlcPort& p) {
    if (!p.variable.empty()) return "EtherCAT variable " + p.variable;
    return p.signal + (p.unit.empty() ? "" : " [" + p.unit + "]");
}

// An empty list writes no element. A presence output follows its signal's port, typed BOOL.
void appendPorts(pugi::xml_node interface, const char* element, const std::vector<PlcPort>& ports) {
    if (ports.empty()) return;
    pugi::xml_node list = interface.append_child(element);
    for (const PlcPort& p : ports) {
        appendVariable(list, p.name, p.type, portComment(p));
        if (!p.presence.empty()) appendVariable(list, p.presence, "BOOL", p.signal + " is in the frame");
    }
}

// Ends every line with a newline, including the last.
std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

// The documentation starts with the block's purpose and its message, followed by the block's own
// notes.
void appendBlock(pugi::xml_node pous, const PlcBlock& b) {
    pugi::xml_node pou = pous.append_child("pou");
    pou.append_attribute("name").set_value(b.name.c_str());
    pou.append_attribute("pouType").set_value("functionBlock");
    pugi::xml_node interface = pou.append_child("interface");
    appendPorts(interface, "inputVars", b.inputs);
    appendPorts(interface, "outputVars", b.outputs);
    if (!b.locals.empty()) {
        pugi::xml_node locals = interface.append_child("localVars");
        for (const auto& [name, type] : b.locals)
            appendVariable(locals, name, type, "");
    }
    appendText(pou.append_child("body"), "ST", joinLines(b.body));
    std::vector<std::string> notes = {
        (b.kind == PlcBlockKind::Decode ? "Reads message " : "Writes message ") + b.message};
    notes.insert(notes.end(), b.notes.begin(), b.notes.end());
    appendText(pou, "documentation", joinLines(notes));
}

// The program, calling the blocks as the Structured Text file does.
void appendProgram(pugi::xml_node pous, const PlcCode& code) {
    pugi::xml_node pou = pous.append_child("pou");
    pou.append_attribute("name").set_value(code.program.c_str());
    pou.append_attribute("pouType").set_value("program");
    pugi::xml_node interface = pou.append_child("interface");
    if (!code.variables.empty() || !code.values.empty()) {
        pugi::xml_node externals = interface.append_child("externalVars");
        for (const PlcVariable& v : code.variables)
            appendVariable(externals, v.name, v.type, "");
        for (const PlcGlobal& g : code.values)
            appendVariable(externals, g.name, g.type, "");
    }
    if (!code.programLocals.empty()) {
        pugi::xml_node locals = interface.append_child("localVars");
        for (const auto& [name, type] : code.programLocals) {
            pugi::xml_node v = locals.append_child("variable");
            v.append_attribute("name").set_value(name.c_str());
            pugi::xml_node t = v.append_child("type");
            // addProgram produces only two kinds of local: the UDINT cycle counter and block
            // instances, whose types are derived.
            if (type == "UDINT")
                t.append_child("UDINT");
            else // a block's instance
                t.append_child("derived").append_attribute("name").set_value(type.c_str());
        }
    }
    appendText(pou.append_child("body"), "ST", joinLines(code.programBody));
}

// Builds a single configuration with one resource and one task. The task runs the program instance
// at the options' period, so a cycleMs of 10 gives T#10ms.
void appendConfiguration(pugi::xml_node instances, const PlcCode& code) {
    pugi::xml_node configuration = instances.append_child("configurations").append_child("configuration");
    configuration.append_attribute("name").set_value(code.configuration.c_str());
    pugi::xml_node resource = configuration.append_child("resource");
    resource.append_attribute("name").set_value(code.resource.c_str());
    pugi::xml_node task = resource.append_child("task");
    task.append_attribute("name").set_value(code.task.c_str());
    task.append_attribute("interval").set_value(("T#" + std::to_string(code.options.cycleMs) + "ms").c_str());
    task.append_attribute("priority").set_value("1");
    pugi::xml_node instance = task.append_child("pouInstance");
    instance.append_attribute("name").set_value(code.programInstance.c_str());
    instance.append_attribute("typeName").set_value(code.program.c_str());
    if (!code.variables.empty()) {
        pugi::xml_node list = configuration.append_child("globalVars");
        // The variable just appended is list.last_child(), so the address attribute lands right
        // after its name.
        for (const PlcVariable& v : code.variables)
            appendVariable(list, v.name, v.type, variableComment(v))
                .insert_attribute_after("address", list.last_child().attribute("name"))
                .set_value(v.address.c_str());
    }
    if (!code.values.empty()) {
        pugi::xml_node list = configuration.append_child("globalVars");
        for (const PlcGlobal& g : code.values)
            appendVariable(list, g.name, g.type, g.comment);
    }
    if (!code.constants.empty()) {
        pugi::xml_node list = configuration.append_child("globalVars");
        list.append_attribute("constant").set_value("true");
        for (const PlcGlobal& g : code.constants) {
            pugi::xml_node v = appendVariable(list, g.name, g.type, "");
            // With no comment passed, the variable has only its type so far, so the order becomes
            // type, initialValue, documentation.
            v.insert_child_after("initialValue", v.child("type"))
                .append_child("simpleValue")
                .append_attribute("value")
                .set_value(g.initial.c_str());
            appendText(v, "documentation", g.comment);
        }
    }
}

} // namespace

std::string plcOpenText(const PlcCode& code) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node project = doc.append_child("project");
    project.append_attribute("xmlns").set_value("http://www.plcopen.org/xml/tc6_0201");
    pugi::xml_node file = project.append_child("fileHeader");
    file.append_attribute("companyName").set_value("Zadezorere");
    file.append_attribute("productName").set_value("zadezorere");
    file.append_attribute("productVersion").set_value(std::string(kProgramVersion).c_str());
    // Stamps the current UTC time, so each call's output differs.
    file.append_attribute("creationDateTime")
        .set_value(timeNowText("%Y-%m-%dT%H:%M:%S", TimeBase::Utc).c_str());
    pugi::xml_node content = project.append_child("contentHeader");
    content.append_attribute("name").set_value(code.program.c_str());
    pugi::xml_node coordinates = content.append_child("coordinateInfo");
    // Scaling 1 for each graphical language; the blocks themselves are all ST.
    for (const char* language : {"fbd", "ld", "sfc"}) {
        pugi::xml_node scaling = coordinates.append_child(language).append_child("scaling");
        scaling.append_attribute("x").set_value("1");
        scaling.append_attribute("y").set_value("1");
    }
    pugi::xml_node types = project.append_child("types");
    pugi::xml_node dataTypes = types.append_child("dataTypes");
    // Each size n becomes ARRAY[0..n-1] OF BYTE, so 4 gives bounds 0 and 3.
    for (const int n : code.byteArrays) {
        pugi::xml_node t = dataTypes.append_child("dataType");
        t.append_attribute("name").set_value(byteArrayTypeName(n).c_str());
        pugi::xml_node array = t.append_child("baseType").append_child("array");
        pugi::xml_node dimension = array.append_child("dimension");
        dimension.append_attribute("lower").set_value("0");
        dimension.append_attribute("upper").set_value(std::to_string(n - 1).c_str());
        array.append_child("baseType").append_child("BYTE");
    }
    pugi::xml_node pous = types.append_child("pous");
    for (const PlcBlock& b : code.blocks)
        appendBlock(pous, b);
    pugi::xml_node instances = project.append_child("instances");
    // The program and its configuration are written only for Located addresses; Mapped output
    // leaves configurations empty.
    if (code.options.addresses == PlcAddresses::Located) {
        appendProgram(pous, code);
        appendConfiguration(instances, code);
    } else {
        instances.append_child("configurations");
    }
    std::ostringstream out;
    // Indents with two spaces and writes UTF-8.
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

} // namespace zz
