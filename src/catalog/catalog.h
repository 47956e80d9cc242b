#pragma once
// The message catalog: 5400 numbered texts, built in English and overridden entry by entry by a
// language file of the LANGUAGE folder.
#include "common/message.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zz {

class Catalog {
  public:
    static constexpr int kSize = 5400;

    // Empty until the first load (the program builds it empty, then loads it before any dialog).
    Catalog() = default;

    // Entry n; numbers outside 0..kSize-1 give the empty text rather than failing.
    const std::string& text(CatalogEntry n) const;
    std::string operator[](CatalogEntry n) const { return text(n); }
    int size() const { return static_cast<int>(texts_.size()); }

    // Clears the catalog and fills it with the English table.
    void resetToEnglish();
    void set(CatalogEntry n, std::string_view text);

    // Entries, literals and row numbers of a message, joined with nothing between them.
    std::string compose(const Message& message) const;
    // The same appended to `out`, for texts built in bulk.
    void composeTo(std::string& out, const Message& message) const;

  private:
    std::vector<std::string> texts_;
};

// Overrides entries from the lines of a language file (already read into memory).
void applyLanguageText(Catalog& catalog, std::string_view fileBytes);
// Overrides entries from a language file; a file that cannot be read leaves the catalog as it is.
void applyLanguageFile(Catalog& catalog, const std::filesystem::path& file);

// Load catalog: the English table, then language + ".lng" from the LANGUAGE folder. When that file is
// missing, `language` becomes "English" and English.lng applies when present.
void loadCatalog(Catalog& catalog, std::string& language, const std::filesystem::path& languageFolder);
// The same over several LANGUAGE folders: the first that holds the file gives it.
void loadCatalog(Catalog& catalog, std::string& language,
                 const std::vector<std::filesystem::path>& languageFolders);

// One line per entry in language-file form, STR<n> = ¶<text>¶, each ended by LF: a translator's
// template that, applied as a language file, reproduces the catalog.
std::string catalogTemplate(const Catalog& catalog);

} // namespace zz
