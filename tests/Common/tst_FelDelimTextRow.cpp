/*
 * Table-driven Qt tests for CFelDelimTextRow, a row of text fields built from a QStringList.
 * setField applies one setField call per data row and checks the field list, the size, the read
 * one past the end, fieldEquals, and that a copy taken before the call is unchanged.
 * insertAndRemove checks insertFields and removeFields, including indexes past the end that must
 * change nothing.
 */
#include "FelDelimTextRow.h"

#include <QtTest>

class tst_FelDelimTextRow : public QObject
{
    Q_OBJECT
private slots:
    void setField_data();
    void setField();
    void insertAndRemove_data();
    void insertAndRemove();
};

void tst_FelDelimTextRow::setField_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    const QString euro = QString::fromUtf8("€");
    // 65530 characters, so adding the ten characters of "0123456789" gives 65540, past the 65535
    // that a 16-bit offset can reach.
    const QString big(65530, 'b');
    QTest::newRow("longer text in the middle") << QStringList { "a", "b", "c" } << 1 << "bbbb"
                                               << QStringList { "a", "bbbb", "c" };
    QTest::newRow("shorter text in the middle") << QStringList { "a", "bbbb", "c" } << 1 << ""
                                                << QStringList { "a", "", "c" };
    QTest::newRow("same length, last field") << QStringList { "a", "b" } << 1 << "z" << QStringList { "a", "z" };
    QTest::newRow("append right after the end") << QStringList { "a" } << 1 << "b" << QStringList { "a", "b" };
    // Writing index 3 of a one-field row pads indexes 1 and 2 with empty fields, giving four
    // fields.
    QTest::newRow("append with padding") << QStringList { "a" } << 3 << "d" << QStringList { "a", "", "", "d" };
    QTest::newRow("first field of an empty row") << QStringList {} << 2 << "c" << QStringList { "", "", "c" };
    // The euro sign lies outside Latin-1 while the degree sign does not, so only the new text
    // needs wider characters.
    QTest::newRow("non-Latin-1 text widens the row") << QStringList { "a", QString::fromUtf8("°"), "c" } << 0
                                                     << euro << QStringList { euro, QString::fromUtf8("°"), "c" };
    QTest::newRow("Latin-1 text into a wide row") << QStringList { euro, "b" } << 1 << "xyz"
                                                  << QStringList { euro, "xyz" };
    QTest::newRow("text beyond 16-bit offsets") << QStringList { big, "c" } << 1 << "0123456789"
                                                << QStringList { big, "0123456789" };
    QTest::newRow("append beyond 16-bit offsets") << QStringList { big } << 2 << "0123456789"
                                                  << QStringList { big, "", "0123456789" };
    // The first field holds 131060 characters, and replacing it with "a" must bring the row back
    // to two short fields.
    QTest::newRow("shrinking a row with long offsets") << QStringList { big + big, "c" } << 0 << "a"
                                                       << QStringList { "a", "c" };
}

void tst_FelDelimTextRow::setField()
{
    QFETCH(QStringList, fields);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    CFelDelimTextRow row(fields);
    const CFelDelimTextRow before = row;
    row.setField(index, text);
    QCOMPARE(row.fields(), expected);
    QCOMPARE(row.size(), expected.size());
    // Index equal to the size is one past the last field and must read as a null QString.
    QCOMPARE(row.field(expected.size()), QString());
    QVERIFY(row.fieldEquals(index, text, Qt::CaseSensitive));
    // A copy shares the block until one of them changes.
    QCOMPARE(before.fields(), fields);
}

void tst_FelDelimTextRow::insertAndRemove_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("expected");

    const QStringList abc { "a", "b", "c" };
    QTest::newRow("insert in the middle") << abc << true << 1 << 2 << QStringList { "a", "", "", "b", "c" };
    // Index 3 equals the size, so insertion appends; the next row's index 4 is past it and is
    // ignored.
    QTest::newRow("insert at the end") << abc << true << 3 << 1 << QStringList { "a", "b", "c", "" };
    QTest::newRow("insert beyond the end is ignored") << abc << true << 4 << 1 << abc;
    QTest::newRow("remove in the middle") << abc << false << 1 << 1 << QStringList { "a", "c" };
    // Count is cut at the end: from index 1 only two of the nine requested fields exist, leaving
    // "a".
    QTest::newRow("remove cut at the end") << abc << false << 1 << 9 << QStringList { "a" };
    QTest::newRow("remove everything") << abc << false << 0 << 3 << QStringList {};
    // Index 3 equals the size, so there is nothing to remove.
    QTest::newRow("remove beyond the end is ignored") << abc << false << 3 << 1 << abc;
}

void tst_FelDelimTextRow::insertAndRemove()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, insert);
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QStringList, expected);

    CFelDelimTextRow row(fields);
    if (insert)
        row.insertFields(index, count);
    else
        row.removeFields(index, count);
    QCOMPARE(row.fields(), expected);
}

QTEST_GUILESS_MAIN(tst_FelDelimTextRow)
#include "tst_FelDelimTextRow.moc"
