/*
 * Starts the built Update-Zyvent100 as a child process through start(), which sets an offscreen
 * platform, ZYVENT_UPDATE_UNATTENDED, zero pauses, a TMPDIR inside the test's temporary folder and
 * a locale, then hands the process to m_Programs, whose collected error output the tests search
 * for warnings, boxes and the kRunning line. init creates a new temporary folder before each test
 * and cleanup ends the started programs before removing it. The flash test drives a simulated unit
 * through CUpdateRig and compares its stored blocks with CFlashImageList; the translation tests
 * lay out a prefix tree of copied program and .qm files.
 */
#include "TestPrograms.h"
#include "UpdateRig.h"

#include "Firmware/FlashImageList.h"
#include "ZyventVersion.h"

#include <QDir>
#include <QLibraryInfo>
#include <QtTest>

// The real Update-Zyvent100, offscreen and unattended (message boxes go to
// standard error): auto-program against a simulated unit ends with 100 and
// the new images in the unit; a second instance ends with -1, also after a
// first one was killed; unknown arguments and missing translations are
// reported; the German texts are found in the working directory, beside the
// program and in the installed data folder, in that order. Each test has its
// own TMPDIR, so its lock keys meet no other program.

namespace {

// A line the program writes once it is past its start checks; tests wait for it to know an
// instance is running, and its absence shows an instance stopped earlier.
const QString kRunning = QStringLiteral("on_DeviceListChanged(): start");

QString programPath()
{
    return QDir(QCoreApplication::applicationDirPath() + "/../update").absoluteFilePath("Update-Zyvent100");
}

} // namespace

class tst_UpdaterProgram : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void autoProgramUpdatesAndEndsWith100();
    void secondInstanceEndsWithMinusOne();
    void killedInstanceDoesNotBlock();
    void unknownArgumentsListed();
    void germanTexts_data();
    void germanTexts();
    void missingLocaleReported();
    void languageOfTheOption_data();
    void languageOfTheOption();
    void usage();
    void answersWithoutDisplay_data();
    void answersWithoutDisplay();

private:
    // An empty working directory means the test's temporary folder, an empty locale means C.UTF-8.
    CChildProcess* start(const QStringList& args, const QString& program = programPath(),
                         const QString& workingDirectory = QString(), const QString& locale = QString());
    // Waits up to timeoutMs for text to appear in the error output m_Programs collects from p.
    bool waitForOutput(QProcess* p, const QString& text, int timeoutMs = 15000)
    {
        return m_Programs.waitForErrors(p, text, 0, timeoutMs);
    }
    QString errorOutput(QProcess* p) { return m_Programs.errors(p); }

    // Replaced in init for every test function, data rows included, so files laid out by one test
    // are gone in the next.
    std::unique_ptr<QTemporaryDir> m_Tmp;
    CTestPrograms m_Programs;
};

void tst_UpdaterProgram::init()
{
    QVERIFY(QFile::exists(programPath()));
    m_Tmp = std::make_unique<QTemporaryDir>();
    QVERIFY(m_Tmp->isValid());
}

// Programs end as with Ctrl+C, so that they release their lock.
void tst_UpdaterProgram::cleanup()
{
    // Ending the programs first means none still runs in the folder when reset removes it.
    m_Programs.endAll();
    m_Tmp.reset();
}

CChildProcess* tst_UpdaterProgram::start(const QStringList& args, const QString& program,
                                         const QString& workingDirectory, const QString& locale)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // With these variables the program runs without a person; usage() checks that the help text
    // names both of them.
    env.insert("ZYVENT_UPDATE_UNATTENDED", "1");
    env.insert("ZYVENT_UPDATE_PAUSES", "0,0,0");
    env.insert("TMPDIR", m_Tmp->path());
    // C.UTF-8 keeps the program's texts in English unless a test names a German locale.
    env.insert("LC_ALL", locale.isEmpty() ? QStringLiteral("C.UTF-8") : locale);
    // Starting in the empty temporary folder keeps a translation lying in some other working
    // directory from being loaded, since the program searches the working directory first.
    return m_Programs.start(program, args, env, workingDirectory.isEmpty() ? m_Tmp->path() : workingDirectory);
}

