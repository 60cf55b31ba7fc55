/*
 * Checks the family test panels of the debug dialog against a simulated unit, using Qt Test. Each
 * test builds an SPanelRig with openPanel. openPanel writes the test file into a temporary folder,
 * starts a CUpdateRig, opens the dialog in debug mode and pushes the session's own timer out of
 * reach, so the tests advance the countdown by calling slotTimerTimeOutAll. What reached the unit
 * is read back with simulationRecords and word. What reached the disk is read by loading the file
 * again with a fresh CTestFile. Message boxes are not shown but collected by the rig's recording
 * messenger and read through boxTexts.
 */
#include "DebugDravik70.h"
#include "DebugZyvent100.h"
#include "FileBytes.h"
#include "LittleEndian.h"
#include "TestFile.h"
#include "TestSession100.h"
#include "TestSession70.h"
#include "Screenshots.h"
#include "UnwritableFile.h"
#include "UpdateRig.h"

#include "PC/LogNames.h"
#include "PC/LogNames_70.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLCDNumber>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

// The family test panels on a simulated unit: test files run case by case
// and automatically (the simulator receives the typed values and the file
// gets the unit's reaction, whole after every case), the user's file kept
// safe from every problem, the flap moves of the 100 family, and pictures of
// the dialog in debug mode.

namespace {

// Never fires during a test: the tests tick the countdown themselves.
constexpr int kManualTicks = 3600 * 1000;

// Column names of the 100 family test file. Result cells are looked up by these names, and
// automaticRun counts the semicolons of the first line to know how many columns the saved file
// must keep: 25 here.
const QByteArray kHeader100 = "Test case;Description;Hum Red;Com level;Room area;2nd room flow;Sum Cool Temp;"
                              "T-Outdoor;T-Extract;T-Exhaust;T-Supply;Rel. hum. out;Rel. hum. extract;CO2;"
                              "Ave RH Ext;Ave TOut;Wait time;R Auto Ctrl;R Air Speed;R Defrost;R Vent extract;"
                              "R Vent bath;R Vent supply;R Vent bypass;Notes";
// The 70 family has 17 columns: no outdoor or exhaust temperature, humidity reduction, second room
// flow or flap results, so its rows are shorter.
const QByteArray kHeader70 = "Test case;Description;Com level;Room area;Sum Cool Temp;T-Extract;T-Supply;"
                             "Rel. hum. extract;Rel. hum. sup;CO2 Ext;CO2 Sup;Ave RH Ext;Ave TOut;Wait time;"
                             "R Auto Ctrl;R Air Speed;Notes";

// The simulation records (message 16) the unit received, oldest first.
QList<QByteArray> simulationRecords(CUnitSimulator& sim)
{
    QList<QByteArray> records;
    for (const SSimReceivedCommand& c : sim.receivedCommands()) {
        // Other commands, such as flap moves with number 28, are left out, so the count and order
        // of the simulation records can be checked on their own.
        if (quint8(c.record.at(0)) == 16)
            records << c.record;
    }
    return records;
}

int word(const QByteArray& record, int nOffset)
{
    // Reads the little-endian 16-bit value at nOffset as signed, so the bytes D4 FF give -44; the
    // record must hold at least nOffset + 2 bytes.
    return qint16(LE::get16(reinterpret_cast<const uint8_t*>(record.constData()) + nOffset));
}

// Holds one test's dialog and file. Members are destroyed in reverse order, so the rig and its
// dialog go before the temporary folder is removed.
struct SPanelRig
{
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<CUpdateRig> rig;
    // Stays null if the dialog has no debug panel, and openPanel then returns false.
    CDebugWidget* panel = nullptr;

