#pragma once
// Driving the real windows in tests: find controls by objectName, type and
// click as a user would, and answer modal message boxes.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace lnc::test {

template <typename T = QWidget>
T* Find(QWidget* root, const char* name) {
    T* w = root->findChild<T*>(QString::fromLatin1(name));
    if (!w) qFatal("no control named %s", name);
    return w;
}

// Replaces the text of a field by typing, one keystroke at a time.
inline void Type(QWidget* root, const char* name, const QString& text) {
    auto* edit = Find<QLineEdit>(root, name);
    edit->setFocus();
    edit->selectAll();
    if (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    if (!text.isEmpty()) QTest::keyClicks(edit, text);
}

inline void Click(QWidget* root, const char* name) {
    auto* button = Find<QAbstractButton>(root, name);
    // Option buttons and check boxes react to clicks on their indicator and text only.
    const bool indicator = button->inherits("QRadioButton") || button->inherits("QCheckBox");
    const QPoint at = indicator ? QPoint(8, button->height() / 2) : button->rect().center();
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Whether a control is shown on its page (whatever page is current).
inline bool Shown(QWidget* w) {
    for (QWidget* p = w; p && !p->objectName().startsWith("page") && !p->isWindow(); p = p->parentWidget())
        if (p->isHidden()) return false;
    return true;
}

// Picks an entry of a drop-down list the way a user does (raising `activated`).
inline void Pick(QWidget* root, const char* name, int index) {
    auto* combo = Find<QComboBox>(root, name);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Answers every modal box that opens while it lives: records its text and
// presses its default button (Enter).
class ModalAnswerer : public QObject {
public:
    ModalAnswerer() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == last_) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts.append(box->text());
                titles.append(box->windowTitle());
                icons.append(box->icon());
                buttons.append(int(box->buttons().size()));
                last_ = box;
                if (QAbstractButton* chosen = answer ? box->button(answer(box)) : nullptr)
                    chosen->click();
                else
                    QTest::keyClick(box, Qt::Key_Enter);
            } else if (onOtherModal) {
                last_ = modal;
                onOtherModal(modal);
            }
        });
        timer_.start();
    }
    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;
    QList<int> buttons;
    std::function<void(QWidget*)> onOtherModal;
    // The button to press in a message box, instead of its default (Enter).
    std::function<QMessageBox::StandardButton(QMessageBox*)> answer;

private:
    QTimer timer_;
    QPointer<QWidget> last_;
};

}  // namespace lnc::test
