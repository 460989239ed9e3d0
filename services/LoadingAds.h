#pragma once

#include "common/OwnedAction.h"
#include "engine/MonoBehaviour.h"
#include "engine/Ref.h"

class AdsManager;

/// The interstitial loading panel: shows the medium rectangle, tries an interstitial after 3 s, and 1 s later
/// closes and runs the requester's continuation, whether or not an ad appeared.
class LoadingAds : public engine::MonoBehaviour {
    ENGINE_METHODS(LoadingAds)
public:
    /// The pending continuation; every request replaces it.
    static OwnedAction Notify;

    engine::Ref<AdsManager> handler;  ///< the manager it calls
    bool IsTimeScaled = false;        ///< true: close at once at the end; false: 0.1 s after the continuation
    bool MediumBanner = false;        ///< scene setting, not read
    bool SmallBanner = false;         ///< scene setting, not read

    /// Opens the panel for a request. An open panel goes on with its sequence, unless the sequence has
    /// already run its continuation and only waits to close: then the request starts a sequence of its own.
    void Begin();

    /// The panel's steps, invoked by name.
    void ShowInt();
    void ShowNextScreen();
    void DisableLoading();

protected:
    void OnEnable() override;

private:
    bool handedOver_ = false;  // this sequence's continuation has run
};
