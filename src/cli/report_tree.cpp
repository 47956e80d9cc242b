/*
 * Builds a tree of named values and prints it two ways. Each adding member appends a child to
 * `items` and returns a reference to it, so callers nest objects and lists as they fill them.
 * printText walks the root's children as indented "label: value" lines, folding scalars, short
 * number lists and objects of scalars onto one line. printJson writes the whole tree, root
 * included, as compact JSON, escaping strings and writing non-finite reals as null.
 */
#include "cli/report_tree.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace zz::cli {
namespace {

// The returned reference points into the parent's vector, so it stays valid only until the next
// item is added to that same parent.
ReportNode& push(ReportNode& parent, ReportNode node) {
    parent.items.push_back(std::move(node));
    return parent.items.back();
}

ReportNode made(ReportNode::Kind kind, std::string key) {
    ReportNode n;
    n.kind = kind;
    n.key = std::move(key);
    return n;
}

std::string scalarText(const ReportNode& n) {
    switch (n.kind) {
    case ReportNode::Kind::Text:
        // Quoting lets an empty or blank text show, e.g. an empty name prints as "".
        return n.quoted ? std::string(1, '"').append(n.text).append("\"") : n.text;
    case ReportNode::Kind::Flag:
        return n.flag ? "yes" : "no";
    case ReportNode::Kind::None:
        return "-";
    case ReportNode::Kind::Number:
        if (n.hexDigits > 0) {
            char text[32];
            // The `*` takes the width from hexDigits, so 26 with 4 digits prints "0x001A"; a wider
            // value is not cut.
            std::snprintf(text, sizeof text, "0x%0*llX", n.hexDigits,
                          static_cast<unsigned long long>(n.number));
            return text;
        }
        return std::to_string(n.number);
    case ReportNode::Kind::Real: {
        char text[32];
        // Without a precision, to_chars gives the shortest text that reads back as the same
        // double, e.g. 0.1 prints "0.1".
        return std::string(text, std::to_chars(text, text + sizeof text, n.real).ptr);
    }
    // Items are joined by blanks, with "-" for a None, e.g. 1, none, 3 prints "1 - 3".
    case ReportNode::Kind::List: {
        std::string joined;
        for (const auto& c : n.items) {
            if (!joined.empty()) joined += ' ';
            joined += scalarText(c);
        }
        return joined;
    }
    case ReportNode::Kind::Object:
        break;
    }
    return {};
}

bool isScalar(const ReportNode& n) {
    return n.kind != ReportNode::Kind::Object && n.kind != ReportNode::Kind::List;
}

// Short lists of numbers print on one line.
bool isInline(const ReportNode& n) {
    if (isScalar(n)) return true;
    // An empty list is not inline, so it falls through and prints "label: none".
    if (n.kind != ReportNode::Kind::List || n.items.empty()) return false;
    for (const auto& c : n.items)
        if (c.kind != ReportNode::Kind::Number && c.kind != ReportNode::Kind::None) return false;
    return true;
}

void printTextNode(const ReportNode& n, const std::string& label, const std::string& indent,
                   std::ostream& out) {
    if (isInline(n)) {
        out << indent << label << ": " << scalarText(n) << "\n";
        return;
    }
    bool flat = true;
    for (const auto& c : n.items)
        flat = flat && isInline(c);
    // An object whose children are all inline prints on one line, e.g. "limits: low 1, high 9".
    if (flat && n.kind == ReportNode::Kind::Object && !n.items.empty()) {
        out << indent << label << ":";
        for (std::size_t i = 0; i < n.items.size(); ++i)
            out << (i ? ", " : " ") << n.items[i].key << " " << scalarText(n.items[i]);
        out << "\n";
        return;
    }
    out << indent << label << ":" << (n.items.empty() ? " none" : "") << "\n";
    for (std::size_t i = 0; i < n.items.size(); ++i) {
        const auto& c = n.items[i];
        std::string itemLabel = c.key;
        // List items have no key of their own, so they are labelled by position: [0], [1] and so
        // on.
        if (n.kind == ReportNode::Kind::List)
            itemLabel = std::string(1, '[').append(std::to_string(i)).append("]");
        printTextNode(c, itemLabel, indent + "  ", out);
    }
}

void printJsonString(const std::string& s, std::ostream& out) {
    out << '"';
    // Reading bytes as unsigned keeps UTF-8 bytes of 0x80 and above from counting as control
    // characters; they pass through unchanged.
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out << '\\' << c;
        } else if (c < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out << esc;
        } else {
            out << c;
        }
    }
    out << '"';
}

void printJsonNode(const ReportNode& n, std::ostream& out) {
    switch (n.kind) {
    case ReportNode::Kind::Text:
        printJsonString(n.text, out);
        return;
    case ReportNode::Kind::Number:
        // JSON always gets the decimal value; hexDigits only shapes text output.
        out << n.number;
        return;
    case ReportNode::Kind::Real:
        out << (std::isfinite(n.real) ? scalarText(n) : std::string("null"));
        return;
    case ReportNode::Kind::Flag:
        out << (n.flag ? "true" : "false");
        return;
    case ReportNode::Kind::None:
        out << "null";
        return;
    case ReportNode::Kind::Object:
    case ReportNode::Kind::List:
        break;
    }
    // Keys are written only inside objects; the keys of list items are dropped.
    const bool object = n.kind == ReportNode::Kind::Object;
    out << (object ? '{' : '[');
    for (std::size_t i = 0; i < n.items.size(); ++i) {
        if (i) out << ',';
        if (object) {
            printJsonString(n.items[i].key, out);
            out << ':';
        }
        printJsonNode(n.items[i], out);
    }
    out << (object ? '}' : ']');
}

} // namespace

ReportNode& ReportNode::object(std::string name) {
    return push(*this, made(Kind::Object, std::move(name)));
}
ReportNode& ReportNode::list(std::string name) {
    return push(*this, made(Kind::List, std::move(name)));
}

ReportNode& ReportNode::add(std::string name, std::string value) {
    ReportNode n = made(Kind::Text, std::move(name));
    n.text = std::move(value);
    return push(*this, std::move(n));
}

ReportNode& ReportNode::addQuoted(std::string name, std::string value) {
    ReportNode& n = add(std::move(name), std::move(value));
    n.quoted = true;
    return n;
}

ReportNode& ReportNode::add(std::string name, std::uint64_t value, int hexDigits) {
    ReportNode n = made(Kind::Number, std::move(name));
    n.number = value;
    n.hexDigits = hexDigits;
    return push(*this, std::move(n));
}

ReportNode& ReportNode::addNone(std::string name) {
    return push(*this, made(Kind::None, std::move(name)));
}

ReportNode& ReportNode::addFlag(std::string name, bool value) {
    ReportNode n = made(Kind::Flag, std::move(name));
    n.flag = value;
    return push(*this, std::move(n));
}

ReportNode& ReportNode::addReal(std::string name, double value) {
    ReportNode n = made(Kind::Real, std::move(name));
    n.real = value;
    return push(*this, std::move(n));
}

void printText(const ReportNode& root, std::ostream& out) {
    // The root's own label is never printed; its children start at no indent.
    for (const auto& c : root.items)
        printTextNode(c, c.key, "", out);
}

void printJson(const ReportNode& root, std::ostream& out) {
    printJsonNode(root, out);
    out << "\n";
}

} // namespace zz::cli
