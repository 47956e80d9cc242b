/*
 * Parses a DBC text into a CanDatabase, one DbcReader per text. read takes a keyword word at each
 * statement start and dispatches it to a parser, which reads through the cursor and returns false
 * on the first failure the cursor records. Messages are indexed by raw identifier as they are
 * declared, so that later CM_, BA_, VAL_ and SIG_VALTYPE_ statements can reach them. Statements
 * that name undeclared objects are still parsed fully, then dropped. readDbc decodes the bytes,
 * reads, and applies attributes only after a complete read, returning the database or the first
 * error.
 */
#include "candb/dbc_reader.h"

#include "candb/dbc_cursor.h"
#include "candb/signal_bits.h"
#include "common/atomic_file.h"
#include "common/int_text.h"
#include "common/text_decoding.h"

#include <iterator>
#include <limits>
#include <new>
#include <unordered_map>

namespace zz {
namespace {

constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();

// A keyword of the format, read or not: capitals, digits and '_'. Anything else where a statement
// begins is damage, not a section to pass over.
bool keywordShaped(std::string_view word) {
    // For example, "BA_DEF_DEF_" and "NS_DESC_" qualify, while "bo_" and an empty word do not.
    if (word.empty() || word[0] < 'A' || word[0] > 'Z') return false;
    for (const char c : word)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// Where a comment or an attribute value goes; both null for objects the database does not keep
// (environment variables, and references to messages, signals or nodes the file never declared).
struct Target {
    std::string* comment = nullptr;
    DbcAttributes* attributes = nullptr;
};

// A repeated name replaces the value in its first place, keeping file order; a new name is
// appended.
void setAttribute(DbcAttributes& attributes, std::string_view name, DbcAttributeValue value) {
    for (auto& [n, v] : attributes)
        if (n == name) {
            v = std::move(value);
            return;
        }
    attributes.emplace_back(std::string(name), std::move(value));
}

class DbcReader {
  public:
    explicit DbcReader(std::string_view text) : c_(text) {}

    // Signals are read only by message(), which takes the SG_ lines after its own, so an SG_ seen
    // here has no message before it. A false from statement without a recorded failure means the
    // word starts no statement (a lowercase word, or nothing at all before a symbol), and that is
    // reported at the statement's start.
    bool read() {
        while (!c_.atEnd()) {
            const DbcCursor::Mark start = c_.mark();
            const std::string_view keyword = c_.word();
            // The keyword view points into the text and names the statement in missing-semicolon
            // warnings.
            statement_ = {keyword, start.line};
            if (keyword == "SG_") { // signals follow their message's line directly
                c_.reset(start);
                return c_.fail("expected a message (BO_) before this signal");
            }
            if (!statement(keyword)) {
                if (!c_.failed()) { // a word that starts no statement
                    c_.reset(start);
                    c_.fail("expected a keyword");
                }
                return false;
            }
        }
        return true;
    }
    CanDatabase& database() { return db_; }
    const DbcError& error() const { return c_.error(); }

  private:
    bool statement(std::string_view keyword) {
        if (keyword == "BO_") return message();
        if (keyword == "CM_") return comment();
        if (keyword == "BA_") return attributeValue();
        if (keyword == "VAL_") return valueNames();
        if (keyword == "SIG_VALTYPE_") return signalValueType();
        if (keyword == "BA_DEF_") return attributeDefinition();
        if (keyword == "BA_DEF_DEF_") return attributeDefault();
        if (keyword == "VAL_TABLE_") return valueTable();
        if (keyword == "BU_") return nodes();
        // VERSION takes its quoted text and no ';'.
        if (keyword == "VERSION") return c_.quoted(db_.version);
        if (keyword == "NS_") return newSymbols();
        if (keyword == "BS_") {
            c_.skipLine(); // the bus's bit timing, long unused
            return true;
        }
        // skipStatement fails, and records it, only on an unclosed quote.
        return keywordShaped(keyword) && c_.skipStatement();
    }

    // Takes the ';' that ends the statement being read. One missing ends the statement where the next
    // line starts another (or the text ends), as the common CAN tools read it, with a warning.
    bool statementEnds() {
        // Returns false without failing when something other than ';' follows on the same line,
        // leaving the caller to decide. For a text such as CM_ "x" with no ';', followed by BO_ on
        // the next line, the statement ends and the warning carries the line of CM_.
        if (c_.accept(';')) return true;
        if (!c_.atEnd() && !c_.atLineStart()) return false;
        const DbcCursor::Mark next = c_.mark();
        const bool another = keywordShaped(c_.word()) || c_.atEnd();
        c_.reset(next);
        if (another)
            db_.warnings.push_back(
                {statement_.line, DbcWarningKind::MissingSemicolon, std::string(statement_.keyword), {}});
        return another;
    }
    // On refusal, expect records "expected ';'" at the token that follows.
    bool endStatement() { return statementEnds() || c_.expect(';'); }

    // "NS_ :" and the keywords the file uses, one alone on each line.
    bool newSymbols() {
        // Stops at the first line that is not a lone keyword and resets to it, so "BU_: A B" is
        // read as the next statement.
        if (!c_.expect(':')) return false;
        for (;;) {
            const DbcCursor::Mark line = c_.mark();
            if (!keywordShaped(c_.word()) || !c_.atLineEnd()) {
                c_.reset(line);
                return true;
            }
        }
    }

    bool nodes() {
        if (!c_.expect(':')) return false;
        // Node names run to the end of the line, and Vector__XXX is left out; a repeated name adds
        // a second node.
        while (!c_.atLineEnd()) {
            const std::string_view name = c_.name();
            if (name.empty()) return false;
            if (name != kDbcNoNode) db_.nodes.push_back({std::string(name), {}, {}});
        }
        return true;
    }

    bool message() {
        c_.skipBlanks();
        const DbcCursor::Mark idAt = c_.mark();
        std::int64_t rawId = 0;
        if (!c_.integer(0, 0xFFFFFFFF, rawId, "a message identifier from 0 to 4294967295")) return false;
        // The index entry is made before the message is appended, under the index it will have; a
        // repeated identifier fails with the column at the identifier.
        if (!messageIndex_.try_emplace(static_cast<std::uint32_t>(rawId), db_.messages.size()).second) {
            c_.reset(idAt);
            return c_.fail("expected an identifier no earlier message has");
        }
        CanMessage& m = db_.messages.emplace_back();
        m.rawId = static_cast<std::uint32_t>(rawId);
        m.extended = (m.rawId & kDbcExtendedFlag) != 0;
        m.id = m.rawId & ~kDbcExtendedFlag;
        std::int64_t length = 0;
        const std::string_view name = c_.name();
        if (name.empty() || !c_.expect(':') ||
            !c_.integer(0, kCanMaxPayloadBytes, length, "a length from 0 to 64 bytes"))
            return false;
        m.name = name;
        m.length = static_cast<int>(length);
        // The sender must stand on the message's line.
        if (c_.atLineEnd()) return c_.fail("expected the name of the sending node");
        const std::string_view sender = c_.name();
        if (sender.empty()) return false;
        if (sender != kDbcNoNode) m.sender = sender;
        // Gathered apart and then moved once, so that the message's list is made at its final size.
        signals_.clear();
        // Each pass looks at the next word and gives it back unless it is SG_; a failed signal
        // fails the whole read.
        for (;;) {
            const DbcCursor::Mark next = c_.mark();
            if (c_.word() != "SG_") {
                c_.reset(next);
                m.signals.assign(std::make_move_iterator(signals_.begin()),
                                 std::make_move_iterator(signals_.end()));
                return true;
            }
            if (!signal(signals_.emplace_back())) return false;
        }
    }

    // "SG_ name [M|mN|mNM] : start|length@order sign (factor,offset) [min|max] "unit" receivers"
    bool signal(CanSignal& s) {
        const std::string_view name = c_.name();
        if (name.empty()) return false;
        s.name = name;
        // A multiplexer mark is read only when something other than ':' follows the name.
        if (c_.peek() != ':' && !multiplexing(s)) return false;
        std::int64_t startBit = 0;
        std::int64_t length = 0;
        if (!c_.expect(':')) return false;
        c_.skipBlanks();
        const DbcCursor::Mark startAt = c_.mark();
        // The start bit is bounded by the whole 64-byte frame, not by the message's length.
        if (!c_.integer(0, kCanMaxPayloadBytes * 8 - 1, startBit, "a start bit from 0 to 511") ||
            !c_.expect('|') || !c_.integer(1, 64, length, "a bit length from 1 to 64") || !c_.expect('@'))
            return false;
        if (c_.accept('0'))
            s.littleEndian = false;
        else if (!c_.accept('1'))
            return c_.fail("expected 0 (Motorola order) or 1 (Intel order)");
        if (c_.accept('-'))
            s.isSigned = true;
        else if (!c_.accept('+'))
            return c_.fail("expected '+' or '-'");
        s.startBit = static_cast<int>(startBit);
        s.bitLength = static_cast<int>(length);
        // signalFits is handed the full frame size, so a signal can reach past the message's own
        // length but not past 64 bytes.
        if (!signalFits(s.startBit, s.bitLength, s.littleEndian, kCanMaxPayloadBytes)) {
            c_.reset(startAt);
            return c_.fail("expected a signal that ends within 64 bytes");
        }
        if (!c_.expect('(') || !c_.number(s.factor) || !c_.expect(',') || !c_.number(s.offset) ||
            !c_.expect(')') || !c_.expect('[') || !c_.number(s.minimum) || !c_.expect('|') ||
            !c_.number(s.maximum) || !c_.expect(']') || !c_.quoted(s.unit))
            return false;
        // Receivers end with the line, separated by commas or blanks.
        while (!c_.atLineEnd()) {
            const std::string_view receiver = c_.name();
            if (receiver.empty()) return false;
            if (receiver != kDbcNoNode) s.receivers.emplace_back(receiver);
            // The comma is optional, so receivers may be separated by blanks alone.
            if (!c_.atLineEnd()) c_.accept(',');
        }
        return true;
    }

    // "M" for a multiplexor, "mN" for a signal sent while the multiplexor holds N, "mNM" for both.
    bool multiplexing(CanSignal& s) {
        c_.skipBlanks();
        const DbcCursor::Mark at = c_.mark();
        const std::string_view w = c_.word();
        std::int64_t value = 0;
        if (w == "M") {
            s.multiplexor = true;
            return true;
        }
        // For example, "m12M" gives value 12 and also a multiplexor, "m3" gives value 3, and
        // digits beyond the int64 range fall through to the warning below.
        if (w.size() >= 2 && w[0] == 'm') {
            const bool alsoMultiplexor = w.back() == 'M';
            const std::string_view digits = w.substr(1, w.size() - (alsoMultiplexor ? 2 : 1));
            if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos &&
                readInteger(digits, 0, kInt64Max, value)) {
                s.multiplexValue = static_cast<std::uint64_t>(value);
                s.multiplexor = alsoMultiplexor;
                return true;
            }
        }
        // Any other mark (a lone "m") reads as a plain signal, as the common CAN tools read it.
        if (!w.empty() && c_.peek() == ':') {
            db_.warnings.push_back({at.line, DbcWarningKind::UnknownMultiplexer, s.name, std::string(w)});
            return true;
        }
        c_.reset(at);
        return c_.fail("expected ':'");
    }

    // "BU_ node", "BO_ id", "SG_ id signal", "EV_ variable", or for the network nothing at all.
    bool target(Target& t) {
        const char next = c_.peek();
        // A quoted text, a sign, a point or a digit next means the statement names no object, and
        // it targets the network.
        if (next == '"' || next == '-' || next == '+' || next == '.' || (next >= '0' && next <= '9')) {
            t = {&db_.comment, &db_.attributes};
            return true;
        }
        const DbcCursor::Mark kindAt = c_.mark();
        const std::string_view kind = c_.word();
        if (kind == "BU_") {
            const std::string_view name = c_.name();
            if (name.empty()) return false;
            for (CanNode& n : db_.nodes)
                if (n.name == name) t = {&n.comment, &n.attributes};
            return true;
        }
        if (kind == "BO_" || kind == "SG_") {
            std::int64_t rawId = 0;
            if (!c_.integer(0, 0xFFFFFFFF, rawId, "a message identifier from 0 to 4294967295")) return false;
            const auto found = messageIndex_.find(static_cast<std::uint32_t>(rawId));
            CanMessage* m = found == messageIndex_.end() ? nullptr : &db_.messages[found->second];
            if (kind == "BO_") {
                if (m) t = {&m->comment, &m->attributes};
                return true;
            }
            const std::string_view name = c_.name();
            if (name.empty()) return false;
            if (CanSignal* s = m ? signalNamed(*m, name) : nullptr) t = {&s->comment, &s->attributes};
            return true;
        }
        // The variable's name is read, but nothing is kept for it.
        if (kind == "EV_") return !c_.name().empty();
        c_.reset(kindAt);
        return c_.fail("expected BU_, BO_, SG_, EV_ or a value");
    }

    bool comment() {
        Target t;
        if (!target(t) || !c_.quoted(scratch_) || !endStatement()) return false;
        // A comment for an undeclared object is dropped; a later comment for the same object
        // replaces an earlier one.
        if (t.comment) *t.comment = scratch_;
        return true;
    }

    // A number (its digits kept as written) or a quoted text.
    bool value(DbcAttributeValue& v) {
        if (c_.peek() == '"') return c_.quoted(v.text);
        const DbcCursor::Mark at = c_.mark();
        double number = 0;
        if (!c_.number(number)) return false;
        v.number = number;
        // The text starts after the blanks peek skipped, so "+1.50" keeps its text while the
        // number is 1.5.
        v.text = c_.since(at);
        return true;
    }

    bool attributeValue() {
        Target t;
        DbcAttributeValue v;
        if (!c_.quoted(scratch_)) return false;
        const std::string name = scratch_;
        if (!target(t) || !value(v) || !endStatement()) return false;
        // A value is kept whether or not its definition has been read yet; applyDbcAttributes
        // completes it afterwards.
        if (t.attributes) setAttribute(*t.attributes, name, std::move(v));
        return true;
    }

    bool attributeDefinition() {
        DbcAttributeDefinition d;
        // No kind word before the quoted name makes the definition the network's.
        if (c_.peek() != '"') {
            const DbcCursor::Mark kindAt = c_.mark();
            const std::string_view kind = c_.word();
            if (kind == "BU_")
                d.object = DbcAttributeObject::Node;
            else if (kind == "BO_")
                d.object = DbcAttributeObject::Message;
            else if (kind == "SG_")
                d.object = DbcAttributeObject::Signal;
            else if (kind == "EV_")
                d.object = DbcAttributeObject::EnvironmentVariable;
            else {
                c_.reset(kindAt);
                return c_.fail("expected BU_, BO_, SG_, EV_ or a quoted name");
            }
        }
        if (!c_.quoted(d.name)) return false;
        c_.skipBlanks();
        const DbcCursor::Mark typeAt = c_.mark();
        const std::string_view type = c_.word();
        if (type == "INT" || type == "HEX" || type == "FLOAT") {
            d.type = type == "INT"   ? DbcAttributeType::Int
                     : type == "HEX" ? DbcAttributeType::Hex
                                     : DbcAttributeType::Float;
            if (!c_.number(d.minimum) || !c_.number(d.maximum)) return false;
        } else if (type == "ENUM") {
            d.type = DbcAttributeType::Enum;
            // Enumeration names are comma-separated, and there may be none.
            while (c_.peek() == '"') {
                if (!c_.quoted(d.enumValues.emplace_back())) return false;
                if (!c_.accept(',')) break;
            }
        } else if (type == "STRING") {
            d.type = DbcAttributeType::String;
        } else {
            c_.reset(typeAt);
            return c_.fail("expected INT, HEX, FLOAT, STRING or ENUM");
        }
        if (!endStatement()) return false;
        // A repeated name replaces the earlier definition in place, so any default set for the
        // earlier one is lost.
        for (DbcAttributeDefinition& earlier : db_.attributeDefinitions)
            if (earlier.name == d.name) {
                earlier = std::move(d);
                return true;
            }
        db_.attributeDefinitions.push_back(std::move(d));
        return true;
    }

    bool attributeDefault() {
        DbcAttributeValue v;
        // A default for a name not yet defined is dropped, so a BA_DEF_DEF_ must come after its
        // BA_DEF_.
        if (!c_.quoted(scratch_) || !value(v) || !endStatement()) return false;
        for (DbcAttributeDefinition& d : db_.attributeDefinitions)
            if (d.name == scratch_) d.defaultValue = std::move(v);
        return true;
    }

    // Pairs of an integer and its quoted name, up to ';'.
    bool valueNamePairs(std::vector<DbcValueName>& names) {
        // When the ';' is missing at a line end, pairs continue on the next line unless it starts
        // with a keyword. An empty list is accepted.
        while (!statementEnds()) {
            DbcValueName& n = names.emplace_back();
            if (!c_.integer(kInt64Min, kInt64Max, n.value, "an integer value or ';'") || !c_.quoted(n.text))
                return false;
        }
        return true;
    }

    // "VAL_ id signal pairs ;" or, for an environment variable, "VAL_ variable pairs ;".
    bool valueNames() {
        std::vector<DbcValueName> names;
        CanSignal* s = nullptr;
        const char next = c_.peek();
        // A digit next means a message identifier; otherwise the name is an environment
        // variable's, and its pairs are read and dropped.
        if (next >= '0' && next <= '9') {
            std::int64_t rawId = 0;
            if (!c_.integer(0, 0xFFFFFFFF, rawId, "a message identifier from 0 to 4294967295")) return false;
            const std::string_view name = c_.name();
            if (name.empty()) return false;
            const auto found = messageIndex_.find(static_cast<std::uint32_t>(rawId));
            if (found != messageIndex_.end()) s = signalNamed(db_.messages[found->second], name);
        } else if (c_.name().empty()) {
            return false;
        }
        if (!valueNamePairs(names)) return false;
        // Names for an unknown message or signal are dropped; a later VAL_ for the same signal
        // replaces the earlier names.
        if (s) s->valueNames = std::move(names);
        return true;
    }

    bool valueTable() {
        const std::string_view name = c_.name();
        if (name.empty()) return false;
        DbcValueTable table{std::string(name), {}};
        if (!valueNamePairs(table.values)) return false;
        // Tables are kept in file order, including repeated names.
        db_.valueTables.push_back(std::move(table));
        return true;
    }

    // "SIG_VALTYPE_ id signal : 1 ;" (1 for a 32-bit float, 2 for a 64-bit one, 0 for an integer)
    bool signalValueType() {
        std::int64_t rawId = 0;
        std::int64_t type = 0;
        if (!c_.integer(0, 0xFFFFFFFF, rawId, "a message identifier from 0 to 4294967295")) return false;
        const std::string_view name = c_.name();
        if (name.empty()) return false;
        // The ':' is optional.
        c_.accept(':');
        c_.skipBlanks();
        const DbcCursor::Mark typeAt = c_.mark();
        if (!c_.integer(0, 2, type, "0 (integer), 1 (32-bit float) or 2 (64-bit float)") || !endStatement())
            return false;
        const auto found = messageIndex_.find(static_cast<std::uint32_t>(rawId));
        CanSignal* s =
            found == messageIndex_.end() ? nullptr : signalNamed(db_.messages[found->second], name);
        if (!s) return true;
        // Types 1 and 2 require 32 and 64 bits, and type 0 takes any length. For example, a 16-bit
        // signal given type 1 fails with "expected 0 (integer) for a signal of 16 bits".
        const int bits = type == 1 ? 32 : type == 2 ? 64 : s->bitLength;
        if (s->bitLength != bits) {
            c_.reset(typeAt);
            return c_.fail("expected 0 (integer) for a signal of " + std::to_string(s->bitLength) + " bits");
        }
        s->valueType = type == 1   ? CanSignalValueType::Float32
                       : type == 2 ? CanSignalValueType::Double
                                   : CanSignalValueType::Integer;
        return true;
    }

    // Returns the first signal of that name; the reader does not refuse repeated names within a
    // message.
    static CanSignal* signalNamed(CanMessage& m, std::string_view name) {
        for (CanSignal& s : m.signals)
            if (s.name == name) return &s;
        return nullptr;
    }

    DbcCursor c_;
    CanDatabase db_;
    struct {
        std::string_view keyword;
        int line = 0;
    } statement_; // the statement being read
    // Maps a raw identifier to an index into db_.messages. Indexes stay valid as the vector grows,
    // where pointers would not.
    std::unordered_map<std::uint32_t, std::size_t> messageIndex_;
    // Reused from message to message and cleared at the start of each one.
    std::vector<CanSignal> signals_;
    std::string scratch_;
};

} // namespace

DbcReadResult readDbc(std::string_view bytes) {
    try {
        std::string converted;
        // converted lives as long as the reader, because the text view handed to the reader may
        // point into it.
        DbcReader reader(decodeTextFile(bytes, converted));
        if (!reader.read()) return reader.error();
        applyDbcAttributes(reader.database());
        return std::move(reader.database());
    } catch (const std::bad_alloc&) {
        return DbcError{0, 0, "not enough memory to read the file"};
    }
}

DbcReadResult readDbcFile(const std::filesystem::path& file) {
    std::string bytes;
    if (!readWholeFile(file, bytes)) return DbcError{0, 0, "cannot read the file"};
    return readDbc(bytes);
}

} // namespace zz