void tst_UpdaterProgram::autoProgramUpdatesAndEndsWith100()
{
    // The last argument stands where languageOfTheOption passes 12345, the serial number too low
    // for an update; with 60000 the update is expected to run.
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 60000));
    QVERIFY(rig.start());
    // -p gives the link to the simulated unit.
    CChildProcess* p = start({ "-p", rig.linkPath(), "-ap" });
    QVERIFY(p->waitForFinished(60000));
    QVERIFY2(p->exitStatus() == QProcess::NormalExit, qPrintable(errorOutput(p).right(2000)));
    QCOMPARE(p->exitCode(), 100);

    const CFlashImageList catalogue;
    // Partition types 2, 3 and 4 are boot loader 2, the application and the WiFi module, in the
    // simulator's table order.
    for (int type : { 2, 3, 4 }) {
        const CFlashImage* image = catalogue.findImage(type, CFlashImage::SYS_ZYVENT100);
        const QVector<SSimStoredBlock> stored = rig.sim().storedBlocks(type);
        // Each type must hold exactly the catalogue image's blocks, in order, each having passed
        // the boot loader's checks at command 9.
        QCOMPARE(stored.size(), image->blocks().size());
        for (int i = 0; i < stored.size(); ++i)
            QVERIFY(stored[i].ok && stored[i].data == image->blocks().at(i).data);
    }
    int running = 0;
    rig.sim().withState([&](CSimUnitState& st) { running = st.identity().runningSystem; });
    // runBootLoader stores 2 here for boot loader 2, so the unit ends running that boot loader.
    QCOMPARE(running, 2);
    // An empty list means no record broke the upload sequence.
    QCOMPARE(rig.sim().bootViolations(), QStringList());
}

void tst_UpdaterProgram::secondInstanceEndsWithMinusOne()
{
    // No unit exists at this path, yet the instance gets past its start and keeps running, holding
    // the lock.
    CChildProcess* first = start({ "-p", m_Tmp->filePath("no-unit") });
    QVERIFY(waitForOutput(first, kRunning));
    CChildProcess* second = start({});
    QVERIFY(second->waitForFinished(15000));
    // The process exit code keeps only its low 8 bits, so -1 reads as 255.
    QCOMPARE(second->exitCode(), 255); // -1
    QVERIFY2(errorOutput(second).contains("[warning] Orvelle Update: An instance of Update-Zyvent100 or Zyvent-Connect is "
                                          "already running.\nIt is not possible to run more than one of those "
                                          "applications at the same time."),
             qPrintable(errorOutput(second)));
    QVERIFY(!errorOutput(second).contains(kRunning));
    QCOMPARE(first->state(), QProcess::Running);

    // Ended like Ctrl+C: the lock goes with it.
    QVERIFY(first->terminate());
    // Exit code 0 shows the program ended normally on the request.
    QVERIFY(first->waitForFinished(10000));
    QCOMPARE(first->exitCode(), 0);
    // A new instance now gets past its start, so the lock went with the first.
    CChildProcess* third = start({});
    QVERIFY2(waitForOutput(third, kRunning), qPrintable(errorOutput(third)));
}

void tst_UpdaterProgram::killedInstanceDoesNotBlock()
{
    CChildProcess* first = start({});
    QVERIFY(waitForOutput(first, kRunning));
    QVERIFY(first->kill());
    QVERIFY(first->waitForFinished(10000));
    // The next instance still runs after its predecessor was killed rather than ended.
    CChildProcess* next = start({});
    QVERIFY2(waitForOutput(next, kRunning), qPrintable(errorOutput(next)));
    QCOMPARE(next->state(), QProcess::Running);
    // The lock still works afterwards: the running instance holds it, so a third is refused.
    CChildProcess* third = start({});
    QVERIFY(third->waitForFinished(15000));
    QCOMPARE(third->exitCode(), 255);
}

