#include "sdk/puzzlecore/SkinStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/LocalFile.h"
#include "engine/Statics.h"

namespace sdk {

namespace {

// The file, line by line: a header, the selected id of each type, the unlocked ids, and an end mark that
// tells a complete file from one cut short.
constexpr const char* kHeader = "StoreData 1";
constexpr const char* kEnd = "end";

struct StoreState {
    std::vector<std::shared_ptr<StoreProduct>> products;
    std::map<ProductType, int> selected;
    std::set<int> unlocked;
    engine::Event<StoreProduct*> productSelected;
    bool saving = true;  ///< false while an unusable file that could not be moved lies in the store's place
};

StoreState& S() {
    static StoreState state;
    return state;
}

const bool kResetRegistered = engine::Statics::Register([] {
    SkinStore::Clear();
    S().productSelected.Clear();
});

bool ParseId(std::istringstream& in, int& id) {
    return static_cast<bool>(in >> id);
}

enum class FileRead { Read, Missing, Unusable };

// Reads the store's file as the game reads any file it is handed: without blocking, so that a FIFO in its
// place is refused instead of waited on, and only a regular file, only up to the cap, so that a link to a
// device never reads on and on.
FileRead ReadStoreFile(const std::filesystem::path& path, std::string& text, std::string& why) {
    engine::LocalFile::Read read = engine::LocalFile::ReadRegular(path, SkinStore::kMaxFileBytes);
    const std::string reason = std::strerror(read.errorNumber);
    using Problem = engine::LocalFile::Problem;
    switch (read.problem) {
        case Problem::None:
            text = std::move(read.text);
            return FileRead::Read;
        case Problem::Missing:
            return FileRead::Missing;
        case Problem::OpenFailed:
            why = "cannot be opened (" + reason + ")";
            break;
        case Problem::StatFailed:
        case Problem::ReadFailed:
            why = "cannot be read (" + reason + ")";
            break;
        case Problem::Folder:
            why = "is a folder";
            break;
        case Problem::NotRegular:
            why = "is not a regular file";
            break;
        case Problem::TooLarge:
            why = "is larger than " + std::to_string(SkinStore::kMaxFileBytes / 1024) + " KiB";
            break;
    }
    return FileRead::Unusable;
}

// Moves the file (or the link, FIFO or folder in its place) to the first free "<name>.corrupt-N"; the new
// path, or empty with the reason.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error) {
    for (int n = 1; n <= 10000; ++n) {
        std::filesystem::path candidate = path;
        candidate += ".corrupt-" + std::to_string(n);
        const int failed = engine::LocalFile::RenameNoReplace(path, candidate);
        if (failed == 0) return candidate;
        if (failed != EEXIST && failed != ENOTEMPTY) {
            error = std::strerror(failed);
            return {};
        }
    }
    error = "no free name next to it";
    return {};
}

}  // namespace

void SkinStore::Init(std::vector<std::shared_ptr<StoreProduct>> products) {
    S().products = std::move(products);
    Load();
}

void SkinStore::Clear() {
    S().saving = true;
    S().products.clear();
    S().selected.clear();
    S().unlocked.clear();
}

const std::vector<std::shared_ptr<StoreProduct>>& SkinStore::Products() {
    return S().products;
}

std::shared_ptr<StoreProduct> SkinStore::GetProduct(int id) {
    for (const auto& p : S().products)
        if (p && p->id == id) return p;
    return nullptr;
}

std::shared_ptr<StoreProduct> SkinStore::GetSelectedProduct(ProductType type) {
    const auto it = S().selected.find(type);
    return it == S().selected.end() ? nullptr : GetProduct(it->second);
}

bool SkinStore::SelectProduct(int id) {
    const std::shared_ptr<StoreProduct> product = GetProduct(id);
    if (!product || product->behaviour == ProductBehaviour::Placeholder) return false;
    if (!product->IsUnlocked()) {
        if (!product->CanBeUnlocked()) return false;
        S().unlocked.insert(id);
    }
    S().selected[product->type] = id;
    Save();
    product->Unlock();
    S().productSelected.Invoke(product.get());
    return true;
}

bool SkinStore::IsProductUnlocked(int id) {
    const std::shared_ptr<StoreProduct> product = GetProduct(id);
    return product && product->IsUnlocked();
}

bool SkinStore::IsListedUnlocked(int id) {
    return S().unlocked.count(id) != 0;
}

