// The printable report of the data map: one self-contained HTML file (its pictures inline SVG, its style
// inline) written as well-formed XML, so that any browser shows it and prints it on A4 and any XML
// reader can take it apart.
#include "catalog/catalog.h"
#include "catalog/entries.h"
#include "common/hex_text.h"
#include "common/xml_text.h"
#include "datamap/data_map.h"
#include "datamap/map_building.h"

#include <algorithm>
#include <charconv>

namespace zz {
namespace {

constexpr int kColumns = 50; // bytes per row of the block's picture
constexpr int kCell = 12;    // pitch of one byte in the picture
constexpr int kBox = 10;     // drawn size of one byte
constexpr int kLeft = 40;    // room for the row labels
constexpr int kTop = 4;

constexpr const char* kStyle =
    "@page{size:A4;margin:12mm}"
    "*{print-color-adjust:exact;-webkit-print-color-adjust:exact}"
    "body{font:9pt sans-serif;color:#000;margin:0}"
    "h1{font-size:14pt}h2{font-size:11pt;margin-top:12pt;break-after:avoid}"
    "table{border-collapse:collapse;margin-bottom:8pt}"
    "th,td{border:0.5pt solid #999;padding:1pt 3pt;text-align:left;vertical-align:top}"
    "thead{display:table-header-group}tr{break-inside:avoid}"
    "svg{max-width:100%;height:auto;break-inside:avoid}"
    ".error{color:#b00000}.warning{color:#a05a00}"
    ".swatch{display:inline-block;width:8pt;height:8pt;border:0.5pt solid #555}";

void appendNumber(std::string& out, std::int64_t n) {
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
}

// ` name="n"`.
void appendAttribute(std::string& out, std::string_view name, std::int64_t n) {
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, n);
    out += '"';
}

// The opening of a block's picture, its white paper, and each row of the block as a grey band that the
// used bytes cover.
std::string paper(int blockSize) {
    std::string out;
    const int rows = (blockSize + kColumns - 1) / kColumns;
    const int width = kLeft + kColumns * kCell;
    const int height = kTop + rows * kCell + 4;
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\"";
    appendAttribute(out, "width", width);
    appendAttribute(out, "height", height);
    out += " viewBox=\"0 0 ";
    appendNumber(out, width);
    out += ' ';
    appendNumber(out, height);
    out += "\" font-family=\"sans-serif\" font-size=\"8\"><rect";
    appendAttribute(out, "width", width);
    appendAttribute(out, "height", height);
    out += " fill=\"#FFFFFF\"/>";
    for (int r = 0; r < rows; ++r) {
        const int bytesInRow = std::min(kColumns, blockSize - r * kColumns);
        out += "<rect";
        appendAttribute(out, "x", kLeft);
        appendAttribute(out, "y", kTop + r * kCell);
        appendAttribute(out, "width", bytesInRow * kCell - (kCell - kBox));
        appendAttribute(out, "height", kBox);
        out += " fill=\"#E8E8E8\"/><text";
        appendAttribute(out, "x", kLeft - 4);
        appendAttribute(out, "y", kTop + r * kCell + 8);
        out += " text-anchor=\"end\">";
        appendNumber(out, r * kColumns);
        out += "</text>";
    }
    return out;
}

// The paper of the two blocks is the same in every report, so it is written once.
void appendPaper(std::string& out, int blockSize) {
    static const std::string kSlaveToMasterPaper = paper(kSlaveToMasterBlockSize);
    static const std::string kMasterToSlavePaper = paper(kMasterToSlaveBlockSize);
    if (blockSize == kSlaveToMasterBlockSize)
        out += kSlaveToMasterPaper;
    else if (blockSize == kMasterToSlaveBlockSize)
        out += kMasterToSlavePaper;
    else
        out += paper(blockSize);
}

// The map's texts in the catalog's language, into one text.
class ComposedText final : public MapText {
  public:
    ComposedText(const Catalog& catalog, std::string& out) : catalog_(catalog), out_(out) {}
    void entry(CatalogEntry n) override { out_ += catalog_.text(n); }
    void literal(std::string_view text) override { out_ += text; }

  private:
    const Catalog& catalog_;
    std::string& out_;
};

// Written straight into the one string of the report: no piece of it is a text of its own.
class Html {
  public:
    explicit Html(const Catalog& catalog) : catalog_(catalog) {}

