// The classic menu's driving quiz: twelve questions, five asked a time.
#include <string>
#include <vector>

#include "classic/play/PanelController.h"
#include "classic/play/TestSystem.h"
#include "classic/play/TestSystemFalseAnswer.h"
#include "classic/play/TestSystemTrueAnswer.h"
#include "content/classic/ClassicMenusContent.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace content::classic_menu {

namespace {

using engine::GameObject;
// Passed on as QuestionCount; kQuestions holds twelve entries, more than one round asks for.
constexpr int kAsked = 5;
constexpr int kGold = 100;
constexpr int kPearls = 2;

// The right index counts from zero while the answer objects are named from one, so right = 1 marks
// "Answer2". It must lie inside answers: with any other value no button would get the
// TestSystemTrueAnswer component, and the question would have no correct choice.
struct Question {
    const char* text;
    std::vector<const char*> answers;
    int right;  ///< index into answers
};

// Position in this table decides the object name: the first entry becomes "Question1". Reordering
// answers means updating the index that follows them.
const std::vector<Question> kQuestions = {
    {"A red traffic light means", {"Stop", "Go faster", "Turn left only"}, 0},
    {"Before reversing out of a bay you", {"Use the horn", "Look behind you", "Switch the lights off"}, 1},
    {"At a bus stop a bus may",
     {"Park all day", "Overtake on the right", "Let passengers on and off", "Turn"},
     2},
    {"The safe gap to the car ahead grows", {"At night only", "With speed", "Near a bus stop"}, 1},
    {"A parking sensor beeps faster when", {"The obstacle is closer", "The radio is on", "You brake"}, 0},
    {"A solid white line in the middle means",
     {"Parking allowed", "Bus lane", "Overtaking forbidden", "U-turn"},
     2},
    {"In a city the usual speed limit is", {"50 km/h", "90 km/h", "130 km/h"}, 0},
    {"When parking on a hill you",
     {"Leave it in neutral", "Set the handbrake", "Keep the engine running"},
     1},
    {"A yellow light means", {"Speed up", "Prepare to stop", "Turn right", "Park"}, 1},
    {"Who goes first at an unmarked crossing?",
     {"The bigger car", "The car on the right", "The faster car"},
     1},
    {"You may use a phone while driving", {"Never in the hand", "At red lights", "Below 30 km/h"}, 0},
    {"Parallel parking is easiest",
     {"Front first", "Reversing in", "At full speed", "With the doors open"},
     1},
};

// Builds one question as a hidden child of the quiz object, with its text on top and a column of
// answer buttons below. Which answer is correct is not stored on the question; it shows only in
// which of the two answer components a button carries.
void BuildQuestion(GameObject& quiz, int number, const Question& question) {
    GameObject& object = ui::Child(quiz, "Question" + std::to_string(number), false);
    ui::Label(object, "Text", question.text, ui::Centred({0.0f, 260.0f}, {1400.0f, 100.0f}));
    for (std::size_t i = 0; i < question.answers.size(); ++i) {
        const std::string name = "Answer" + std::to_string(i + 1);
        // Answers step down by 130 units from y = 120, so four of them sit at 120, -10, -140 and
        // -270. At a height of 100 that leaves 30 units between buttons.
        engine::Button& button = ui::CaptionedButton(
            object, name, question.answers[i],
            ui::Centred({0.0f, 120.0f - 130.0f * static_cast<float>(i)}, {1000.0f, 100.0f}));
        // Bound by name, as the editor binds an answer to its own operation.
        if (static_cast<int>(i) == question.right)
            button.onClick.Bind(button.gameObject()->AddComponent<classic::TestSystemTrueAnswer>(), "Click");
        else
            button.onClick.Bind(button.gameObject()->AddComponent<classic::TestSystemFalseAnswer>(), "Click");
    }
}

// A result screen: a box over the middle of the quiz with its message.
GameObject& ResultScreen(GameObject& panel, const std::string& name, const std::string& message) {
    // Starts hidden. The three result screens share this rectangle, and the caller adds the
    // buttons and extra labels to the returned box.
    GameObject& screen = ui::Box(panel, name, ui::Centred({0.0f, 0.0f}, {1000.0f, 560.0f}), false);
    ui::Label(screen, "Message", message, ui::Centred({0.0f, 180.0f}, {900.0f, 80.0f}));
    return screen;
}

}  // namespace

