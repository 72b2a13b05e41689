#pragma once
// dlgAboutKelvanor: the company's logo, name and contact data, the tool's
// name and version. Modal, owned by the main window.

#include <QDialog>

namespace lnc {

class DlgAboutKelvanor : public QDialog {
    Q_OBJECT
public:
    explicit DlgAboutKelvanor(QWidget* owner);
};

}  // namespace lnc
