#include "sdk/purchase/IAPButton.h"

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "sdk/purchase/PurchaseStore.h"

namespace sdk {

void IAPButton::Methods(engine::MethodTable<IAPButton>& m) {
    m.Add("Purchase", &IAPButton::Purchase);
}

void IAPButton::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<IAPButton> self(this);
        button->onClick.AddListener([self] {
            if (self) self->Purchase();
        });
    }
}

void IAPButton::Start() {
    // A purchase the store finished after its buyer's scene was gone is delivered here, as the real service
    // delivers unfinished transactions to the next listener of the product.
    while (PurchaseStore::TakeUnclaimed(productId)) onPurchaseComplete.Invoke();
}

void IAPButton::Purchase() {
    engine::Ref<IAPButton> self(this);
    PurchaseStore::Purchase(
        productId,
        [self](const std::string& product) {
            if (self) {
                self->onPurchaseComplete.Invoke();
                return;
            }
            // The buyer's scene went while the sheet was up: another button of the product takes it now, or
            // the next one that starts.
            for (IAPButton* other : engine::FindObjectsOfType<IAPButton>(true))
                if (other->productId == product) {
                    other->onPurchaseComplete.Invoke();
                    return;
                }
            PurchaseStore::KeepUnclaimed(product);
        },
        [self](const std::string&, PurchaseFailureReason reason) {
            if (self) self->onPurchaseFailed.Invoke(std::string(PurchaseStore::ReasonName(reason)));
        });
}

}  // namespace sdk
