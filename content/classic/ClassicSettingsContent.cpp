// The classic menu's settings screen and its localisation table.
#include <string>

#include "classic/data/Dil.h"
#include "classic/play/MainPanel.h"
#include "classic/play/OptionsMenuController.h"
#include "classic/play/Selection_Btn.h"
#include "classic/play/SensorLock.h"
#include "content/classic/ClassicMenusContent.h"
#include "content/ui/Widgets.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace content::classic_menu {

namespace {

using engine::GameObject;

// The menu's phrases as the scene writes them, then in Turkish and in German; the last row scales the
// fonts of each language in percent.
constexpr const char* kMenuTable =
    "Play@Oyna@Spielen\n"
    "Garage@Garaj@Garage\n"
    "Settings@Ayarlar@Einstellungen\n"
    "Shop@Market@Laden\n"
    "Driving quiz@Sürüş testi@Fahrquiz\n"
    "Options@Seçenekler@Optionen\n"
    "About@Hakkında@Über\n"
    "Free gold@Bedava altın@Gratis-Gold\n"
    "Rate us@Bizi oyla@Bewerten\n"
    "More games@Diğer oyunlar@Mehr Spiele\n"
    "Exit@Çıkış@Beenden\n"
    "Back@Geri@Zurück\n"
    "General@Genel@Allgemein\n"
    "Driving@Sürüş@Fahren\n"
    "Graphics@Grafik@Grafik\n"
    "Languages@Diller@Sprachen\n"
    "Low@Düşük@Niedrig\n"
    "Medium@Orta@Mittel\n"
    "High@Yüksek@Hoch\n"
    "Sound@Ses@Ton\n"
    "Tilt@Eğim@Neigen\n"
    "Wheel@Direksiyon@Lenkrad\n"
    "Arrows@Oklar@Pfeile\n"
    "Parking sensor@Park sensörü@Parksensor\n"
    "Yes@Evet@Ja\n"
    "No@Hayır@Nein\n"
    "Not enough gold@Yeterli altın yok@Nicht genug Gold\n"
    "Not enough money@Yeterli para yok@Nicht genug Geld\n"
    "Not for sale@Satılık değil@Unverkäuflich\n"
    "font_size@100@90\n";

// Three choices in a row, each with its highlight; returns the highlights in order.
std::array<engine::Ref<GameObject>, 3> Choices(GameObject& panel, const char* const (&names)[3],
                                               engine::MonoBehaviour& target, const char* const (&methods)[3],
                                               const engine::Arg (&args)[3], float y) {
    // Slot i belongs to button i, so the order of the names is also the order of the returned
    // highlights.
    std::array<engine::Ref<GameObject>, 3> marks;
    for (int i = 0; i < 3; ++i) {
        // The name doubles as the caption. With i = 0, 1, 2 the centres fall at x = -300, 0 and
        // 300, one row at height y.
        engine::Button& button =
            ui::CaptionedButton(panel, names[i], names[i],
                                ui::Centred({-300.0f + 300.0f * static_cast<float>(i), y}, kControlSize),
                                &target, methods[i], args[i]);
        // The highlight is made as a child of its button, so it moves and hides together with it.
        marks[static_cast<std::size_t>(i)] = &ui::Mark(*button.gameObject(), "Highlight");
    }
    return marks;
}

}  // namespace

