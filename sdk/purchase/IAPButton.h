#pragma once

#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace sdk {

/// The purchase service's button: a press on the Button of the same object opens the store sheet for its
/// product; the answer raises onPurchaseComplete (bought) or onPurchaseFailed (with the reason's name). A
/// purchase whose button is gone when the store answers goes to another button of the product.
class IAPButton : public engine::MonoBehaviour {
    ENGINE_METHODS(IAPButton)
public:
    /// The product this button sells (one of PurchaseStore's catalogue).
    std::string productId;
    /// Raised on the main thread once the product is bought; the scene binds the grant here.
    engine::UIEvent onPurchaseComplete;
    /// Raised with the reason's name ("UserCancelled", ...) when the purchase did not go through.
    engine::UIEvent onPurchaseFailed;

    /// Opens the store sheet for the product (also bound to the object's Button).
    void Purchase();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace sdk
