/*
 * Checks CTestCaseRules, which joins a loaded CTestFile to the panels. apply100 and apply70 copy
 * one row's cells into the input structs by column name. waitSeconds reads the row's wait time.
 * results100 and results70 turn a log entry into named result texts, and writeResults stores those
 * texts in whichever result columns the file has. Every test builds a real file on disk through
 * testFile, so the tests go through the same loading path the program uses.
 */
#include "TestCaseRules.h"
#include "TestFile.h"

#include <QTemporaryDir>
#include <QtTest>

// Test-file rows into the panels' inputs, and the unit's current state into
// result cells; names and texts copied from the name tables.

namespace {

// A test file in a temporary folder.
std::unique_ptr<CTestFile> testFile(const QTemporaryDir& dir, const QByteArray& content)
{
    // Every call writes t.csv in the same folder, so each call replaces the file the previous test
    // used.
    const QString path = dir.filePath("t.csv");
    QFile out(path);
    // A failed open or a short write returns null, so the caller's QVERIFY(file) fails instead of
    // a test running on partial content.
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
        return nullptr;
    out.close();
    auto file = std::make_unique<CTestFile>(path);
    // No problem report is wanted here; a failed load also yields null.
    return file->load(nullptr) ? std::move(file) : nullptr;
}

} // namespace

class tst_TestCaseRules : public QObject
{
    Q_OBJECT
private slots:
    void apply100();
    void apply70();
    void waitSeconds_data();
    void waitSeconds();
    void results100_data();
    void results100();
    void results70();
    void resultsOnlyWhereColumnsExist();

private:
    // One temporary folder serves every slot of this object.
    QTemporaryDir m_dir;
};

void tst_TestCaseRules::apply100()
{
    // Row A fills every column. Row B leaves every cell empty except Hum Red, which is 0.
    auto file = testFile(m_dir, "Test case;Com level;T-OUTDOOR;Rel. hum. out;Hum Red;Room area;2nd room flow;"
                                "Sum Cool Temp;Ave TOut\n"
                                "A;4;-5.5;80;1;2;30;xx;7\n"
                                "B;;;;0;;;;\n");
    QVERIFY(file);
    SSimInputs100 inputs;
    inputs.cooling = 2;
    // Cooling starts at 2, so the test can show that a cell no item begins with leaves the box as
    // it was.
    CTestCaseRules::apply100(*file, 0, inputs);
    SSimInputs100 expected;
    expected.comfortLevel = "4";
    expected.tOutdoor = "-5.5";
    expected.relHumOut = "80";
    expected.humReduction = true;
    expected.roomArea = 0;       // "20" begins with "2"
    expected.secondRoomFlow = 1; // "30m³/h"
    expected.cooling = 2;        // no item begins with "xx": stays
    expected.averTempOut = "7";
    // Fields that no column maps to must keep their defaults, or the struct comparison fails.
    QVERIFY(inputs == expected);

    // Empty cells are copied as they stand; an empty box cell matches the first item.
    CTestCaseRules::apply100(*file, 1, inputs);
    QCOMPARE(inputs.tOutdoor, QString(""));
    QCOMPARE(inputs.humReduction, false);
    QCOMPARE(inputs.cooling, 0);
    QCOMPARE(inputs.tExtract, SSimInputs100().tExtract); // no column: untouched

    const SSimInputs100 before = inputs;
    // Row 2 is past the two rows in the file, and applying it must change nothing.
    CTestCaseRules::apply100(*file, 2, inputs); // no such row
    QVERIFY(inputs == before);
}

void tst_TestCaseRules::apply70()
{
    // The expected struct sets nothing from the T-Outdoor cell, so the comparison holds only if
    // apply70 takes nothing from that column; Ave TOut here goes to averTempSup.
    auto file = testFile(m_dir, "Test case;T-Supply;Rel. hum. sup;CO2 Ext;CO2 Sup;Ave TOut;Room area;Sum Cool Temp;"
                                "T-Outdoor\n"
                                "A;18.5;44;1200;450;19;60;0;3\n");
    QVERIFY(file);
    SSimInputs70 inputs;
    CTestCaseRules::apply70(*file, 0, inputs);
    SSimInputs70 expected;
    expected.tSupply = "18.5";
    expected.relHumSup = "44";
    expected.co2Ext = "1200";
    expected.co2Sup = "450";
    expected.averTempSup = "19";
    expected.roomArea = 4;
    expected.cooling = 3;
    QVERIFY(inputs == expected);
}

