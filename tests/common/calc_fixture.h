#pragma once
// The worked example project: a flat piece 10 × 8 × 2 cm of 100 g, from 20 °C
// to −18 °C, freezing point −2 °C, in an open polystyrene tray, 375 kg/h on a
// 120 cm belt loaded 50 %, a 900 l vertical vessel at 2.2 bar, and 10 m of
// 10 mm pipe with two elbows. Texts use the current decimal mark.

#include "common/mark_runner.h"
#include "ground/project_inputs.h"

namespace lnc::test {

inline ProjectInputs WorkedExample() {
    ProjectInputs in;
    in.dfsProd[0] = "Test product";
    in.dfnVriespunt_Avg = Marked("-2");
    in.dfnSHA_Avg = Marked("3");
    in.dfnSHB_Avg = Marked("2");
    in.dfnLatent_Avg = Marked("198.5");
    in.dfnDensiteit_Avg = Marked("1000");
    in.dfnTempIn = Marked("20");
    in.dfnTempOut = Marked("-18");
    SelectShape(in, Shape::Plat);
    in.dfnL = "10";
    in.dfnA.text = "8";
    in.dfnH = "2";
    in.dfnWeight = "100";
    in.cmbWerkwijze.index = kWerkwijzeContinuous;
    in.dfnProdCapacteit = "375";
    in.dfnUurPerDag = "8";
    in.dfnDagenPerJaar = "220";
    in.dfnPauzesPerDag = "2";
    in.cmbVerpakking.index = 5;  // "In an open polystyrene tray"
    SelectBeltLoad(in, BeltLoad::P50);
    in.cmbBeltWidth.index = 5;  // "120"
    in.dfnPressure = Marked("2.2");
    in.dfnVolume = "900";
    SelectVesselPosition(in, true);
    in.dfnDiameter = "10";
    in.dfnLength = "10";
    in.dfnBocht90 = "2";
    in.dfnBochtT = "0";
    SelectInsulation(in, false);  // SIVL
    return in;
}

inline void Choose(ProjectInputs& in, bool residence, bool nitrogen, bool pressureDrop, bool heatLeak) {
    in.cbVerblijftijd = residence ? 1 : 0;
    in.cbStikstofVerbruik = nitrogen ? 1 : 0;
    in.cbDrukval = pressureDrop ? 1 : 0;
    in.cbWarmteInlek = heatLeak ? 1 : 0;
    // The flow field is offered when the pressure drop has no consumption to take its flow from.
    in.dfnFlowrate.Visible = pressureDrop && !residence && !nitrogen;
}

}  // namespace lnc::test
