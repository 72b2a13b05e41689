/*
 * Gives Qt's accessibility layer interfaces of the program's own for Picture and QGroupBox
 * widgets; for any other object the factory returns nullptr, so Qt keeps its default interface. A
 * picture's role is set once, when its interface is made, from clickable().
 */
#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>

#include "widgets/picture.h"

namespace lnc::ui {
namespace {

class AccessiblePicture : public QAccessibleWidget {
public:
    // The role is fixed here, but the action list and doAction check clickable() again on every
    // call.
    explicit AccessiblePicture(Picture* picture)
        : QAccessibleWidget(picture, picture->clickable() ? QAccessible::Button : QAccessible::Graphic) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        // Prepended, so pressing comes first among the actions.
        if (picture()->clickable()) names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && picture()->clickable()) {
            emit picture()->clicked();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    Picture* picture() const { return static_cast<Picture*>(widget()); }
};

// A group box is named by its own caption. Qt's own interface names an
// untitled-by-hand group box after the group box it sits in ("Position"
// inside "Vessel Parameters" would be read as "Vessel Parameters").
class AccessibleGroupBox : public QAccessibleWidget {
public:
    explicit AccessibleGroupBox(QGroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override {
        // A name set by hand wins; otherwise the caption is used with its mnemonic ampersands
        // removed, so "Po&sition" is read as "Position".
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<QGroupBox*>(widget())->title().remove(QLatin1Char('&'));
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String(Picture::staticMetaObject.className()))
        return new AccessiblePicture(static_cast<Picture*>(object));
    if (className == QLatin1String("QGroupBox")) return new AccessibleGroupBox(static_cast<QGroupBox*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    // Later calls return at once, so the factory is installed only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace lnc::ui
