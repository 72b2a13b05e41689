#pragma once
// A real printer queue for a test: a private CUPS server with a PDF printer as
// its default queue (scripts/cups-pdf-fixture.sh), started in a folder of the
// test's own and stopped with it. Jobs come out as PDF files in its output
// folder; the print plugin finds the server through CUPS_SERVER, which Start
// sets for this process.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

namespace lnc::test {

class CupsPdfPrinter {
public:
    enum class Start { Running, Unavailable, Failed };

    CupsPdfPrinter() = default;
    CupsPdfPrinter(const CupsPdfPrinter&) = delete;
    CupsPdfPrinter& operator=(const CupsPdfPrinter&) = delete;

    // Starts the server and its queue. `problem` receives the fixture's words
    // when it is Unavailable (no CUPS server can run on this machine at all)
    // or Failed (the server runs but the queue cannot be set up).
    Start StartServer(QString* problem) {
        if (!tmp_.isValid()) {
            *problem = "no temporary folder for the printer's state";
            return Start::Failed;
        }
        // The printing filters run as another user: they must be able to enter the folder.
        QFile::setPermissions(tmp_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                               QFile::ExeOther);
        state_ = tmp_.filePath("cups");
        int exitCode = 0;
        if (!Run("start", problem, &exitCode))
            return exitCode == kUnavailable ? Start::Unavailable : Start::Failed;
        started_ = true;
        if (!Run("server", &socket_, &exitCode) || !Run("outdir", &outDir_, &exitCode)) {
            *problem = "the fixture did not name its socket or output folder";
            return Start::Failed;
        }
        // Before the first printer query of this process.
        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
        return Start::Running;
    }

    // Stops the server if it runs; false with the fixture's words when that fails.
    bool StopServer(QString* problem) {
        if (!started_) return true;
        started_ = false;
        int exitCode = 0;
        return Run("stop", problem, &exitCode);
    }

    bool running() const { return started_; }
    const QString& socket() const { return socket_; }

    // The names of the PDFs printed so far.
    QStringList PdfNames() const { return QDir(outDir_).entryList({"*.pdf"}, QDir::Files); }

    // The newest PDF that is not among `before`, once the server has no job
    // left; empty when none comes in time.
    QString WaitForNewPdf(const QStringList& before = {}) const {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < kJobTimeoutMs) {
            const QFileInfoList pdfs = QDir(outDir_).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time);
            if (!pdfs.isEmpty() && !before.contains(pdfs.first().fileName())) {
                QProcess lpstat;
                lpstat.start("lpstat", {"-h", socket_, "-o"});
                lpstat.waitForFinished(10000);
                if (lpstat.exitCode() == 0 && lpstat.readAllStandardOutput().trimmed().isEmpty())
                    return pdfs.first().absoluteFilePath();
            }
            QThread::msleep(200);
        }
        return {};
    }

private:
    // The fixture script's exit status when no CUPS server can be started here.
    static constexpr int kUnavailable = 3;
    // How long a job may take through the filters and the PDF backend.
    static constexpr int kJobTimeoutMs = 90000;

    bool Run(const QString& command, QString* output, int* exitCode) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LNC_CUPS_FIXTURE_DIR", state_);
        // Should the test die before it stops the server, the fixture stops itself.
        env.insert("LNC_CUPS_FIXTURE_OWNER_PID", QString::number(QCoreApplication::applicationPid()));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start("bash", {QStringLiteral(LNC_SOURCE_DIR "/scripts/cups-pdf-fixture.sh"), command});
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            *output = "the fixture script did not finish";
            *exitCode = -1;
            return false;
        }
        *output = QString::fromLocal8Bit(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        return *exitCode == 0;
    }

    QTemporaryDir tmp_;
    QString state_, socket_, outDir_;
    bool started_ = false;
};

}  // namespace lnc::test
