// lnc-screenshots: saves pictures of the program's windows in defined states.
//
//   lnc-screenshots FOLDER [STATE ...]   every state, or the named ones
//   lnc-screenshots --list               the states it knows
//
// Run it on a real or virtual X display (scripts/screenshots.sh) for pictures
// as a user sees them.

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QPixmap>
#include <QStringList>

#include <cstdio>

#include "app/start_up.h"
#include "screenshots/scene.h"
#include "screenshots/states.h"

using lnc::shots::Scene;
using lnc::shots::State;
using lnc::shots::States;

namespace {

int Usage() {
    std::fprintf(stderr, "usage: lnc-screenshots FOLDER [STATE ...]\n       lnc-screenshots --list\n");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    lnc::SetUpApplication(app);
    // Pictures for the documentation are taken with the point as decimal mark.
    lnc::SetDecimalSeparatorFrom(QLocale::c());

    QStringList args = QApplication::arguments().mid(1);
    if (args.size() == 1 && args.front() == "--list") {
        for (const State& state : States()) std::printf("%-24s %s\n", state.name, state.description);
        return 0;
    }
    if (args.isEmpty() || args.front().startsWith('-')) return Usage();
    const QDir folder(args.takeFirst());
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "lnc-screenshots: cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }
    for (const QString& wanted : args) {
        bool known = false;
        for (const State& state : States()) known = known || wanted == state.name;
        if (!known) {
            std::fprintf(stderr, "lnc-screenshots: no state named %s (see --list)\n", qPrintable(wanted));
            return 2;
        }
    }

    int failures = 0;
    for (const State& state : States()) {
        if (!args.isEmpty() && !args.contains(state.name)) continue;
        Scene scene;
        QWidget* window = state.build(scene);
        const QString file = folder.filePath(QString(state.name) + ".png");
        if (window && window->grab().save(file)) {
            std::printf("%s\n", qPrintable(file));
        } else {
            std::fprintf(stderr, "lnc-screenshots: could not save %s\n", qPrintable(file));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
