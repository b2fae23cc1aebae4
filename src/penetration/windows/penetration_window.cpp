/*
 * Builds the rifle or the pistol window from one form and a profile, then turns clicks into calls
 * of the penetration functions. The constructor first lets the profile rename, move, mask and word
 * the controls, and connects signals only afterwards. From then on a handler reads the texts on
 * show, passes them to a function that returns Effects, and apply() writes these back. The boxes
 * are therefore the shared state: the residual buttons read penetrations that "Calcola" left in
 * them. A last function fills the window with sample data by pressing its real buttons.
 */
#include "penetration/windows/penetration_window.h"

#include "app/app_context.h"
#include "app/quick_bar.h"
#include "app/services/printer.h"
#include "app/services/window_registry.h"
#include "app/widgets/box_text.h"
#include "app/widgets/entry_box.h"
#include "app/widgets/window_set_up.h"
#include "core/twips.h"
#include "penetration/penetration_clears.h"
#include "penetration/penetration_options.h"
#include "ui_penetrazione.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The size goes along with the pointer because a string_view need not end in a null character.
QString Text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Place(QWidget& control, const penetration::TwipsRect& r)
{
    control.setGeometry(tw(r.left), tw(r.top), tw(r.width), tw(r.height));
}

// The frame's caption is bold; what stands inside it keeps its own weight.
void BoldCaption(QGroupBox& frame)
{
    // Setting bold to its present value looks idle, but it marks the weight as the child's own, so
    // the child stops inheriting it from the frame. This must come before the frame turns bold:
    // afterwards font.bold() would already report the inherited weight and fix that instead.
    for (QWidget* child : frame.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QFont font = child->font();
        font.setBold(font.bold());
        child->setFont(font);
    }
    QFont font = frame.font();
    font.setBold(true);
    frame.setFont(font);
}

// The masked boxes of the four distance columns.
constexpr const char* ColumnRows[] = {"ene",     "pene",     "cav",      "velorel",
                                      "eneresle", "penef",   "velores",  "eneferes",
                                      "peneos",  "peneco",   "penevar"};

} // namespace

// Context and profile are kept as references, so both must outlive the window. The connections
// come after setupUi() and applyProfile(), so a selection or text set by those two starts no clear
// and no calculation.
PenetrationWindow::PenetrationWindow(AppContext& context,
                                     const penetration::PenetrationProfile& profile)
    : m_context(context), m_profile(profile), m_ui(std::make_unique<Ui::penetrazione>())
{
    m_ui->setupUi(this);
    applyProfile();
    for (QGroupBox* frame : {m_ui->Frame1, m_ui->Frame2, m_ui->Frame3, m_ui->tr, m_ui->Frame4})
        BoldCaption(*frame);
    SetUpWindow(*this, m_context.windows);
    setUpFocusOrder();
    connectClearOnClick();
    connectOptions();

    connect(m_ui->Command1, &QPushButton::clicked, this, &PenetrationWindow::onCommand1Clicked);
    connect(m_ui->Command2, &QPushButton::clicked, this,  // "Cancella "
            [this] { apply(penetration::ClearProjectile()); });
    connect(m_ui->Command10, &QPushButton::clicked, this,  // "Cancella  tutto"
            [this] { apply(penetration::ClearAll(m_profile)); });
    connect(m_ui->Command11, &QPushButton::clicked, this, &PenetrationWindow::onCommand11Clicked);
    connect(m_ui->Command7, &QPushButton::clicked, this,
            [this] { onResidualsClicked(penetration::ResidualFrame::Wood); });
    connect(m_ui->Command8, &QPushButton::clicked, this,
            [this] { onResidualsClicked(penetration::ResidualFrame::Iron); });
    connect(m_ui->Command5, &QPushButton::clicked, this,  // "Cancella " of the wood frame
            [this] { apply(penetration::ClearWoodResiduals()); });
    connect(m_ui->Command6, &QPushButton::clicked, this,  // "Cancella " of the iron frame
            [this] { apply(penetration::ClearIronResiduals()); });
    connect(m_ui->Command13, &QPushButton::clicked, this,  // "Apri barra"
            [this] { OpenQuickBar(m_context.windows, QuickBarVariant::Plain); });
    connect(m_ui->Command9, &QPushButton::clicked, this,  // "Stampa la pagina"
            [this] { PrintWindowImage(*this, m_context.printer, m_context.messages); });
    connect(m_ui->Command3, &QPushButton::clicked, this,  // "Chiudi"
            [this] { m_context.windows.close(objectName()); });
}

// Defined here, where ui_penetrazione.h makes Ui::penetrazione complete; the header only declares
// it, and unique_ptr needs the full type to delete it.
PenetrationWindow::~PenetrationWindow() = default;

