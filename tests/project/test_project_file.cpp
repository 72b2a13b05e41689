// Project files: a project saved and opened again is the same project, field
// for field; a file that is not wholly a project this program understands is
// refused with one plain reason, and nothing is read from it.

#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "common/calc_fixture.h"
#include "common/mark_runner.h"
#include "ground/fields.h"
#include "project/project_file.h"

using namespace lnc;
using namespace lnc::test;

using Edit = std::function<void(ProjectInputs&)>;
// Registers the editing function type so QTest data columns can carry one lambda per row.
Q_DECLARE_METATYPE(Edit)

namespace {

// What a project file keeps of the record: all but the computed averages,
// the visibility of the optional fields and the ingredient table's working
// variables, which opening the project works out again.
ProjectInputs Kept(ProjectInputs in) {
    // Computed fields are blanked because the written document leaves them out, as
    // documentStartsWithItsFormat checks.
    for (const FieldInfo& info : AllFields())
        if (IsComputed(info.field)) FieldText(in, info.field).clear();
    in.dfnA.Visible = true;
    in.dfnCrystal.Visible = false;
    in.dfnFlowrate.Visible = false;
    in.nProduct = 0;
    in.AantalProducten = 0;
    in.bAuto = false;
    return in;
}

// Reads the whole file as raw bytes so files() can compare a file byte for byte before and after a
// failed save.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the bytes unchanged; used to put a truncated project on disk.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The worked example with every calculation chosen.
ProjectInputs Example() {
    // With no calculation chosen, the worked example alone is refused (see refused_data), so the
    // round trips and refusal variants start from this.
    ProjectInputs in = WorkedExample();
    Choose(in, true, true, true, true);
    return in;
}

// A document like the program writes, with one part replaced.
std::string WithReplaced(const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. qFatal stops the run when the text is absent, so a
    // change in the written layout can't let a refusal row pass for some other reason.
    std::string document = WriteProject(Example());
    const auto at = document.find(from);
    if (at == std::string::npos) qFatal("no %s in the document", from.c_str());
    return document.replace(at, from.size(), to);
}

}  // namespace

