#pragma once
// How a calculation ends: completed, or stopped at a step that cannot be
// carried out, with one plain-English reason that names the field to correct.
// A stopped calculation has written nothing after the failing step, and never
// a value that is not finite.

#include <optional>
#include <string>
#include <string_view>

namespace lnc {

struct CalcOutcome {
    bool ok = true;
    std::string message;

    static CalcOutcome Success() { return {}; }
    static CalcOutcome Failure(std::string reason) { return {false, std::move(reason)}; }
    explicit operator bool() const { return ok; }
};

// A field as the user knows it: its label and the wizard page that holds it.
struct FieldLabel {
    std::string_view label;
    std::string_view page;
};

// The required number in a field, converted the one way every calculation
// converts; on failure `outcome` names the field and the value is empty.
std::optional<double> ReadNumber(std::string_view text, FieldLabel field, CalcOutcome& outcome);

// A computed value that must be finite; on failure `outcome` says what could
// not be computed.
bool CheckFinite(double value, std::string_view what, CalcOutcome& outcome);

// Labels of the fields the calculations read.
namespace fields {
inline constexpr FieldLabel TempIn{"Temperature at Inlet", "Product"};
inline constexpr FieldLabel TempOut{"Temperature at Outlet", "Product"};
inline constexpr FieldLabel FreezingPointAvg{"Freezing Point (Average Values)", "Product"};
inline constexpr FieldLabel SHAAvg{"Specific Heat Above (Average Values)", "Product"};
inline constexpr FieldLabel SHBAvg{"Specific Heat Below (Average Values)", "Product"};
inline constexpr FieldLabel LatentAvg{"Latent Heat (Average Values)", "Product"};
inline constexpr FieldLabel Weight{"Weight / piece", "Dimensions"};
inline constexpr FieldLabel ProdCapacity{"Production capacity", "Production"};
inline constexpr FieldLabel Pressure{"Pressure set point", "Installation Properties"};
inline constexpr FieldLabel Volume{"Volume", "Installation Properties"};
inline constexpr FieldLabel Flowrate{"Nitrogen Flowrate", "Installation Properties"};
inline constexpr FieldLabel Diameter{"Inner Diameter", "Installation Properties"};
inline constexpr FieldLabel PipeLength{"Total length", "Installation Properties"};
inline constexpr FieldLabel Elbows{"Elbow", "Installation Properties"};
inline constexpr FieldLabel TJunctions{"T-Junction", "Installation Properties"};
inline constexpr FieldLabel BeltWidth{"Belt Width", "Results"};
}  // namespace fields

}  // namespace lnc