void tst_TestCaseRules::waitSeconds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("seconds");
    // -1 means the file has no Wait time column. Negative, non-numeric or empty cells give 0, and
    // fractions round, so 2.6 gives 3.
    QTest::newRow("no column") << QByteArray("Test case\nA\n") << -1;
    QTest::newRow("3") << QByteArray("Test case;Wait time\nA;3\n") << 3;
    QTest::newRow("2.6 rounded") << QByteArray("Test case;Wait time\nA;2.6\n") << 3;
    QTest::newRow("negative") << QByteArray("Test case;Wait time\nA;-4\n") << 0;
    QTest::newRow("text") << QByteArray("Test case;Wait time\nA;soon\n") << 0;
    QTest::newRow("empty cell") << QByteArray("Test case;Wait time\nA\n") << 0;
}

void tst_TestCaseRules::waitSeconds()
{
    QFETCH(QByteArray, content);
    QFETCH(int, seconds);
    auto file = testFile(m_dir, content);
    QVERIFY(file);
    QCOMPARE(CTestCaseRules::waitSeconds(*file, 0), seconds);
}

void tst_TestCaseRules::results100_data()
{
    QTest::addColumn<int>("averageFlow");
    QTest::addColumn<QString>("airSpeed");
    // The air-speed text is right-aligned to seven characters in every row, for example five
    // blanks then "30".
    QTest::newRow("code 20: the fan flow") << 20 << "     30";
    QTest::newRow("code 1: the 20/60 cycle") << 1 << "  20/60";
    QTest::newRow("other codes as they are") << 7 << "      7";
}

void tst_TestCaseRules::results100()
{
    QFETCH(int, averageFlow);
    QFETCH(QString, airSpeed);
    SPrimLogEntry state;
    state.setField(SPrimLogEntry::F_AverageFlow, averageFlow);
    state.setField(SPrimLogEntry::F_FanFlow, 3);
    state.setField(SPrimLogEntry::F_Reason, 4);
    state.setField(SPrimLogEntry::F_Defrost, 1);
    state.setField(SPrimLogEntry::F_VentPosExtract, 31);
    state.setField(SPrimLogEntry::F_VentPosBath, 25);
    state.setField(SPrimLogEntry::F_VentPosSupply, 26);
    state.setField(SPrimLogEntry::F_VentPosBypass, 1);
    // Both the names and the order of the seven results must match exactly.
    const QVector<CTestCaseRules::SResult> expected {
        { "R Auto Ctrl", "CO2Ven" },
        { "R Air Speed", airSpeed },
        { "R Defrost", "Bypa" },
        { "R Vent extract", "OPEN" },
        { "R Vent bath", "CLOS" },
        { "R Vent supply", QStringLiteral(" 15°") },
        { "R Vent bypass", "T 00" },
    };
    QCOMPARE(CTestCaseRules::results100(state), expected);
}

void tst_TestCaseRules::results70()
{
    SPrimLogEntry_70 state;
    state.setField(SPrimLogEntry_70::F_Flow, -12);
    state.setField(SPrimLogEntry_70::F_Reason, 1);
    // The panel for results70 gets only two results; the flow -12 is also right-aligned to seven
    // characters.
    const QVector<CTestCaseRules::SResult> expected { { "R Auto Ctrl", "RelDry" }, { "R Air Speed", "    -12" } };
    QCOMPARE(CTestCaseRules::results70(state), expected);
}

void tst_TestCaseRules::resultsOnlyWhereColumnsExist()
{
    // The header "r air speed" is lower case, which shows that columns are found regardless of
    // case. Only two of the seven result columns exist in this file.
    auto file = testFile(m_dir, "Test case;R Vent bath;r air speed\nA\n");
    QVERIFY(file);
    const int nWritten = CTestCaseRules::writeResults(*file, 0, CTestCaseRules::results100(SPrimLogEntry()));
    // writeResults counts only the cells it wrote (2 here) and adds no columns, so the count stays
    // at 3.
    QCOMPARE(nWritten, 2);
    // A default log entry shows "UNKN" for the bath vent and an air speed of 0.
    QCOMPARE(file->cell(0, "R Vent bath"), QString("UNKN"));
    QCOMPARE(file->cell(0, "R Air Speed"), QString("      0"));
    QCOMPARE(file->model().columnCount(), 3);
}

QTEST_GUILESS_MAIN(tst_TestCaseRules)
#include "tst_TestCaseRules.moc"
