/*
 * Runs one simulated purchase at a time: a request is checked against the catalogue, waits out the
 * sheet's time on the service thread, then comes back through the main thread's queue, where the
 * answer reaches one callback. The purchasing flag and the generation counter tie these steps
 * together: a reset clears the first and raises the second, so an answer from before it falls
 * away. Bought products left without a buyer wait in a list of their own until a caller takes
 * them.
 */
#include "sdk/purchase/PurchaseStore.h"

#include <algorithm>
#include <memory>

#include "engine/MainThreadQueue.h"
#include "engine/Statics.h"
#include "engine/Transcript.h"
#include "sdk/ServiceThread.h"

namespace sdk {

namespace {

constexpr double kDefaultSheetSeconds = 0.5;

// Set by an accepted request and cleared by its answer or by Reset; while it is set, further
// requests are refused.
bool purchasing = false;
// Bumped by Reset, so that an answer still on its way from before a reset is dropped.
unsigned long long generation = 0;
// One entry per kept purchase, not per product: a product kept twice is listed twice and can be
// taken twice.
std::vector<std::string> unclaimed;

const bool kResetRegistered = engine::Statics::Register([] { PurchaseStore::Reset(); });

void Finish(const std::string& productId, StoreOutcome answer, const PurchaseStore::Completed& onCompleted,
            const PurchaseStore::Failed& onFailed) {
    // Cleared before the callback runs, so that a callback can start the next purchase itself
    // instead of being refused with ExistingPurchasePending.
    purchasing = false;
    switch (answer) {
        case StoreOutcome::Approve:
            engine::Transcript::Write("purchase", productId + " approved");
            if (onCompleted) onCompleted(productId);
            return;
        case StoreOutcome::Cancel:
            engine::Transcript::Write("purchase", productId + " cancelled");
            if (onFailed) onFailed(productId, PurchaseFailureReason::UserCancelled);
            return;
        case StoreOutcome::Fail:
            engine::Transcript::Write("purchase", productId + " failed");
            if (onFailed) onFailed(productId, PurchaseFailureReason::PaymentDeclined);
            return;
    }
}

}  // namespace

StoreOutcome PurchaseStore::outcome = StoreOutcome::Approve;
double PurchaseStore::sheetSeconds = kDefaultSheetSeconds;

const std::vector<std::string>& PurchaseStore::Products() {
    static const std::vector<std::string> products = {kRemoveAds, kUnlockAllCars, kUnlockAllLevels,
                                                      kBuyEverything};
    return products;
}

bool PurchaseStore::IsProduct(const std::string& productId) {
    const auto& products = Products();
    return std::find(products.begin(), products.end(), productId) != products.end();
}

void PurchaseStore::Purchase(const std::string& productId, Completed onCompleted, Failed onFailed) {
    engine::Transcript::Write("purchase", productId + " requested");
    if (!IsProduct(productId) || purchasing) {
        // An open sheet is tested first: an unknown product asked for while one is up gets
        // ExistingPurchasePending, not ProductUnavailable.
        const PurchaseFailureReason reason = purchasing ? PurchaseFailureReason::ExistingPurchasePending
                                                        : PurchaseFailureReason::ProductUnavailable;
        // Answered later all the same: a caller never sees its callback run inside its own request.
        engine::MainThreadQueue::Post([productId, reason, onFailed = std::move(onFailed)] {
            engine::Transcript::Write("purchase", productId + " failed " + ReasonName(reason));
            if (onFailed) onFailed(productId, reason);
        });
        return;
    }
    purchasing = true;
    // The answer is fixed when the sheet opens, so a change of outcome while it is up counts only
    // from the next purchase.
    const StoreOutcome answer = outcome;
    const unsigned long long requestGeneration = generation;
    // Both nested lambdas share this one pair, so copying them copies a pointer and not the
    // callbacks with all they captured.
    auto callbacks =
        std::make_shared<std::pair<Completed, Failed>>(std::move(onCompleted), std::move(onFailed));
    ServiceThread::Schedule(sheetSeconds, [productId, answer, requestGeneration, callbacks] {
        // The service thread only passes the answer on; the flag, the counter and the callbacks
        // are used in the posted part, on the main thread.
        engine::MainThreadQueue::Post([productId, answer, requestGeneration, callbacks] {
            // A request made at generation 3 and answered after a reset finds 4 here: neither
            // callback runs, and purchasing is left alone because it may by now belong to a newer
            // request.
            if (requestGeneration != generation) return;
            Finish(productId, answer, callbacks->first, callbacks->second);
        });
    });
}

bool PurchaseStore::IsPurchasing() {
    return purchasing;
}

void PurchaseStore::KeepUnclaimed(const std::string& productId) {
    unclaimed.push_back(productId);
}

bool PurchaseStore::TakeUnclaimed(const std::string& productId) {
    const auto it = std::find(unclaimed.begin(), unclaimed.end(), productId);
    if (it == unclaimed.end()) return false;
    // Removes a single entry: with two kept purchases of a product, two calls return true and the
    // third returns false.
    unclaimed.erase(it);
    return true;
}

// The match is exact and case-sensitive, so "Approve" or an empty text gives no value.
std::optional<StoreOutcome> PurchaseStore::ParseOutcome(std::string_view text) {
    if (text == "approve") return StoreOutcome::Approve;
    if (text == "cancel") return StoreOutcome::Cancel;
    if (text == "fail") return StoreOutcome::Fail;
    return std::nullopt;
}

const char* PurchaseStore::OutcomeName(StoreOutcome value) {
    switch (value) {
        case StoreOutcome::Approve:
            return "approve";
        case StoreOutcome::Cancel:
            return "cancel";
        case StoreOutcome::Fail:
            return "fail";
    }
    return "approve";
}

const char* PurchaseStore::ReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
    }
    return "Unknown";
}

void PurchaseStore::Reset() {
    outcome = StoreOutcome::Approve;
    sheetSeconds = kDefaultSheetSeconds;
    purchasing = false;
    // Raised and never set back, so a request from before the reset cannot match a later
    // generation.
    ++generation;
    unclaimed.clear();
}

}  // namespace sdk
