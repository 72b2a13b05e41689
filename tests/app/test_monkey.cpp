// A seeded "monkey": thousands of random user actions on the real windows —
// typing any text into the fields, clicking options, lists, navigation, tab
// headers, Calculate, belt widths, the add-product dialog with OK and Cancel,
// closing and reopening the results window, laying out the report — with
// checks after every action that the program still runs and that no window
// shows a number text that is inf, nan, -0, empty where a calculation wrote a
// number, or garbage.
//
// The run is reproducible from its seed: LNC_MONKEY_SEED (a number) replays
// a run, LNC_MONKEY_ACTIONS sets how many actions it takes (the sanitizer
// build runs fewer). A failure names the seed, the action and the last steps.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ground/numbers.h"
#include "widgets/picture.h"
#include "common/mark_runner.h"
#include "common/product_fixture.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "product/product_database.h"
#include "results/report.h"
#include "ground/results_sheet.h"
#include "results/ui/frm_results.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// The offscreen platform says of every message box that it cannot pass on
// size hints or raise a window; that is not news, and would fill the log.
QtMessageHandler gNextHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("This plugin does not support")) return;
    if (gNextHandler) gNextHandler(type, context, message);
}

// The run replayed when no seed is given.
constexpr std::uint64_t kDefaultSeed = 20240611;
// Actions of a run, and of one main window before it is closed and a new one opened.
constexpr int kDefaultActions = 15000;
constexpr int kMinSessionActions = 150;
constexpr int kMaxSessionActions = 700;
// Steps named in a failure report.
constexpr std::size_t kRememberedSteps = 12;

const char* const kMarks[] = {".", ",", "\xD9\xAB"};
const char* const kResultNumberFields[] = {"dfnVerblijfstijd", "dfnNeededSurface", "dfnLength",     "dfnNitrogen",
                                           "dfnDrukVal",       "dfFlowrate",       "dfnHeatInleak", "dfnExtraConsumption"};
const char* const kProductDialogFields[] = {"dfnVriespunt", "dfnSHA", "dfnSHB", "dfnLatent", "dfnDensiteit"};

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const QByteArray value = qgetenv(name);
    if (value.isEmpty()) return fallback;
    bool ok = false;
    const qulonglong n = value.toULongLong(&ok);
    if (!ok) qFatal("%s must be a number, not \"%s\"", name, value.constData());
    return n;
}

// Types a text one keystroke at a time. QTest::keyClicks knows only Latin-1
// keys; any other character (or pair of surrogates) is sent as the text of a
// key press, as an input method delivers it.
void TypeKeys(QWidget* widget, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(widget, char(c.unicode()));
            continue;
        }
        QString chunk(c);
        if (c.isHighSurrogate() && i + 1 < text.size()) chunk += text.at(++i);
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, chunk, Qt::NoModifier);
    }
}

// Replaces a field's text by typing, as Type does, with any characters.
void TypeAny(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    if (!edit->text().isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    TypeKeys(edit, text);
}

// Why a text written by the program is not a proper number text, or empty when it is.
QString NumberTextProblem(const QString& text) {
    const std::string s = text.toStdString();
    if (text.contains("inf", Qt::CaseInsensitive) || text.contains("nan", Qt::CaseInsensitive)) return "reads inf or nan";
    if (s.find_first_of("eE") != std::string::npos) return "has an exponent";
    const auto value = FieldValue(s);
    if (!value) return "is not a number";
    if (*value == 0 && s.front() == '-') return "reads -0";
    return {};
}

// Answers the modal windows that open while it lives. Message boxes are
// recorded and answered with their default button; any other dialog is handed
// to `onDialog` (or rejected). Two timers, so that a message box opened from
// inside a dialog's handling is still answered.
class Answerer {
public:
    Answerer() {
        boxTimer_.setInterval(0);
        QObject::connect(&boxTimer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == lastBox_) return;
            lastBox_ = box;
            texts.append(box->text());
            QTest::keyClick(box, Qt::Key_Enter);
        });
        dialogTimer_.setInterval(0);
        QObject::connect(&dialogTimer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || qobject_cast<QMessageBox*>(modal) || modal == lastDialog_) return;
            lastDialog_ = modal;
            if (onDialog)
                onDialog(modal);
            else if (auto* d = qobject_cast<QDialog*>(modal))
                d->reject();
            else
                modal->close();
        });
        boxTimer_.start();
        dialogTimer_.start();
    }
    QStringList texts;
    std::function<void(QWidget*)> onDialog;

