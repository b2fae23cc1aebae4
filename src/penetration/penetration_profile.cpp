/*
 * Builds the two constant descriptions, rifle and pistol, by which one window class is laid out,
 * worded and masked. The rifle values are written out in full; the pistol starts as a copy of them
 * and replaces what differs, so a field filled in for the rifle alone would hold for both windows.
 * Each profile is made at the first call of its accessor and then shared by reference until the
 * program ends.
 */
#include "penetration/penetration_profile.h"

namespace penetration {

// The last row is not in numeric order, so the names must stay listed as they are; sorting or
// computing them would put captions in the wrong columns.
const std::array<std::array<std::string_view, 4>, 6> DistanceCaptionLabels = {{
    {"Label20", "Label21", "Label22", "Label23"},
    {"Label28", "Label29", "Label30", "Label31"},
    {"Label36", "Label37", "Label38", "Label39"},
    {"Label40", "Label41", "Label42", "Label43"},
    {"Label53", "Label54", "Label55", "Label56"},
    {"Label24", "Label44", "Label51", "Label50"},
}};

namespace {

constexpr CaptionRow RifleMetres = {"0 m", "100 m", "200 m", "300 m"};
constexpr CaptionRow PistolMetres = {"0 m", "25 m", "50 m", "75 m"};

PenetrationProfile MakeRifle()
{
    PenetrationProfile p;
    p.kind = "penetrazione";
    p.caption = "Penetrazione calibri da carabina";
    p.frame1Caption = "Dati del proiettile per carabina";
    p.listKind = "trova";
    p.clientWidth = 11445;
    p.clientHeight = 10260;
    p.screenLeft = 1905;
    p.screenTop = 585;
    // The frames stay where the form puts them; this layout is the base the other one is measured
    // from.
    p.frameShift = 0;
    p.muzzleLeft = 6720;
    p.title = {4335, 120, 2775, 375};
    p.quickBar = {10320, 240, 855, 255};
    p.close = {5115, 9720, 1215, 375};
    p.help = {9240, 9720, 360, 360};
    p.clearProjectile = {5520, 1800, 735, 255};
    p.thresholdWidth = 855;
    p.prompt = PromptSingleBlanks;
    p.laCaption = "Velocità limite sulla cute in m/s";
    p.velocityCaptions = {"v 0", "v 100", "v 200", "v 300"};
    p.energyCaptions = {"E 0", "E 100", "E 200", "E 300"};
    // The second row opens with a plain "0" here but with "0 m" in the captions written back by a
    // full clear.
    p.designCaptions = {RifleMetres, CaptionRow{"0", "100 m", "200 m", "300 m"}, RifleMetres,
                        RifleMetres, RifleMetres, RifleMetres};
    p.metreCaptions = {RifleMetres, RifleMetres, RifleMetres,
                       RifleMetres, RifleMetres, RifleMetres};
    p.smallValueMask = WideMask;
    p.gramsCaption = "Grammi";
    p.calibroClickEmptiesGramsCaption = true;
    p.inchesCause = "Il calibro è stato digitato in pollici";
    p.v0FirstLine = "Bisogna indicare la velocità iniziale (V0)";
    // Each name must be the objectName of a control on the form. The first one takes the focus, so
    // typing can begin at the calibre.
    p.focusOrder = {"calibro", "peso", "velocita", "velo100", "velo200", "velo300", "Command1",
                    "speslegno", "Command7", "spesferro", "Command8", "Command3", "Command10",
                    "Command9", "Command2", "Command5", "Command6", "Option3", "Option4",
                    "Option5", "Option1", "Option2", "Command11", "calib", "marca", "ball",
                    "Command13", "Option9", "Option7", "Option8", "Option12", "Option10",
                    "Option11", "Option13", "Option14", "Option6"};
    return p;
}

PenetrationProfile MakePistol()
{
    PenetrationProfile p = MakeRifle();
    p.kind = "pistola";
    p.caption = "Penetrazione calibri da pistola";
    p.frame1Caption = "Dati del proiettile per pistola";
    p.listKind = "trovapist";
    p.clientWidth = 11715;
    p.clientHeight = 10350;
    p.screenLeft = 1905;
    p.screenTop = 450;
    // The shift is added to the form's own position of the five frames. Controls outside them have
    // absolute places above and below and do not follow it.
    p.frameShift = 120;
    // Counted inside Frame1, which itself stands 120 further right: 120 + 6600 = 6720, so the
    // muzzle column keeps the rifle's distance from the window edge.
    p.muzzleLeft = 6600;
    p.title = {4470, 120, 2775, 375};
    p.quickBar = {10440, 240, 855, 255};
    p.close = {5250, 9840, 1215, 375};
    p.help = {9240, 9840, 360, 360};
    p.clearProjectile = {5520, 1680, 735, 255};
    p.thresholdWidth = 975;
    p.prompt = PromptWideBlanks;
    p.laCaption = "Velocità limite sulla cute in m/s:";
    p.velocityCaptions = {"V 0", "V 25", "V 50", "V75"};
    p.energyCaptions = {"E 0", "E 25", "E 50", "E 75"};
    p.designCaptions = {CaptionRow{"0 m", "25m", "50 m", "75 m"},
                        CaptionRow{"0", "25 m", "50 m", "75 m"}, PistolMetres, PistolMetres,
                        PistolMetres, PistolMetres};
    p.metreCaptions = {CaptionRow{"0 m", "25 m", "50m", "75 m"}, PistolMetres, PistolMetres,
                       PistolMetres, CaptionRow{"0 m", "25 m", "50 m", "75m"}, PistolMetres};
    // A value such as 0,5 keeps its leading zero here, while the rifle mask drops it.
    p.smallValueMask = ZeroMask;
    // Empties the "Grammi" taken over with the copy, so the design caption stays.
    p.gramsCaption = {};
    p.calibroClickEmptiesGramsCaption = false;
    p.inchesCause = "Il calibro è stato digitato in pollici!";
    p.v0FirstLine = "Bisogna indicare almeno la velocità iniziale (V0)";
    // The pistol window's own order, beginning at "Apri barra".
    p.focusOrder = {"Command13", "Command10", "Option3", "Option4", "Option5", "Command9",
                    "Command3", "Command8", "Command6", "spesferro", "ball", "marca", "calib",
                    "Command11", "velo300", "velo200", "velo100", "Option1", "Option2",
                    "Command7", "Command5", "speslegno", "calibro", "peso", "Command1",
                    "Command2", "velocita", "Option9", "Option7", "Option8", "Option12",
                    "Option10", "Option11", "Option13", "Option14", "Option6"};
    return p;
}

} // namespace

const PenetrationProfile& RifleProfile()
{
    // A local static is built once, and the windows can hold a reference to it for as long as they
    // live.
    static const PenetrationProfile profile = MakeRifle();
    return profile;
}

const PenetrationProfile& PistolProfile()
{
    static const PenetrationProfile profile = MakePistol();
    return profile;
}

} // namespace penetration