    template <typename T>
    T* child(const QString& name) const
    {
        // Searches the whole widget tree below the panel by object name and returns null when
        // nothing matches; some tests rely on that null on purpose.
        return panel->findChild<T*>(name);
    }
    QComboBox* cases() const { return child<QComboBox>("comboTestCase"); }
    QStringList boxTexts() const
    {
        QStringList texts;
        // Texts of the boxes recorded since openPanel cleared the list.
        for (const CRecordingUpdateMessenger::SBox& box : rig->messenger().boxes)
            texts << box.text;
        return texts;
    }
};

// A dialog in debug mode on a unit running its application, with the test
// file in a temporary folder (written when content is given).
bool openPanel(SPanelRig& r, bool bFamily70, const QByteArray& content, quint32 nSerial = 60000)
{
    // Both families use the same file name. An empty content leaves the path without a file, which
    // the "no file" case and the panels without test data rely on.
    r.path = r.dir.filePath("Dravik70_TestValues.csv");
    if (!content.isEmpty() && !writeFile(r.path, content))
        return false;
    // The unit starts in system 3, its application, with equal versions and the given serial
    // number.
    r.rig = std::make_unique<CUpdateRig>(CUpdateRig::unit(bFamily70, 3, "2.25", "2.25", nSerial));
    if (!r.rig->start())
        return false;
    SUpdateOptions options;
    options.debug = true;
    options.testValuesPath = r.path;
    // With debug set, the dialog creates the family's test panel, reading and writing the
    // temporary test file.
    CMainDialogNew* dialog = r.rig->openDialog(options);
    r.panel = qobject_cast<CDebugWidget*>(dialog->testPanel());
    if (!r.panel || !r.panel->session())
        return false;
    // Only explicit slotTimerTimeOutAll calls advance the countdown, so each tick in a test is
    // counted exactly.
    r.panel->session()->setTickInterval(kManualTicks);
    // Boxes and commands caused by opening the dialog are dropped, so later counts start at zero.
    r.rig->messenger().boxes.clear();
    r.rig->sim().clearReceivedCommands();
    return true;
}

} // namespace

class tst_DebugTestPanels : public QObject
{
    Q_OBJECT
private slots:
    void automaticRun_data();
    void automaticRun();
    void automaticRunOnItsOwnTimer();
    void inTheBootLoaderNothingIsRecordedAndTheWindowSaysSo();
    void fileProblems_data();
    void fileProblems();
    void unwritableFileKeepsResultsForTheNextSave();
    void reloadKeepsTheSelectedCase();
    void typedValuesAreSent_data();
    void typedValuesAreSent();
    void flapMoves();
    void flapControlsOnlyForThe100Family();
    void dipCheckBoxFollowsTheSerialNumber_data();
    void dipCheckBoxFollowsTheSerialNumber();
    void screenshots_data();
    void screenshots();
};

void tst_DebugTestPanels::automaticRun_data()
{
    // Comfort byte: the Com level minus one, so 1, 3, 5 give 0, 2, 4 and 2, 4, 5 give 1, 3, 4.
    QTest::addColumn<bool>("family70");
    // The third 100 row writes 20,5 with a comma and still sends 164, so a decimal comma is read
    // like a point. The word at offset 8 is the outdoor temperature (100) or the extract
    // temperature (70) in eighths of a degree: -5.5 × 8 = -44 and 30 × 8 = 240. The quoted "a;b"
    // keeps its semicolon.
    QTest::addColumn<QByteArray>("content");
    // Countdown length of each case, taken from its Wait time column: 2, 1 and 3 for the 100 rows.
    QTest::addColumn<QList<int>>("waits");
    // Per case: comfort byte, DIP byte, the word at offset 8 and at offset 18 of the record.
    QTest::addColumn<QList<QList<int>>>("records");

    // Rooms 35/60/75, second room 30/60/90, cooling 0/18/24; -5.5, 12 and 20.5 degC outdoors.
    QTest::newRow("100 family") << false
                                << kHeader100 + "\n"
                                                "cold;frosty morning;0;1;35;30;0;-5.5;21;3;15;90;45;700;50;2;2;;;;;;;;keep me\n"
                                                "humid;shower;1;3;60;60;18;12;23;14;19;70;85;900;60;12;1;;;;;;;;\n"
                                                "co2;party;0;5;75;90;24;20,5;24;22;21;50;40;1800;40;20;3;;;;;;;;\"a;b\"\n"
                                << QList<int> { 2, 1, 3 }
                                << QList<QList<int>> { { 0, 1 + 32, -44, 700 }, { 2, 2 + 4 + 64, 96, 900 }, { 4, 3 + 12 + 80, 164, 1800 } };
    // Rooms 25/45/75, cooling 19/25/0; extract 30, 18.5 and -2 degC.
    QTest::newRow("70 family") << true
                               << kHeader70 + "\n"
                                              "dry;winter;2;25;19;30;20;50;30;900;500;40;22;1;;;keep me\n"
                                              "wet;bathroom;4;45;25;18.5;16;90;60;700;450;70;18;2;;;\n"
                                              "stale;meeting;5;75;0;-2;12;40;35;2000;420;45;5;1;;;\"a;b\"\n"
                               << QList<int> { 1, 2, 1 }
                               << QList<QList<int>> { { 1, 8, 240, 0 }, { 3, 24 + 4, 148, 0 }, { 4, 40 + 6, -16, 0 } };
}