private:
    QTimer boxTimer_, dialogTimer_;
    QPointer<QWidget> lastBox_, lastDialog_;
};

}  // namespace

class TestMonkey : public QObject {
    Q_OBJECT

    std::mt19937_64 rng_;
    std::uint64_t seed_ = 0;
    int action_ = 0;
    int session_ = 0;
    std::deque<QString> steps_;
    QStringList problems_;
    QTemporaryDir dir_;
    QString database_;
    std::unique_ptr<FrmMain> w_;
    std::unique_ptr<Answerer> answerer_;
    QString choice_;
    // What the monkey last typed into each field; any other text there was written by the program.
    std::map<QLineEdit*, QString> typed_;
    int calculations_ = 0;
    int completed_ = 0;

    // ---- randomness, the same on every platform for a seed
    std::uint64_t below(std::uint64_t n) { return n == 0 ? 0 : rng_() % n; }
    bool chance(int percent) { return below(100) < static_cast<std::uint64_t>(percent); }
    template <typename T>
    const T& oneOf(const std::vector<T>& items) { return items[below(items.size())]; }

    void step(const QString& what) {
        steps_.push_back(QString("#%1 %2").arg(action_).arg(what));
        if (steps_.size() > kRememberedSteps) steps_.pop_front();
    }

    QString replay() const {
        return QString("seed %1 (replay with LNC_MONKEY_SEED=%1), window %2 (choice %3, mark \"%4\"), action %5; "
                       "last steps:\n  %6")
            .arg(seed_)
            .arg(session_)
            .arg(choice_, QString::fromStdString(DecimalSeparator()))
            .arg(action_)
            .arg(QStringList(steps_.begin(), steps_.end()).join("\n  "));
    }

    // ---- texts the monkey types
    QString mark() const { return QString::fromStdString(DecimalSeparator()); }

    QString digits(int n) {
        QString s;
        for (int i = 0; i < n; ++i) s += QChar('0' + int(below(10)));
        return s;
    }

    QString anyMark() { return oneOf<QString>({".", ",", QString::fromUtf8("\xD9\xAB")}); }

    // A number as a user might type it: sign, digits, a decimal mark, an
    // exponent. One draw per statement, so that the order of the draws (and
    // with it the run of a seed) does not depend on the compiler.
    QString numberish() {
        QString s;
        if (chance(20)) s += chance(50) ? "-" : "+";
        const bool many = chance(10);
        s += digits(1 + int(below(many ? 40 : 5)));
        if (chance(50)) {
            s += chance(70) ? mark() : anyMark();
            s += digits(int(below(6)));
        }
        if (chance(15)) {
            s += chance(50) ? "e" : "E";
            if (chance(40))
                s += "-";
            else if (chance(30))
                s += "+";
            s += digits(1 + int(below(3)));
        }
        if (chance(5)) s = " " + s + " ";
        return s;
    }

    // A small value in the range of the fields, typed with the locale's mark.
    QString plausible() {
        const bool small = chance(50);
        QString s = QString::number(below(small ? 30 : 1000));
        if (chance(40)) {
            s += mark();
            s += digits(1 + int(below(2)));
        }
        if (chance(15)) s = "-" + s;
        return s;
    }

