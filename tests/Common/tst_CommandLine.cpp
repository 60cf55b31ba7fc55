/*
 * Checks CCommandLine, which finds options written with a - or / prefix in any case, hands out the
 * following word as a value when asked, keeps the remaining arguments as unused text, and spots
 * help and version requests. Every case puts a program name in front of its arguments, and that
 * name itself looks like an option, so each case also shows that position 0 is never taken as an
 * option. The calls of one options row run in order on one parser, so what an earlier call
 * consumes is gone for later calls and for unusedArguments.
 */
#include "CommandLine.h"

#include <QtTest>

// One call of CCommandLine::option and what it must give.
struct SCall
{
    // Passed to option() as given; option() lower-cases it in place, so a row may use upper case.
    QString name;
    // True asks option() to return the word after the match as its value; false treats the option
    // as a flag with an empty result.
    bool bHasValue;
    bool bFound;
    QString value;
};
using Calls = QVector<SCall>;
// Lets a QTest data column hold a list of calls.
Q_DECLARE_METATYPE(Calls)

class tst_CommandLine : public QObject
{
    Q_OBJECT
private slots:
    void options_data();
    void options();
    void nameIsLowerCasedInPlace();
    void helpRequested_data();
    void helpRequested();
    void versionRequested_data();
    void versionRequested();
};

void tst_CommandLine::options_data()
{
    QTest::addColumn<QStringList>("arguments"); // without the program name
    QTest::addColumn<Calls>("calls");
    QTest::addColumn<QString>("unused"); // after all calls

    QTest::newRow("-L de_DE") << QStringList { "-L", "de_DE" }
                              << Calls { { "l", true, true, "de_DE" } } << "";
    QTest::newRow("/l de_DE") << QStringList { "/l", "de_DE" }
                              << Calls { { "l", true, true, "de_DE" } } << "";
    QTest::newRow("option name in upper case") << QStringList { "-l", "de_DE" }
                                               << Calls { { "L", true, true, "de_DE" } } << "";
    // Arguments that no call asks for stay unused, and unusedArguments gives each one followed by
    // a blank, hence "-t " with its trailing space.
    QTest::newRow("option absent") << QStringList { "-t" }
                                   << Calls { { "l", true, false, "" } } << "-t ";
    // With no arguments only the program name "/d" is there, and it must not satisfy "d".
    QTest::newRow("no arguments: the program name is no option") << QStringList {}
                                                                 << Calls { { "d", false, false, "" } } << "";
    QTest::newRow("-s last: present, empty value") << QStringList { "-t", "-s" }
                                                   << Calls { { "t", false, true, "" }, { "s", true, true, "" } } << "";
    // The value word is consumed together with its option, so only "-t" is left over.
    QTest::newRow("-s word: the word is consumed") << QStringList { "-s", "anything", "-t" }
                                                   << Calls { { "s", true, true, "anything" } } << "-t ";
    QTest::newRow("no prefix is no option") << QStringList { "l", "de" }
                                            << Calls { { "l", true, false, "" } } << "l de ";
    // A value call returns at its first match, so the second "-l en" pair is still unused.
    QTest::newRow("a value option stops at its first match") << QStringList { "-l", "de", "-l", "en" }
                                                             << Calls { { "l", true, true, "de" } } << "-l en ";
    // A flag call consumes every match, here both "-d" and "/D", so nothing is left.
    QTest::newRow("a flag marks every match") << QStringList { "-d", "/D" }
                                              << Calls { { "d", false, true, "" } } << "";
    QTest::newRow("updater flags in any case") << QStringList { "-D", "-Owner", "/ap" }
                                               << Calls { { "d", false, true, "" }, { "m", false, false, "" }, { "owner", false, true, "" }, { "ap", false, true, "" } } << "";
    QTest::newRow("updater serial number and ignored port") << QStringList { "-ec", "51234", "-sn", "COM3" }
                                                            << Calls { { "l", true, false, "" }, { "ec", true, true, "51234" }, { "sn", true, true, "COM3" } } << "";
    QTest::newRow("unrecognised arguments reported in order") << QStringList { "-x", "foo", "-d" }
                                                              << Calls { { "d", false, true, "" } } << "-x foo ";
    // A name must match the whole argument, not just its start.
    QTest::newRow("a prefix of an option does not match") << QStringList { "-own", "-apx" }
                                                          << Calls { { "owner", false, false, "" }, { "ap", false, false, "" } } << "-own -apx ";
}

void tst_CommandLine::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(Calls, calls);
    QFETCH(QString, unused);

    // A program name that looks like an option: position 0 is never scanned.
    CCommandLine commandLine(QStringList { "/d" } + arguments);
    for (const SCall& call : calls) {
        // Starts as the opposite of the expected result, so the check fails unless option() writes
        // the flag.
        bool found = !call.bFound;
        // A copy, because option() lower-cases the name it is given.
        QString name = call.name;
        QCOMPARE(commandLine.option(name, &found, call.bHasValue), call.value);
        QVERIFY2(found == call.bFound, qPrintable(call.name));
    }
    QCOMPARE(commandLine.unusedArguments(), unused);
}

void tst_CommandLine::nameIsLowerCasedInPlace()
{
    CCommandLine commandLine(QStringList { "program", "-OWNER" });
    QString name("Owner");
    bool found = false;
    commandLine.option(name, &found, false);
    QVERIFY(found);
    QCOMPARE(name, QString("owner"));
}

void tst_CommandLine::helpRequested_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("help");
    QTest::newRow("-h") << QStringList { "-h" } << true;
    QTest::newRow("--help after options") << QStringList { "-l", "de", "--help" } << true;
    QTest::newRow("--HELP") << QStringList { "--HELP" } << true;
    QTest::newRow("-?") << QStringList { "-?" } << true;
    QTest::newRow("/?") << QStringList { "/?" } << true;
    QTest::newRow("the value of -l") << QStringList { "-l", "-x" } << false;
    // Only "-h", "--help" in any case, "-?" and "/?" count; a single dash before "help" does not.
    QTest::newRow("-help is no help") << QStringList { "-help" } << false;
    QTest::newRow("no arguments") << QStringList {} << false;
}

// Only after the program name: a program installed as "-h" still runs.
void tst_CommandLine::helpRequested()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, help);
    QCOMPARE(CCommandLine(QStringList { "-h" } + arguments).helpRequested(), help);
}

void tst_CommandLine::versionRequested_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("version");
    QTest::newRow("--version") << QStringList { "--version" } << true;
    QTest::newRow("--VERSION after options") << QStringList { "-s", "--VERSION" } << true;
    QTest::newRow("-version is no version") << QStringList { "-version" } << false;
    QTest::newRow("-v is no version") << QStringList { "-v" } << false;
    QTest::newRow("no arguments") << QStringList {} << false;
}

// Read from main's own argc and argv, before any application object exists.
void tst_CommandLine::versionRequested()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, version);
    // The list owns the bytes that argv points into, so it must outlive the constructor call; its
    // first entry is the program name, which is not scanned.
    QList<QByteArray> bytes { "--version" };
    for (const QString& argument : qAsConst(arguments))
        bytes << argument.toLocal8Bit();
    QVector<char*> argv;
    // Non-const, so data() yields the char* that argv needs.
    for (QByteArray& argument : bytes)
        argv << argument.data();
    QCOMPARE(CCommandLine(argv.size(), argv.data()).versionRequested(), version);
}

QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"
