#include "results/report.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <utility>

#include "ground/company.h"
#include "ground/fields.h"
#include "ground/numbers.h"
#include "results/results_currency.h"

namespace lnc {
namespace {

// The line step, and where the sections begin below the letterhead (cm).
constexpr double kLineHeightCm = 0.4;
constexpr double kSectionsTopCm = 5.5;
// The letterhead's first line. The divisor is 576, not the 567 twips per
// centimetre of every other position: the letterhead has always sat there.
constexpr double kLetterheadTopCm = 500.0 / 576.0;
// After the customer block the report moves down one centimetre, not a line.
constexpr double kAfterCustomerCm = 1.0;

// Columns, in centimetres from the left of the printable area.
constexpr double kColTitle = 2.0;       // section titles
constexpr double kColLabel = 3.0;       // labels, and the ingredient names
constexpr double kColValue = 7.0;       // values beside their labels
constexpr double kColLetterhead = 4.5;  // letterhead text and the disclaimer
constexpr double kColDate = 14.0;       // letterhead: the date of printing and the page
constexpr double kColSHB = 9.0;         // ingredient table: specific heat below freezing
constexpr double kColLatent = 11.0;     // ingredient table: latent heat
constexpr double kColFreezing = 13.0;   // ingredient table: freezing point
constexpr double kColFactor = 16.0;     // ingredient table: share in %

// Line steps above the disclaimer's title (three empty lines).
constexpr int kDisclaimerAdvance = 4;

// Widths and rooms are compared in twips computed in floating point: a text
// that needs exactly the room it has must not be taken for one that needs more.
constexpr double kTwipsSlack = 1e-9;

std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view p : parts) out += p;
    return out;
}

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Gives every text the x of the next text on its line: the nearest non-blank
// text to its right on the same page at the same y.
void LinkLineNeighbours(std::vector<ReportOp>& ops) {
    std::size_t pageStart = 0;
    for (std::size_t i = 0; i <= ops.size(); ++i) {
        if (i < ops.size() && ops[i].kind != ReportOpKind::NewPage) continue;
        // The texts of one page, by line.
        std::map<float, std::vector<float>> lines;
        for (std::size_t k = pageStart; k < i; ++k)
            if (ops[k].kind == ReportOpKind::Text && !IsBlank(ops[k].text)) lines[ops[k].y].push_back(ops[k].x);
        for (std::size_t k = pageStart; k < i; ++k) {
            ReportOp& op = ops[k];
            if (op.kind != ReportOpKind::Text) continue;
            op.nextX.reset();
            for (float x : lines[op.y])
                if (x > op.x && (!op.nextX || x < *op.nextX)) op.nextX = x;
        }
        pageStart = i + 1;
    }
}

// A number the report takes from an input field: as the user typed it, but
// with the locale's decimal mark, like every computed value beside it.
std::string Typed(const std::string& fieldText) { return NormalizeDecimal(fieldText); }