// The layout is the rifle window's; the pistol window moves and words its own points.
void PenetrationWindow::applyProfile()
{
    // Command3 closes the window under this object name, so it has to stay the profile's kind.
    setObjectName(Text(m_profile.kind));
    setWindowTitle(Text(m_profile.caption));
    resize(tw(m_profile.clientWidth), tw(m_profile.clientHeight));
    m_ui->Frame1->setTitle(Text(m_profile.frame1Caption));
    // The shift is added to the place a frame already has, so applyProfile() may run only once per
    // window; a second run would shift the frames again.
    for (QGroupBox* frame : {m_ui->Frame1, m_ui->Frame2, m_ui->Frame3, m_ui->tr, m_ui->Frame4})
        frame->move(frame->x() + tw(m_profile.frameShift), frame->y());
    // The casts give the braced list one element type, without which a range-for cannot deduce it
    // from different widget classes.
    for (QWidget* muzzle : {static_cast<QWidget*>(m_ui->velocita),
                            static_cast<QWidget*>(m_ui->ene), static_cast<QWidget*>(m_ui->Label9),
                            static_cast<QWidget*>(m_ui->Label14)})
        muzzle->move(tw(m_profile.muzzleLeft), muzzle->y());
    Place(*m_ui->Label4, m_profile.title);
    Place(*m_ui->Command13, m_profile.quickBar);
    Place(*m_ui->Command3, m_profile.close);
    Place(*m_ui->Image2, m_profile.help);
    Place(*m_ui->Command2, m_profile.clearProjectile);
    m_ui->velolimite->resize(tw(m_profile.thresholdWidth), m_ui->velolimite->height());
    // Eleven rows of four columns give 44 boxes. Every name that ColumnBox builds must exist in
    // the form, since the found pointer is used directly.
    for (const char* row : ColumnRows) {
        for (int j = 0; j < 4; ++j) {
            const std::string name = penetration::ColumnBox(row, j);
            findChild<QWidget*>(QString::fromStdString(name))
                ->setProperty("mask", Text(penetration::ColumnMask(m_profile, row, j)));
        }
    }
    // Design texts are shown as written, before the masks are connected.
    ApplyEffects(*this, penetration::ProfileTexts(m_profile), m_context.messages);
}

// Links neighbours pairwise: for A, B, C the calls are (A, B) and (B, C), while A, having no
// predecessor, takes the focus. The profile's names must match the form; the assertion tells which
// one does not, in debug builds.
void PenetrationWindow::setUpFocusOrder()
{
    QWidget* previous = nullptr;
    for (const std::string_view name : m_profile.focusOrder) {
        auto* control = findChild<QWidget*>(Text(name));
        Q_ASSERT_X(control, "focus order", name.data());
        control->setFocusPolicy(Qt::StrongFocus);
        if (previous)
            setTabOrder(previous, control);
        else
            control->setFocus();
        previous = control;
    }
}

void PenetrationWindow::connectClearOnClick()
{
    connect(m_ui->calibro, &EntryBox::clicked, this,
            [this] { apply(penetration::CalibroClicked(m_profile)); });
    connect(m_ui->peso, &EntryBox::clicked, this, [this] { apply(penetration::PesoClicked()); });
    connect(m_ui->velocita, &EntryBox::clicked, this,
            [this] { apply(penetration::VelocitaClicked()); });
    // A click into a further velocity empties that entry alone.
    for (EntryBox* box : {m_ui->velo100, m_ui->velo200, m_ui->velo300})
        connect(box, &EntryBox::clicked, this, [box] { SetBoxText(box, QString()); });
    // A click into a thickness box has the same effect as its frame's "Cancella " button, so a new
    // thickness does not stand beside old residuals.
    connect(m_ui->speslegno, &EntryBox::clicked, this,
            [this] { apply(penetration::ClearWoodResiduals()); });
    connect(m_ui->spesferro, &EntryBox::clicked, this,
            [this] { apply(penetration::ClearIronResiduals()); });
}

