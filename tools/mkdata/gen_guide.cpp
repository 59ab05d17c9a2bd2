// OTAZKY and TEXTY: what the guide's bubble shows (greetings, offers, bullets and a
// picture for every command word), the praise and error sounds, and the pavilion
// descriptions and exercise instructions shown on the toolbar.
#include "app/tabulky/cviceni.h"
#include "mkdata/art.h"
#include "mkdata/gen.h"
#include "mkdata/tree.h"

namespace mkdata {

namespace {

// What each command word's picture says.
std::string wordText(const std::string& w) {
    if (w == "KONEC") return "Leave the zoo";
    if (w == "LEKY") return "Pharmacy";
    if (w == "MAPA") return "Map";
    if (w == "N_JINY") return "Another player";
    if (w == "NIC") return "Nothing";
    if (w == "KONTROLA") return "Check";
    if (w == "DALSI_U") return "Next exercise";
    if (w == "DALPOKOJ") return "Next ward";
    if (w == "PAVILON") return "Pavilion";
    if (w == "HRA") return "Play";
    if (w == "HRA_VSE") return "Play again";
    // A six-character word starting with NEM names a patient: the characters at index 3 and 5 are
    // read as digits and the one between them is ignored, so NEM2_3 gives patientAt(2, 3). A new
    // word of this shape must have digits in both places.
    if (w.rfind("NEM", 0) == 0 && w.size() == 6) {
        const PavilionInfo& p = patientAt(w[3] - '0', w[5] - '0');
        return std::string("Treat the ") + p.singular;
    }
    // A word without a phrase is drawn as it stands, so a new command word still gets a picture.
    return w;
}

constexpr Color kBubbleText = rgb(30, 50, 120);

Bitmap bubbleLine(const std::string& text, int w, int h, std::initializer_list<double> sizes, Color col) {
    Bitmap b(w, h, Bitmap::Format::Color, kPureWhite);
    fitText(b, {2, 0, w - 4, h}, text, col, sizes, true, Align::Left);
    return b;
}

Bitmap wordPicture(const std::string& text) {
    Font f{13.5, true};
    // The bitmap is 6 pixels wider than the text at 13.5 bold: text 100 wide gives a bitmap of 106
    // and a text box of 104. From 344 on the width stays at 350, which is what the smaller sizes
    // below are for.
    int w = std::min(350, textWidth(f, text) + 6);
    Bitmap b(w, 22, Bitmap::Format::Color, kPureWhite);
    fitText(b, {1, 0, w - 2, 22}, text, rgb(20, 90, 40), {13.5, 12, 10}, true, Align::Left);
    return b;
}

// Both states share one size, centre and white ground, so either can replace the other without a
// shift.
Bitmap bullet(bool lit) {
    Bitmap b(22, 22, Bitmap::Format::Color, kPureWhite);
    Canvas c(b);
    if (lit)
        drawStar(c, 11, 11, 10, rgb(255, 180, 30), rgb(200, 60, 30));
    else
        c.circleO(11, 11, 6, rgb(250, 150, 50), kInk, 1.2);
    return b;
}

// The toolbar panels: 536 x 78, an icon at the left and the words beside it.
Bitmap toolbarPanel(const std::string& text, int animal, int game) {
    Bitmap b(536, 78);
    gradient(b, {0, 0, 536, 78}, rgb(196, 142, 84), rgb(176, 122, 70), 6);
    panel(b, {2, 2, 532, 74}, rgb(255, 248, 226), rgb(120, 80, 40), 10, 2);
    Rect icon{10, 6, 66, 66};
    // A negative animal selects the numbered disc; otherwise animal indexes kPavilions and game is
    // ignored.
    if (animal >= 0) {
        Canvas c = fitBox(b, icon);
        drawAnimal(c, kPavilions[static_cast<std::size_t>(animal)].animal, 0);
    } else {
        Canvas c(b);
        // (43, 39) is the middle of the icon box, 10 + 33 and 6 + 33. The number's box spans the
        // disc's diameter: 43 - 28 = 15, 39 - 28 = 11, 56 wide.
        c.circleO(43, 39, 28, rgb(255, 222, 90), kInk, 2);
        fitText(b, {15, 11, 56, 56}, std::to_string(game), rgb(150, 60, 30), {26, 22});
    }
    // The text column starts 8 pixels after the icon box ends (76) and stops at 528, inside the
    // panel's right edge at 534.
    fitText(b, {84, 5, 444, 68}, text, rgb(70, 44, 20), {14, 13, 12, 11, 10, 9}, true, Align::Left);
    return b;
}

}  // namespace

void addGuideJobs(const Content& c, Jobs& j) {
    j.add("OTAZKY pictures", [](Out& o) {
        for (int k = 1; k <= 9; ++k) {
            std::string n = "OTAZKY/P" + std::to_string(k);
            // The words are looked up under the path of the sound with the same name, P1.WAV for
            // P1.16M, so the picture has no wording of its own to keep in step.
            o.picture(n + ".16M", bubbleLine(o.content().speech(n + ".WAV"), 375, 25, {14, 13, 12, 11, 10}, kBubbleText));
        }
        for (int m = 1; m <= 10; ++m) {
            std::string n = "OTAZKY/O" + std::to_string(m);
            o.picture(n + ".16M", bubbleLine(o.content().speech(n + ".WAV"), 375, 40, {13, 12, 11, 10, 9},
                                            rgb(150, 50, 40)));
        }
        o.picture("OTAZKY/TECKA.16M", bullet(false));
        o.picture("OTAZKY/TECKA_I.16M", bullet(true));
        // The file is named by the command word while the picture shows its phrase: LEKY.16M reads
        // "Pharmacy".
        for (const std::string& w : commandWords()) o.picture("OTAZKY/" + w + ".16M", wordPicture(wordText(w)));
    });
    addSpeechJobs(c, j, "otazky.tsv");
    j.add("OTAZKY/CHYBA.WAV", [](Out& o) { o.sound("OTAZKY/CHYBA.WAV", namedTone("error")); });
}

void addTextsJobs(const Content& c, Jobs& j) {
    j.add("TEXTY pictures", [](Out& o) {
        for (std::size_t a = 0; a < kPavilions.size(); ++a) {
            std::string n = std::string("TEXTY/") + kPavilions[a].folder;
            o.picture(n + ".16M", toolbarPanel(o.content().speech(n + ".WAV"), static_cast<int>(a), 0));
        }
        // This c is an exercise and hides the Content parameter; the lambda captures nothing and
        // reaches the content through o.
        for (const zoo::tabulky::Cviceni& c : zoo::tabulky::kCviceni) {
            std::string n = "TEXTY/H" + std::to_string(c.cislo);
            o.picture(n + ".16M", toolbarPanel(o.content().speech(n + ".WAV"), -1, c.cislo));
        }
    });
    addSpeechJobs(c, j, "texty.tsv");
}

}  // namespace mkdata
