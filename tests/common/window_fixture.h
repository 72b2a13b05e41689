#pragma once
// A main window filled in through its controls, as the user would.

#include <memory>

#include "common/widget_helpers.h"
#include "app/start_up.h"
#include "wizard/ui/frm_main.h"

namespace lnc::test {

// A main window as the program makes it and the introduction dialog leaves
// it; choice holds R (residence time), N (nitrogen consumption), P (pressure
// drop), H (heat leak).
inline std::unique_ptr<FrmMain> OpenMain(const QString& choice) {
    auto w = MakeMainWindow();
    const bool r = choice.contains('R'), n = choice.contains('N'), p = choice.contains('P'), h = choice.contains('H');
    w->ShowChosenTabs({r, n, p, h});
    w->SetChoices({r, n, p, h});
    w->show();
    return w;
}

// Types the fields in the order given, as a user fills a page.
inline void Fill(FrmMain* w, std::initializer_list<std::pair<const char*, const char*>> texts) {
    for (const auto& [name, text] : texts) Type(w, name, text);
}

// The worked example: 10 × 8 × 2 cm flat pieces of 100 g from 20 °C to
// −18 °C (freezing point −2 °C), open polystyrene tray, 375 kg/h, 50 % belt
// load; 900 l vertical vessel at 2.2 bar; 10 m of 10 mm pipe, 2 elbows.
inline void FillWorkedExample(FrmMain* w, int beltWidthIndex) {
    Fill(w, {{"dfsProd1", "Example"}, {"dfnVries1", "-2"}, {"dfnSHA1", "3"}, {"dfnSHB1", "2"},
             {"dfnLatent1", "198.5"}, {"dfnDens1", "1000"}, {"dfnFactor1", "100"}, {"dfnTempIn", "20"},
             {"dfnTempOut", "-18"}});
    Click(w, "rbPlat");
    Fill(w, {{"dfnH", "2"}, {"dfnA", "8"}, {"dfnL", "10"}, {"dfnWeight", "100"}, {"dfnProdCapacteit", "375"},
             {"dfnUurPerDag", "8"}, {"dfnDagenPerJaar", "220"}, {"dfnPauzesPerDag", "2"}});
    Pick(w, "cmbWerkwijze", 0);
    Pick(w, "cmbVerpakking", 5);
    Click(w, "rb50");
    Pick(w, "cmbBeltWidth", beltWidthIndex);
    Fill(w, {{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnDiameter", "10"}, {"dfnLength", "10"},
             {"dfnBocht90", "2"}, {"dfnBochtT", "0"}});
    Click(w, "rbSIVL");
}

}  // namespace lnc::test