// The length of the UTF-8 character that starts with byte c.
std::size_t Utf8Length(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::vector<ReportOp> ReportLayout::PrintResults(const ProjectInputs& in, const ResultsSheet& sheet,
                                                 const CalculationResults& res) {
    ops_.clear();
    font_ = ReportFont{};
    nPrintY = 0;

    nOffsetX = 0;
    nOffsetY = 0;
    nLineHeight = kLineHeightCm;
    SetPrinterFont(kReportFontName, kReportFontSize);
    // The page count is known from the start: the results go on a page of
    // their own when the product is printed.
    pages_ = in.cbVerblijftijd != 0 || in.cbStikstofVerbruik != 0 ? 2 : 1;
    PrintHeader(1, pages_);
    nPrintY = kSectionsTopCm;

    // A field holding only blanks counts as filled in.
    if (!in.dfsNaam.empty() || !in.dfsAdres.empty() || !in.dfsPostCode.empty() || !in.dfsGemeente.empty() ||
        !in.dfsLand.empty()) {
        PrintCustomerData(in);
        nPrintY = nPrintY + kAfterCustomerCm;
    }

    const bool residence = in.cbVerblijftijd != 0;
    const bool nitrogen = in.cbStikstofVerbruik != 0;
    const bool pressureDrop = in.cbDrukval != 0;
    const bool heatLeak = in.cbWarmteInlek != 0;

    // The product page, and the page break to the results, only come with the
    // calculations that need the product.
    if (residence || nitrogen) PrintProductParameters(in);
    if (residence) {
        PrintResidenceTime(in, sheet, res);
        nPrintY = nPrintY + nLineHeight;
    }
    if (nitrogen) {
        PrintNitrogenConsumption(in, sheet);
        nPrintY = nPrintY + nLineHeight;
    }
    if (pressureDrop) {
        PrintPressureDrop(in, sheet);
        nPrintY = nPrintY + nLineHeight;
    }
    if (heatLeak) PrintHeatInleak(in, sheet);
    PrintDisclaimer();

    ReportOp end;
    end.kind = ReportOpKind::EndDocument;
    ops_.push_back(end);
    LinkLineNeighbours(ops_);

    std::vector<ReportOp> out;
    out.swap(ops_);
    return out;
}

void ReportLayout::SetPrinterFont(std::string_view name, double size) {
    font_.name = std::string(name);
    font_.size = static_cast<int>(RoundHalfEven(size, 0));
    ReportOp op;
    op.kind = ReportOpKind::SetFont;
    op.font = font_;
    ops_.push_back(op);
}

void ReportLayout::SetBold(bool on) {
    font_.bold = on;
    ReportOp op;
    op.kind = ReportOpKind::SetFont;
    op.font = font_;
    ops_.push_back(op);
}

void ReportLayout::SetUnderline(bool on) {
    font_.underline = on;
    ReportOp op;
    op.kind = ReportOpKind::SetFont;
    op.font = font_;
    ops_.push_back(op);
}

void ReportLayout::PrintAt(double x, double y, std::string_view text) {
    ReportOp op;
    op.kind = ReportOpKind::Text;
    // Whole twips, halves to the even neighbour (4.5 cm is 2551.5 twips: 2552),
    // kept as single-precision numbers as the printer's position is.
    op.x = static_cast<float>(RoundHalfEven(x * kReportTwipsPerCm, 0) + nOffsetX);
    op.y = static_cast<float>(RoundHalfEven(y * kReportTwipsPerCm, 0) + nOffsetY);
    op.text = std::string(text);
    ops_.push_back(op);
    nPrintY = y;
}

void ReportLayout::PrintLine(double x, int advance, std::string_view text) {
    PrintAt(x, advance == 0 ? nPrintY : nPrintY + advance * nLineHeight, text);
}

void ReportLayout::NewPage() {
    ReportOp op;
    op.kind = ReportOpKind::NewPage;
    ops_.push_back(op);
}

void ReportLayout::PrintHeader(int page, int pages) {
    ReportOp emblem;
    emblem.kind = ReportOpKind::Picture;
    emblem.left = kEmblemLeftTwips;
    emblem.top = kEmblemTopTwips;
    emblem.width = kEmblemScale * kEmblemBoxTwips;
    emblem.height = kEmblemScale * kEmblemBoxTwips;
    ops_.push_back(emblem);

    nPrintY = kLetterheadTopCm;
    SetBold(true);
    PrintLine(kColLetterhead, 0, company::kName);
    SetBold(false);
    // The date of printing beside the company's name, the page below it.
    const std::string date = ReportDateText(printed_);
    if (!date.empty()) PrintLine(kColDate, 0, date);
    PrintLine(kColLetterhead, 1, company::kStreet);
    PrintLine(kColDate, 0, "Page " + std::to_string(page) + " of " + std::to_string(pages));
    PrintLine(kColLetterhead, 1, company::kPostalCodeCity);
    PrintLine(kColLetterhead, 1, company::kCountry);
    PrintLine(kColLetterhead, 2, Concat({"Tel. ", company::kTelephone}));
    PrintLine(kColLetterhead, 1, Concat({"Fax ", company::kFax}));
    PrintLine(kColLetterhead, 1, Concat({"Email ", company::kEmail}));
}

void ReportLayout::PrintCustomerData(const ProjectInputs& in) {
    SetBold(true);
    SetUnderline(true);
    PrintLine(kColTitle, 0, "Project Parameters");
    SetBold(false);
    SetUnderline(false);
    PrintLine(kColTitle, 1, "Customer Data");
    PrintLine(kColValue, 0, in.dfsNaam);
    PrintLine(kColValue, 1, in.dfsAdres);
    PrintLine(kColValue, 1, Concat({in.dfsPostCode, " ", in.dfsGemeente}));
    PrintLine(kColValue, 1, in.dfsLand);
}

void ReportLayout::PrintProductParameters(const ProjectInputs& in) {
    SetBold(true);
    SetUnderline(true);
    PrintLine(kColTitle, 0, "Product Parameters");

    SetBold(false);
    PrintLine(kColLabel, 1, "Ingredient");
    PrintLine(kColValue, 0, "SH A (kJ/kg)");
    PrintLine(kColSHB, 0, "SH B (kJ/kg)");
    PrintLine(kColLatent, 0, "Latent (kJ/kg)");
    PrintLine(kColFreezing, 0, "Freezing Point (°C)");
    PrintLine(kColFactor, 0, "Factor(%)");

    // Row 1 always; the others only when they name a product, so a gap in the
    // table closes up on paper. The density is not printed.
    SetUnderline(false);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kIngredientRows); ++i) {
        if (i > 0 && in.dfsProd[i].empty()) continue;
        PrintLine(kColLabel, 1, in.dfsProd[i]);
        PrintLine(kColValue, 0, Typed(in.dfnSHA[i]));
        PrintLine(kColSHB, 0, Typed(in.dfnSHB[i]));
        PrintLine(kColLatent, 0, Typed(in.dfnLatent[i]));
        PrintLine(kColFreezing, 0, Typed(in.dfnVries[i]));
        PrintLine(kColFactor, 0, Typed(in.dfnFactor[i]));
    }

    // The share column of the average row always reads 100, whatever the sum.
    SetBold(true);
    PrintLine(kColLabel, 1, "Average");
    PrintLine(kColValue, 0, in.dfnSHA_Avg);
    PrintLine(kColSHB, 0, in.dfnSHB_Avg);
    PrintLine(kColLatent, 0, in.dfnLatent_Avg);
    PrintLine(kColFreezing, 0, in.dfnVriespunt_Avg);
    PrintLine(kColFactor, 0, "100");

    SetBold(false);
    PrintLine(kColLabel, 2, FieldLabel(Field::dfnTempIn));
    PrintLine(kColValue, 0, Concat({Typed(in.dfnTempIn), " °C"}));
    PrintLine(kColLabel, 1, FieldLabel(Field::dfnTempOut));
    PrintLine(kColValue, 0, Concat({Typed(in.dfnTempOut), " °C"}));

    PrintLine(kColLabel, 2, kShapeCaption);
    // The first selected option in this order names the shape; with none
    // selected the line has no value.
    const std::array<std::pair<bool, Shape>, 6> shapes = {{
        {in.rbBakje, Shape::Bakje},
        {in.rbBol, Shape::Bol},
        {in.rbDriehoek, Shape::Driehoek},
        {in.rbFilet, Shape::Filet},
        {in.rbHalveBol, Shape::HalveBol},
        {in.rbPlat, Shape::Plat},
    }};
    for (const auto& [selected, shape] : shapes) {
        if (selected) {
            PrintLine(kColValue, 0, ShapeCaption(shape));
            break;
        }
    }

    PrintLine(kColLabel, 1, "Dimensions");
    PrintLine(kColValue, 0, Concat({"Average Length : ", Typed(in.dfnL), " cm"}));
    // A sphere has no separate width.
    if (!in.rbBol) PrintLine(kColValue, 1, Concat({"Average Width : ", Typed(in.dfnA.text), " cm"}));
    PrintLine(kColValue, 1, Concat({"Average Height : ", Typed(in.dfnH), " cm"}));
    PrintLine(kColValue, 1, Concat({"Weight : ", Typed(in.dfnWeight), " gram"}));

    PrintLine(kColLabel, 2, kPackagingCaption);
    PrintLine(kColValue, 0, VerpakkingText(in));

    // The results go on the second page.
    NewPage();
    PrintHeader(2, pages_);
    nPrintY = kSectionsTopCm;
    SetBold(true);
    SetUnderline(true);
    PrintLine(kColTitle, 0, "Calculation Results");
    SetUnderline(false);
    SetBold(false);
}