// Creates the whole quiz hidden under the main menu and gives the TestSystem on "Test" direct
// pointers to the label, the result screens and the reward texts. The garage is passed through as
// its market, while the gold controller is used only by the close button.
GameObject& BuildClassicQuiz(GameObject& mainMenu, classic::Marketing& garage,
                             classic::PanelController& gold) {
    GameObject& panel = ui::Cover(mainMenu, "Quiz", false);
    ui::Label(panel, "Title", "Driving quiz", ui::Centred({0.0f, 470.0f}, kTextSize));

    // Its direct children are the question objects alone; the title, progress label and result
    // screens hang on the panel beside it. Keep new widgets out of it so that this stays true.
    GameObject& quizObject = ui::Child(panel, "Test");
    auto* quiz = quizObject.AddComponent<classic::TestSystem>();
    quiz->Gold = kGold;
    quiz->Pearl = kPearls;
    quiz->QuestionCount = kAsked;
    quiz->market = &garage;
    for (std::size_t q = 0; q < kQuestions.size(); ++q)
        BuildQuestion(quizObject, static_cast<int>(q) + 1, kQuestions[q]);
    // Created blank, as the question number is known only while the quiz runs.
    quiz->QuestionLabel = &ui::Label(panel, "QuestionLabel", "", ui::Centred({0.0f, 380.0f}, kTextSize));

    GameObject& right = ResultScreen(panel, "trueMenu", "Right!");
    // The two outcomes lead to different operations of the same TestSystem: a right answer offers
    // NextQuestion, a wrong one StartTest.
    ui::CaptionedButton(right, "Next", "Next question", ui::Centred({0.0f, -150.0f}, {360.0f, 100.0f}), quiz,
                        "NextQuestion");
    quiz->trueMenu = &right;
    GameObject& wrong = ResultScreen(panel, "falseMenu", "Wrong answer");
    ui::CaptionedButton(wrong, "Retry", "Try again", ui::Centred({0.0f, -150.0f}, {360.0f, 100.0f}), quiz,
                        "StartTest");
    quiz->falseMenu = &wrong;
    GameObject& win = ResultScreen(panel, "winMenu", "You passed the quiz!");
    ui::Label(win, "GoldLabel", "Gold", ui::Centred({-200.0f, 60.0f}, {200.0f, 60.0f}));
    // Both reward texts start empty, so the amounts set above in Gold and Pearl are not repeated
    // as literals here.
    quiz->gain = &ui::Label(win, "gain", "", ui::Centred({-200.0f, -20.0f}, {200.0f, 60.0f}));
    ui::Label(win, "PearlLabel", "Pearls", ui::Centred({200.0f, 60.0f}, {200.0f, 60.0f}));
    quiz->gain2 = &ui::Label(win, "gain2", "", ui::Centred({200.0f, -20.0f}, {200.0f, 60.0f}));
    quiz->winMenu = &win;

    // Closing the quiz brings the main panel's gold text up to date with what the quiz paid.
    engine::Button& close = ui::CaptionedButton(
        panel, "Close", "Close", ui::Centred({830.0f, 470.0f}, {200.0f, 80.0f}), &gold, "ShowVideoAds");
    // Hides the outer panel, which takes the questions and any open result screen with it. The
    // main menu's quiz button shows the same panel again through the reference returned here.
    ui::HideOnClick(close, panel);
    return panel;
}

}  // namespace content::classic_menu
