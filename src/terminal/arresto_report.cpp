#include "terminal/arresto_report.h"

#include <vector>

namespace terminal {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view Title = "CALCOLO DEL POTERE D'ARRESTO DEL PROIETTILE";

enum class Medium { File, Paper };

std::string Blanks(std::size_t count)
{
    return std::string(count, ' ');
}

// A data line: 11 blanks, the label and the box's text; and the empty line that precedes it.
void AddData(Lines& lines, std::string_view label, const std::string& text)
{
    lines.emplace_back();
    lines.push_back(Blanks(11) + std::string(label) + text);
}

// The title and the projectile's name, brand and bullet type, up to the type's line.
Lines Heading(const StoppingReportTexts& t, Medium medium)
{
    const bool file = medium == Medium::File;
    Lines lines(3);
    lines.push_back(Blanks(file ? 87 : 81) + std::string(Title));
    lines.resize(lines.size() + 3);
    lines.push_back(Blanks(11) + "DATI DEL PROIETTILE");
    if (file) {
        AddData(lines, "Denominazione del proiettile :  ", t.calibind);
        // The anglo-saxon file never had the brand line.
        if (t.units == UnitSystem::Decimal)
            AddData(lines, "Marca proiettile :", t.marca);
        AddData(lines, "Tipo di palla:  ", t.ball);
    } else {
        AddData(lines, "Denominazione  :  ", t.calibind);
        AddData(lines, "Marca cartuccia:  ", t.marca);
        lines.emplace_back();
        lines.push_back(Blanks(12) + "Tipo di palla    " + t.ball);
    }
    return lines;
}

// Calibre, mass, velocity and energy in the units of the system; on paper the decimal system
// adds the inches and grains of the calculation.
void AddMeasures(Lines& lines, const StoppingReportTexts& t, Medium medium)
{
    if (t.units == UnitSystem::AngloSaxon) {
        AddData(lines, "Calibro in pollici :  ", t.calib);
        AddData(lines, "Peso palla grani :  ", t.peso);
        AddData(lines, "Velocità in fb/s :  ", t.velo);
        AddData(lines, "Energia in ft-lb :  ", t.en);
        return;
    }
    const bool paper = medium == Medium::Paper;
    AddData(lines, "Calibro in mm :  ", t.calib);
    if (paper)
        AddData(lines, "Calibro in pollici :  ", t.palla);
    AddData(lines, "Peso palla grammi :  ", t.peso);
    if (paper)
        AddData(lines, "Peso palla grani :  ", t.pesograni);
    AddData(lines, "Velocità in m/s :  ", t.velo);
    AddData(lines, "Energia in Kgm :  ", t.en);
}

// The four indices and the notes; the S.T.P. line has one blank more in the file.
void AddIndices(Lines& lines, const StoppingReportTexts& t, Medium medium)
{
    lines.emplace_back();
    AddData(lines, "POTERE D'ARRESTO (Stopping Power)", {});
    AddData(lines, "R.S.P.:  ", t.rsp + Blanks(5) + "Relative Stopping Power Formula di Hatscher");
    AddData(lines, "S.T.P.:  ",
            t.stp + Blanks(medium == Medium::File ? 6 : 5)
                + "Energia per sezione di impatto  Formula di Josserand");
    AddData(lines, "T.K.O.:  ", t.tko + Blanks(5) + "Tailor Knockout");
    AddData(lines, "Weigel:  ", t.cav + Blanks(5) + "Formula di Weigel Cavità nel legno in cm2");
    lines.resize(lines.size() + 2);
    lines.push_back(Blanks(12) + "Note");
    lines.emplace_back();
    // The note keeps its three trailing blanks.
    lines.push_back(Blanks(12) + "RSP, STP e Formula di Weigel sono indicati per i proiettili "
                                 "d'arma corta   ");
    lines.emplace_back();
    lines.push_back(Blanks(12) + "TKO indicato per armi lunghe e corte");
}

Lines ReportLines(const StoppingReportTexts& t, Medium medium)
{
    Lines lines = Heading(t, medium);
    AddMeasures(lines, t, medium);
    AddIndices(lines, t, medium);
    return lines;
}

} // namespace

std::string_view StoppingReportFileName(UnitSystem units)
{
    return units == UnitSystem::Decimal ? "Stopping Power.txt" : "cartucce.txt";
}

std::string_view StoppingSavedStatus(UnitSystem units)
{
    return units == UnitSystem::Decimal
               ? " I dati sono stati salvati sul file Stopping Power.txt"
               : " I dati sono stati salvati sul file cartucce.txt";
}

std::string StoppingReportFile(const StoppingReportTexts& texts)
{
    std::string text;
    for (const std::string& line : ReportLines(texts, Medium::File))
        text += line + "\r\n";
    return text;
}

PrintDocument StoppingPrintout(const StoppingReportTexts& texts)
{
    PrintDocument document;
    for (std::string& line : ReportLines(texts, Medium::Paper)) {
        if (line.empty())
            document.addLine();
        else
            document.addText(std::move(line));
    }
    return document;
}

} // namespace terminal