// Builds the settings screen switched off and returns it, so opening it is left to the caller.
// Buttons are tied to their handlers by method name in a string, so renaming a method on
// MainPanel, OptionsMenuController, Selection_Btn, SensorLock or Dil is not caught by the compiler
// here.
GameObject& BuildClassicSettings(GameObject& canvas, classic::MainPanel& panel, GameObject& soundButton) {
    engine::Scene& scene = *canvas.scene();
    // Dil gets an object of its own at the scene's root rather than a place under the settings
    // screen, which starts inactive.
    auto* dil = scene.CreateObject("Dil").AddComponent<classic::Dil>();
    // Cells are split by @ and rows by line breaks; the English phrase comes first and doubles as
    // the text the captions below are written with, so a caption has to match its row letter for
    // letter.
    dil->csvFile = kMenuTable;

    GameObject& settings = ui::Cover(canvas, "Settings", false);
    auto* options = settings.AddComponent<classic::OptionsMenuController>();
    options->ses = &soundButton;  // the main panel's button shows the state the options toggle leaves
    ui::Label(settings, "Title", "Settings", ui::Centred({0.0f, 470.0f}, kTextSize));
    // Leaving the screen is the main panel's business, so this button is bound to it, while the
    // two tabs below go to the options controller.
    ui::CaptionedButton(settings, "Back", "Back", ui::Centred({-830.0f, 470.0f}, {200.0f, 80.0f}), &panel,
                        "Settings_cancel");
    ui::CaptionedButton(settings, "General", "General", ui::Centred({-150.0f, 360.0f}, kControlSize), options,
                        "OpenGeneral");
    ui::CaptionedButton(settings, "Driving", "Driving", ui::Centred({150.0f, 360.0f}, kControlSize), options,
                        "OpenDriving");

    // This tab starts open and the driving tab starts closed, so one of the two shows when the
    // screen first appears.
    GameObject& general = ui::Child(settings, "general");
    options->general = &general;
    ui::CaptionedButton(general, "Graphics", "Graphics", ui::Centred({-150.0f, 240.0f}, kControlSize),
                        options, "OpenGraphics");
    ui::CaptionedButton(general, "Languages", "Languages", ui::Centred({150.0f, 240.0f}, kControlSize),
                        options, "OpenLanguages");
    // A child of the general tab itself, not of graphics or languages, so it stays in place
    // whichever of those two is open.
    ui::CaptionedButton(general, "Sound", "Sound", ui::Centred({0.0f, -400.0f}, kControlSize), options,
                        "ToogleMute");
    GameObject& graphics = ui::Child(general, "graphics");
    options->graphics = &graphics;
    // Closed at first because it shares its place with graphics: both put their row of buttons at
    // height 80.
    GameObject& languages = ui::Child(general, "languages", false);
    options->languages = &languages;

    // Selection_Btn sits on the screen itself, so that both rows of highlights follow whichever
    // sub-panel is open.
    auto* highlights = settings.AddComponent<classic::Selection_Btn>();
    const char* const qualities[3] = {"Low", "Medium", "High"};
    const char* const setQuality[3] = {"SetQuality", "SetQuality", "SetQuality"};
    // The three buttons pass levels 0, 2 and 4, not their own positions: High, the third button,
    // calls SetQuality with 4.
    const engine::Arg qualityLevels[3] = {0, 2, 4};
    highlights->Graphics = Choices(graphics, qualities, *options, setQuality, qualityLevels, 80.0f);
    engine::Image& preview = ui::Picture(graphics, "Preview", ui::Centred({0.0f, -160.0f}, {480.0f, 240.0f}));
    // The picture starts hidden, and Selection_Btn receives its object to work with.
    preview.gameObject()->SetActive(false);
    highlights->Prv_tn = preview.gameObject();

    // The order must follow the table's columns, because the position is what SetLang receives:
    // Deutsch passes 2, and German is column 2 when counted from 0. The table has no rows for
    // these names.
    const char* const languageNames[3] = {"English", "Türkçe", "Deutsch"};
    for (int i = 0; i < 3; ++i)
        ui::CaptionedButton(languages, "Lang" + std::to_string(i), languageNames[i],
                            ui::Centred({-300.0f + 300.0f * static_cast<float>(i), 80.0f}, kControlSize), dil,
                            "SetLang", i);

    GameObject& driving = ui::Child(settings, "driving", false);
    options->driving = &driving;
    const char* const controls[3] = {"Tilt", "Wheel", "Arrows"};
    const char* const setControl[3] = {"tilt_controller", "stering_controller", "arrow_controller"};
    // The control methods are bound with default arguments, since each choice already has a method
    // of its own; the quality buttons share one method and need the argument to differ.
    const engine::Arg none[3] = {};
    // These three go to the main panel instead of the options controller, but their highlights
    // still land in the same Selection_Btn as the quality row.
    highlights->Cnt_select = Choices(driving, controls, panel, setControl, none, 120.0f);

    // Made without a target, because its handler is a component of this very button and can be
    // added once the button exists.
    engine::Button& sensor = ui::CaptionedButton(driving, "Sensor", "Parking sensor",
                                                 ui::Centred({0.0f, -100.0f}, {420.0f, 100.0f}));
    auto* sensorLock = sensor.gameObject()->AddComponent<classic::SensorLock>();
    sensor.onClick.Bind(sensorLock, "Switch");
    // On and Off fill the same rectangle, from 10 to 110 pixels right of the button's edge (offset
    // 60, width 100), so they are meant to be shown in turn.
    sensorLock->On =
        ui::Label(*sensor.gameObject(), "On", "On", {{1.0f, 0.5f}, {60.0f, 0.0f}, {100.0f, 60.0f}})
            .gameObject();
    sensorLock->Off =
        ui::Label(*sensor.gameObject(), "Off", "Off", {{1.0f, 0.5f}, {60.0f, 0.0f}, {100.0f, 60.0f}})
            .gameObject();
    return settings;
}

}  // namespace content::classic_menu
