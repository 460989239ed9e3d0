/*
 * Plays a small quiz, assembled by hand in an empty test world, through its answer buttons and
 * through the quiz's own calls for going on and starting over. Build must come first: it wires the
 * objects and runs the frame in which the quiz starts, and the lookup helpers then work on the
 * question that is active at the moment. Results appear after a delay, so tests advance the
 * world's time before they look at a menu. Gold and pearls live in the shared database, which is
 * why the paying test compares with balances read beforehand.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "classic/data/Database.h"
#include "classic/play/TestSystem.h"
#include "classic/play/TestSystemFalseAnswer.h"
#include "classic/play/TestSystemTrueAnswer.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using classic::TestSystem;
using engine::GameObject;
using testing_support::TestWorld;

namespace {

class ClassicQuizTest : public ::testing::Test {
protected:
    // A quiz of `count` questions, each with one right answer (unless `withRight` is false) and two wrong
    // ones.
    TestSystem& Build(int count, int asked, bool withRight = true) {
        // Questions alone become children of "Test"; the menus and texts hang beside it under
        // "Quiz", so they cannot be mistaken for questions.
        GameObject& root = world.Create("Quiz");
        GameObject& quizObject = world.Create("Test", &root);
        quiz = quizObject.AddComponent<TestSystem>();
        quiz->Gold = 100;
        quiz->Pearl = 2;
        // Passed on unchecked, since one test hands in counts outside the range on purpose.
        quiz->QuestionCount = asked;
        quiz->trueMenu = &world.Create("trueMenu", &root);
        quiz->falseMenu = &world.Create("falseMenu", &root);
        quiz->winMenu = &world.Create("winMenu", &root);
        quiz->gain = world.Create("gain", &root).AddComponent<engine::Text>();
        quiz->gain2 = world.Create("gain2", &root).AddComponent<engine::Text>();
        quiz->QuestionLabel = world.Create("Label", &root).AddComponent<engine::Text>();
        for (int q = 0; q < count; ++q) {
            GameObject& question = world.Create("Q" + std::to_string(q), &quizObject);
            if (withRight) Answer(question, "Right").AddComponent<classic::TestSystemTrueAnswer>();
            Answer(question, "WrongA").AddComponent<classic::TestSystemFalseAnswer>();
            Answer(question, "WrongB").AddComponent<classic::TestSystemFalseAnswer>();
        }
        // All fields and questions must be in place before this frame, because the quiz starts by
        // itself in it: tests find a question shown without having called StartTest.
        world.Frame();
        return *quiz;
    }
    // Adds the image and the button first; the caller then puts the right or wrong answer
    // component on the finished object.
    GameObject& Answer(GameObject& question, const std::string& name) {
        GameObject& answer = world.Create(name, &question);
        answer.AddComponent<engine::Image>();
        answer.AddComponent<engine::Button>();
        return answer;
    }
    GameObject* Shown() const {
        // Searches the full set in _questions, not the drawn selection in questions. The result is
        // null while no question is up, for example once a result menu has replaced it.
        for (GameObject* q : quiz->_questions) {
            if (q->activeSelf()) return q;
        }
        return nullptr;
    }
    engine::Button* ButtonOf(const std::string& answer) const {
        GameObject* question = Shown();
        // Null when no question is shown, so a test that clicks the result relies on one being up.
        return question ? question->transform()->Find(answer)->gameObject()->GetComponent<engine::Button>()
                        : nullptr;
    }
    engine::Image* ImageOf(GameObject* question, const std::string& answer) const {
        return question->transform()->Find(answer)->gameObject()->GetComponent<engine::Image>();
    }

    TestWorld world;
    TestSystem* quiz = nullptr;
};

TEST_F(ClassicQuizTest, FiveRightAnswersWinOncePayingWithTheRatesWhileTheTextsShowTheBase) {
    TestSystem& test = Build(12, 5);
    Database& db = Database::Instance();
    // Doubles only the payment: the base of 100 gold is paid as 200, while the text still reads
    // 100. Pearls stay at their base of 2.
    db.GoldRate = 2;
    const int gold = db.Gold, pearl = db.Pearl;
    for (int i = 1; i <= 5; ++i) {
        ASSERT_NE(Shown(), nullptr) << i;
        EXPECT_EQ(test.QuestionLabel->text, std::to_string(i) + " / 5");
        // Kept from before the click, because Shown() can no longer find the question once it has
        // been hidden.
        GameObject* question = Shown();
        ButtonOf("Right")->Click();
        EXPECT_EQ(ImageOf(question, "Right")->color, test.Right());
        world.RunSeconds(0.35f);
        // Answers 1 to 4 lead to the menu for a right answer; the fifth leads to the win menu
        // instead, so this one must stay closed.
        EXPECT_EQ(test.trueMenu->activeSelf(), i < 5) << i;
        EXPECT_FALSE(test.QuestionLabel->gameObject()->activeSelf());
        if (i < 5) test.NextQuestion();
    }
    EXPECT_TRUE(test.winMenu->activeSelf());
    EXPECT_EQ(db.Gold, gold + 200);
    EXPECT_EQ(db.Pearl, pearl + 2);
    EXPECT_EQ(test.gain->text, "100");
    EXPECT_EQ(test.gain2->text, "2");
    // Five more seconds without input, long enough to expose a payment repeated by a later frame.
    world.RunSeconds(5.0f);
    EXPECT_EQ(db.Gold, gold + 200) << "paid twice";
}

TEST_F(ClassicQuizTest, AWrongAnswerMarksBothForThreeSecondsIgnoringClicksThenARetryStartsOver) {
    TestSystem& test = Build(12, 5);
    GameObject* question = Shown();
    ButtonOf("WrongA")->Click();
    EXPECT_EQ(ImageOf(question, "WrongA")->color, test.Wrong());
    EXPECT_EQ(ImageOf(question, "Right")->color, test.Right());
    ButtonOf("Right")->Click();  // ignored while the result is pending
    // Together with the 0.2 s below this brackets the three seconds: nothing may show at 2.9 s,
    // and the result must be there at 3.1 s.
    world.RunSeconds(2.9f);
    EXPECT_FALSE(test.falseMenu->activeSelf());
    EXPECT_FALSE(test.trueMenu->activeSelf());
    world.RunSeconds(0.2f);
    EXPECT_TRUE(test.falseMenu->activeSelf());
    EXPECT_FALSE(test.trueMenu->activeSelf()) << "the ignored right answer went through";
    EXPECT_EQ(Shown(), nullptr);

    test.StartTest();
    EXPECT_FALSE(test.falseMenu->activeSelf());
    // The index counts from 0 and the label from 1, so index 0 reads "1 / 5".
    EXPECT_EQ(test.currentIndex, 0);
    EXPECT_EQ(test.QuestionLabel->text, "1 / 5");
    for (const char* answer : {"Right", "WrongA", "WrongB"}) {
        EXPECT_EQ(ImageOf(Shown(), answer)->color, test.Neutral()) << answer;
    }
}

TEST_F(ClassicQuizTest, EachRunAsksDistinctQuestionsAndEveryQuestionEquallyOften) {
    TestSystem& test = Build(12, 5);
    // A fixed seed makes the draws, and with them the counts below, the same each time the test
    // runs.
    engine::Random::InitState(7);
    std::map<std::string, int> asked;
    const int runs = 6000;
    for (int run = 0; run < runs; ++run) {
        test.StartTest();
        std::set<GameObject*> distinct(test.questions.begin(), test.questions.end());
        // A set drops duplicates, so a size of 5 proves that no question was drawn twice in the
        // run.
        ASSERT_EQ(distinct.size(), 5u);
        for (GameObject* q : test.questions) ++asked[q->name];
    }
    ASSERT_EQ(asked.size(), 12u);
    const double expected = runs * 5.0 / 12.0;  // 2500
    // The tolerance is 8 % of 2500, so counts from 2300 to 2700 pass. For a fair draw the standard
    // deviation is about 38, which leaves more than five deviations on either side.
    for (const auto& [name, n] : asked) EXPECT_NEAR(n, expected, expected * 0.08) << name;
}

TEST_F(ClassicQuizTest, AQuestionCountOutsideTheQuestionsIsClampedAndLogged) {
    for (auto [count, clamped] : {std::pair{0, 1}, {-3, 1}, {13, 12}}) {
        // A scene of its own for each case keeps the quiz of the previous one out of the way.
        engine::SceneManager::CreateScene("Quiz" + std::to_string(count));
        TestSystem& test = Build(12, count);
        EXPECT_EQ(test.QuestionCount, clamped) << count;
        EXPECT_EQ(test.questions.size(), static_cast<std::size_t>(clamped));
        // The log must name the count as it was given, not the clamped one: 13 is logged although
        // 12 is used.
        EXPECT_TRUE(world.Logged("QuestionCount " + std::to_string(count) + " is outside")) << count;
    }
}

TEST_F(ClassicQuizTest, AQuizWithoutQuestionsShowsNothing) {
    // With no questions there is no valid count to clamp to, so the quiz must start with an empty
    // selection and keep its label hidden.
    TestSystem& test = Build(0, 5);
    EXPECT_TRUE(test.questions.empty());
    EXPECT_FALSE(test.QuestionLabel->gameObject()->activeSelf());
    EXPECT_FALSE(test.trueMenu->activeSelf());
}

TEST_F(ClassicQuizTest, AQuestionWithoutARightAnswerMarksOnlyTheChosenWrongOne) {
    TestSystem& test = Build(3, 3, false);
    GameObject* question = Shown();
    ButtonOf("WrongB")->Click();
    EXPECT_EQ(ImageOf(question, "WrongB")->color, test.Wrong());
    EXPECT_EQ(ImageOf(question, "WrongA")->color, test.Neutral());
    // The missing right answer must not hold up the result: the menu still follows after the usual
    // three seconds.
    world.RunSeconds(3.1f);
    EXPECT_TRUE(test.falseMenu->activeSelf());
}

}  // namespace
