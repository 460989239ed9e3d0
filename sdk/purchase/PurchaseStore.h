#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// What the simulated store answers to every purchase (the command line's `--store`).
enum class StoreOutcome { Approve, Cancel, Fail };

/// Why a purchase did not complete.
enum class PurchaseFailureReason {
    UserCancelled,
    PaymentDeclined,
    ProductUnavailable,
    ExistingPurchasePending
};

/// Stand-in for the platform's in-app purchase service: a fixed catalogue of products and a store sheet
/// that answers after a short while on the service thread, handed back to the main thread as the real
/// service does. Every request and answer is a `purchase` line of the transcript.
class PurchaseStore {
public:
    /// The fixed products.
    static constexpr const char* kRemoveAds = "remove_ads";
    static constexpr const char* kUnlockAllCars = "unlock_all_cars";
    static constexpr const char* kUnlockAllLevels = "unlock_all_levels";
    static constexpr const char* kBuyEverything = "buy_everything";

    /// Runs on the main thread with the product bought.
    using Completed = std::function<void(const std::string& productId)>;
    /// Runs on the main thread with the product and the reason it was not bought.
    using Failed = std::function<void(const std::string& productId, PurchaseFailureReason reason)>;

    /// The store's answer to every purchase from now on; approve unless set.
    static StoreOutcome outcome;
    /// Unscaled seconds the store sheet stays up before it answers.
    static double sheetSeconds;

    /// Every product of the catalogue, in catalogue order.
    static const std::vector<std::string>& Products();
    static bool IsProduct(const std::string& productId);

    /// Opens the store sheet for a product; exactly one of the callbacks runs later, on the main thread. An
    /// unknown product, or a second purchase while one is open, fails at the next frame.
    static void Purchase(const std::string& productId, Completed onCompleted, Failed onFailed);
    /// True while a store sheet is open.
    static bool IsPurchasing();

    /// Keeps a bought product whose buyer was gone by the time the store answered; the store hands it to the
    /// next purchase button of that product that starts, as a real store repeats unfinished transactions.
    static void KeepUnclaimed(const std::string& productId);
    /// Takes one kept purchase of the product; false when there is none.
    static bool TakeUnclaimed(const std::string& productId);

    /// "approve", "cancel" or "fail".
    static std::optional<StoreOutcome> ParseOutcome(std::string_view text);
    static const char* OutcomeName(StoreOutcome outcome);
    static const char* ReasonName(PurchaseFailureReason reason);

    /// Back to approve, no sheet open, nothing kept.
    static void Reset();
};

}  // namespace sdk
