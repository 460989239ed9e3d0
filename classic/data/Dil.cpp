#include "classic/data/Dil.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <stdexcept>

#include "classic/data/ClassicKeys.h"
#include "classic/data/Database.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Statics.h"
#include "engine/ui/Text.h"

namespace classic {

std::unordered_map<std::string, std::string> Dil::dictionary;
ENGINE_RESET_STATIC(Dil::dictionary, {});

namespace {

constexpr char kColumnSeparator = '@';
const std::string kFontSizeKey = "font_size";

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> columns;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = line.find(kColumnSeparator, begin);
        columns.push_back(line.substr(begin, end == std::string::npos ? std::string::npos : end - begin));
        if (end == std::string::npos) return columns;
        begin = end + 1;
    }
}

// Every occurrence, left to right; a replacement is not searched again.
std::string ReplaceAll(const std::string& text, const std::string& key, const std::string& replacement) {
    std::string result;
    std::size_t begin = 0;
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, begin)) {
        result.append(text, begin, at - begin).append(replacement);
        begin = at + key.size();
    }
    return result.append(text, begin, std::string::npos);
}

// A scaled size, truncated toward zero and held inside the int range: a table with an absurd factor must
// not turn a size into an out-of-range conversion.
int TruncatedSize(float size) {
    if (size >= 2147483648.0f) return INT_MAX;
    if (size <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(size);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// An integer as the table's authors write one: blanks around it and a sign allowed, nothing else.
// Throws std::invalid_argument with the reason, which the caller logs.
int ParsePercent(const std::string& cell) {
    std::size_t begin = 0, end = cell.size();
    while (begin < end && IsBlank(cell[begin])) ++begin;
    while (end > begin && IsBlank(cell[end - 1])) --end;
    if (begin < end && cell[begin] == '+') ++begin;
    int value = 0;
    const char* first = cell.data() + begin;
    const char* last = cell.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || first == last)
        throw std::invalid_argument("The font size '" + cell + "' is not a whole number.");
    return value;
}

}  // namespace

void Dil::Methods(engine::MethodTable<Dil>& m) {
    m.Add("SetLang", &Dil::SetLang);
    m.Add("RM_ADS", &Dil::RM_ADS);
}

int Dil::ColumnCount() const {
    return diction.empty() ? 0 : static_cast<int>(diction.front().size());
}

void Dil::Start() {
    langId = Database::Instance().Lang;
    ProcessCSV();
    UpdateTexts();
}

void Dil::ProcessCSV() {
    diction.clear();
    std::size_t standard = 0;
    std::size_t before = 0;
    int n = 0;
    std::size_t begin = 0;
    while (begin <= csvFile.size()) {
        std::size_t end = csvFile.find_first_of("\r\n", begin);
        if (end == std::string::npos) end = csvFile.size();
        const std::string line = csvFile.substr(begin, end - begin);
        begin = end + 1;
        if (line.empty()) continue;

        std::vector<std::string> columns = Split(line);
        ++n;
        if (n == 1) standard = columns.size();
        if (n > 1 && columns.size() != before)
            throw std::runtime_error("şu satırın sutun sayısı farklı :" + std::to_string(n) + " standart:" +
                                     std::to_string(standard) + " osatır:" + std::to_string(columns.size()));
        before = columns.size();
        // An empty phrase would be found in every text and swallow the whole table.
        if (columns.front().empty()) {
            engine::Debug::LogError("Localisation row " + std::to_string(n) +
                                    " has no phrase; it is skipped.");
            continue;
        }
        diction.push_back(std::move(columns));
    }
    // Longest phrase first, so that "Play Game" is found before "Play"; equal lengths keep the table's order.
    std::stable_sort(diction.begin(), diction.end(),
                     [](const auto& a, const auto& b) { return a.front().size() > b.front().size(); });
}

void Dil::UpdateTexts() {
    if (langId < 0 || (langId > 0 && langId >= ColumnCount())) {
        engine::Debug::LogWarning("Language " + std::to_string(langId) +
                                  " is not in the table; the texts stay as "
                                  "written.");
        langId = 0;
    }
    if (langId == 0) return;
    UpdateDictionary();
    texts.clear();

    const auto size = dictionary.find(kFontSizeKey);
    try {
        if (size == dictionary.end())
            throw std::invalid_argument("The given key '" + kFontSizeKey +
                                        "' was not present in the dictionary.");
        const int percent = ParsePercent(size->second);
        // A factor of 0 or less would shrink every text to nothing and make the way back a division by 0.
        if (percent <= 0)
            throw std::invalid_argument("The font size " + std::to_string(percent) + " is not above 0.");
        fontsize = static_cast<float>(percent) / 100.0f;
    } catch (const std::invalid_argument& e) {
        engine::Debug::Log(std::string("HATA:") + e.what());
    }

    for (engine::Text* text : engine::FindObjectsOfType<engine::Text>(true)) Process(text);
    translated = true;
}

void Dil::UpdateDictionary() {
    const auto column = static_cast<std::size_t>(langId);
    for (const auto& row : diction)
        if (column < row.size()) dictionary[row.front()] = row[column];
}

void Dil::Process(engine::Text* txt) {
    if (!engine::IsAlive(txt)) return;
    const auto column = static_cast<std::size_t>(langId);
    for (const auto& row : diction) {
        const std::string& key = row.front();
        if (column >= row.size() || txt->text.find(key) == std::string::npos) continue;
        texts.push_back({txt, txt->text});
        txt->text = ReplaceAll(txt->text, key, row[column]);
        txt->fontSize = TruncatedSize(fontsize * static_cast<float>(txt->fontSize));
        return;
    }
    engine::Debug::Log("[HATA] Dil verisi bulunamadı [" + txt->text + "] Dil no:" + std::to_string(langId));
}

void Dil::UpdateTextsBack() {
    if (!translated) return;
    for (const SafeText& safe : texts) {
        engine::Text* text = safe.text.get();
        if (!text) continue;  // destroyed since the pass
        text->text = safe.first;
        text->fontSize = TruncatedSize(static_cast<float>(text->fontSize) / fontsize);
    }
    translated = false;
}

void Dil::SetLang(int id) {
    UpdateTextsBack();
    langId = id;
    UpdateTexts();
    // What is stored is the language in effect: a number the table lacks has fallen back to 0.
    Database::Instance().Lang = langId;
}

void Dil::RM_ADS() {
    engine::PlayerPrefs::SetInt(ClassicKeys::removeads, 1);
}

}  // namespace classic
