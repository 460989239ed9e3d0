#pragma once

#include <string>

namespace sdk {

/// The kind of skin a store product is.
enum class ProductType { Car = 0, Environment = 1 };
/// Whether a product can be had or only holds a place in the store's pages.
enum class ProductBehaviour { Default = 0, Placeholder = 1 };

/// One product of the skin store. Games derive their skins from it and say what unlocking does.
class StoreProduct {
public:
    virtual ~StoreProduct() = default;

    int id = 0;
    std::string name;
    ProductType type = ProductType::Car;
    ProductBehaviour behaviour = ProductBehaviour::Default;
    bool isDefault = false;  ///< selected and unlocked when the store has nothing saved for its type

    /// What choosing the product does in the game.
    virtual void Unlock() {}
    /// True once the store's unlocked list holds the product.
    virtual bool IsUnlocked() const;
    /// Whether the store may unlock it.
    virtual bool CanBeUnlocked() const { return behaviour == ProductBehaviour::Default; }
};

}  // namespace sdk