    Html& raw(std::string_view text) {
        out_ += text;
        return *this;
    }
    Html& text(std::string_view text) {
        appendXmlText(out_, text);
        return *this;
    }
    Html& entry(CatalogEntry n) { return text(catalog_.text(n)); }
    // Composed whole before it is escaped, so that the report reads exactly as the composed text.
    Html& message(const Message& m) {
        composed_.clear();
        catalog_.composeTo(composed_, m);
        return text(composed_);
    }
    // The same for a text of the map, composed without a message in between.
    template <class Write> Html& composed(Write write) {
        composed_.clear();
        ComposedText out(catalog_, composed_);
        write(out);
        return text(composed_);
    }
    Html& number(std::int64_t n) {
        appendNumber(out_, n);
        return *this;
    }
    // "#RRGGBB".
    Html& colour(std::uint32_t rgb) {
        std::string text = "#";
        appendHexUpper(text, rgb, 6);
        return raw(text);
    }
    Html& attribute(std::string_view name, std::int64_t n) {
        appendAttribute(out_, name, n);
        return *this;
    }
    Html& paper(int blockSize) {
        appendPaper(out_, blockSize);
        return *this;
    }
    Html& cell(std::string_view value) { return raw("<td>").text(value).raw("</td>"); }
    Html& cell(std::int64_t n) { return raw("<td>").number(n).raw("</td>"); }
    // The shortest text that reads back as the same number.
    Html& decimal(double value) {
        char digits[32];
        return raw(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
    }
    Html& decimalCell(double value) { return raw("<td>").decimal(value).raw("</td>"); }
    // Headings after the colour column.
    Html& headings(std::initializer_list<CatalogEntry> entries) {
        raw("<thead><tr><th></th>");
        for (const CatalogEntry e : entries)
            raw("<th>").entry(e).raw("</th>");
        return raw("</tr></thead>");
    }
    Html& swatch(int n) {
        return raw("<td><span class=\"swatch\" style=\"background:")
            .colour(mapColour(n))
            .raw("\"></span></td>");
    }
    void reserve(std::size_t bytes) { out_.reserve(bytes); }
    std::string take() { return std::move(out_); }

  private:
    const Catalog& catalog_;
    std::string out_;
    std::string composed_; // the message being written
};

// The worst finding at each used byte of the block (by its place in `bytes`): 0 none, 1 warning, 2 error.
std::vector<std::uint8_t> marks(const DataMap& map, const DirectionMap& d) {
    std::vector<std::uint8_t> worst(d.bytes.size(), 0);
    for (const Finding& f : map.findings) {
        if (f.direction != d.direction) continue;
        const std::uint8_t level = f.severity == Severity::Error ? 2 : 1;
        for (const std::int64_t p : f.positions) {
            const ArrayByte* b = p >= 0 && p < d.blockSize ? d.at(p) : nullptr;
            if (!b) continue;
            std::uint8_t& mark = worst[static_cast<std::size_t>(b - d.bytes.data())];
            mark = std::max(mark, level);
        }
    }
    return worst;
}

// The block as rows of 50 bytes on its paper: each used byte's upper half in its frame's colour, its lower
// half in its variable's colour, outlined red or amber where a finding lies; unused bytes grey.
void picture(Html& h, const DataMap& map, const DirectionMap& d) {
    h.paper(d.blockSize);
    const std::vector<std::uint8_t> worst = marks(map, d);
    const auto colourOf = [](ByteUses uses, ByteUse::Kind kind) -> std::optional<int> {
        for (const ByteUse& u : uses)
            if (u.kind == kind) return u.index;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < d.bytes.size(); ++i) {
        const ArrayByte& b = d.bytes[i];
        if (b.position >= d.blockSize) break;
        const int x = kLeft + static_cast<int>(b.position % kColumns) * kCell;
        const int y = kTop + static_cast<int>(b.position / kColumns) * kCell;
        auto frame = colourOf(b.writers, ByteUse::Kind::Frame);
        if (!frame) frame = colourOf(b.readers, ByteUse::Kind::Frame);
        auto variable = colourOf(b.readers, ByteUse::Kind::Variable);
        if (!variable) variable = colourOf(b.writers, ByteUse::Kind::Variable);
        const auto half = [&](int dy, std::optional<int> item) {
            h.raw("<rect").attribute("x", x).attribute("y", y + dy).attribute("width", kBox);
            h.attribute("height", kBox / 2).raw(" fill=\"");
            if (item)
                h.colour(mapColour(*item));
            else
                h.raw("#FFFFFF");
            h.raw("\"/>");
        };
        h.raw("<g><title>")
            .number(b.position)
            .raw(": ")
            .composed([&](MapText& out) { writeByteUses(out, d, b); })
            .raw("</title>");
        half(0, frame);
        half(kBox / 2, variable);
        const int level = worst[i];
        h.raw("<rect").attribute("x", x).attribute("y", y).attribute("width", kBox).attribute("height", kBox);
        h.raw(" fill=\"none\" stroke=\"")
            .raw(level == 2   ? "#D00000"
                 : level == 1 ? "#E09000"
                              : "#555555")
            .raw("\" stroke-width=\"")
            .raw(level ? "1.5" : "0.5")
            .raw("\"/></g>");
    }
    h.raw("</svg>");
}

void findings(Html& h, const DataMap& map) {
    h.raw("<h2>").entry(kEntryMapFindings).raw("</h2>");
    if (map.findings.empty()) {
        h.raw("<p>").entry(kEntryMapNoFindings).raw("</p>");
        return;
    }
    h.raw("<table>");
    for (const Finding& f : map.findings) {
        const bool error = f.severity == Severity::Error;
        h.raw(error ? "<tr class=\"error\"><td>" : "<tr class=\"warning\"><td>")
            .entry(error ? kEntryMapError : kEntryMapWarning)
            .raw("</td><td>")
            .text(findingCodeText(f.code))
            .raw("</td><td>")
            .text(f.direction ? directionTag(*f.direction) : "")
            .raw("</td><td>")
            .composed([&](MapText& out) { writeFinding(out, map, f); })
            .raw("</td></tr>");
    }
    h.raw("</table>");
}

void frameTable(Html& h, const DirectionMap& d) {
    const bool receive = d.direction == Direction::SlaveToMaster;
    h.raw("<h2>").entry(receive ? kEntryMapReceiveRules : kEntryMapSendRules);
    h.raw("</h2><table><thead><tr><th></th><th>")
        .entry(kEntryMapRow)
        .raw("</th><th>")
        .entry(kEntryMapIdentifier);
    // Titled as in the rule editor, where the user wrote it.
    h.raw("</th><th>").entry(receive ? kEntryReceiveMnemonicColumn : kEntrySendMnemonicColumn);
    h.raw("</th><th>").entry(kEntryMapDataLength).raw("</th>");
    for (int k = 1; k <= 8; ++k)
        h.raw("<th>").entry(kEntryMapFrameByteHeading).number(k).raw("</th>");
    h.raw("</tr></thead>");
    for (int i = 0; i < static_cast<int>(d.frames.size()); ++i) {
        const MapFrame& f = d.frames[static_cast<std::size_t>(i)];
        h.raw("<tr>").swatch(i).cell(f.row).cell(f.identifier).cell(f.mnemonic).cell(f.dataLength);
        for (const int p : f.positions)
            if (p < 0)
                h.cell("-");
            else
                h.cell(p);
        h.raw("</tr>");
    }
    h.raw("</table>");
}

void variableTable(Html& h, const DirectionMap& d) {
    const bool s2m = d.direction == Direction::SlaveToMaster;
    h.raw("<h2>")
        .entry(s2m ? kEntryMapSlaveToMasterVariables : kEntryMapMasterToSlaveVariables)
        .raw("</h2><table>");
    if (s2m)
        h.headings({kEntryMapRow, kEntryMapName, kEntryMapType, kEntryMapLength, kEntryMapPosition,
                    kEntryMapStartBit, kEntryMapGroup, kEntryMapInitialValue});
    else
        h.headings({kEntryMapRow, kEntryMapName, kEntryMapType, kEntryMapLength, kEntryMapPosition,
                    kEntryMapStartBit, kEntryMapGroup});
    for (int i = 0; i < static_cast<int>(d.variables.size()); ++i) {
        const MapVariable& v = d.variables[static_cast<std::size_t>(i)];
        h.raw("<tr>").swatch(i).cell(v.row).cell(v.name).cell(v.type).cell(v.length);
        h.cell(v.position).cell(v.startBit).cell(v.group);
        if (s2m) h.cell(v.initValue);
        h.raw("</tr>");
    }
    h.raw("</table>");
}

// The signals an import wrote, with the decode entries the master reads them by and the block positions
// they occupy in their variables (in the variables table's colours).
void signalTable(Html& h, const DirectionMap& d) {
    if (d.importedSignals.empty()) return;
    h.raw("<h2>").entry(kEntryMapSignals).raw("</h2><table>");
    h.headings({kEntryMapMessage, kEntryMapName, kEntryMapVariable, kEntryMapPosition, kEntryMapCarried,
                kEntryMapStartBit, kEntryMapLength, kEntryMapByteOrder, kEntryMapSigned, kEntryMapFloat,
                kEntryMapFactor, kEntryMapOffset, kEntryMapUnit, kEntryMapRange, kEntryMapMultiplexer});
    const auto yes = [&](bool y) -> Html& {
        return h.raw("<td>").entry(y ? kEntryButtonYes : kEntryButtonNo).raw("</td>");
    };
    for (const MapSignal& s : d.importedSignals) {
        const SignalDecode& c = s.signal.decode;
        h.raw("<tr>");
        if (s.variable >= 0)
            h.swatch(s.variable);
        else
            h.cell("");
        h.cell(s.message).cell(s.signal.name).cell(s.signal.variable);
        if (s.variable < 0)
            h.cell("-");
        else if (s.first == s.last)
            h.cell(s.first);
        else
            h.raw("<td>").number(s.first).raw("-").number(s.last).raw("</td>");
        // The signals file's own words, as the master's programmer reads them there.
        h.cell(s.signal.carried == SignalCarriage::Exact ? "Exact" : "Decoded");
        h.cell(std::int64_t{c.startBit}).cell(std::int64_t{c.bitLength});
        h.cell(c.littleEndian ? "Intel" : "Motorola");
        yes(c.isSigned);
        yes(c.isFloat);
        h.decimalCell(c.factor).decimalCell(c.offset).cell(c.unit);
        h.raw("<td>").decimal(c.minimum).raw(" .. ").decimal(c.maximum).raw("</td><td>");
        if (c.multiplexor) h.text("M");
        if (c.multiplexValue) h.text("m").number(static_cast<std::int64_t>(*c.multiplexValue));
        h.raw("</td></tr>");
    }
    h.raw("</table>");
}

} // namespace

std::string dataMapHtml(const DataMap& map, const Catalog& catalog, std::string_view projectName) {
    Html h(catalog);
    // Room for the whole report at once, by a generous estimate per item.
    std::size_t room = 16384 + 256 * map.findings.size();
    for (const DirectionMap& d : map.directions)
        room += 8192 + 384 * d.bytes.size() + 448 * d.frames.size() + 320 * d.variables.size();
    h.reserve(room);
    h.raw("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta "
          "charset=\"utf-8\"/><title>");
    h.entry(kEntryMapTitle)
        .raw(" - ")
        .text(projectName)
        .raw("</title><style>")
        .raw(kStyle)
        .raw("</style></head><body>");
    h.raw("<h1>")
        .entry(kEntryMapTitle)
        .raw(": ")
        .text(projectName)
        .raw("</h1><p>")
        .message(dataMapAssumption())
        .raw("</p>");
    if (!map.fileProblems.empty()) {
        h.raw("<h2>").entry(kEntryMapUnreadFiles).raw("</h2><ul>");
        for (const FileProblem& p : map.fileProblems)
            h.raw("<li>").text(p.fileName).raw(": ").message(p.message).raw("</li>");
        h.raw("</ul>");
    }
    findings(h, map);
    for (const DirectionMap& d : map.directions) {
        h.raw("<h2>")
            .entry(d.direction == Direction::SlaveToMaster ? kEntryMapSlaveToMasterBlock
                                                           : kEntryMapMasterToSlaveBlock)
            .raw(" (")
            .number(d.blockSize)
            .entry(kEntryMapBytes)
            .raw(")</h2>");
        picture(h, map, d);
        frameTable(h, d);
        variableTable(h, d);
        signalTable(h, d);
    }
    h.raw("</body></html>\n");
    return h.take();
}

} // namespace zz
