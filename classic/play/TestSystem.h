#pragma once

#include <utility>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Random.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace classic {

class Marketing;

/// The driving quiz: asks a shuffled selection of its questions (its direct children) one at a time and
/// pays gold and pearls when every asked question was answered right.
class TestSystem : public engine::MonoBehaviour {
    ENGINE_METHODS(TestSystem)
public:
    // Set by the scene.
    int Gold = 0;                             ///< gold of a win, before the store's rate
    int Pearl = 0;                            ///< pearls of a win, before the store's rate
    int QuestionCount = 1;                    ///< questions asked per run
    engine::GameObject* trueMenu = nullptr;   ///< between questions, after a right answer
    engine::GameObject* falseMenu = nullptr;  ///< after a wrong answer
    engine::GameObject* winMenu = nullptr;    ///< after the last asked question was answered right
    Marketing* market = nullptr;              ///< the garage whose gold text follows a win
    engine::Text* gain = nullptr;             ///< the base gold of a win
    engine::Text* gain2 = nullptr;            ///< the base pearls of a win
    float opacity = 0.6f;                     ///< answer colours use alpha 1 - opacity
    engine::Text* QuestionLabel = nullptr;    ///< "2 / 5"

    std::vector<engine::GameObject*> questions;   ///< this run's questions, in order
    std::vector<engine::GameObject*> _questions;  ///< every question
    int currentIndex = 0;                         ///< the current question in `questions`
    bool waiting = false;                         ///< an answer was chosen and its result is pending

    /// Draws a new selection and shows its first question.
    void StartTest();
    /// Shows the current question with neutral answers.
    void NextQuestion();
    /// Neutral colours on the shown question's answers.
    void ResetButtons();
    /// The result of a right answer: the next step or the win.
    void TrueAnswer();
    /// The result of a wrong answer: the wrong-answer screen.
    void FalseAnswer();

    /// Fisher-Yates from the end: every order is equally likely.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        std::size_t n = list.size();
        while (n > 1) {
            const int k = engine::Random::Range(0, static_cast<int>(n));
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[n]);
        }
    }

    /// The colour of an answer not chosen yet.
    engine::Color Neutral() const;
    /// The colour of a right answer.
    engine::Color Right() const;
    /// The colour of a chosen wrong answer.
    engine::Color Wrong() const;

protected:
    void Start() override;

private:
    void Win();
    void HideQuestions();
    void ShowLabel(bool shown);
};

}  // namespace classic
