/*
 * Checks the component that translates the texts of a scene from an "@"-separated table. A test
 * makes its texts first, then StartDil stores a language, creates the component and runs a frame
 * in which it starts and translates. SetLang afterwards goes back to the authored texts before it
 * applies another language. The language lives in the Database, so it carries over to the next
 * component.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

#include "classic/data/Database.h"
#include "classic/data/Dil.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

using classic::Database;
using classic::Dil;
using testing_support::TestWorld;

namespace {

// The first column is the authored phrase, and columns 1 and 2 are the languages of the same
// number. The font_size row holds percentages, so language 2 shrinks its texts to 80 %.
const std::string kTable =
    "Play@Oyna@Jouer\n"
    "Play Game@Oyunu Oyna@Jouer au jeu\n"
    "font_size@100@80\n";

class DilTest : public ::testing::Test {
protected:
    engine::Text& MakeText(const std::string& text, int size = 30) {
        auto* t = world.Make<engine::Text>("Text" + std::to_string(++count_));
        t->text = text;
        t->fontSize = size;
        return *t;
    }
    // A localisation component on the table, started in language `lang` of the store.
    Dil& StartDil(const std::string& table, int lang) {
        // The language and the table must be in place before the frame, because the component uses
        // both when it starts.
        Database::Instance().Lang = lang;
        Dil* dil = world.Make<Dil>("Dil");
        dil->csvFile = table;
        world.Frame();
        return *dil;
    }

    TestWorld world;
    int count_ = 0;
};

TEST_F(DilTest, TheLongestPhraseWinsAndEveryOccurrenceIsReplaced) {
    auto& game = MakeText("Play Game");
    auto& now = MakeText("Play now");
    auto& twice = MakeText("Play, Play!");
    auto& unknown = MakeText("Settings");
    auto& hidden = MakeText("Play");
    hidden.gameObject()->SetActive(false);
    StartDil(kTable, 1);

    // "Play" is also a phrase of the table. Replacing it first would leave "Oyna Game", so the
    // longer phrase has to be tried before it.
    EXPECT_EQ(game.text, "Oyunu Oyna");
    EXPECT_EQ(now.text, "Oyna now");
    EXPECT_EQ(twice.text, "Oyna, Oyna!");
    EXPECT_EQ(hidden.text, "Oyna") << "inactive texts are translated too";
    EXPECT_EQ(unknown.text, "Settings");
    EXPECT_TRUE(world.Logged("[HATA] Dil verisi bulunamadı [Settings] Dil no:1"));
}

TEST_F(DilTest, SwitchingLanguagesRevertsFirstAndLanguageZeroRestoresTheAuthoredTexts) {
    auto& game = MakeText("Play Game", 30);
    Dil& dil = StartDil(kTable, 1);
    EXPECT_EQ(game.text, "Oyunu Oyna");

    dil.CallByName("SetLang", 2);
    EXPECT_EQ(game.text, "Jouer au jeu");
    // The factor applies to the authored size: 30 * 80 / 100 = 24.
    EXPECT_EQ(game.fontSize, 24);
    EXPECT_EQ(Database::Instance().Lang, 2);

    dil.SetLang(0);
    EXPECT_EQ(game.text, "Play Game");
    EXPECT_EQ(game.fontSize, 30);
    EXPECT_EQ(Database::Instance().Lang, 0);
    EXPECT_FALSE(dil.translated);

    // The next start leaves the texts as written.
    StartDil(kTable, Database::Instance().Lang);
    EXPECT_EQ(game.text, "Play Game");
}

TEST_F(DilTest, FontSizesAreTruncatedBothWays) {
    // factor in percent, authored size, translated size, size after the way back
    for (auto [percent, authored, translated, reverted] :
         {std::tuple{80, 30, 24, 30},
          {90, 25, 22, 24},
          {120, 25, 30, 24},
          {100, 17, 17, 17},
          // an absurd factor or size saturates at the int range instead of overflowing, either way
          {2000000000, 1000, INT_MAX, 107},
          {1, INT_MAX, 21474836, INT_MAX}}) {
        TestWorld fresh;
        auto& text = MakeText("Play", authored);
        Dil& dil = StartDil("Play@Oyna\nfont_size@" + std::to_string(percent) + "\n", 1);
        // The product is cut, not rounded: 25 * 0.9 = 22.5 becomes 22.
        EXPECT_EQ(text.fontSize, translated) << percent;
        dil.SetLang(0);
        // The way back divides the cut size, so it can lose a point: 22 / 0.9 = 24.4 gives 24. At
        // 120 %, 30 / 1.2 comes out just under 25 and also gives 24. For the huge factor, INT_MAX
        // / 20000000 gives 107.
        EXPECT_EQ(text.fontSize, reverted) << percent;
    }
}

TEST_F(DilTest, BlankLinesAndCrLfEndingsAreSkipped) {
    auto& text = MakeText("Play Game");
    StartDil("\r\nPlay@Oyna\r\n\r\nPlay Game@Oyunu Oyna\r\nfont_size@100\r\n", 1);
    EXPECT_EQ(text.text, "Oyunu Oyna");
    // The word belongs to the column count error, so its absence shows that the blank lines were
    // not taken for rows with too few cells.
    EXPECT_FALSE(world.Logged("sutun"));
}

TEST_F(DilTest, ADifferentColumnCountStopsTheLoadWithTheLoggedError) {
    auto& text = MakeText("Play");
    Dil& dil = StartDil("Play@Oyna@Jouer\nPlay Game@Oyunu Oyna@Jouer au jeu@extra\n", 1);
    EXPECT_TRUE(world.Logged("şu satırın sutun sayısı farklı :2 standart:3 osatır:4"));
    // Nothing is translated after a failed load, even though the row for "Play" had been read and
    // stays in diction.
    EXPECT_EQ(text.text, "Play");
    EXPECT_FALSE(dil.translated);
    EXPECT_EQ(dil.diction.size(), 1u);
}

TEST_F(DilTest, BadFontSizeCellsKeepThePreviousFactor) {
    // These are no number, zero, negative, empty, too large for an int, and a number with a letter
    // behind it. Each one leaves the factor at 1.
    for (const std::string cell : {"abc", "0", "-20", "", "9999999999", " 12x"}) {
        TestWorld fresh;
        auto& text = MakeText("Play", 30);
        Dil& dil = StartDil("Play@Oyna\nfont_size@" + cell + "\n", 1);
        EXPECT_EQ(text.text, "Oyna") << cell;
        EXPECT_EQ(text.fontSize, 30) << cell;
        EXPECT_FLOAT_EQ(dil.fontsize, 1.0f) << cell;
        EXPECT_TRUE(world.Logged("HATA:")) << cell;
        dil.SetLang(0);
        EXPECT_EQ(text.fontSize, 30) << cell;
    }
    TestWorld fresh;
    auto& text = MakeText("Play", 30);
    StartDil("Play@Oyna\n", 1);  // no font_size row at all
    EXPECT_EQ(text.fontSize, 30);
    EXPECT_TRUE(world.Logged("HATA:"));
    TestWorld spaced;
    auto& spacedText = MakeText("Play", 30);
    StartDil("Play@Oyna\nfont_size@ +50 \n", 1);
    // Blanks around the number and a plus sign are accepted, so the factor is 50 % and 30 becomes
    // 15.
    EXPECT_EQ(spacedText.fontSize, 15);
}

TEST_F(DilTest, RowsWithoutAPhraseAndLanguagesBeyondTheTableAreIgnored) {
    auto& text = MakeText("Settings");
    StartDil("@Boş\nPlay@Oyna\nfont_size@100\n", 1);
    EXPECT_EQ(text.text, "Settings") << "an empty phrase must not match every text";
    EXPECT_TRUE(world.Logged("has no phrase"));

    // This table has one translated column, so 1 is its only language besides the authored 0, and
    // 2 is the first number beyond it.
    for (int lang : {2, 7, -1}) {
        TestWorld fresh;
        auto& play = MakeText("Play");
        Dil& dil = StartDil("Play@Oyna\nfont_size@100\n", lang);
        EXPECT_EQ(play.text, "Play") << lang;
        EXPECT_EQ(dil.langId, 0) << lang;
        EXPECT_EQ(Database::Instance().Lang, lang) << "the stored choice is left alone";
        dil.SetLang(lang);
        EXPECT_EQ(Database::Instance().Lang, 0) << "a switch stores the language in effect";
    }
}

TEST_F(DilTest, ATextDestroyedAfterTranslationIsSkippedOnTheWayBack) {
    auto& kept = MakeText("Play");
    auto& gone = MakeText("Play Game");
    Dil& dil = StartDil(kTable, 1);
    // The component translated this text, so it must notice that the object is gone before it
    // writes the old text back.
    engine::Object::DestroyImmediate(gone.gameObject());
    dil.SetLang(0);
    EXPECT_EQ(kept.text, "Play");
}

TEST_F(DilTest, RemoveAdsGrantWritesTheClassicKey) {
    Dil& dil = StartDil(kTable, 0);
    dil.CallByName("RM_ADS");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("removeads"), 1);
}

}  // namespace