void ReportLayout::PrintResidenceTime(const ProjectInputs& in, const ResultsSheet& sheet,
                                      const CalculationResults& res) {
    SetBold(true);
    PrintLine(kColTitle, 1, "Residence Time");
    SetBold(false);

    PrintLine(kColLabel, 1, "Type of Equipment");
    // The belt's size is only known for continuous production, when the
    // results window shows its belt-width list.
    if (sheet.beltControlsVisible) {
        PrintLine(kColValue, 0,
                  Concat({sheet.dfsType, " (", sheet.cmbBeltWidth, "cm x ", sheet.dfnLength, "m)"}));
        PrintLine(kColLabel, 1, "Needed Surface");
        PrintLine(kColValue, 0, Concat({sheet.dfnNeededSurface, " m²"}));
    } else {
        PrintLine(kColValue, 0, sheet.dfsType);
    }

    PrintLine(kColLabel, 1, kBeltLoadCaption);
    PrintLine(kColValue, 0, NumberText(100.0 * res.nBeltLoad) + "%");
    PrintLine(kColLabel, 1, "Working Temperature");
    PrintLine(kColValue, 0, "-80 °C");
    PrintLine(kColLabel, 1, "Residence Time");
    PrintLine(kColValue, 0, Concat({sheet.dfnVerblijfstijd, " min."}));
    PrintLine(kColLabel, 1, "Production Capacity");
    PrintLine(kColValue, 0, Concat({Typed(in.dfnProdCapacteit), " kg / h"}));
    PrintLine(kColLabel, 1, FieldLabel(Field::dfnUurPerDag));
    PrintLine(kColValue, 0, Concat({Typed(in.dfnUurPerDag), " hour(s)"}));
    PrintLine(kColLabel, 1, FieldLabel(Field::dfnDagenPerJaar));
    PrintLine(kColValue, 0, Concat({Typed(in.dfnDagenPerJaar), " day(s)"}));
    PrintLine(kColLabel, 1, "Breaks during Production");
    PrintLine(kColValue, 0, Concat({Typed(in.dfnPauzesPerDag), " break(s)"}));
}

