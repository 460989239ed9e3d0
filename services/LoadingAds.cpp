#include "services/LoadingAds.h"

#include "engine/GameObject.h"
#include "engine/Statics.h"
#include "services/AdsManager.h"

OwnedAction LoadingAds::Notify;
ENGINE_RESET_STATIC(LoadingAds::Notify, OwnedAction());

void LoadingAds::Methods(engine::MethodTable<LoadingAds>& m) {
    m.Add("ShowInt", &LoadingAds::ShowInt);
    m.Add("ShowNextScreen", &LoadingAds::ShowNextScreen);
    m.Add("DisableLoading", &LoadingAds::DisableLoading);
    m.Add("Begin", &LoadingAds::Begin);
}

void LoadingAds::Begin() {
    engine::GameObject* panel = gameObject();
    if (panel->activeSelf() && handedOver_) {
        // Only the 0.1-s close is left of the running sequence; that close would swallow this request.
        CancelInvoke("DisableLoading");
        panel->SetActive(false);
    }
    panel->SetActive(true);
}

void LoadingAds::OnEnable() {
    handedOver_ = false;
    Invoke("ShowInt", 3.0f);
    if (AdsManager* manager = handler.get()) manager->ShowAd_BannerMediumView();
}

void LoadingAds::ShowInt() {
    AdsManager* manager = handler.get();
    if (manager) {
        manager->HidAd_BannerMediumView();
        manager->AlternateCall();
    }
    Invoke("ShowNextScreen", 1.0f);
}

void LoadingAds::ShowNextScreen() {
    if (AdsManager* manager = handler.get()) manager->HidAd_BannerMediumView();
    if (IsTimeScaled)
        gameObject()->SetActive(false);
    else
        Invoke("DisableLoading", 0.1f);
    handedOver_ = true;
    // A copy: the continuation may make a new request, which replaces Notify while it runs.
    const OwnedAction continuation = Notify;
    continuation();
}

void LoadingAds::DisableLoading() {
    gameObject()->SetActive(false);
}