// Loads three cases, turns on automatic mode, picks the first case and ticks through each case's
// wait time. After every case it checks that one result was recorded and that the whole file on
// disk holds results up to that case only.
void tst_DebugTestPanels::automaticRun()
{
    QFETCH(bool, family70);
    QFETCH(QByteArray, content);
    QFETCH(QList<int>, waits);
    QFETCH(QList<QList<int>>, records);
    SPanelRig r;
    QVERIFY(openPanel(r, family70, content));
    CTestSession* session = r.panel->session();
    QSignalSpy recorded(session, &CTestSession::signalResultsRecorded);

    // Loading alone selects no case and sends nothing to the unit.
    r.child<QPushButton>("ButtonReloadTestFile")->click();
    QCOMPARE(r.boxTexts(), QStringList());
    QCOMPARE(r.cases()->count(), 3);
    QCOMPARE(r.cases()->currentIndex(), -1); // loaded, nothing applied yet
    QCOMPARE(simulationRecords(r.rig->sim()).size(), 0);
    // Automatic is switched on before a case is picked. Picking the case starts its countdown,
    // which the LCD shows as that case's wait time.
    r.child<QCheckBox>("checkBoxAutomatic")->setChecked(true);
    r.cases()->setCurrentIndex(0); // the user picks the first case
    QCOMPARE(r.child<QLCDNumber>("lcdCounter")->intValue(), waits.at(0));

    int ticks = 0;
    for (int done = 0; done < 3; ++done) {
        QCOMPARE(r.cases()->currentIndex(), done);
        // After exactly its wait time in ticks a case records its results. In automatic mode the
        // next case is then selected, as the index check at the top of the next pass confirms.
        for (int t = 0; t < waits.at(done); ++t, ++ticks)
            r.panel->slotTimerTimeOutAll();
        QCOMPARE(recorded.size(), done + 1);
        QCOMPARE(recorded.last().at(1).toBool(), true);

        // On disk after every case: every row and column, results up to this case.
        CTestFile onDisk(r.path);
        // A fresh CTestFile reads the file as saved, not the session's copy in memory.
        QVERIFY(onDisk.load(nullptr));
        QCOMPARE(onDisk.caseCount(), 3);
        // Header semicolons plus one: 25 columns for the 100 family and 17 for the 70, so saving
        // drops no column, Notes included.
        QCOMPARE(onDisk.model().columnCount(), content.left(content.indexOf('\n')).count(';') + 1);
        QCOMPARE(onDisk.cell(0, "Notes"), QString("keep me"));
        // The quoted "a;b" comes back as one cell, so quoting survives the rewrite.
        QCOMPARE(onDisk.cell(2, "Notes"), QString("a;b"));
        // R Air Speed is filled for rows already run and empty for later ones; after the second
        // case (done = 1), only row 2 is still empty.
        for (int row = 0; row < 3; ++row)
            QCOMPARE(onDisk.cell(row, "R Air Speed").isEmpty(), row > done);
    }
    // The ticks add up to the three wait times: 2 + 1 + 3 = 6 for the 100 rows, 1 + 2 + 1 = 4 for
    // the 70 rows.
    QCOMPARE(ticks, waits.at(0) + waits.at(1) + waits.at(2));
    QCOMPARE(session->stepper().state(), CTestStepper::ST_Finished);
    // A tick after the last case records nothing more.
    r.panel->slotTimerTimeOutAll(); // the run is over: nothing more happens
    QCOMPARE(recorded.size(), 3);

    // The unit received the three cases' values, in order.
    const QList<QByteArray> sent = simulationRecords(r.rig->sim());
    QCOMPARE(sent.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Simulation records are 30 bytes long for the 70 family and 22 for the 100 family.
        QCOMPARE(sent.at(i).size(), family70 ? 30 : 22);
        QCOMPARE(int(quint8(sent.at(i).at(1))), records.at(i).at(0));
        QCOMPARE(int(quint8(sent.at(i).at(2))), records.at(i).at(1));
        QCOMPARE(word(sent.at(i), 8), records.at(i).at(2));
        QCOMPARE(word(sent.at(i), 18), records.at(i).at(3));
    }

    // The result columns hold what the unit reported (its truth; the clock stands still).
    const SSimSample truth = r.rig->sim().currentSample();
    CTestFile onDisk(r.path);
    QVERIFY(onDisk.load(nullptr));
    if (family70) {
        QCOMPARE(onDisk.cell(2, "R Auto Ctrl"), QString::fromUtf8(CLogNames_70::reasonName(truth.ventReason)));
        // The flow is written right-aligned in 7 characters, like the 100 family's fan speed.
        QCOMPARE(onDisk.cell(2, "R Air Speed"), QStringLiteral("%1").arg(truth.flow70, 7));
    } else {
        // The fan follows the simulated comfort levels 1, 3 and 5.
        QCOMPARE(onDisk.cell(0, "R Air Speed"), QString("     20"));
        QCOMPARE(onDisk.cell(1, "R Air Speed"), QString("     60"));
        QCOMPARE(onDisk.cell(2, "R Air Speed"), QString("    100"));
        QCOMPARE(onDisk.cell(2, "R Auto Ctrl"), QString::fromUtf8(CLogNames::reasonName(truth.ventReason)));
        QCOMPARE(onDisk.cell(2, "R Defrost"), QString::fromUtf8(CLogNames::defrostName(truth.defrost)));
        // flapPos index 0 feeds the extract column and index 3 the bypass column.
        QCOMPARE(onDisk.cell(2, "R Vent extract"), QString::fromUtf8(CLogNames::ventPositionName(truth.flapPos[0])));
        QCOMPARE(onDisk.cell(2, "R Vent bypass"), QString::fromUtf8(CLogNames::ventPositionName(truth.flapPos[3])));
    }
}