void tst_UpdaterProgram::unknownArgumentsListed()
{
    // The expected warning lists only -x and foo, each followed by a space, so -D and /OWNER are
    // taken as known options.
    CChildProcess* p = start({ "-x", "-D", "foo", "/OWNER" });
    QVERIFY(waitForOutput(p, kRunning));
    QVERIFY2(errorOutput(p).contains("[warning] Orvelle Update: The command line to start this application contains "
                                     "unrecognized parameters:\n-x foo \nThey are ignored."),
             qPrintable(errorOutput(p)));
    QCOMPARE(p->state(), QProcess::Running);
}

void tst_UpdaterProgram::germanTexts_data()
{
    // Where the shipped German goes and where another translation of the
    // same name competes with it: "cwd" (the working directory), "bin"
    // (beside the program), "share" (the installed data folder).
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("other");
    QTest::newRow("beside the program") << "bin"
                                        << "";
    QTest::newRow("in the working directory") << "cwd"
                                              << "";
    QTest::newRow("in the installed data folder") << "share"
                                                  << "";
    // In the last three rows the other translation lies in the place searched first, and its text
    // must win.
    QTest::newRow("working directory before beside the program") << "bin"
                                                                 << "cwd";
    QTest::newRow("beside the program before the data folder") << "share"
                                                               << "bin";
    QTest::newRow("working directory before the data folder") << "share"
                                                              << "cwd";
}

// The program alone in <prefix>/bin as a package installs it, started in a
// folder of its own.
void tst_UpdaterProgram::germanTexts()
{
    QFETCH(QString, german);
    QFETCH(QString, other);
    // What the shipped German gives for -x, expected when no other translation competes.
    const QString unrecognized = QString::fromUtf8(
        "Die Befehlszeile zum Start dieser Anwendung enthält unbekannte Parameter:\n-x \nSie werden ignoriert.");
    const QString otherText = QStringLiteral("Other translation: -x ");

    const QString program = m_Tmp->filePath("prefix/bin/Update-Zyvent100");
    QHash<QString, QString> folders {
        { "cwd", m_Tmp->filePath("work") },
        { "bin", m_Tmp->filePath("prefix/bin") },
        { "share", QDir::cleanPath(m_Tmp->filePath("prefix/bin/") + ZYVENT_INSTALLED_TRANSLATIONS) },
    };
    for (const QString& folder : qAsConst(folders))
        QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::copy(programPath(), program));
    const QString qmName = QStringLiteral("Orvelle-update_de.qm");
    const QString shipped = QFileInfo(programPath()).absoluteDir().filePath(qmName);
    // The shipped .qm lies beside the built program; only the folder named in the german column
    // gets it.
    QVERIFY(QFile::copy(shipped, QDir(folders.value(german)).filePath(qmName)));
    if (!other.isEmpty()) {
        // A translation of the one text, compiled as the build compiles ours.
        const QString ts = m_Tmp->filePath("other_de.ts");
        QFile file(ts);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One message in context main whose source is the text of the unrecognized-parameters
        // warning.
        file.write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de_DE\">\n"
                   "<context><name>main</name><message><source>The command line to start this application contains "
                   "unrecognized parameters:\n%1\nThey are ignored.</source><translation>Other translation: %1"
                   "</translation></message></context>\n</TS>\n");
        file.close();
        CChildProcess lrelease;
        // The output gets the same file name as the shipped translation, so the two compete in the
        // search.
        QVERIFY2(lrelease.startChecked(QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lrelease",
                                       { "-silent", ts, "-qm", QDir(folders.value(other)).filePath(qmName) }),
                 qPrintable(lrelease.startFailure()));
        QVERIFY2(lrelease.waitForFinished(30000) && lrelease.exitCode() == 0,
                 qPrintable(lrelease.readAllStandardError()));
    }

    // Started in the work folder under a German locale, so the working directory and the system
    // language both take effect.
    CChildProcess* p = start({ "-x" }, program, folders.value("cwd"), "de_DE.UTF-8");
    QVERIFY(waitForOutput(p, kRunning));
    QVERIFY2(errorOutput(p).contains(other.isEmpty() ? unrecognized : otherText), qPrintable(errorOutput(p)));
}

