/*
 * Checks CTestFile, the semicolon-separated file behind the test panels. Columns are found by name
 * in any case. Failures fill an SProblem with a text that names the file and a detail in the
 * program's own words. A failed load keeps the rows read before, and saving writes ISO 8859-1,
 * keeps columns the panels do not use, and leaves the file as it was when saving fails. init gives
 * every test a fresh folder holding kFile.
 */
#include "FileBytes.h"
#include "TestFile.h"
#include "UnwritableFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

// The test panels' test file: columns by name, problems with a message that
// names the file, and saving that replaces the whole file or nothing.

namespace {

// The quoted "a;b" cell contains the separator and must survive a save. The empty last column is
// the one the save tests fill.
const QByteArray kFile = "Test case;Description;Wait time;Extra;R Vent bath\n"
                         "warm;a warm day;3;keep me;\n"
                         "cold;a cold day;5;\"a;b\";\n";

} // namespace

class tst_TestFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void columnsByNameInAnyCase();
    void loadFails_data();
    void loadFails();
    void saveKeepsEveryColumn();
    void saveFailsWithoutTouchingTheFile_data();
    void saveFailsWithoutTouchingTheFile();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void tst_TestFile::init()
{
    // init runs before each slot, so removing the folder in one row cannot affect another test.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath("TestValues.csv");
    QVERIFY(writeFile(m_path, kFile));
}

void tst_TestFile::columnsByNameInAnyCase()
{
    QVERIFY(writeFile(m_path, "TEST CASE;wait TIME;Description\nA;2;x\nB;;y\nC\n"));
    CTestFile file(m_path);
    CTestFile::SProblem problem;
    QVERIFY(file.load(&problem));
    QCOMPARE(file.caseNames(), QStringList({ "A", "B", "C" }));
    QCOMPARE(file.cell(0, "Wait time"), QString("2"));
    // A cell missing from a short row is empty but not null, while an unknown column gives null;
    // callers can tell the two apart.
    QCOMPARE(file.cell(2, "Wait time"), QString("")); // the row is shorter
    QVERIFY(!file.cell(2, "Wait time").isNull());
    QVERIFY(file.cell(0, "R Air Speed").isNull()); // no such column
    // setCell refuses a column the file does not have instead of adding one.
    QVERIFY(!file.setCell(0, "R Air Speed", "30"));
    // The result is the first name in list order that the file lacks, or null when all are
    // present, ignoring case.
    QCOMPARE(file.firstMissingColumn({ "Test case", "Hum Red", "Com level" }), QString("Hum Red"));
    QVERIFY(file.firstMissingColumn({ "test case", "DESCRIPTION" }).isNull());
}

void tst_TestFile::loadFails_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the file is not there
    QTest::addColumn<QString>("text");
    // The reason in the program's own (translated) words, not the system's;
    // empty: any reason.
    QTest::addColumn<QString>("detail");
    QTest::newRow("missing file") << QByteArray() << "Unable to open file '%1'"
                                  << "The file does not exist.";
    // The explicit length keeps the bytes after the embedded zero byte, which a plain literal
    // would cut off.
    QTest::newRow("binary data") << QByteArray("Test case;Description\nA;\0\1\2\n", 26) << "Unable to read CSV file '%1'"
                                 << "";
    QTest::newRow("quote without end") << QByteArray("Test case;Description\n\"A;b\nB;c\n")
                                       << "Unable to read CSV file '%1'"
                                       << "";
}

void tst_TestFile::loadFails()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    CTestFile file(m_path);
    // A good file is loaded first, so the test can check that a failed reload keeps its rows.
    QVERIFY(file.load(nullptr));

    if (content.isEmpty())
        QVERIFY(QFile::remove(m_path));
    else
        QVERIFY(writeFile(m_path, content));
    CTestFile::SProblem problem;
    QVERIFY(!file.load(&problem));
    QCOMPARE(problem.text, text.arg(m_path));
    QVERIFY2(!problem.detail.isEmpty(), "the reason is told");
    if (!detail.isEmpty())
        QCOMPARE(problem.detail, detail);
    // What was read before stays.
    QCOMPARE(file.caseNames(), QStringList({ "warm", "cold" }));
    // A failed load must not rewrite the file on disk.
    if (!content.isEmpty())
        QCOMPARE(readFile(m_path), content);
}

void tst_TestFile::saveKeepsEveryColumn()
{
    CTestFile file(m_path);
    QVERIFY(file.load(nullptr));
    // The column name is given in mixed case, and the value holds a character outside ASCII.
    QVERIFY(file.setCell(1, "r vent BATH", QStringLiteral(" 15°")));
    CTestFile::SProblem problem;
    QVERIFY(file.save(&problem));
    // Columns and cells the panels do not know travel through; ISO 8859-1 on disk.
    QCOMPARE(readFile(m_path), QByteArray("Test case;Description;Wait time;Extra;R Vent bath\n"
                                          "warm;a warm day;3;keep me;\n"
                                          "cold;a cold day;5;\"a;b\"; 15\xB0\n"));
    // Only the test file remains in the folder, so a save leaves no other files behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({ "TestValues.csv" }));
}

void tst_TestFile::saveFailsWithoutTouchingTheFile_data()
{
    QTest::addColumn<bool>("unwritable"); // else: the folder is gone
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    QTest::newRow("read-only file") << true << "Unable to open file '%1'"
                                    << "You may not change this file.";
    QTest::newRow("folder removed") << false << "Unable to open file '%1'"
                                    << "The folder '%1' does not exist.";
}

void tst_TestFile::saveFailsWithoutTouchingTheFile()
{
    QFETCH(bool, unwritable);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    CTestFile file(m_path);
    QVERIFY(file.load(nullptr));
    QVERIFY(file.setCell(0, "R Vent bath", "OPEN"));

    CTestFile::SProblem problem;
    if (unwritable) {
        // The guard lives only inside this block, around the save that is expected to fail.
        CUnwritableFile guard(m_path);
        if (!guard.isActive())
            QSKIP("this file system cannot make a file unwritable");
        QVERIFY(!file.save(&problem));
    } else {
        // QTemporaryDir::remove deletes the folder and the file in it, so the save has nowhere to
        // write.
        QVERIFY(m_dir->remove());
        QVERIFY(!file.save(&problem));
    }
    QCOMPARE(problem.text, text.arg(m_path));
    QCOMPARE(problem.detail, detail.arg(QFileInfo(m_path).dir().path()));
    if (unwritable) {
        // The read-only case must leave both the bytes on disk and the folder's contents as they
        // were before the save.
        QCOMPARE(readFile(m_path), kFile);
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList({ "TestValues.csv" }));
    }
}

QTEST_GUILESS_MAIN(tst_TestFile)
#include "tst_TestFile.moc"
