// The drawing module's entry: the one symbol the module exports, handing the
// program its table (app/ui/drawing_module.h).

#include <QtGlobal>

#include "app/ui/drawing_module.h"
#include "app/ui/svg_drawing.h"
#include "results/ui/report_printer.h"

namespace {

const lnc::ui::DrawingApi kTable{
    &lnc::ui::svg::DefaultSize,
    &lnc::ui::svg::Render,
    &lnc::PrintToDefaultPrinter,
    &lnc::SaveAsPdf,
};

}  // namespace

extern "C" Q_DECL_EXPORT const lnc::ui::DrawingApi* lnc_drawing_api(int version) {
    return version == lnc::ui::kDrawingApiVersion ? &kTable : nullptr;
}
