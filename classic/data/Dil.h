#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "classic/data/SafeText.h"
#include "engine/MonoBehaviour.h"

namespace engine {
class Text;
}

namespace classic {

/// Translates the user interface by substituting phrases from a table, and can undo it.
///
/// The table is text: rows separated by CR or LF, columns by '@'. Column 0 is the phrase as the scenes write
/// it, column k the phrase in language k; a "font_size" row gives each language's font-size factor in
/// percent. Every UI text loaded, active or not, has the longest phrase it contains replaced and its size
/// scaled.
class Dil : public engine::MonoBehaviour {
    ENGINE_METHODS(Dil)
public:
    /// Phrase to text in the current language, filled by every translation pass and never cleared;
    /// the font-size factor is read from it.
    static std::unordered_map<std::string, std::string> dictionary;

    std::string csvFile;  ///< the table's text (set by the scene)
    int langId = 0;       ///< the current language column; 0 leaves the texts as authored
    std::vector<std::vector<std::string>> diction;  ///< the table's rows, longest phrase first once loaded
    float fontsize = 1.0f;                          ///< the current language's font-size factor
    bool translated = false;                        ///< the texts are translated now
    std::vector<SafeText> texts;                    ///< what the last pass changed, for the way back

    /// Loads the table and translates into the stored language.
    void Start() override;

    /// Reverts the texts, makes `id` the language (stored as the store's Lang) and translates again.
    void SetLang(int id);
    /// Grants the classic generation's ads removal ("removeads" = 1).
    void RM_ADS();

    /// Reads the table; throws std::runtime_error when a line's column count differs from the one before.
    void ProcessCSV();
    /// Translates every loaded text into the current language (nothing for language 0).
    void UpdateTexts();
    /// Maps every phrase to its text in the current language.
    void UpdateDictionary();
    /// Translates one text by the longest phrase it contains.
    void Process(engine::Text* txt);
    /// Puts every text of the last pass back as it was, when translated.
    void UpdateTextsBack();

private:
    /// The language columns the table has (0 before it is loaded).
    int ColumnCount() const;
};

}  // namespace classic