    QString soup(int length) {
        static const QString alphabet = QString::fromUtf8(
            "0123456789012345678901234567890123456789..,,,-+eE  abcxyzINFnaNéßü€−٫١٢٣中文ΩЖ'\"%;/\\()[]_#");
        QString s;
        for (int i = 0; i < length; ++i) s += alphabet[qsizetype(below(std::uint64_t(alphabet.size())))];
        return s;
    }

    QString special() {
        return oneOf<QString>({"inf", "-inf", "nan", "NaN", "-0", "-0.0", "-0,0", "0e0", "-0e5", "1e308", "1e309",
                               "-1e309", "1e-400", "4.9e-324", "2.2250738585072014e-308", "1.7976931348623157e308",
                               "+", "-", ".", ",", "e", "E5", "1e", "1e+", "1.2.3", "1,2,3", "1,234.5", "0x1A",
                               "1_000", "١٢٫٥", "１２", "12 34", "  ", "−5", "٫5", "5٫", "0", "00000", "-", "999999",
                               QString("9").repeated(400), "0" + mark() + QString("0").repeated(330) + "1",
                               QString::fromUtf8("\xF0\x9F\x98\x80 1"), "1\t2"});
    }

    // ---- the controls a user can reach now
    QTabWidget* tabs() const { return w_->tabs(); }

    int pageOf(QWidget* control) const {
        for (QWidget* p = control; p; p = p->parentWidget()) {
            const int index = tabs()->indexOf(p);
            if (index >= 0) return index;
        }
        return -1;
    }

    // Shown on a page whose tab header is there (or outside the pages, like Calculate).
    bool reachable(QWidget* control) const {
        const int page = pageOf(control);
        return Shown(control) && (page < 0 || tabs()->isTabVisible(page));
    }

    template <typename T>
    std::vector<T*> reachableControls(QWidget* root, const char* prefix = nullptr) const {
        std::vector<T*> out;
        for (T* c : root->findChildren<T*>()) {
            if (prefix && !c->objectName().startsWith(prefix)) continue;
            if (reachable(c)) out.push_back(c);
        }
        return out;
    }

    // Brings the page of a control to the front by its tab header, as a user would.
    void showPageOf(QWidget* control) {
        const int page = pageOf(control);
        if (page >= 0 && page != tabs()->currentIndex()) clickTab(page);
    }

    void clickTab(int page) {
        QTabBar* bar = tabs()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
    }

    // ---- actions
    void typeInto(QLineEdit* edit) {
        showPageOf(edit);
        QString text;
        bool paste = false;
        switch (below(20)) {
            case 0: case 1: case 2: case 3: text = numberish(); break;
            case 4: case 5: case 6: case 7: case 8: case 9: case 10: text = plausible(); break;
            case 11: case 12: text = soup(1 + int(below(20))); break;
            case 13: case 14: text = special(); paste = text.size() > 60 || text.contains('\t') || text.contains(QChar(0xD83D)); break;
            case 15: text = soup(200 + int(below(2000))); paste = true; break;
            case 16: text = QString(); break;
            default: {  // change what is there: delete a few characters and type a few more
                const int back = int(below(4));
                step(QString("edit %1: %2 backspaces").arg(edit->objectName()).arg(back));
                edit->setFocus();
                edit->end(false);
                for (int i = 0; i < back; ++i) QTest::keyClick(edit, Qt::Key_Backspace);
                const QString more = chance(50) ? digits(1 + int(below(2))) : soup(1);
                TypeKeys(edit, more);
                remember(edit);
                return;
            }
        }
        // Concatenated, not arg(): the typed text may hold "%1" itself.
        step(QString(paste ? "paste into " : "type into ") + edit->objectName() + ": \"" + text.left(60) + "\"" +
             (text.size() > 60 ? QString(" (%1 characters)").arg(text.size()) : QString()));
        edit->setFocus();
        if (paste) {
            edit->selectAll();
            edit->insert(text);
        } else {
            TypeAny(edit, text);
        }
        remember(edit);
    }

    void remember(QLineEdit* edit) { typed_[edit] = edit->text(); }

