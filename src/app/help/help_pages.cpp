/*
 * Holds the contents of the help windows as data: one entry per window kind with its caption,
 * placement, heading, topics and the choice of fixed wording. The table is built on the first call
 * of HelpPages() and shared from then on; FindHelpPage() searches it by kind. Entries name their
 * wording by enum value, which PromptText() and ImportanteText() turn into the text to show. The
 * topic texts are not here, only the names of their files.
 */
#include "app/help/help_pages.h"

#include <algorithm>

namespace {

// Builds the usual topic: a click on the label shows the frame, a click on the bullet does
// nothing. Pages that differ change the returned topic afterwards.
HelpTopic Topic(const char* caption, const char* frame, const char* textFile)
{
    // The literals hold accented letters such as "Velocità", so they must be decoded as UTF-8.
    return {QString::fromUtf8(caption), QString::fromUtf8(frame), QString::fromUtf8(textFile),
            TopicAction::ShowFrame, TopicAction::Nothing, {}, false};
}

// A window with one topic: its text stands from creation and the topic label does nothing.
HelpTopic OnlyTopic(const char* caption, const char* textFile)
{
    // Only the label's action needs changing, since Topic() already leaves the bullet without one.
    HelpTopic topic = Topic(caption, "Frame1", textFile);
    topic.labelAction = TopicAction::Nothing;
    return topic;
}

// The entries are positional initialisers, so their values must stay in the order in which
// HelpPage and HelpTopic declare their members.
std::vector<HelpPage> BuildPages()
{
    std::vector<HelpPage> pages;
    // Taking the page by value lets callers pass a braced list or move in a page they have
    // finished adjusting.
    const auto add = [&pages](HelpPage page) { pages.push_back(std::move(page)); };

    // Pages with a single topic have nothing to choose from, so they use PromptKind::None, for
    // which PromptText() returns an empty string.
    add({"aiutoconvers", "Help conversioni unità di misura", 11115, 5670, Placement::at(2025, 975),
         "CONVERSIONI UNITA' DI MISURA", TitleLook::Green,
         {OnlyTopic("Inserimento dati", "aiutoconvers.txt")},
         PromptKind::None, PromptRemoval::Empty, Importante::OneBlank});

    // With several topics the reader has to pick one, so the page carries a prompt, and each topic
    // names its own frame and text file.
    add({"aiutocalcenergia", "Help calcolo dell'energia By KVT", 10320, 5265,
         Placement::systemDefault(), "CALCOLO DELL'ENERGIA DI UN PROIETTILE", TitleLook::Green,
         {Topic("Inserimento dati", "Frame1", "aiutocalcenergia_inserimento.txt"),
          Topic("Velocità Massa", "Frame2", "aiutocalcenergia_velocita_massa.txt")},
         PromptKind::Blanks, PromptRemoval::Hide, Importante::OneBlank});

    add({"aiutopenetraz", "Help penetrazione", 11040, 7725, Placement::at(3045, 900),
         "Penetrazione nei vari materiali ( per carabina e pistola)", TitleLook::DarkGreen,
         {Topic("Inserimento dati", "Frame1", "aiutopenetraz_inserimento.txt"),
          Topic("Unità di misura        intervalli di               calcolo", "Frame2",
                "aiutopenetraz_unita.txt"),
          Topic("Stampa pagina", "Frame3", "aiutopenetraz_stampa.txt")},
         PromptKind::Desiderato, PromptRemoval::Hide, Importante::TwoBlanks});

    add({"aiutoarresto", "Help potere d'arresto By KVT", 10470, 7605, Placement::at(2685, 975),
         "Calcolo del potere d'arresto di un proiettile", TitleLook::DarkGreen,
         {Topic("Inserimento dati", "Frame1", "aiutoarresto_inserimento.txt"),
          Topic("Indici potere              d'arresto", "Frame2", "aiutoarresto_indici.txt"),
          Topic("Note", "Frame3", "aiutoarresto_note.txt")},
         PromptKind::Desiderato, PromptRemoval::Hide, Importante::TwoBlanks});

    add({"aiutolungcanna", "Help variazione  lunghezza canna", 10425, 6690,
         Placement::at(3600, 900), "VARIAZIONE LUNGHEZZA CANNA", TitleLook::Green,
         {OnlyTopic("Inserimento dati", "aiutolungcanna.txt")},
         PromptKind::None, PromptRemoval::Empty, Importante::OneBlank});

    // This kind starts with a capital letter, unlike most others. FindHelpPage() compares
    // case-sensitively, so callers must spell it exactly this way.
    add({"Aiutogittmax", "Hel Gittata massima", 11235, 4410, Placement::at(4155, 2565),
         "GITTATA MASSIMA DI UN PROIETTILE", TitleLook::Green,
         {OnlyTopic("Inserimento dati", "aiutogittmax.txt")},
         PromptKind::None, PromptRemoval::Empty, Importante::OneBlank});

    add({"aiutocoeff", "Help coefficienti", 10500, 8565, Placement::at(2295, 1110),
         "Calcolo dei coefficenti di un proiettile", TitleLook::DarkGreen,
         {Topic("Inserimento dati", "Frame1", "aiutocoeff_inserimento.txt"),
          Topic("Coefficenti", "Frame2", "aiutocoeff_coefficenti.txt")},
         PromptKind::Desiderato, PromptRemoval::Hide, Importante::OneBlank});

    {
        // Built as a named variable because several topics need other actions than Topic() gives.
        // The code below addresses them by index, so inserting or reordering topics means changing
        // those indexes too: 0 to 2 are the first three, 4 is "Lettura della tabella" and 5 the
        // note on units. Topic 3 keeps a bullet that does nothing.
        HelpPage traiet{"aiutotraiet", "Help Calocolo della traiettoria", 10650, 8235,
                        Placement::at(2430, 585), "CALCOLO DELLA TRAIETTORIA DI UN PROIETTILE",
                        TitleLook::Green,
                        {Topic("Inserimento dati", "Frame1", "aiutotraiet_inserimento.txt"),
                         Topic("Tabella traiettoria     salva - stampa", "Frame2",
                               "aiutotraiet_tabella.txt"),
                         Topic("Velocità vento e dati atmosferici", "Frame3",
                               "aiutotraiet_vento.txt"),
                         Topic("Distanza di azzeramento", "Frame6", "aiutotraiet_azzeramento.txt"),
                         Topic("Lettura della tabella", "", ""),
                         Topic("Nota sulle unità di misura", "Frame4", "aiutotraiet_unita.txt")},
                        PromptKind::Interessa, PromptRemoval::Empty, Importante::TwoBlanks};
        // Only this window's bullets answer a click, and not all of them as their labels do.
        for (int i = 0; i < 3; ++i)
            traiet.topics[i].bulletAction = TopicAction::ShowFrame;
        // This topic has no frame and no text file, so the ShowFrame action set by Topic() is
        // replaced: its label opens another help window instead.
        HelpTopic& table = traiet.topics[4];
        table.labelAction = TopicAction::OpenWindow;
        // Must equal the kind of the page added next, including case, for a lookup by kind to find
        // it.
        table.opens = QStringLiteral("aiutabella");
        table.bulletAction = TopicAction::PromptOnly;
        // The label of this topic still shows Frame4; its bullet has the PromptOnly action
        // instead, so the two respond differently.
        traiet.topics[5].bulletAction = TopicAction::PromptOnly;
        traiet.topics[5].purpleBullet = true;
        add(std::move(traiet));
    }

    // The one page without topics, reached from the fifth topic of the trajectory help. Its empty
    // list means that code going through the topics must not expect a first one.
    add({"aiutabella", "Help Lettura tabella", 11745, 10140, Placement::at(1905, 450),
         "LETTURA DELLE COLONNE DELLA TABELLA CALCOLATA", TitleLook::Green, {},
         PromptKind::None, PromptRemoval::Empty, Importante::None});

    add({"Aiutocomparazione", "Help calcoli comparativi", 10350, 6495, Placement::at(4350, 1275),
         "Calcolo comparativo tra due proiettili ", TitleLook::DarkGreen,
         {OnlyTopic("Inserimento dati", "aiutocomparazione.txt")},
         PromptKind::None, PromptRemoval::Empty, Importante::TwoBlanks});

    // Frame names do not follow the order of the topics: the second shows Frame3 and the third
    // Frame2. The name in each topic decides, not its position.
    add({"aiutominuto", "Help Calcolo minuto d'angolo", 11115, 7035, Placement::at(3420, 1275),
         "CALCOLO DEL MINUTO D'ANGOLO", TitleLook::Green,
         {Topic("Inserimento dati", "Frame1", "aiutominuto_inserimento.txt"),
          Topic("Click ottica", "Frame3", "aiutominuto_click.txt"),
          Topic("Cosa è il M.O.A.", "Frame2", "aiutominuto_moa.txt")},
         PromptKind::Blanks, PromptRemoval::Empty, Importante::LowerCase});

    // Here the first topic uses Frame2 and the second Frame1.
    add({"aiutodot", "Help Mil Dot", 10965, 8010, Placement::systemDefault(),
         "CALCOLO DELLA DISTANZA DI UN BERSAGLIO CON RETICOLO Mil - DOT", TitleLook::Green,
         {Topic("Inserimento dati", "Frame2", "aiutodot_inserimento.txt"),
          Topic("Cos'è il Mil Dot", "Frame1", "aiutodot_mildot.txt")},
         PromptKind::Blanks, PromptRemoval::Empty, Importante::TwoBlanks});

    add({"aiutodatabase", "Help Uso del database", 10695, 6855, Placement::at(4350, 1455),
         "DATABASE CARTUCCE (Carabina - Pistola)", TitleLook::DarkGreenSmall,
         {Topic("Ricerca dati", "Frame2", "aiutodatabase_ricerca.txt"),
          Topic("Modifica dati", "Frame1", "aiutodatabase_modifica.txt"),
          Topic("Unità di misura usate nella tabella", "Frame3", "aiutodatabase_unita.txt"),
          Topic("Note diametro proiettile lunghezza della canna", "Frame4",
                "aiutodatabase_note.txt")},
         PromptKind::Blanks, PromptRemoval::Empty, Importante::None});

    add({"aiutodatabasecomp", "Help database per calcoli comparativi", 9285, 5160,
         Placement::at(5100, 2190), "DATABASE CARTUCCE PER CALCOLI COMPARATIVI", TitleLook::Green,
         {OnlyTopic("Ricerca dati", "aiutodatabasecomp.txt")},
         PromptKind::None, PromptRemoval::Empty, Importante::None});

    // The extra last value sets a member that the other entries leave at its default.
    add({"aiutogestionedb", "Help Gestione database", 11115, 7245, Placement::systemDefault(),
         "GESTIONE DEI DATABASE", TitleLook::Green,
         {OnlyTopic("Gestione database", "aiutogestionedb.txt")},
         PromptKind::None, PromptRemoval::Empty, Importante::None, 3495});

    add({"aiutopalle", "Aiuto database diametri", 11490, 4095, Placement::systemDefault(),
         "Database diametri cartucce", TitleLook::DarkGreen,
         {OnlyTopic("Ricerca dati", "aiutopalle.txt")},
         PromptKind::None, PromptRemoval::Empty, Importante::None});

    add({"aiutoricarica", "Help database ricarica", 11310, 5415, Placement::at(3795, 1635),
         "DATABASE PERSONALE DELLE DOSI DI RICARICA", TitleLook::Green,
         {OnlyTopic("Inserimento dati", "aiutoricarica.txt")},
         PromptKind::None, PromptRemoval::Empty, Importante::None});

    return pages;
}

} // namespace

