/*
 * Runs the quiz as a loop between its screens. StartTest rebuilds the list, shuffles it and keeps
 * the first QuestionCount entries in questions; NextQuestion shows the one at currentIndex. A
 * clicked answer sets waiting and schedules TrueAnswer or FalseAnswer, which hides the question,
 * clears waiting and shows the matching menu. Only TrueAnswer moves the index on, and Win pays
 * once it reaches the end.
 */
#include "classic/play/TestSystem.h"

#include <algorithm>
#include <string>

#include "classic/data/Database.h"
#include "classic/data/Marketing.h"
#include "classic/play/SceneHelpers.h"
#include "classic/play/TestSystemFalseAnswer.h"
#include "classic/play/TestSystemTrueAnswer.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace classic {

void TestSystem::Methods(engine::MethodTable<TestSystem>& m) {
    m.Add("StartTest", &TestSystem::StartTest);
    m.Add("NextQuestion", &TestSystem::NextQuestion);
    m.Add("ResetButtons", &TestSystem::ResetButtons);
    m.Add("TrueAnswer", &TestSystem::TrueAnswer);
    m.Add("FalseAnswer", &TestSystem::FalseAnswer);
}

void TestSystem::Start() {
    StartTest();
}

void TestSystem::StartTest() {
    // Rebuilt from the children at each start and hidden in full before the shuffle, so a restart
    // leaves no question of the previous run on screen.
    _questions.clear();
    engine::Transform* quiz = transform();
    for (int i = 0; i < quiz->childCount(); ++i) _questions.push_back(quiz->GetChild(i)->gameObject());
    SetShown(falseMenu, false);
    SetShown(trueMenu, false);
    SetShown(winMenu, false);
    ShowLabel(false);
    HideQuestions();
    currentIndex = 0;
    waiting = false;
    questions.clear();
    // A quiz with no questions has nothing to ask.
    if (_questions.empty()) {
        engine::Debug::LogWarning("TestSystem: the quiz has no questions");
        return;
    }
    const int count = static_cast<int>(_questions.size());
    // An empty quiz has returned above, so count is at least 1 and the clamp range is valid: with
    // 5 questions, 9 becomes 5 and 0 becomes 1.
    if (QuestionCount < 1 || QuestionCount > count) {
        const int clamped = std::clamp(QuestionCount, 1, count);
        engine::Debug::LogWarning("TestSystem: QuestionCount " + std::to_string(QuestionCount) +
                                  " is outside 1.." + std::to_string(count) + "; asking " +
                                  std::to_string(clamped));
        QuestionCount = clamped;
    }
    Shuffle(_questions);
    questions.assign(_questions.begin(), _questions.begin() + QuestionCount);
    NextQuestion();
}

void TestSystem::NextQuestion() {
    SetShown(trueMenu, false);
    // After a win the index equals the list size, so a further call shows no question.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(questions.size())) return;
    SetShown(questions[static_cast<std::size_t>(currentIndex)], true);
    ResetButtons();
    if (QuestionLabel) {
        QuestionLabel->text = std::to_string(currentIndex + 1) + " / " + std::to_string(QuestionCount);
    }
    ShowLabel(true);
}

void TestSystem::ResetButtons() {
    for (TestSystemTrueAnswer* answer : GetComponentsInChildren<TestSystemTrueAnswer>()) {
        if (answer->img) answer->img->color = Neutral();
    }
    for (TestSystemFalseAnswer* answer : GetComponentsInChildren<TestSystemFalseAnswer>()) {
        if (answer->img) answer->img->color = Neutral();
    }
}

void TestSystem::TrueAnswer() {
    HideQuestions();
    ++currentIndex;
    // With 3 questions, the third right answer takes the index from 2 to 3, which is the size, and
    // the win follows.
    if (currentIndex == static_cast<int>(questions.size())) {
        Win();
    } else {
        SetShown(trueMenu, true);
    }
    waiting = false;
    ShowLabel(false);
}

void TestSystem::FalseAnswer() {
    HideQuestions();
    SetShown(falseMenu, true);
    waiting = false;
    ShowLabel(false);
}

void TestSystem::Win() {
    SetShown(winMenu, true);
    Database& db = Database::Instance();
    // Widened first so that the product with the rate is not computed in int.
    db.Gold += static_cast<long long>(Gold) * db.GoldRate.get();
    db.Pearl += static_cast<long long>(Pearl) * db.PearlRate.get();
    if (gain) gain->text = std::to_string(Gold);
    if (gain2) gain2->text = std::to_string(Pearl);
    if (market) market->UpdateGoldText();
}

void TestSystem::HideQuestions() {
    for (engine::GameObject* question : _questions) SetShown(question, false);
}

void TestSystem::ShowLabel(bool shown) {
    if (QuestionLabel) QuestionLabel->gameObject()->SetActive(shown);
}

engine::Color TestSystem::Neutral() const {
    // The default opacity of 0.6 gives alpha 0.4; a higher opacity makes the tint fainter.
    return {0.0f, 0.0f, 0.0f, 1.0f - opacity};
}
engine::Color TestSystem::Right() const {
    return {0.0f, 1.0f, 0.0f, 1.0f - opacity};
}
engine::Color TestSystem::Wrong() const {
    return {1.0f, 0.0f, 0.0f, 1.0f - opacity};
}

}  // namespace classic