    void clickOption() {
        auto options = reachableControls<QRadioButton>(w_.get());
        if (options.empty()) return;
        QRadioButton* option = oneOf(options);
        step("click " + option->objectName());
        showPageOf(option);
        Click(w_.get(), option->objectName().toLatin1().constData());
    }

    void pickListEntry() {
        auto lists = reachableControls<QComboBox>(w_.get());
        if (lists.empty()) return;
        QComboBox* list = oneOf(lists);
        const int index = int(below(std::uint64_t(list->count())));
        step(QString("pick %1 entry %2").arg(list->objectName()).arg(index));
        showPageOf(list);
        Pick(w_.get(), list->objectName().toLatin1().constData(), index);
    }

    void navigate() {
        std::vector<QPushButton*> buttons;
        for (QPushButton* b : reachableControls<QPushButton>(w_.get()))
            if ((b->objectName().startsWith("pbNext") || b->objectName().startsWith("pbPrev")) &&
                pageOf(b) == tabs()->currentIndex())
                buttons.push_back(b);
        if (buttons.empty()) return;
        QPushButton* b = oneOf(buttons);
        step("click " + b->objectName());
        Click(w_.get(), b->objectName().toLatin1().constData());
    }

    void clickTabHeader() {
        std::vector<int> pages;
        for (int p = 0; p < tabs()->count(); ++p)
            if (tabs()->isTabVisible(p)) pages.push_back(p);
        const int page = oneOf(pages);
        step(QString("tab header %1").arg(page));
        clickTab(page);
    }

    void calculate() {
        auto* button = Find<QPushButton>(w_.get(), "pbBereken");
        if (!button->isEnabled()) return;
        step("Calculate");
        ++calculations_;
        const auto boxes = answerer_->texts.size();
        Click(w_.get(), "pbBereken");
        FrmResults* r = w_->resultsWindow();
        if (!r || !r->isVisible()) return fail("Calculate left no results window");
        if (answerer_->texts.size() > boxes) return;  // stopped, and said why
        ++completed_;
        checkComputed(r);
    }

    // After a calculation that completed: every result it computes is shown.
    void checkComputed(FrmResults* r) {
        const ProjectInputs& in = w_->inputs();
        std::vector<const char*> written;
        if (in.cbVerblijftijd || in.cbStikstofVerbruik) {
            written.insert(written.end(), {"dfnVerblijfstijd", "dfsType", "dfnNeededSurface"});
            if (Find<QLineEdit>(r, "dfsType")->text() != kBatchFreezer) written.push_back("dfnLength");
        }
        if (in.cbStikstofVerbruik) written.push_back("dfnNitrogen");
        if (in.cbDrukval) written.insert(written.end(), {"dfnDrukVal", "dfFlowrate"});
        if (in.cbWarmteInlek) written.insert(written.end(), {"dfnHeatInleak", "dfnExtraConsumption"});
        for (const char* name : written)
            if (Find<QLineEdit>(r, name)->text().isEmpty())
                fail(QString("a completed calculation left %1 empty").arg(name));
    }

    void pickBeltWidth() {
        FrmResults* r = w_->resultsWindow();
        if (!r) return;
        auto* list = Find<QComboBox>(r, "cmbBeltWidth");
        if (!list->isEnabled() || !Shown(list)) return;
        const int index = int(below(std::uint64_t(list->count())));
        step(QString("results: pick belt width %1").arg(list->itemText(index)));
        const auto boxes = answerer_->texts.size();
        Pick(r, "cmbBeltWidth", index);
        if (answerer_->texts.size() > boxes) return;
        if (Find<QLineEdit>(r, "dfnLength")->text().isEmpty()) fail("a completed belt-width pick left the length empty");
        if (w_->inputs().cbStikstofVerbruik && Find<QLineEdit>(r, "dfnNitrogen")->text().isEmpty())
            fail("a completed belt-width pick left the nitrogen consumption empty");
    }

