#include "catalog/catalog.h"

#include "catalog/english_table.h"
#include "catalog/language_list.h"
#include "common/text.h"

namespace zz {

const std::string& Catalog::text(CatalogEntry entry) const {
    static const std::string empty;
    const int n = entry.number();
    if (n < 0 || n >= size()) return empty;
    return texts_[static_cast<std::size_t>(n)];
}

void Catalog::resetToEnglish() {
    texts_.assign(kSize, " ");
    for (const auto& e : englishEntries())
        texts_[static_cast<std::size_t>(e.number)] = e.text;
}

void Catalog::set(CatalogEntry entry, std::string_view text) {
    // Into the entry's own string: a language applied over another reuses its room.
    const int n = entry.number();
    if (n >= 0 && n < size()) texts_[static_cast<std::size_t>(n)].assign(text);
}

std::string Catalog::compose(const Message& message) const {
    std::string out;
    composeTo(out, message);
    return out;
}

void Catalog::composeTo(std::string& out, const Message& message) const {
    for (const auto& part : message.parts())
        out += part.entry ? text(*part.entry) : part.text;
}

void loadCatalog(Catalog& catalog, std::string& language, const std::filesystem::path& languageFolder) {
    loadCatalog(catalog, language, std::vector{languageFolder});
}

void loadCatalog(Catalog& catalog, std::string& language,
                 const std::vector<std::filesystem::path>& languageFolders) {
    catalog.resetToEnglish();
    // The name comes from the settings file: only a plain name may pick a file, so no language file is
    // read from outside the LANGUAGE folders.
    if (isPlainFileName(language)) {
        if (const auto file = findLanguageFile(languageFolders, language + ".lng"); !file.empty()) {
            applyLanguageFile(catalog, file);
            return;
        }
    }
    language = "English";
    if (const auto english = findLanguageFile(languageFolders, "English.lng"); !english.empty())
        applyLanguageFile(catalog, english);
}

std::string catalogTemplate(const Catalog& catalog) {
    std::string out;
    for (int n = 0; n < catalog.size(); ++n) {
        out += "STR" + std::to_string(n) + " = \xC2\xB6" + catalog.text(CatalogEntry(n)) + "\xC2\xB6\n";
    }
    return out;
}

} // namespace zz
