#include "app/window_catalogue.h"

#include "app/windows/placeholder_window.h"

#include <algorithm>

Catalogue BuildCatalogue(AppContext& context)
{
    Catalogue catalogue;
    AddShellWindows(catalogue, context);
    AddHelpWindows(catalogue, context);
    AddBallisticsWindows(catalogue, context);
    AddPenetrationWindows(catalogue, context);
    AddCoefficientsWindows(catalogue, context);
    AddDatabaseWindows(catalogue, context);
    AddTerminalWindows(catalogue, context);
    AddConversionsWindows(catalogue, context);
    AddMaintenanceWindows(catalogue, context);
    AddPlaceholders(catalogue);
    return catalogue;
}

void AddPlaceholders(Catalogue& catalogue)
{
    struct Pending
    {
        const char* kind;
        const char* caption;
        int widthTwips;
        int heightTwips;
        Placement placement;
    };
    // Windows whose own layout is not at hand open at this size, centred.
    constexpr int W = 9000;
    constexpr int H = 6000;
    const Placement centred = Placement::centred();
    const Placement systemDefault = Placement::systemDefault();
    static const Pending pending[] = {
        // Trajectory tables.
        {"Traiettoria", "Traiettoria", 11925, 10560, Placement::at(1635, 315)},
        {"traiettoria2cal", "Calcolo comparativo tra due proiettili", 11970, 10635,
         Placement::at(1740, 345)},
        // Coefficients and maximum range.
        {"cb", "Coefficente K   e  C.B.", W, H, centred},
        {"Gittata", "Gittata", W, H, centred},
        // Cartridge database.
        {"trova", "Elenco cartucce da carabina", W, H, centred},
        {"trovapist", "Elenco cartucce da pistola", W, H, centred},
        {"PALLE", "Elenco calibri", W, H, centred},
        {"Riccomarativa", "Ricerca proiettili per il calcolo comparativo", W, H, centred},
        {"Ricarica", "Tabelle di ricarica ", W, H, centred},
        {"gestionedb", "Gestione dei database", W, H, centred},
        // Energy, velocity, barrel length and stopping power.
        {"energia", "Calcolo dell'energia di un proiettile", W, H, centred},
        {"velopeso", "Velocità e Peso", W, H, centred},
        {"canna", "Variazione velocità", W, H, centred},
        {"arresto", "Potere d'arresto", W, H, centred},
        // Penetration.
        {"penetrazione", "Penetrazione calibri da carabina", W, H, centred},
        {"pistola", "Penetrazione calibri da pistola", W, H, centred},
        // Unit conversions and sighting aids.
        {"convenergia", "Conversione Energia", W, H, centred},
        {"velocità", "Velocità", W, H, centred},
        {"peso", "Massa ", W, H, centred},
        {"distanza", "Distanza - Calibro proiettili", W, H, centred},
        {"pressione", "Pressione", W, H, centred},
        {"aria", "Pressione e densità aria", W, H, centred},
        {"minuto", "Minuto d'angolo", W, H, centred},
        {"dot", "Mil-Dot", W, H, centred},
        // Information and picture windows.
        {"aiuto", "", 7500, 7635, Placement::at(3945, 1065)},
        {"INFO", "", 6975, 4860, centred},
        {"infogenerali", "Informazioni sul programma", 10065, 5910, centred},
        {"Vento", "Velocità del vento", 12240, 8010, Placement::at(1725, 900)},
        {"rumore", "Valori decibel", 11415, 10305, Placement::at(2160, 585)},
        {"pallini", "Numerazione pallini in piombo", 9105, 9600, Placement::at(3675, 705)},
        // Help windows.
        {"aiutoconvers", "Help conversioni unità di misura", 11115, 5670, Placement::at(2025, 975)},
        {"aiutocalcenergia", "Help calcolo dell'energia By KVT", 10320, 5265, systemDefault},
        {"aiutopenetraz", "Help penetrazione", 11040, 7725, Placement::at(3045, 900)},
        {"aiutoarresto", "Help potere d'arresto By KVT", 10470, 7605, Placement::at(2685, 975)},
        {"aiutolungcanna", "Help variazione  lunghezza canna", 10425, 6690,
         Placement::at(3600, 900)},
        {"Aiutogittmax", "Hel Gittata massima", 11235, 4410, Placement::at(4155, 2565)},
        {"aiutocoeff", "Help coefficienti", 10500, 8565, Placement::at(2295, 1110)},
        {"aiutotraiet", "Help Calocolo della traiettoria", 10650, 8235, Placement::at(2430, 585)},
        {"aiutabella", "Help Lettura tabella", 11745, 10140, Placement::at(1905, 450)},
        {"Aiutocomparazione", "Help calcoli comparativi", 10350, 6495, Placement::at(4350, 1275)},
        {"aiutominuto", "Help Calcolo minuto d'angolo", 11115, 7035, Placement::at(3420, 1275)},
        {"aiutodot", "Help Mil Dot", 10965, 8010, systemDefault},
        {"aiutodatabase", "Help Uso del database", 10695, 6855, Placement::at(4350, 1455)},
        {"aiutodatabasecomp", "Help database per calcoli comparativi", 9285, 5160,
         Placement::at(5100, 2190)},
        {"aiutogestionedb", "Help Gestione database", 11115, 7245, systemDefault},
        {"aiutopalle", "Aiuto database diametri", 11490, 4095, systemDefault},
        {"aiutoricarica", "Help database ricarica", 11310, 5415, Placement::at(3795, 1635)},
    };
    for (const Pending& p : pending) {
        const QString kind = QString::fromUtf8(p.kind);
        const bool built = std::any_of(catalogue.begin(), catalogue.end(),
                                       [&](const WindowSpec& spec) { return spec.kind == kind; });
        if (built)
            continue;
        catalogue.push_back({kind, p.placement, [p] {
                                 return new PlaceholderWindow(QString::fromUtf8(p.caption),
                                                              QSize(tw(p.widthTwips),
                                                                    tw(p.heightTwips)));
                             },
                             true});
    }
}