class TestProjectFile : public QObject {
    Q_OBJECT
private slots:
    // Saved and read back, the project is the same, whatever its shape, lists,
    // decimal marks and names.
    void roundTrip_data() {
        // Each row edits the example before writing; the row that changes nothing checks the plain
        // example.
        QTest::addColumn<Edit>("edit");
        QTest::newRow("the worked example") << Edit([](ProjectInputs&) {});
        QTest::newRow("commas as typed") << Edit([](ProjectInputs& in) {
            // Decimal commas are stored as typed texts, and the round trip expects them back
            // unchanged.
            in.dfnPressure = "2,2";
            in.dfnTempIn = "20,5";
            in.dfnVries[0] = "-2,8";
        });
        QTest::newRow("unfinished and odd texts kept") << Edit([](ProjectInputs& in) {
            // Texts that don't parse as numbers, or that carry blanks, are expected back verbatim
            // rather than normalised or refused.
            in.dfnH = "1e-";
            in.dfnWeight = " 100 ";
            in.dfnCrystal.text = "80";
        });
        const std::pair<Shape, const char*> shapes[] = {{Shape::None, "no shape"},  {Shape::HalveBol, "semi-sphere"},
                                                        {Shape::Bol, "sphere"},     {Shape::Filet, "natural shape"},
                                                        {Shape::Bakje, "tray"},     {Shape::Driehoek, "triangle"}};
        // The shape is copied into the capture because C++17 lambdas can't capture a structured
        // binding directly.
        for (auto [shape, name] : shapes)
            QTest::newRow(name) << Edit([shape = shape](ProjectInputs& in) { SelectShape(in, shape); });
        // One row per packaging entry and one per belt width entry, so every item of both lists
        // goes through a save and a read.
        for (int i = 0; i < int(kVerpakkingItems.size()); ++i)
            QTest::newRow(qPrintable(QString("packaging %1").arg(i))) << Edit([i](ProjectInputs& in) { in.cmbVerpakking.index = i; });
        for (int i = 0; i < int(kBeltWidthItems.size()); ++i)
            QTest::newRow(qPrintable(QString("belt width %1").arg(i))) << Edit([i](ProjectInputs& in) { in.cmbBeltWidth.index = i; });
        QTest::newRow("batch, no packaging, no belt load") << Edit([](ProjectInputs& in) {
            in.cmbWerkwijze.index = 1;
            // Index -1 means no packaging chosen, and it must survive the trip too.
            in.cmbVerpakking.index = -1;
            SelectBeltLoad(in, BeltLoad::None);
        });
        QTest::newRow("+90%, horizontal, SIVL") << Edit([](ProjectInputs& in) {
            SelectBeltLoad(in, BeltLoad::P95);
            SelectVesselPosition(in, false);
            SelectInsulation(in, false);
        });
        QTest::newRow("five ingredient rows, accents and quotes") << Edit([](ProjectInputs& in) {
            const char* names[] = {"Crème fraîche", "Jalapeño \"hot\"", "Smørrebrød", "Żurek", "Bouillon\\base"};
            // names holds five entries, one per row, so this loop relies on kIngredientRows being
            // at most five.
            for (int r = 0; r < kIngredientRows; ++r) {
                const auto i = std::size_t(r);
                in.dfsCat[i] = "Catégorie " + std::to_string(r + 1);
                in.dfsProd[i] = names[r];
                in.dfnVries[i] = "-1," + std::to_string(r);
                in.dfnSHA[i] = "3.6";
                in.dfnSHB[i] = "  -  ";
                in.dfnLatent[i] = "250";
                in.dfnDens[i] = "1050";
                in.dfnFactor[i] = "20";
            }
            in.dfsNaam = "Société Générale des Glaces — Nord";
        });
        QTest::newRow("one calculation") << Edit([](ProjectInputs& in) { Choose(in, false, false, false, true); });
    }
    void roundTrip() {
        QFETCH(Edit, edit);
        ProjectInputs in = Example();
        edit(in);
        // Makes three checks. The text reads back, the result equals the input minus what Kept
        // strips, and writing it again gives the same bytes, so the writer is stable for
        // everything it keeps.
        const ProjectReading back = ReadProject(WriteProject(in));
        QVERIFY2(back.project, back.problem.c_str());
        QVERIFY(*back.project == Kept(in));
        QCOMPARE(WriteProject(*back.project), WriteProject(in));
    }

    // The format and its version come first.
    void documentStartsWithItsFormat() {
        const std::string document = WriteProject(Example());
        // rfind at position 0 tests that the document starts with this text, so key order and
        // two-space indentation are part of the checked format.
        QVERIFY(document.rfind("{\n  \"format\": \"org.example.Kelvanor.NitrogenCalculator.project\",\n  \"version\": 2,", 0) == 0);
        QVERIFY(document.find("dfnVriespunt_Avg") == std::string::npos);  // computed, not kept
    }