// Like automaticRun, but the session ticks on its own timer every 10 ms. QTRY waits until the
// stepper has finished and the timer has stopped.
void tst_DebugTestPanels::automaticRunOnItsOwnTimer()
{
    SPanelRig r;
    QVERIFY(openPanel(r, false, kHeader100 + "\nA;;0;2;20;0;0;5;21;7;15;80;40;600;50;10;1\n"
                                             "B;;0;4;20;0;0;6;21;7;15;80;40;600;50;10;1\n"));
    CTestSession* session = r.panel->session();
    // The short interval replaces kManualTicks, so the one-tick wait times of both rows pass
    // quickly.
    session->setTickInterval(10);
    r.panel->ReloadTestFile();
    r.child<QCheckBox>("checkBoxAutomatic")->setChecked(true);
    r.cases()->setCurrentIndex(0);
    QTRY_COMPARE(session->stepper().state(), CTestStepper::ST_Finished);
    QTRY_VERIFY(!session->isTicking());
    CTestFile onDisk(r.path);
    QVERIFY(onDisk.load(nullptr));
    // Comfort levels 2 and 4 give fan speeds 40 and 80, twenty per level as in automaticRun.
    QCOMPARE(onDisk.cell(0, "R Air Speed"), QString("     40"));
    QCOMPARE(onDisk.cell(1, "R Air Speed"), QString("     80"));
}

// A unit in its boot loader does not report its current state: the case's
// results stay empty, and the text area (not only the debug log) says why.
void tst_DebugTestPanels::inTheBootLoaderNothingIsRecordedAndTheWindowSaysSo()
{
    SPanelRig r;
    QVERIFY(openPanel(r, false, kHeader100 + "\n"
                                             "cold;frosty morning;0;1;35;30;0;-5.5;21;3;15;90;45;700;50;1;2;;;;;;;;\n"));
    QSignalSpy recorded(r.panel->session(), &CTestSession::signalResultsRecorded);
    r.child<QPushButton>("ButtonReloadTestFile")->click();
    // The unit is switched to its boot loader after loading but before the case is picked and
    // counted down.
    r.rig->sim().setRunningSystem(1);
    r.cases()->setCurrentIndex(0);
    for (int t = 0; t < 2; ++t) // the case's wait time
        r.panel->slotTimerTimeOutAll();

    // Neither the signal nor a result cell appears, only the message in the dialog's text area.
    QCOMPARE(recorded.size(), 0);
    CTestFile onDisk(r.path);
    QVERIFY(onDisk.load(nullptr));
    QVERIFY(onDisk.cell(0, "R Air Speed").isEmpty());
    const QString text = r.rig->dialog()->findChild<QTextEdit*>("textEdit")->toPlainText();
    QVERIFY2(text.contains("Test case 'cold': no results recorded. The unit did not report its current state; it "
                           "reports it only while its application runs, not while its boot loader runs."),
             qPrintable(text));
}

