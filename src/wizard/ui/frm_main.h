#pragma once

#include <QWidget>

#include "calc/calculation_results.h"
#include "wizard/project_inputs.h"

namespace lnc {

// The main wizard window.
class FrmMain : public QWidget {
    Q_OBJECT
public:
    explicit FrmMain(QWidget* parent = nullptr);

    ProjectInputs& inputs() { return inputs_; }
    CalculationResults& results() { return results_; }

private:
    ProjectInputs inputs_;
    CalculationResults results_;
};

}  // namespace lnc