void tst_UpdaterProgram::missingLocaleReported()
{
    // No translation file exists for xx, yet the program goes on running after the warning.
    CChildProcess* p = start({ "-l", "xx" });
    QVERIFY(waitForOutput(p, kRunning));
    QVERIFY(errorOutput(p).contains("[warning] Orvelle Update: Unable to load translations for locale 'xx'."));
}

// -l chooses the window's language over the system's, its numbered texts
// included: a unit with a serial number too low gets its box in that language.
void tst_UpdaterProgram::languageOfTheOption_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("box");
    QTest::newRow("English system, -l de_DE") << "C.UTF-8"
                                              << "de_DE" << QString::fromUtf8("[critical] Update nicht möglich:");
    QTest::newRow("English system, -l de") << "C.UTF-8"
                                           << "de" << QString::fromUtf8("[critical] Update nicht möglich:");
    QTest::newRow("German system, -l en_US") << "de_DE.UTF-8"
                                             << "en_US"
                                             << "[critical] Update not possible:";
}

void tst_UpdaterProgram::languageOfTheOption()
{
    QFETCH(QString, system);
    QFETCH(QString, option);
    QFETCH(QString, box);
    CUpdateRig rig(CUpdateRig::unit(false, 1, "2.10", "2.10", 12345));
    QVERIFY(rig.start());
    // The locale in the environment and the one given by -l disagree in every row, so the box text
    // shows which one wins.
    CChildProcess* p = start({ "-p", rig.linkPath(), "-l", option }, programPath(), QString(), system);
    QVERIFY(waitForOutput(p, box));
    // No row may report a missing translation, de alone and en_US included.
    QVERIFY2(!errorOutput(p).contains("Unable to load translations"), qPrintable(errorOutput(p)));
}

void tst_UpdaterProgram::usage()
{
    CChildProcess* p = start({ "--help" });
    QVERIFY(p->waitForFinished(15000));
    QCOMPARE(p->exitCode(), 0);
    const QString out = QString::fromUtf8(p->readAllStandardOutput());
    // Each option and both environment variables that start() sets must appear in the usage text.
    for (const char* option : { "-d ", "-m ", "-fb ", "-fa ", "-fc ", "-owner ", "-ap ", "-l LOCALE", "-ec NUMBER",
                                "-sn PORT", "-tv FILE", "-p PATH", "ZYVENT_UPDATE_UNATTENDED", "ZYVENT_UPDATE_PAUSES" })
        QVERIFY2(out.contains(QLatin1String(option)), option);
}

void tst_UpdaterProgram::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("begin");
    // The version text joins the program name with the build's ZYVENT_VERSION.
    QTest::newRow("--version") << QStringList { "--version" } << "Update-Zyvent100 " ZYVENT_VERSION "\n";
    QTest::newRow("--help") << QStringList { "--help" } << "Usage: Update-Zyvent100 [options]\n";
}

// Asked on a box without a desktop (or by a package check), the program
// answers before it needs a display.
void tst_UpdaterProgram::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, begin);
    CChildProcess p;
    p.setProcessEnvironment(CTestPrograms::environmentWithoutDisplay());
    QVERIFY2(p.startChecked(programPath(), arguments), qPrintable(p.startFailure()));
    QVERIFY(p.waitForFinished(15000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QVERIFY2(out.startsWith(begin), qPrintable(out));
}

QTEST_GUILESS_MAIN(tst_UpdaterProgram)
#include "tst_UpdaterProgram.moc"