void tst_DebugTestPanels::fileProblems_data()
{
    // An empty content means no file is written at all.
    QTest::addColumn<QByteArray>("content"); // empty: no file
    // Only the start of the box text is compared, with the file path filled in where %1 appears.
    QTest::addColumn<QString>("box");        // %1: the path
    QTest::addColumn<int>("cases");

    QTest::newRow("no file") << QByteArray() << "Unable to open file '%1'\nThe file does not exist." << 0;
    QTest::newRow("quote without end")
        << kHeader100 + "\nA;\"broken;0;3\nB;x;0;3\n"
        << "Unable to read CSV file '%1'\nThe quoted field that begins in line 2 is not closed before the end of the file."
        << 0;
    // The explicit length 26 keeps the four bytes after the 22-character header line, NULs
    // included, which the const char* constructor alone would cut off at the first NUL.
    QTest::newRow("binary") << QByteArray("Test case;Description\n\0\0\0\x01", 26)
                            << "Unable to read CSV file '%1'\n"
                            << 0;
    // Loading goes on after the first missing column; one box only.
    QTest::newRow("columns missing")
        << QByteArray("Test case;Description;Com level;Room area\nA;;3;20\nB;;4;25\n")
        << "Missing column in test file ('Hum Red')." << 2;
}

// Each problem shows one warning box with ofWindow false. The case list keeps only the cases read
// so far, and the file on disk stays as it was.
void tst_DebugTestPanels::fileProblems()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, box);
    QFETCH(int, cases);
    SPanelRig r;
    QVERIFY(openPanel(r, false, content));
    r.child<QPushButton>("ButtonReloadTestFile")->click();
    QCOMPARE(r.rig->messenger().boxes.size(), 1);
    const CRecordingUpdateMessenger::SBox shown = r.rig->messenger().boxes.first();
    // Only texts with %1 get the path; the binary and missing-column rows compare as written.
    const QString expected = box.contains("%1") ? box.arg(r.path) : box;
    // Only the start is compared, since the box may add detail after it; the binary row checks
    // just its first line.
    QVERIFY2(shown.text.startsWith(expected), qPrintable(shown.text));
    QCOMPARE(shown.kind, CUpdateMessenger::MK_Warning);
    QVERIFY(!shown.ofWindow);
    QCOMPARE(r.cases()->count(), cases);
    // A failed load neither creates a missing file nor rewrites an existing one.
    if (content.isEmpty())
        QVERIFY(!QFile::exists(r.path));
    else
        QCOMPARE(readFile(r.path), content);
}

void tst_DebugTestPanels::unwritableFileKeepsResultsForTheNextSave()
{
    const QByteArray content = kHeader100 + "\nA;;0;1;20;0;0;5;21;7;15;80;40;600;50;10;1\n"
                                            "B;;0;5;20;0;0;6;21;7;15;80;40;600;50;10;1\n";
    SPanelRig r;
    QVERIFY(openPanel(r, false, content));
    r.panel->ReloadTestFile();
    {
        // The file cannot be written while the lock lives; the lock is released at the closing
        // brace.
        CUnwritableFile lock(r.path);
        if (!lock.isActive())
            QSKIP("this file system cannot make a file unwritable");
        r.cases()->setCurrentIndex(0);
        // One tick ends case A's wait time of 1, and its save fails with a single box.
        r.panel->slotTimerTimeOutAll();
        QCOMPARE(r.rig->messenger().boxes.size(), 1);
        QVERIFY2(r.boxTexts().first().startsWith(QStringLiteral("Unable to open file '%1'\n").arg(r.path)),
                 qPrintable(r.boxTexts().first()));
        // The file and folder are unchanged, with no leftover side file, and the result is still
        // held in the session's file in memory.
        QCOMPARE(readFile(r.path), content);
        QCOMPARE(QDir(r.dir.path()).entryList(QDir::Files), QStringList({ "Dravik70_TestValues.csv" }));
        QCOMPARE(r.panel->session()->file().cell(0, "R Air Speed"), QString("     20"));
    }
    // The next save that succeeds writes both cases' results.
    r.cases()->setCurrentIndex(1);
    // Case B's save succeeds and writes A's kept result too, without a new box; B's comfort level
    // 5 gives 100.
    r.panel->slotTimerTimeOutAll();
    QCOMPARE(r.rig->messenger().boxes.size(), 1);
    CTestFile onDisk(r.path);
    QVERIFY(onDisk.load(nullptr));
    QCOMPARE(onDisk.cell(0, "R Air Speed"), QString("     20"));
    QCOMPARE(onDisk.cell(1, "R Air Speed"), QString("    100"));
}