    void closeResults() {
        QPointer<FrmResults> r = w_->resultsWindow();
        if (!r) return;
        step("close the results window");
        r->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (r || w_->resultsWindow()) fail("the closed results window is still there");
    }

    void addProduct() {
        const int row = 1 + int(below(kIngredientRows));
        const QString name = QString("pbAdd%1").arg(row);
        auto* button = Find<QPushButton>(w_.get(), name.toLatin1().constData());
        if (!reachable(button)) return;
        showPageOf(button);
        // The dialog's own steps, decided now so that they are part of the seed's run.
        const bool pickCategory = chance(85), pickProduct = chance(80);
        const std::uint64_t category = rng_(), product = rng_();
        const int ending = int(below(10));  // 0-5 OK, 6-8 Cancel, 9 Escape
        step(QString("add product, row %1, %2").arg(row).arg(ending <= 5 ? "OK" : ending <= 8 ? "Cancel" : "Escape"));
        bool opened = false;
        answerer_->onDialog = [&](QWidget* d) {
            if (d->objectName() != "dlgAddProduct") {
                problems_ << "an unexpected dialog opened: " + d->objectName();
                static_cast<QDialog*>(d)->reject();
                return;
            }
            opened = true;
            auto* categories = Find<QComboBox>(d, "cmbCategorie");
            if (pickCategory && categories->isEnabled() && categories->count() > 0)
                Pick(d, "cmbCategorie", int(category % std::uint64_t(categories->count())));
            auto* products = Find<QComboBox>(d, "cmbBestanddeel");
            if (pickProduct && products->isEnabled() && products->count() > 0)
                Pick(d, "cmbBestanddeel", int(product % std::uint64_t(products->count())));
            for (const char* f : kProductDialogFields) {
                const QString text = Find<QLineEdit>(d, f)->text();
                if (text.isEmpty() || text == kMissingText) continue;
                if (const QString why = NumberTextProblem(text); !why.isEmpty())
                    problems_ << QString("add-product field %1 shows \"%2\", which %3").arg(f, text, why);
            }
            if (ending <= 5 && Find<QPushButton>(d, "OKButton")->isEnabled())
                Click(d, "OKButton");
            else if (ending <= 8)
                Click(d, "CancelButton");
            else
                QTest::keyClick(d, Qt::Key_Escape);
        };
        Click(w_.get(), name.toLatin1().constData());
        answerer_->onDialog = nullptr;
        if (!opened) fail("the add-product dialog did not open");
    }

    // The report "Print Results" would send, laid out from what the windows
    // show now: whatever was typed, it lays out on its pages and ends.
    void layoutReport() {
        FrmResults* r = w_->resultsWindow();
        if (!r) return;
        step("lay out the report");
        const std::vector<ReportOp> ops = ReportLayout{}.PrintResults(w_->inputs(), r->sheet(), w_->results());
        int pages = 1;
        for (const ReportOp& op : ops) {
            if (op.kind == ReportOpKind::NewPage) ++pages;
            if (!std::isfinite(op.x) || !std::isfinite(op.y) || op.x < 0 || op.y < 0)
                fail(QString("the report puts \"%1\" at (%2, %3)").arg(QString::fromStdString(op.text)).arg(op.x).arg(op.y));
            if (op.kind == ReportOpKind::Text && QString::fromStdString(op.text).toStdString() != op.text)
                fail("the report holds a text that is not UTF-8");
        }
        if (ops.empty() || ops.back().kind != ReportOpKind::EndDocument || pages > 2)
            fail(QString("the report has %1 pages and %2 end").arg(pages).arg(ops.empty() ? "no" : "another"));
    }

    void openAbout() {
        auto emblems = reachableControls<ui::Picture>(w_.get(), "Image");
        std::vector<ui::Picture*> onPage;
        for (ui::Picture* p : emblems)
            if (pageOf(p) == tabs()->currentIndex()) onPage.push_back(p);
        if (onPage.empty()) return;
        step("About (emblem)");
        QTest::mouseClick(oneOf(onPage), Qt::LeftButton);
    }