// An option acts when its group's selection changes; a click on the selected one does nothing,
// so the lead values are lowered once, not again at every click.
void PenetrationWindow::connectOptions()
{
    connect(m_ui->Option1, &QRadioButton::toggled, this, [this](bool on) {  // "Blindato ( FMJ)"
        // One change of selection emits toggled twice: going from Option1 to Option2, the first
        // reports false and the second true. Testing for true makes it a single action.
        if (on)
            apply(penetration::JacketedWood(entries()));
    });
    connect(m_ui->Option2, &QRadioButton::toggled, this, [this](bool on) {  // "Piombo (Ogivale)"
        if (on)
            apply(penetration::LeadWood(TextOf(m_ui->calibro), row("pene")));
    });
    // Each lambda holds its own copy of the table entry. The coefficient travels as an argument
    // because entries() is read before the effects are applied, when the boxes still show the
    // earlier choice.
    for (const penetration::OptionCoefficient& body : penetration::BodyTypes) {
        connect(findChild<QRadioButton*>(Text(body.option)), &QRadioButton::toggled, this,
                [this, body](bool on) {
                    if (on)
                        apply(penetration::SelectBodyType(body.coefficient, entries()));
                });
    }
    for (const penetration::OptionCoefficient& material : penetration::Materials) {
        connect(findChild<QRadioButton*>(Text(material.option)), &QRadioButton::toggled, this,
                [this, material](bool on) {
                    if (on)
                        apply(penetration::SelectMaterial(material.coefficient, entries()));
                });
    }
}

void PenetrationWindow::onCommand1Clicked()  // "Calcola"
{
    apply(penetration::CalculatePenetration(m_profile, entries()));
}

void PenetrationWindow::onResidualsClicked(penetration::ResidualFrame frame)
{
    // The frame decides the thickness box and the row, but pene is the wood penetration at the
    // muzzle in both cases: for iron, spesferro and the penef row go together with the box pene.
    const bool wood = frame == penetration::ResidualFrame::Wood;
    const penetration::ResidualEntries in{
        .thickness = TextOf(wood ? m_ui->speslegno : m_ui->spesferro),
        .pene = TextOf(m_ui->pene), .penetrations = row(wood ? "pene" : "penef"),
        .calibro = TextOf(m_ui->calibro), .peso = TextOf(m_ui->peso)};
    apply(penetration::CalculateResiduals(m_profile, frame, in));
}

void PenetrationWindow::onCommand11Clicked()  // "Elenco proiettili"
{
    // The effects are written before the list opens, so they cannot overwrite anything that
    // opening it brings in.
    apply(penetration::ProjectileListChosen());
    m_context.windows.open(Text(m_profile.listKind));
}

penetration::ProjectileEntries PenetrationWindow::entries() const
{
    // Texts are handed over unparsed; checking and converting them is left to the functions that
    // receive them. The velocities run from the muzzle to velo300, the column order that row()
    // follows too.
    return {.calibro = TextOf(m_ui->calibro), .peso = TextOf(m_ui->peso),
            .velocities = {TextOf(m_ui->velocita), TextOf(m_ui->velo100),
                           TextOf(m_ui->velo200), TextOf(m_ui->velo300)},
            .k = TextOf(m_ui->k), .cost = TextOf(m_ui->cost)};
}

std::array<std::string, 4> PenetrationWindow::row(const char* base) const
{
    // Index 0 is the muzzle and 1 to 3 the further distances. The names come from ColumnBox, as
    // they do for the masks, so both reach the same boxes.
    std::array<std::string, 4> texts;
    for (int j = 0; j < 4; ++j)
        texts[j] = TextOf(findChild<QWidget*>(
            QString::fromStdString(penetration::ColumnBox(base, j))));
    return texts;
}

void PenetrationWindow::apply(const Effects& effects)
{
    ApplyEffects(*this, effects, m_context.messages);
}

void ShowPenetrationExample(PenetrationWindow& window)
{
    // A profile of any kind other than the rifle's gets the pistol figures.
    const bool rifle = window.profile().kind == penetration::RifleProfile().kind;
    const std::pair<const char*, const char*> entries[] = {
        {"calibro", rifle ? "7,62" : "9,02"}, {"peso", rifle ? "150" : "124"},
        {"velocita", rifle ? "860" : "360"},  {"velo100", rifle ? "780" : "345"},
        {"velo200", rifle ? "700" : "330"},   {"velo300", rifle ? "620" : "320"},
    };
    // Texts are set directly instead of by clicking into the boxes, because a click would run the
    // clears. They use the decimal comma, as in "7,62".
    for (const auto& [box, text] : entries)
        SetBoxText(window.findChild<QWidget*>(QString::fromUtf8(box)), QString::fromUtf8(text));
    // click() runs the connected handler before it returns, so the penetrations are in their boxes
    // when Command7 and Command8 read them. Pressing those first would find no calculation to work
    // from.
    window.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("speslegno")), QStringLiteral("10"));
    window.findChild<QPushButton*>(QStringLiteral("Command7"))->click();
    // Thicknesses are in centimetres: the board is 100 mm, the plate 5 mm for the rifle and 1 mm
    // for the pistol.
    SetBoxText(window.findChild<QWidget*>(QStringLiteral("spesferro")),
               QString::fromUtf8(rifle ? "0,5" : "0,1"));
    window.findChild<QPushButton*>(QStringLiteral("Command8"))->click();
}
