#pragma once
// dlgAboutKelvanor: the company's logo, name and contact data, the tool's
// name and version. Modal, owned by the main window. The layout is the form
// dlg_about.ui; the texts come from the company data (ground/company.h).

#include <QDialog>

#include <memory>

namespace Ui {
class DlgAboutKelvanor;
}

namespace lnc {

// The company's word-mark in the About dialog's logo box. The box (4500 x
// 1350 twips at 120, 120) reaches into the first line of text below it (the
// company name at 1200 twips), so the word-mark is drawn in the part of the
// box above that line, at its left edge, and the name is never printed over it.
class WordMark : public QWidget {
    Q_OBJECT
public:
    explicit WordMark(QWidget* parent = nullptr) : QWidget(parent) {}
    // Where the logo is drawn, in the widget's coordinates; empty when the
    // artwork cannot be read.
    QRect drawnRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class DlgAboutKelvanor : public QDialog {
    Q_OBJECT
public:
    explicit DlgAboutKelvanor(QWidget* owner);
    ~DlgAboutKelvanor() override;

private:
    std::unique_ptr<Ui::DlgAboutKelvanor> ui_;
};

}  // namespace lnc
