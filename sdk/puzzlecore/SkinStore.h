#pragma once

#include <cstddef>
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
/// "StoreData.dat" in the data folder. The file is read only when it is a regular file of at most
/// kMaxFileBytes, opened without blocking (a FIFO or a device in its place is never waited on or read
/// through). One that cannot be used (not a regular file, too large, cut short, malformed, or naming
/// products the catalogue does not hold) gives the default products, says so in the log, and is kept aside
/// as "StoreData.dat.corrupt-N" before anything could be saved over it; when it cannot be moved, the store
/// keeps its choices in memory for the run and leaves the file as it is. A save writes a temporary file and
/// renames it over the old one, so a crash never leaves half a file.
class SkinStore {
public:
    static constexpr const char* kFileName = "StoreData.dat";
    /// The largest file the store reads: a few lines of ids are far below it.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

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
    /// Whether the product is had: asks the product itself (a placeholder never is).
    static bool IsProductUnlocked(int id);
    /// Whether the store's unlocked list holds the id (what a product's own answer starts from).
    static bool IsListedUnlocked(int id);
    /// Raised with every product selected.
    static engine::Event<StoreProduct*>& OnProductSelected();
    /// Where the store keeps its file.
    static std::filesystem::path FilePath();
    /// Writes the choices to the file.
    static bool Save();

private:
    static void Load();
    static void UseDefaults(const std::string& why);
    /// Defaults, with the unusable file moved out of the way first.
    static void SetAsideAndUseDefaults(const std::string& why);
};

}  // namespace sdk
