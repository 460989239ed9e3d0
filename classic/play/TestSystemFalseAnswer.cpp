/*
 * Handles a click on a wrong answer: it colours this answer and the right one at once, then has
 * the quiz call FalseAnswer 3 s later, which leaves time to see the solution.
 */
#include "classic/play/TestSystemFalseAnswer.h"

#include "classic/play/TestSystem.h"
#include "classic/play/TestSystemTrueAnswer.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace classic {

void TestSystemFalseAnswer::Methods(engine::MethodTable<TestSystemFalseAnswer>& m) {
    m.Add("Click", &TestSystemFalseAnswer::Click);
}

void TestSystemFalseAnswer::Awake() {
    ts = engine::FindObjectOfType<TestSystem>();
    btn = GetComponent<engine::Button>();
    img = GetComponent<engine::Image>();
    if (engine::GameObject* question = gameObject()->Parent()) {
        if (auto* right = question->GetComponentInChildren<TestSystemTrueAnswer>(true)) {
            imgTrue = right->GetComponent<engine::Image>();
        }
    }
    // A button already bound to Click by name gets no second listener, so one press makes one
    // call.
    if (btn && !btn->onClick.BindsTo(kClassName, "Click")) btn->onClick.AddListener([this] { Click(); });
}

void TestSystemFalseAnswer::Click() {
    if (!ts) ts = engine::FindObjectOfType<TestSystem>();
    if (!ts || ts->waiting) return;
    // Set before scheduling, so further clicks are ignored and only one result is pending.
    ts->waiting = true;
    ts->Invoke("FalseAnswer", 3.0f);
    if (img) img->color = ts->Wrong();
    if (imgTrue) imgTrue->color = ts->Right();
}

}  // namespace classic
