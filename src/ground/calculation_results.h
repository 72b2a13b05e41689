#pragma once
// CalculationResults: every value the engine computes. One record lives for the
// whole run, starts at 0 and is never cleared; each calculation overwrites only
// the fields it reaches, so a later step (or the report) may read a value that
// an earlier Calculate left behind.

namespace lnc {

struct CalculationResults {
    double nWarmteInhoud = 0;        // kJ per kg of product, heat to remove between inlet and outlet
    double nThickness = 0;           // cm, characteristic thickness of one piece
    double nCrystalFraction = 0;     // fraction of the latent heat released (1 = 100 %)
    double nMoeilijkheidsgraad = 0;  // freezing difficulty index
    double nVerblijfstijd = 0;       // min, residence time in the freezer
    double nProductArea = 0;         // cm², footprint of one piece on the belt
    double nBeltLoad = 0;            // fraction of the belt covered by product
    double nNeededSurface = 0;       // m², belt surface needed (continuous production)
    double nRefVerbruik = 0;         // kJ per kg of liquid nitrogen, reference refrigeration value
    double nLiquidHead = 0;          // liquid head of the vessel (a tenth of it is bar)
    double nMeanPressure = 0;        // bar, mean liquid pressure in the vessel
    double nNitroVerbruik = 0;       // kg of liquid nitrogen per kg of product
    double nDrukVal = 0;             // bar, pressure drop of the supply pipe
    double nWarmteVerlies = 0;       // W, heat leak of the supply pipe
    double nExtraVerbruik = 0;       // kg of liquid nitrogen per hour evaporated by the heat leak
};

}  // namespace lnc