void ReportLayout::PrintNitrogenConsumption(const ProjectInputs& in, const ResultsSheet& sheet) {
    SetBold(true);
    PrintLine(kColTitle, 1, "Nitrogen Consumption");
    SetBold(false);
    PrintLine(kColLabel, 1, "Tank Presure");
    PrintLine(kColValue, 0, Concat({Typed(in.dfnPressure), " bar"}));
    PrintLine(kColLabel, 1, "Nitrogen Consumption");
    PrintLine(kColValue, 0, Concat({sheet.dfnNitrogen, " kg LIN / kg product"}));
    // What the customer buys, where the results window shows it.
    if (!sheet.dfnNitroPerHour.empty()) {
        PrintLine(kColLabel, 1, "Nitrogen per hour");
        PrintLine(kColValue, 0, Concat({sheet.dfnNitroPerHour, " kg / h"}));
    }
    if (!sheet.dfnNitroPerYear.empty()) {
        PrintLine(kColLabel, 1, "Nitrogen per year");
        PrintLine(kColValue, 0, Concat({sheet.dfnNitroPerYear, " t"}));
    }
}

void ReportLayout::PrintPressureDrop(const ProjectInputs& in, const ResultsSheet& sheet) {
    SetBold(true);
    PrintLine(kColTitle, 1, "Pressure Drop");
    SetBold(false);
    PrintLine(kColLabel, 1, "Pressure Drop");
    PrintLine(kColValue, 0, Concat({sheet.dfnDrukVal, " bar"}));
    PrintLine(kColLabel, 1, "Flowrate");
    PrintLine(kColValue, 0, Concat({sheet.dfFlowrate, " kg / h"}));
    PrintLine(kColLabel, 1, FieldLabel(Field::dfnPressure));
    PrintLine(kColValue, 0, Concat({Typed(in.dfnPressure), " bar"}));
    PrintLine(kColLabel, 1, "Vessel Volume");
    PrintLine(kColValue, 0, Concat({Typed(in.dfnVolume), " litre"}));
    PrintLine(kColLabel, 1, "Vessel Position");
    PrintLine(kColValue, 0, in.rbVertical ? kVerticalCaption : kHorizontalCaption);
    // What the results window says beside a pressure drop the vessel cannot
    // overcome goes on paper too.
    if (const auto warning = PressureDropWarning(sheet, in)) PrintLine(kColLabel, 1, *warning);
}

void ReportLayout::PrintHeatInleak(const ProjectInputs& in, const ResultsSheet& sheet) {
    SetBold(true);
    PrintLine(kColTitle, 1, "Heat Inleak");
    SetBold(false);
    PrintLine(kColLabel, 1, "Heat Inleak");
    PrintLine(kColValue, 0, Concat({sheet.dfnHeatInleak, " Watt"}));
    PrintLine(kColLabel, 1, "Extra Consumption");
    PrintLine(kColValue, 0, Concat({sheet.dfnExtraConsumption, " kg / h"}));
    PrintLine(kColLabel, 1, kInsulationCaption);
    PrintLine(kColValue, 0, in.rbPURCu ? kPurCaption : kSivlCaption);
    PrintLine(kColLabel, 1, FieldLabel(Field::dfnDiameter));
    PrintLine(kColValue, 0, Concat({Typed(in.dfnDiameter), " mm"}));
    PrintLine(kColLabel, 1, "Total Length");
    PrintLine(kColValue, 0, Concat({Typed(in.dfnLength), " m"}));
    PrintLine(kColLabel, 1, FieldLabel(Field::dfnBocht90));
    PrintLine(kColValue, 0, Concat({Typed(in.dfnBocht90), " elbow(s)"}));
    PrintLine(kColLabel, 1, "T-junction");
    PrintLine(kColValue, 0, Concat({Typed(in.dfnBochtT), " junction(s)"}));
}