// The local static is initialised once, on the first call, even with several threads. The vector
// is const, so references and pointers into it stay valid until the program ends.
const std::vector<HelpPage>& HelpPages()
{
    static const std::vector<HelpPage> pages = BuildPages();
    return pages;
}

// Returns a pointer into the shared table, which the caller must not delete, or null when no page
// has that kind. The search is linear and stops at the first match, so a second page with the same
// kind would never be found.
const HelpPage* FindHelpPage(const QString& kind)
{
    const auto& pages = HelpPages();
    const auto it = std::find_if(pages.begin(), pages.end(),
                                 [&](const HelpPage& page) { return page.kind == kind; });
    return it == pages.end() ? nullptr : &*it;
}

// Gives the line that invites the reader to choose a topic, or an empty string for pages without
// one.
QString PromptText(PromptKind prompt)
{
    switch (prompt) {
    case PromptKind::None:
        return {};
    case PromptKind::Interessa:
        return QStringLiteral("Scegliere l'argomento che interessa");
    case PromptKind::Desiderato:
        return QStringLiteral("Scegliere l'argomento desiderato");
    case PromptKind::Blanks:
        // The leading blanks are part of the text and shift the words to the right, so trimming it
        // would change how the line looks.
        return QStringLiteral("                  SCEGLIERE L'ARGOMENTO DESIDERATO");
    }
    // Reached only by a value outside the enumeration. With no default case in the switch, the
    // compiler can warn when a new enumerator is not handled.
    return {};
}

QString ImportanteText(Importante form)
{
    // Starts after the first letter of the sentence, because the forms differ only in that
    // letter's case and the blanks before it. OneBlank, for example, joins "IMPORTANTE: N" and
    // "ell'immisione dei dati..." into one sentence.
    static const QString Rest = QStringLiteral(
        "ell'immisione dei dati le migliaia NON vanno separate con nessun simbolo,  per i decimali "
        "si può usare sia la virgola che il punto");
    switch (form) {
    // Pages without the notice get an empty string, not a null pointer or a placeholder, so the
    // result can be used as text directly.
    case Importante::None:
        return {};
    case Importante::OneBlank:
        return QStringLiteral("IMPORTANTE: N") + Rest;
    case Importante::TwoBlanks:
        return QStringLiteral("IMPORTANTE:  N") + Rest;
    case Importante::LowerCase:
        return QStringLiteral("IMPORTANTE:  n") + Rest;
    }
    return {};
}