engine::Event<StoreProduct*>& SkinStore::OnProductSelected() {
    return S().productSelected;
}

std::filesystem::path SkinStore::FilePath() {
    // Without a data folder (a test's in-memory run) the store keeps its choices in memory only.
    if (engine::Application::persistentDataPath.empty()) return {};
    return engine::Application::persistentDataPath / kFileName;
}

void SkinStore::UseDefaults(const std::string& why) {
    S().selected.clear();
    S().unlocked.clear();
    for (const auto& p : S().products) {
        if (!p || !p->isDefault) continue;
        S().unlocked.insert(p->id);
        if (!S().selected.count(p->type)) S().selected[p->type] = p->id;
    }
    if (!why.empty()) engine::Debug::LogWarning("[Store Module] " + why);
}

void SkinStore::SetAsideAndUseDefaults(const std::string& why) {
    const std::filesystem::path path = FilePath();
    std::string error;
    const std::filesystem::path kept = MoveAside(path, error);
    const std::string file = std::string(kFileName) + " " + why;
    if (kept.empty()) {
        // Left where it is, and nothing is saved over it: the choices of this run stay in memory.
        S().saving = false;
        UseDefaults(file + ": using the default products; it could not be moved aside (" + error +
                    "), so this run saves no choice over it");
        return;
    }
    UseDefaults(file + ": using the default products; kept it as " + kept.filename().string());
}

void SkinStore::Load() {
    S().saving = true;
    const std::filesystem::path path = FilePath();
    if (path.empty()) {
        UseDefaults("");
        return;
    }
    std::string text;
    std::string why;
    switch (ReadStoreFile(path, text, why)) {
        case FileRead::Missing:
            UseDefaults("");
            return;
        case FileRead::Unusable:
            SetAsideAndUseDefaults(why);
            return;
        case FileRead::Read:
            break;
    }
    std::istringstream file(text);
    std::string line;
    if (!std::getline(file, line) || line != kHeader) {
        SetAsideAndUseDefaults("is not a store file");
        return;
    }
    std::map<ProductType, int> selected;
    std::set<int> unlocked;
    bool complete = false;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == kEnd) {
            complete = true;
            break;
        }
        int first = 0;
        if (word == "selected") {
            int id = 0;
            if (!ParseId(in, first) || !ParseId(in, id) || (first != 0 && first != 1)) break;
            selected[static_cast<ProductType>(first)] = id;
        } else if (word == "unlocked") {
            while (ParseId(in, first)) unlocked.insert(first);
            if (!in.eof()) break;
        } else {
            break;
        }
    }
    if (!complete) {
        SetAsideAndUseDefaults("is cut short or malformed");
        return;
    }
    for (const auto& [type, id] : selected) {
        const std::shared_ptr<StoreProduct> product = GetProduct(id);
        if (!product || product->type != type) {
            SetAsideAndUseDefaults("names an unknown product " + std::to_string(id));
            return;
        }
        // A placeholder stands for a skin still to come: it has nothing to show.
        if (product->behaviour == ProductBehaviour::Placeholder) {
            SetAsideAndUseDefaults("selects the placeholder product " + std::to_string(id));
            return;
        }
    }
    for (int id : unlocked) {
        if (!GetProduct(id)) {
            SetAsideAndUseDefaults("names an unknown product " + std::to_string(id));
            return;
        }
    }
    // A type the file does not name falls back to its default product.
    UseDefaults("");
    for (const auto& [type, id] : selected) S().selected[type] = id;
    S().unlocked.insert(unlocked.begin(), unlocked.end());
    for (const auto& [type, id] : S().selected) S().unlocked.insert(id);
}

bool SkinStore::Save() {
    const std::filesystem::path path = FilePath();
    if (path.empty() || !S().saving) return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ostringstream content;
    content << kHeader << "\n";
    for (const auto& [type, id] : S().selected)
        content << "selected " << static_cast<int>(type) << " " << id << "\n";
    content << "unlocked";
    for (int id : S().unlocked) content << " " << id;
    content << "\n" << kEnd << "\n";
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::string why;
    if (!engine::LocalFile::WriteNew(temporary, content.str(), why)) {
        engine::Debug::LogError(std::string("[Store Module] could not write ") + kFileName + ": " + why);
        ::unlink(temporary.c_str());
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        engine::Debug::LogError(std::string("[Store Module] could not replace ") + kFileName + ": " +
                                error.message());
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace sdk
