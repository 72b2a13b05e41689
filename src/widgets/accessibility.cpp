#include "widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widgets/picture.h"

namespace lnc::ui {
namespace {

class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(Picture* picture)
        : QAccessibleWidget(picture, picture->clickable() ? QAccessible::Button : QAccessible::Graphic) {}

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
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

QAccessibleInterface* PictureFactory(const QString& className, QObject* object) {
    if (className != QLatin1String(Picture::staticMetaObject.className()) || !object || !object->isWidgetType())
        return nullptr;
    return new AccessiblePicture(static_cast<Picture*>(object));
}

}  // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(PictureFactory);
}

}  // namespace lnc::ui