    void act() {
        const auto roll = below(100);
        if (roll < 48) {
            std::vector<QLineEdit*> fields;
            for (QLineEdit* e : reachableControls<QLineEdit>(w_.get()))
                if (!e->isReadOnly()) fields.push_back(e);
            if (!fields.empty()) typeInto(oneOf(fields));
        } else if (roll < 50) {
            layoutReport();
        } else if (roll < 58) {
            clickOption();
        } else if (roll < 66) {
            pickListEntry();
        } else if (roll < 72) {
            navigate();
        } else if (roll < 77) {
            clickTabHeader();
        } else if (roll < 86) {
            calculate();
        } else if (roll < 91) {
            pickBeltWidth();
        } else if (roll < 95) {
            addProduct();
        } else if (roll < 96) {
            closeResults();
        } else if (roll < 97) {
            openAbout();
        } else {
            step("fill in a sound project again");
            fillSoundProject();
        }
    }

    // ---- checks after every action
    void fail(const QString& what) { problems_ << what; }

    void checkWindows() {
        if (!w_->isVisible()) fail("the main window is gone");
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != w_.get() && top != w_->resultsWindow() &&
                top->windowType() != Qt::ToolTip && top->windowType() != Qt::Popup)
                fail(QString("a window stayed open: %1 \"%2\"").arg(top->objectName(), top->windowTitle()));

        for (QLineEdit* edit : w_->findChildren<QLineEdit*>()) {
            const QString text = edit->text();
            const auto t = typed_.find(edit);
            if (t != typed_.end() && t->second == text) continue;  // the user's own text
            if (!edit->objectName().startsWith("dfn") || text.isEmpty() || text == kMissingText) continue;
            if (const QString why = NumberTextProblem(text); !why.isEmpty())
                fail(QString("main window field %1 shows \"%2\", which %3").arg(edit->objectName(), text, why));
        }

