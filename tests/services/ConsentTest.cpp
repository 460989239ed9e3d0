/*
 * Runs the consent message against a simulated consent service and checks how often it updates,
 * loads and shows the form. An update comes first, a loaded form follows if one is available, and
 * the form is shown while consent is still required. Errors are injected through the simulator
 * before the services are built. In every table case the ads manager has to finish its start-up
 * regardless.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/Debug.h"
#include "engine/SceneManager.h"
#include "sdk/consent/ConsentSimulator.h"
#include "services/AdsManager.h"
#include "services/GDPRConsentMessage.h"
#include "tests/services/ServicesFixture.h"

using sdk::ConsentSimulator;

TEST_F(ServicesTest, TheConsentFormShowsWhileConsentIsRequired) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        int loads;
        int shows;
        bool formHeld;
        const char* logged;  // a debug line the case writes, or ""
    };
    // Each showing that ends without an error is followed by a new load. One refusal therefore
    // gives two showings and three loads: the first, one after the refusal and one after consent.
    // When showing fails there is no further load, and the form already loaded stays held.
    const Case cases[] = {
        {"not required", [] {}, 1, 0, true, ""},
        {"required, consent given", [] { ConsentSimulator::required = true; }, 2, 1, true, ""},
        {"required, refused once",
         [] {
             ConsentSimulator::required = true;
             ConsentSimulator::refusals = 1;
         },
         3, 2, true, ""},
        {"no form", [] { ConsentSimulator::formAvailable = false; }, 0, 0, false, ""},
        {"update fails",
         [] {
             ConsentSimulator::updateError = sdk::FormError{2, "no network"};
         },
         0, 0, false, "sdk.consent.FormError no network 2"},
        {"load fails",
         [] {
             ConsentSimulator::required = true;
             ConsentSimulator::loadError = sdk::FormError{3, "form unavailable"};
         },
         1, 0, false, "sdk.consent.FormError form unavailable"},
        {"show fails",
         [] {
             ConsentSimulator::required = true;
             ConsentSimulator::showError = sdk::FormError{4, "cannot present"};
         },
         1, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TestWorld fresh;
        // Runs after the new TestWorld, whose reset would wipe the simulator's settings, and
        // before Build, which starts the consent flow.
        c.arrange();
        Build();
        world.RunSeconds(10.0f);
        EXPECT_EQ(Count("consent", "update"), 1);
        EXPECT_EQ(Count("consent", "form-load"), c.loads);
        EXPECT_EQ(Count("consent", "form-show"), c.shows);
        auto* message = engine::FindObjectOfType<GDPRConsentMessage>();
        ASSERT_NE(message, nullptr);
        // A form is held even when it is not required and was never shown; it is missing only if
        // no form was available, or the update or load failed.
        EXPECT_EQ(message->_consentForm != nullptr, c.formHeld);
        if (*c.logged) {
            EXPECT_TRUE(world.Logged(c.logged));
        }
        // Nothing waits for consent.
        EXPECT_TRUE(manager->isAdsManagerInitialized);
    }
}

TEST_F(ServicesTest, AFailedConsentUpdateWritesTwoLines) {
    ConsentSimulator::updateError = sdk::FormError{2, "no network"};
    Build();
    world.RunSeconds(1.0f);
    // Counts the captured lines that begin with the error's type name; rfind with position 0
    // matches at the start only.
    int lines = 0;
    for (const auto& entry : engine::Debug::Captured())
        if (entry.message.rfind("sdk.consent.FormError", 0) == 0) ++lines;
    EXPECT_EQ(lines, 2);
}