void ReportLayout::PrintDisclaimer() {
    SetBold(true);
    PrintLine(kColLetterhead, kDisclaimerAdvance, "Disclaimer");
    SetBold(false);

    // Trailing blanks are part of the lines.
    const std::string lines[] = {
        "\" \" ",
        Concat({"Neither ", company::kName,
                " nor its agents shall be liable to you or any third party for any indirect,"}),
        "special, incidental, punitive, cover or consequential damages (including, but not limited to, ",
        "damages for the inability to use equipment or access data,",
        "loss of business, loss of profits, business interruption or the like), ",
        "arising out of the use of, or inability to use, the software and based on any theory of ",
        "liability including breach of contract, breach of warranty, tort (including negligence), ",
        Concat({"product liability. The liability of ", company::kName,
                " is limited as set out in his assurances."}),
        "",
        " ",
        Concat({" ", company::kPostalAddressLine, "."}),
    };
    for (const std::string& line : lines) PrintLine(kColLetterhead, 1, line);
}

std::string ReportDateText(const ReportDate& date) {
    static constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",
                                                            "May",     "June",     "July",      "August",
                                                            "September", "October", "November", "December"};
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.year < 1) return {};
    return std::to_string(date.day) + " " + kMonths[static_cast<std::size_t>(date.month - 1)] + " " +
           std::to_string(date.year);
}

std::vector<PrintedText> PrintedTexts(const std::vector<ReportOp>& ops) {
    std::vector<PrintedText> out;
    int page = 1;
    ReportFont font;
    for (const ReportOp& op : ops) {
        switch (op.kind) {
            case ReportOpKind::SetFont:
                font = op.font;
                break;
            case ReportOpKind::NewPage:
                ++page;
                break;
            case ReportOpKind::Text: {
                PrintedText t;
                t.page = page;
                t.xTwips = op.x;
                t.yTwips = op.y;
                t.nextXTwips = op.nextX;
                t.xCm = op.x / kReportTwipsPerCm;
                t.yCm = op.y / kReportTwipsPerCm;
                t.text = op.text;
                t.font = font;
                out.push_back(std::move(t));
                break;
            }
            case ReportOpKind::Picture:
            case ReportOpKind::EndDocument:
                break;
        }
    }
    return out;
}

int PageCount(const std::vector<ReportOp>& ops) {
    int pages = 1;
    for (const ReportOp& op : ops)
        if (op.kind == ReportOpKind::NewPage) ++pages;
    return pages;
}

double TextRoom(const ReportOp& text, double rightEdgeTwips) {
    return (text.nextX ? static_cast<double>(*text.nextX) : rightEdgeTwips) - static_cast<double>(text.x);
}

TextFit FitText(double widthTwips, double roomTwips) {
    const double available = roomTwips - kMinTextGapTwips;
    if (widthTwips <= 0 || widthTwips <= available + kTwipsSlack) return {};
    if (kMinTextStretch * widthTwips <= available + kTwipsSlack)
        return {std::min(1.0, available / widthTwips), false};
    return {kMinTextStretch, true};
}

std::string CutWithEllipsis(std::string_view text, double maxWidth,
                            const std::function<double(std::string_view)>& width) {
    if (width(text) <= maxWidth + kTwipsSlack) return std::string(text);
    // The ends of the whole characters before the last one, longest beginning first.
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < text.size();) {
        i = std::min(text.size(), i + Utf8Length(static_cast<unsigned char>(text[i])));
        if (i < text.size()) ends.push_back(i);
    }
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
        std::string_view head = text.substr(0, *end);
        while (!head.empty() && (head.back() == ' ' || head.back() == '\t')) head.remove_suffix(1);
        if (head.empty()) continue;
        std::string cut = std::string(head) + std::string(kEllipsis);
        if (width(cut) <= maxWidth + kTwipsSlack) return cut;
    }
    const std::string alone(kEllipsis);
    return width(alone) <= maxWidth + kTwipsSlack ? alone : std::string();
}

}  // namespace lnc