        FrmResults* r = w_->resultsWindow();
        if (!r) return;
        for (const char* name : kResultNumberFields) {
            const QString text = Find<QLineEdit>(r, name)->text();
            if (text.isEmpty()) continue;
            if (const QString why = NumberTextProblem(text); !why.isEmpty())
                fail(QString("results field %1 shows \"%2\", which %3").arg(name, text, why));
        }
        const QString type = Find<QLineEdit>(r, "dfsType")->text();
        if (!type.isEmpty() && type != kFreezingTunnel && type != kSpiralFreezer && type != kBatchFreezer)
            fail(QString("results field dfsType shows \"%1\"").arg(type));
        const QString width = Find<QComboBox>(r, "cmbBeltWidth")->currentText();
        if (width.isEmpty() || NumberTextProblem(width) != QString()) fail("the results window's belt width reads \"" + width + "\"");
    }

    // Fills the pages with a sound project, so that many runs reach the
    // calculations: only what is on a shown page, as a user would.
    void fillSoundProject() {
        auto type = [&](const char* name, const char* text) {
            auto* edit = Find<QLineEdit>(w_.get(), name);
            if (!reachable(edit)) return;
            TypeAny(edit, QString::fromStdString(Marked(text)));
            remember(edit);
        };
        auto click = [&](const char* name) {
            if (reachable(Find(w_.get(), name))) Click(w_.get(), name);
        };
        auto pick = [&](const char* name, int index) {
            if (reachable(Find(w_.get(), name))) Pick(w_.get(), name, index);
        };
        for (auto [name, text] : {std::pair{"dfsProd1", "Example"}, {"dfnVries1", "-2"}, {"dfnSHA1", "3"},
                                  {"dfnSHB1", "2"}, {"dfnLatent1", "198.5"}, {"dfnDens1", "1000"},
                                  {"dfnFactor2", ""}, {"dfnFactor3", ""}, {"dfnFactor4", ""}, {"dfnFactor5", ""},
                                  {"dfnFactor1", "100"}, {"dfnTempIn", "20"}, {"dfnTempOut", "-18"}})
            type(name, text);
        click("rbPlat");
        for (auto [name, text] : {std::pair{"dfnH", "2"}, {"dfnA", "8"}, {"dfnL", "10"}, {"dfnWeight", "100"},
                                  {"dfnProdCapacteit", "375"}, {"dfnUurPerDag", "8"}, {"dfnDagenPerJaar", "220"},
                                  {"dfnPauzesPerDag", "2"}})
            type(name, text);
        pick("cmbWerkwijze", int(below(2)));
        pick("cmbVerpakking", int(below(8)));
        click("rb50");
        for (auto [name, text] : {std::pair{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnFlowrate", "100"},
                                  {"dfnDiameter", "10"}, {"dfnLength", "10"}, {"dfnBocht90", "2"}, {"dfnBochtT", "0"}})
            type(name, text);
        click("rbSIVL");
    }

    void openSession() {
        ++session_;
        SetDecimalSeparator(kMarks[below(3)]);
        const int bits = 1 + int(below(15));
        choice_.clear();
        if (bits & 1) choice_ += 'R';
        if (bits & 2) choice_ += 'N';
        if (bits & 4) choice_ += 'P';
        if (bits & 8) choice_ += 'H';
        typed_.clear();
        w_ = OpenMain(choice_);
        w_->setProductDatabaseCandidates({database_.toStdString()});
        if (chance(75)) fillSoundProject();
    }

    void closeSession() {
        if (!w_) return;
        w_->close();
        w_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() {
        gNextHandler = qInstallMessageHandler(QuietHandler);
        QVERIFY(dir_.isValid());
        // The window tests' database, a line that cannot be decoded (the
        // warning at the first opening), names outside ASCII and a record with
        // extreme numbers.
        std::vector<std::string> lines = SmallDatabase();
        lines.push_back("Vis\xE9;Sm\xF6rg\xE5s \x80;-0,5;3,1;1,9;1e3;1000");
        lines.push_back("Extreme;Huge;1e308;-1e308;0;-0;999999");
        database_ = WriteProductDatabase(dir_.path(), lines);
        QFile file(database_);
        QVERIFY(file.open(QIODevice::Append));
        file.write("not a stored line\r\n");
    }

    void cleanup() {
        closeSession();
        answerer_.reset();
        SetDecimalSeparator(".");
    }

    void randomActions() {
        seed_ = EnvNumber("LNC_MONKEY_SEED", kDefaultSeed);
        const int actions = int(EnvNumber("LNC_MONKEY_ACTIONS", kDefaultActions));
        rng_.seed(seed_);
        qInfo("monkey: seed %llu, %d actions", static_cast<unsigned long long>(seed_), actions);
        answerer_ = std::make_unique<Answerer>();

        int sessionEnd = 0;
        for (action_ = 1; action_ <= actions; ++action_) {
            if (action_ > sessionEnd) {
                closeSession();
                openSession();
                sessionEnd = action_ + kMinSessionActions + int(below(kMaxSessionActions - kMinSessionActions));
            }
            const auto before = answerer_->texts.size();
            act();
            for (qsizetype i = before; i < answerer_->texts.size(); ++i)
                if (answerer_->texts[i].trimmed().isEmpty()) fail("a message box without a text");
            checkWindows();
            if (!problems_.isEmpty()) QFAIL(qPrintable(problems_.join("\n") + "\n" + replay()));
        }
        qInfo("monkey: %d actions in %d windows, %d calculations (%d completed), %lld messages answered", actions,
              session_, calculations_, completed_, static_cast<long long>(answerer_->texts.size()));
        // A run that never calculates tests little: the seed's run must reach it.
        QVERIFY2(calculations_ > 0 || actions < 100, qPrintable(replay()));
    }
};

QTEST_MAIN(TestMonkey)
#include "test_monkey.moc"