void tst_DebugTestPanels::reloadKeepsTheSelectedCase()
{
    SPanelRig r;
    QVERIFY(openPanel(r, true, kHeader70 + "\nA;;1;20;19;30;20;50;30;900;500;40;22;5\n"
                                           "B;;2;20;19;31;20;50;30;900;500;40;22;5\n"));
    r.panel->ReloadTestFile();
    r.cases()->setCurrentIndex(1);
    QCOMPARE(simulationRecords(r.rig->sim()).size(), 1);

    // B moved and changed: it is selected and applied again as it is now.
    QVERIFY(writeFile(r.path, kHeader70 + "\nC;;1;20;19;30;20;50;30;900;500;40;22;5\n"
                                          "A;;1;20;19;30;20;50;30;900;500;40;22;5\n"
                                          "B;;2;20;19;-7.5;20;50;30;900;500;40;22;4\n"));
    // Reload finds the selected case by its name, not by its row. B moved from row 1 to row 2 and
    // is applied again: its new extract value -7.5 fills the field and is sent as -7.5 × 8 = -60,
    // and the countdown restarts at its new wait time of 4.
    r.panel->ReloadTestFile();
    QCOMPARE(r.cases()->count(), 3);
    QCOMPARE(r.cases()->currentText(), QString("B"));
    QCOMPARE(r.panel->testCaseRow(), 2);
    QCOMPARE(r.child<QLineEdit>("lineEditTExtract")->text(), QString("-7.5"));
    QCOMPARE(r.child<QLCDNumber>("lcdCounter")->intValue(), 4);
    QList<QByteArray> sent = simulationRecords(r.rig->sim());
    QCOMPARE(sent.size(), 2);
    QCOMPARE(word(sent.last(), 8), -60);

    // Without a case of that name nothing is selected or sent, and the countdown ends.
    QVERIFY(writeFile(r.path, kHeader70 + "\nC;;1;20;19;30;20;50;30;900;500;40;22;5\n"));
    // With no row named B, the selection is cleared, nothing is sent and the countdown drops to 0.
    r.panel->ReloadTestFile();
    QCOMPARE(r.cases()->currentIndex(), -1);
    QCOMPARE(r.panel->testCaseRow(), -1);
    QCOMPARE(simulationRecords(r.rig->sim()).size(), 2);
    QCOMPARE(r.child<QLCDNumber>("lcdCounter")->intValue(), 0);
}

void tst_DebugTestPanels::typedValuesAreSent_data()
{
    QTest::addColumn<bool>("family70");
    QTest::newRow("100 family") << false;
    QTest::newRow("70 family") << true;
}

