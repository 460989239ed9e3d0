#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "sdk/puzzlecore/StoreProduct.h"

namespace sdk {

/// The skin store: its product catalogue, the selected product of each type and the unlocked ids, saved in
/// "StoreData.dat" in the data folder. A file that is missing, cut short or unreadable, or that names
/// products the catalogue does not hold, gives the default products (and says so in the log); a save
/// writes a temporary file and renames it over the old one, so a crash never leaves half a file.
class SkinStore {
public:
    static constexpr const char* kFileName = "StoreData.dat";

    /// Sets the catalogue and loads the saved choices (defaults when there are none).
    static void Init(std::vector<std::shared_ptr<StoreProduct>> products);
    /// Drops the catalogue and choices (the puzzle scene is gone).
    static void Clear();
    static const std::vector<std::shared_ptr<StoreProduct>>& Products();
    /// The product with that id, or null.
    static std::shared_ptr<StoreProduct> GetProduct(int id);
    /// The selected product of the type, or null.
    static std::shared_ptr<StoreProduct> GetSelectedProduct(ProductType type);
    /// Unlocks (when it can be) and selects the product, saves, and tells the subscribers.
    static bool SelectProduct(int id);
    static bool IsProductUnlocked(int id);
    /// Raised with every product selected.
    static engine::Event<StoreProduct*>& OnProductSelected();
    /// Where the store keeps its file.
    static std::filesystem::path FilePath();
    /// Writes the choices to the file.
    static bool Save();

private:
    static void Load();
    static void UseDefaults(const std::string& why);
};

}  // namespace sdk
