#include "sdk/puzzlecore/SkinStore.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Application.h"
#include "engine/Debug.h"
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

}  // namespace

void SkinStore::Init(std::vector<std::shared_ptr<StoreProduct>> products) {
    S().products = std::move(products);
    Load();
}

void SkinStore::Clear() {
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
    if (!IsProductUnlocked(id)) {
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
    if (!why.empty()) engine::Debug::LogWarning("[Store Module] " + why + ": using the default products");
}

void SkinStore::Load() {
    const std::filesystem::path path = FilePath();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) {
        UseDefaults("");
        return;
    }
    std::ifstream file(path);
    std::string line;
    if (!file || !std::getline(file, line) || line != kHeader) {
        UseDefaults(std::string(kFileName) + " is unreadable");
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
        UseDefaults(std::string(kFileName) + " is cut short or malformed");
        return;
    }
    for (const auto& [type, id] : selected) {
        const std::shared_ptr<StoreProduct> product = GetProduct(id);
        if (!product || product->type != type) {
            UseDefaults(std::string(kFileName) + " names an unknown product " + std::to_string(id));
            return;
        }
    }
    for (int id : unlocked) {
        if (!GetProduct(id)) {
            UseDefaults(std::string(kFileName) + " names an unknown product " + std::to_string(id));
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
    if (path.empty()) return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << kHeader << "\n";
        for (const auto& [type, id] : S().selected)
            file << "selected " << static_cast<int>(type) << " " << id << "\n";
        file << "unlocked";
        for (int id : S().unlocked) file << " " << id;
        file << "\n" << kEnd << "\n";
        file.flush();
        if (!file) {
            engine::Debug::LogError(std::string("[Store Module] could not write ") + kFileName);
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        engine::Debug::LogError(std::string("[Store Module] could not replace ") + kFileName + ": " +
                                error.message());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace sdk