void tst_DebugTestPanels::typedValuesAreSent()
{
    QFETCH(bool, family70);
    SPanelRig r;
    QVERIFY(openPanel(r, family70, QByteArray()));
    // The absolute humidity follows the typed values (both tables).
    const char* temperature = family70 ? "lineEditTSupply" : "lineEditTOutdoor";
    const char* humidity = family70 ? "lineEditRelHumSup" : "lineEditRelHumOut";
    const char* absolute = family70 ? "lineEditAbsHumSup" : "lineEditAbsHumOut";
    r.child<QLineEdit>(temperature)->clear();
    // One value arrives by key clicks and the other by setText, so the absolute field follows both
    // kinds of change.
    QTest::keyClicks(r.child<QLineEdit>(temperature), "20");
    r.child<QLineEdit>(humidity)->setText("50");
    QCOMPARE(r.child<QLineEdit>(absolute)->text(), QStringLiteral("g/Kg: 7.35, g/m³: 8.85"));

    r.child<QLineEdit>("lineEditTSupply")->setText("20.5");
    r.child<QLineEdit>("lineEditTExtract")->setText("-3.06");
    r.child<QLineEdit>("lineEditComLevel")->setText("5");
    r.child<QComboBox>("comboRoomArea")->setCurrentIndex(4);
    r.child<QComboBox>("comboCooling")->setCurrentIndex(3);
    // Sends one simulation record built from the panel's current fields.
    r.child<QPushButton>("ButtonSetValues")->click();

    const QList<QByteArray> sent = simulationRecords(r.rig->sim());
    QCOMPARE(sent.size(), 1);
    // Comfort level 5 minus one.
    QCOMPARE(int(quint8(sent.first().at(1))), 4);
    // Supply 20.5 × 8 = 164. Extract -3.06 × 8 = -24.48, which arrives as -24.
    QCOMPARE(word(sent.first(), 6), 164);                 // supply: 20.5 degC
    QCOMPARE(word(sent.first(), family70 ? 8 : 14), -24); // extract: -3.06 degC
    // The DIP byte built from room area index 4 and cooling index 3 differs between the families.
    QCOMPARE(int(quint8(sent.first().at(2))), family70 ? 32 + 6 : 64 + 12);
    // What the unit now reports as its supply temperature.
    QCOMPARE(r.rig->sim().currentSample().supplyTemp, 20.5);
}

