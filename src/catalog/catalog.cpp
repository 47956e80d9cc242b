#include "catalog/catalog.h"

#include "catalog/english_table.h"
#include "common/text.h"

namespace zz {

const std::string& Catalog::text(int n) const {
    static const std::string empty;
    if (n < 0 || n >= size()) return empty;
    return texts_[static_cast<std::size_t>(n)];
}

void Catalog::resetToEnglish() {
    texts_.assign(kSize, " ");
    for (const auto& e : englishEntries()) texts_[static_cast<std::size_t>(e.number)] = e.text;
}

void Catalog::set(int n, std::string text) {
    if (n >= 0 && n < size()) texts_[static_cast<std::size_t>(n)] = std::move(text);
}

std::string Catalog::compose(const Message& message) const {
    std::string out;
    for (const auto& part : message.parts()) out += part.entry >= 0 ? text(part.entry) : part.text;
    return out;
}

void loadCatalog(Catalog& catalog, std::string& language, const std::filesystem::path& languageFolder) {
    catalog.resetToEnglish();
    std::error_code ec;
    // The name comes from the settings file: only a plain name may pick a file, so no language file is
    // read from outside the LANGUAGE folder.
    const auto file = languageFolder / (language + ".lng");
    if (isPlainFileName(language) && std::filesystem::is_regular_file(file, ec)) {
        applyLanguageFile(catalog, file);
        return;
    }
    language = "English";
    const auto english = languageFolder / "English.lng";
    if (std::filesystem::is_regular_file(english, ec)) applyLanguageFile(catalog, english);
}

std::string catalogTemplate(const Catalog& catalog) {
    std::string out;
    for (int n = 0; n < catalog.size(); ++n) {
        out += "STR" + std::to_string(n) + " = \xC2\xB6" + catalog.text(n) + "\xC2\xB6\n";
    }
    return out;
}

} // namespace zz
