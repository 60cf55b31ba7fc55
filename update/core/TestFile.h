#ifndef TESTFILE_H
#define TESTFILE_H

// The test panels' test file: a CSV file (";", double quotes, ISO 8859-1,
// header row) with one test case per data row. Columns are found by their
// header text without regard to case; their order is free, and columns the
// panels do not know travel through unchanged.
//
// The file is the user's: reading never changes it, and saving replaces it
// whole or not at all (a temporary file beside it takes the new content and
// is renamed over it only when everything was written), so a full disk, a
// locked file or a crash leaves the former content as it was.

#include "FelDelimTextModel.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CTestFile
{
    Q_DECLARE_TR_FUNCTIONS(CTestFile)

public:
    // What to tell the user when reading or writing fails: a line naming the
    // file, and the reason the system or the reader gave.
    struct SProblem
    {
        QString text;
        QString detail;
    };

    static constexpr const char* TestCaseColumn = "Test case";
    static constexpr const char* WaitTimeColumn = "Wait time";

    explicit CTestFile(const QString& strPath);

    QString path() const { return m_strPath; }

    // Reads the file into the model. False when it cannot be opened or is no
    // readable CSV; the model then keeps what it held.
    bool load(SProblem* pProblem);
    // Writes the model (header and every row) over the file, whole or not at all.
    bool save(SProblem* pProblem);

    // The first of the columns that the header lacks, in the given order;
    // a null string when it has all of them.
    QString firstMissingColumn(const QStringList& columns) const;

    int caseCount() const { return m_Model.rowCount(); }
    // The "Test case" cell of every row, in order (empty where it is missing).
    QStringList caseNames() const;

    // The column's index (header text without regard to case), or -1.
    int column(const QString& strName) const;
    bool hasColumn(const QString& strName) const { return column(strName) >= 0; }
    // The cell of the row in the named column; a null string when the file
    // has no such column, an empty one when the row is shorter.
    QString cell(int nRow, const QString& strColumn) const;
    // Writes into the row's cell of the named column; false (and nothing
    // changed) when there is no such column or row.
    bool setCell(int nRow, const QString& strColumn, const QString& strText);

    const CFelDelimTextModel& model() const { return m_Model; }

private:
    QString reason(bool bWrite) const;
    QString m_strPath;
    CFelDelimTextModel m_Model;
};

#endif // TESTFILE_H