void tst_DebugTestPanels::flapMoves()
{
    SPanelRig r;
    QVERIFY(openPanel(r, false, QByteArray()));
    // Flap controls exist only on the 100 family's panel, so this cast must succeed.
    auto* panel = qobject_cast<CDebugZyvent100*>(r.panel);
    QVERIFY(panel);

    // Without a chosen position the move button sends no command 28.
    r.child<QPushButton>("ButtonMoveVent2")->click(); // no position chosen
    QCOMPARE(r.rig->sim().receivedCount(28), 0);

    r.child<QRadioButton>("radioPosition25")->setChecked(true); // "Close"
    r.child<QPushButton>("ButtonMoveVent2")->click();           // "Move Supply"
    r.child<QRadioButton>("radioPosition28")->setChecked(true); // "45"
    r.child<QPushButton>("ButtonMoveVent1")->click();           // "Move 2nd"
    QCOMPARE(r.rig->sim().receivedCommands().size(), 2);
    // Command 28 (0x1C) carries the flap number and then the position: flap 2 to 25 (0x19), then
    // flap 1 to 28 (0x1C).
    QCOMPARE(r.rig->sim().receivedCommands().at(0).record, QByteArray::fromHex("1C 02 19"));
    QCOMPARE(r.rig->sim().receivedCommands().at(1).record, QByteArray::fromHex("1C 01 1C"));
    const SSimSample truth = r.rig->sim().currentSample();
    QCOMPARE(truth.flapPos[2], 25);
    QCOMPARE(truth.flapPos[1], 28);
    // Flap 4 does not exist; the slot sends nothing, so the count stays at 2.
    panel->onButonMoveVent_clicked(4); // no such flap
    QCOMPARE(r.rig->sim().receivedCount(28), 2);

    // The statistics: run times in quarters (46 + 2 x flap to open), stops in
    // the high nibble (the flap's number), one shake-loose cycle, current 180 + 15 x flap.
    auto* text = r.rig->dialog()->findChild<QTextEdit*>("textEdit");
    const QString before = text->toPlainText();
    r.child<QPushButton>("ButtonGetVentInfo")->click();
    // Only the lines added by this click, blank ones dropped, one per flap.
    const QStringList lines = text->toPlainText().mid(before.size()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY2(lines.at(0).startsWith("Extract Vent: RunTimeOpen:  11.500, RunTimeClose  11.000, NoStops:   0, "
                                    "SpeedSumOpen: "),
             qPrintable(lines.at(0)));
    QVERIFY(lines.at(0).endsWith(", SpeedSumClose: 39500, ShakeLoose Cycles:   1MaxIMean: 180"));
    QVERIFY(lines.at(1).startsWith("Bath    Vent: RunTimeOpen:  12.000, RunTimeClose  11.500, NoStops:   1, "));
    // Flap 3 worked through: (46 + 6) / 4 = 13.0 to open, half a second less to close, 3 stops in
    // the high nibble, and 180 + 3 × 15 = 225.
    QVERIFY(lines.at(3).startsWith("Bypass  Vent: RunTimeOpen:  13.000, RunTimeClose  12.500, NoStops:   3, "));
    QVERIFY(lines.at(3).endsWith("MaxIMean: 225"));
}

// The 70 family's panel has none of the flap, humidity reduction or second room controls, and its
// set button carries the family's own label.
void tst_DebugTestPanels::flapControlsOnlyForThe100Family()
{
    SPanelRig r;
    QVERIFY(openPanel(r, true, QByteArray()));
    QVERIFY(qobject_cast<CDebugDravik70*>(r.panel));
    QCOMPARE(r.panel->findChildren<QRadioButton*>(QRegularExpression("^radioPosition")).size(), 0);
    QCOMPARE(r.panel->findChildren<QPushButton*>(QRegularExpression("^ButtonMoveVent")).size(), 0);
    QVERIFY(!r.child<QPushButton>("ButtonGetVentInfo"));
    QVERIFY(!r.child<QCheckBox>("checkBoxHumReduction"));
    QVERIFY(!r.child<QComboBox>("comboSecondRoomFlow"));
    QCOMPARE(r.child<QPushButton>("ButtonSetValues")->text(), QString("Set Values 70"));
}

void tst_DebugTestPanels::dipCheckBoxFollowsTheSerialNumber_data()
{
    QTest::addColumn<uint>("serial");
    QTest::addColumn<QString>("text");
    QTest::newRow("3000") << 3000u << "Power Line";
    QTest::newRow("3001") << 3001u << "First Room Off";
}

void tst_DebugTestPanels::dipCheckBoxFollowsTheSerialNumber()
{
    QFETCH(uint, serial);
    QFETCH(QString, text);
    // The panel is built on its own, without a rig, so its texts come from the constructor and the
    // serial number alone.
    CDebugZyvent100 panel(nullptr, serial);
    // The label differs between serial numbers 3000 and 3001.
    QCOMPARE(panel.findChild<QCheckBox*>("checkBoxDip")->text(), text);
    // Both absolute humidities show from the start.
    QCOMPARE(panel.findChild<QLineEdit*>("lineEditAbsHumOut")->text(), QStringLiteral("g/Kg: 4.56, g/m³: 5.70"));
}

void tst_DebugTestPanels::screenshots_data()
{
    QTest::addColumn<bool>("family70");
    QTest::addColumn<bool>("german");
    QTest::newRow("update-debug-100") << false << false;
    QTest::newRow("update-debug-70") << true << false;
    QTest::newRow("update-debug-100-de") << false << true;
}

void tst_DebugTestPanels::screenshots()
{
    QFETCH(bool, family70);
    QFETCH(bool, german);
    // The translator is loaded from the update folder next to the test binary and installed before
    // the dialog is made, so the panel's texts come out translated.
    QTranslator translator;
    if (german) {
        QVERIFY(translator.load(QCoreApplication::applicationDirPath() + "/../update/Orvelle-update_de.qm"));
        QCoreApplication::installTranslator(&translator);
    }
    SPanelRig r;
    // A wait time of 12 keeps the countdown running after the single tick below, so the picture
    // shows a case mid-run.
    QVERIFY(openPanel(r, family70, family70 ? kHeader70 + "\nwinter;;2;25;19;30;20;50;30;900;500;40;22;12\n" : kHeader100 + "\nfrost;;0;1;35;30;0;-5.5;21;3;15;90;45;700;50;2;12\n"));
    CMainDialogNew* dialog = r.rig->dialog();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    r.panel->ReloadTestFile();
    r.cases()->setCurrentIndex(0);
    r.panel->slotTimerTimeOutAll();
    // These two clicks fill the text area so it appears in the picture.
    r.child<QPushButton>("ButtonGetSecLogCnt")->click();
    r.child<QPushButton>("ButtonRepTime")->click();
    // The data tag names the picture.
    saveScreenshot(dialog, QTest::currentDataTag());
    // Removing the translator keeps later rows untranslated. Removing one that was never installed
    // only returns false.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(tst_DebugTestPanels)
#include "tst_DebugTestPanels.moc"