    // A file that is not wholly a project: one reason, no project.
    void refused_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("reason");
        // A blank-only file counts as empty, not as damaged JSON.
        QTest::newRow("empty") << "" << "it is empty";
        QTest::newRow("blanks") << " \n " << "it is empty";
        QTest::newRow("not JSON") << "Northport Foods\n" << "it is damaged or incomplete (at byte 1)";
        // 1E999 is valid JSON syntax but overflows a double, so it gets a reason apart from broken
        // text.
        QTest::newRow("a number too large") << "{\"format\": 1E999}" << "it is damaged (a number too large to read)";
        QTest::newRow("JSON of another kind") << "{\"name\": \"x\"}" << "it is not a project file of the Liquid Nitrogen Calculator";
        QTest::newRow("a list") << "[1, 2]" << "it is not a project file of the Liquid Nitrogen Calculator";
        QTest::newRow("another format name")
            << QString::fromStdString(WithReplaced("NitrogenCalculator.project", "NitrogenCalculator.settings"))
            << "it is not a project file of the Liquid Nitrogen Calculator";
        // A larger version is refused with both format numbers named.
        QTest::newRow("newer version") << QString::fromStdString(WithReplaced("\"version\": 2", "\"version\": 3"))
                                       << "it was saved by a newer version of the program (project format 3); this "
                                          "version reads up to format 2";
        // The version must be a JSON number; the same digit as a string is refused.
        QTest::newRow("version not a number") << QString::fromStdString(WithReplaced("\"version\": 2", "\"version\": \"2\""))
                                              << "its format version is not a version of this program's project files";
        QTest::newRow("no calculations") << QString::fromStdString(WithReplaced("\"calculations\"", "\"calculation\""))
                                         << "it has no \"calculations\"";
        QTest::newRow("a calculation not true or false")
            << QString::fromStdString(WithReplaced("\"cbDrukval\": true", "\"cbDrukval\": 0"))
            << "the value of \"cbDrukval\" is not true or false";
        QTest::newRow("a field not a text") << QString::fromStdString(WithReplaced("\"dfnH\": \"2\"", "\"dfnH\": 2"))
                                            << "the value of \"dfnH\" is not a text";
        // The replacement keeps the JSON valid by moving the original object under key "x", so
        // only the type of "fields" is wrong.
        QTest::newRow("fields not a group") << QString::fromStdString(WithReplaced("\"fields\": {", "\"fields\": 5, \"x\": {"))
                                            << "its \"fields\" is not a group of values";
        QTest::newRow("an unknown shape") << QString::fromStdString(WithReplaced("\"shape\": \"Flat\"", "\"shape\": \"Cube\""))
                                          << "the shape \"Cube\" is not one this program knows";
        QTest::newRow("an unknown packaging")
            << QString::fromStdString(WithReplaced("\"In an open polystyrene tray\"", "\"In a box\""))
            << "the packaging \"In a box\" is not one this program knows";
        // Version 2 stores list items by their text, so a width not in the list is refused by
        // name.
        QTest::newRow("an unknown belt width") << QString::fromStdString(WithReplaced("\"cmbBeltWidth\": \"120\"", "\"cmbBeltWidth\": \"150\""))
                                               << "the belt width \"150\" is not one this program knows";
        QTest::newRow("no belt width") << QString::fromStdString(WithReplaced("\"cmbBeltWidth\": \"120\"", "\"cmbBeltWidth\": null"))
                                       << "it has no belt width";
        // The number form used by version 1 is refused once the document says version 2.
        QTest::newRow("a list item as a number in version 2")
            << QString::fromStdString(WithReplaced("\"cmbBeltWidth\": \"120\"", "\"cmbBeltWidth\": 5"))
            << "the value of \"cmbBeltWidth\" is not a text";
        // WorkedExample without Choose has no calculation chosen, so this document is well formed
        // yet refused.
        QTest::newRow("no calculation chosen") << QString::fromStdString(WriteProject(WorkedExample()))
                                               << "it has no calculation chosen";
        // Cut short at several points.
        const std::string whole = WriteProject(Example());
        // Cuts after the first byte, inside the header, half way, and just before the end. The
        // reason is matched only as a prefix, so any detail after it passes.
        for (std::size_t cut : {std::size_t(1), std::size_t(40), whole.size() / 2, whole.size() - 3})
            QTest::newRow(qPrintable(QString("cut after %1 bytes").arg(cut)))
                << QString::fromStdString(whole.substr(0, cut)) << "it is damaged or incomplete";
    }
    void refused() {
        QFETCH(QString, document);
        QFETCH(QString, reason);
        const ProjectReading reading = ReadProject(document.toStdString());
        // A refusal must give no project at all, not a partial one.
        QVERIFY(!reading.project);
        QVERIFY2(QString::fromStdString(reading.problem).startsWith(reason), reading.problem.c_str());
    }

    // Version 1 kept the lists by the place of their item.
    void olderVersionOpens() {
        ProjectInputs in = Example();
        // Non-default list places, so a reader that ignored the version-1 numbers would not match
        // Kept(in).
        in.cmbVerpakking.index = 3;
        in.cmbBeltWidth.index = 1;
        std::string document = WriteProject(in);
        const auto replace = [&document](const std::string& from, const std::string& to) {
            document.replace(document.find(from), from.size(), to);
        };
        // Each list's text is swapped for its place in version 1: packaging 3 is the plastic tray
        // and belt width 1 is 40, as these pairs show.
        replace("\"version\": 2", "\"version\": 1");
        replace("\"cmbWerkwijze\": \"Continuously (In Line)\"", "\"cmbWerkwijze\": 0");
        replace("\"cmbVerpakking\": \"In a plastic tray\"", "\"cmbVerpakking\": 3");
        replace("\"cmbBeltWidth\": \"40\"", "\"cmbBeltWidth\": 1");
        const ProjectReading reading = ReadProject(document);
        QVERIFY2(reading.project, reading.problem.c_str());
        QVERIFY(*reading.project == Kept(in));
        // And a place outside its list is refused.
        replace("\"cmbVerpakking\": 3", "\"cmbVerpakking\": 8");
        // Compared whole, not as a prefix: a place beyond its list has its own fixed reason.
        QCOMPARE(ReadProject(document).problem, std::string("the packaging is not one of the program's list"));
    }

    // Files: saved and opened again; a failed save leaves the old file whole;
    // every refusal names the file.
    void files() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("Northport Foods.ncproj").toStdString();
        ProjectInputs in = Example();
        std::string error;
        QVERIFY2(SaveProjectFile(path, in, &error), error.c_str());
        ProjectReading reading = OpenProjectFile(path);
        QVERIFY2(reading.project, reading.problem.c_str());
        QVERIFY(*reading.project == Kept(in));
        const std::string saved = ReadFile(path);

        // A disk that takes no more (a file size limit, which holds for
        // every user): the save fails and says why; the old file is as it
        // was, and no temporary file stays behind.
        std::signal(SIGXFSZ, SIG_IGN);
        // SIGXFSZ was ignored just above so that writing past the limit fails with EFBIG, reported
        // as File too large, instead of ending the process.
        rlimit limit{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
        rlimit small = limit;
        // 64 bytes is far below the size of a saved example, so the write can't complete.
        small.rlim_cur = 64;
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
        in.dfsNaam = "Changed";
        const bool savedAgain = SaveProjectFile(path, in, &error);
        // The limit is restored before any check, because a failing QVERIFY returns at once and
        // would leave the small limit on the rest of the run.
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limit) == 0);
        QVERIFY(!savedAgain);
        QCOMPARE(QString::fromStdString(error),
                 "The project could not be saved as \"" + QString::fromStdString(path) + "\": File too large.");
        QCOMPARE(ReadFile(path), saved);
        // Only the project file remains in the folder, so the failed save left no temporary file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Northport Foods.ncproj"});

        reading = OpenProjectFile(dir.filePath("missing.ncproj").toStdString());
        QCOMPARE(QString::fromStdString(reading.problem),
                 "The file \"" + dir.filePath("missing.ncproj") + "\" could not be opened as a project: it does not exist.");
        // Half the saved bytes: a file cut short is refused as damaged, with its path in front of
        // the reason.
        WriteFile(path, saved.substr(0, saved.size() / 2));
        reading = OpenProjectFile(path);
        QVERIFY(!reading.project);
        QVERIFY2(reading.problem.rfind("The file \"" + path + "\" could not be opened as a project: it is damaged or incomplete", 0) == 0,
                 reading.problem.c_str());
        // Opening the folder itself gets its own reason.
        reading = OpenProjectFile(dir.path().toStdString());
        QVERIFY(reading.problem.find("it is a folder") != std::string::npos);
    }

    // The saved file keeps the permissions of the file it replaces.
    void permissionsKept() {
        QTemporaryDir dir;
        const std::string path = dir.filePath("p.ncproj").toStdString();
        WriteFile(path, "old");
        // The old file is given a chosen mode; after the save the same permission bits must be
        // there.
        QVERIFY(::chmod(path.c_str(), 0640) == 0);
        std::string error;
        QVERIFY2(SaveProjectFile(path, Example(), &error), error.c_str());
        struct stat st {};
        QVERIFY(::stat(path.c_str(), &st) == 0);
        // Only permission bits are compared; the file type bits are masked off.
        QCOMPARE(int(st.st_mode & 0777), 0640);
    }
};

QTEST_GUILESS_MAIN(TestProjectFile)
#include "test_project_file.moc"
