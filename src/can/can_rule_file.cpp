/*
 * Turns rule files into rule lists and back through pugixml, with the Rule type's kAttributes
 * giving each attribute's name, default and position. Loading and parsing share rulesOf as the
 * callback of the XML readers; saving builds a fresh document from the used rules and hands its
 * text to an atomic write.
 */
#include "can/can_rule_file.h"

#include "common/atomic_file.h"
#include "common/xml_access.h"

namespace zz {
namespace {

using can_schema::kYes;

// Fields are read in kAttributes order, so a conditional default sees the earlier field already
// filled: a send row without Time reads "0" when OnTimer is exactly kYes and empty otherwise.
template <class Rule> Rule ruleOf(pugi::xml_node row) {
    Rule rule;
    for (std::size_t f = 0; f < Rule::kAttributes.size(); ++f) {
        const CanAttribute& a = Rule::kAttributes[f];
        const bool defaultApplies =
            a.defaultOnlyWithYes < 0 || rule.text[static_cast<std::size_t>(a.defaultOnlyWithYes)] == kYes;
        rule.text[f] = attrText(row, a.column.field, defaultApplies ? a.whenMissing : "");
    }
    return rule;
}

// rowsInFile counts every child row, so a file of 600 rows keeps 512 rules and reports 600.
template <class Rule> CanRuleList<Rule> rulesOf(const XmlFile& file) {
    CanRuleList<Rule> list;
    list.status = file.status;
    // A missing or damaged file keeps its status and an empty list.
    if (file.status != LoadStatus::Loaded) return list;
    const auto rows = rowsOf(file.root());
    list.rowsInFile = rows.size();
    for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(kCanRuleRows); ++i)
        list.rules.push_back(ruleOf<Rule>(rows[i]));
    return list;
}

template <class Rule> void buildDocument(const std::vector<Rule>& rules, pugi::xml_document& doc) {
    pugi::xml_node root = doc.append_child(Rule::kRoot);
    const std::size_t used = usedRuleCount(rules);
    for (std::size_t i = 0; i < used; ++i) {
        pugi::xml_node row = root.append_child(can_schema::kRow);
        // Every attribute is written, empty ones included, in kAttributes order.
        for (std::size_t f = 0; f < Rule::kAttributes.size(); ++f)
            row.append_attribute(Rule::kAttributes[f].column.field).set_value(rules[i].text[f].c_str());
    }
}

} // namespace

template <class Rule> CanRuleList<Rule> loadCanRules(const std::filesystem::path& path) {
    return readXmlFile(path, rulesOf<Rule>);
}

template <class Rule> CanRuleList<Rule> parseCanRules(std::string_view bytes) {
    return readXmlBytes(bytes, rulesOf<Rule>);
}

template <class Rule> std::string canRulesText(const std::vector<Rule>& rules) {
    pugi::xml_document doc;
    buildDocument(rules, doc);
    return projectXmlText(doc);
}

template <class Rule>
SaveResult saveCanRules(const std::vector<Rule>& rules, const std::filesystem::path& path) {
    return writeFileAtomically(path, canRulesText(rules));
}

template CanRuleList<CanReceiveRule> loadCanRules(const std::filesystem::path&);
template CanRuleList<CanSendRule> loadCanRules(const std::filesystem::path&);
template CanRuleList<CanReceiveRule> parseCanRules(std::string_view);
template CanRuleList<CanSendRule> parseCanRules(std::string_view);
template SaveResult saveCanRules(const std::vector<CanReceiveRule>&, const std::filesystem::path&);
template std::string canRulesText(const std::vector<CanReceiveRule>&);
template std::string canRulesText(const std::vector<CanSendRule>&);
template SaveResult saveCanRules(const std::vector<CanSendRule>&, const std::filesystem::path&);

} // namespace zz
