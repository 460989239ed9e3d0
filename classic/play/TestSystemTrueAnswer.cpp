#include "classic/play/TestSystemTrueAnswer.h"

#include "classic/play/TestSystem.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace classic {

void TestSystemTrueAnswer::Methods(engine::MethodTable<TestSystemTrueAnswer>& m) {
    m.Add("Click", &TestSystemTrueAnswer::Click);
}

void TestSystemTrueAnswer::Awake() {
    ts = engine::FindObjectOfType<TestSystem>();
    btn = GetComponent<engine::Button>();
    img = GetComponent<engine::Image>();
    // A scene may already bind the button to Click by name; otherwise the answer listens itself.
    if (btn && !btn->onClick.BindsTo(kClassName, "Click")) btn->onClick.AddListener([this] { Click(); });
}

void TestSystemTrueAnswer::Click() {
    if (!ts) ts = engine::FindObjectOfType<TestSystem>();
    if (!ts || ts->waiting) return;
    ts->waiting = true;
    ts->Invoke("TrueAnswer", 0.3f);
    if (img) img->color = ts->Right();
}

}  // namespace classic
