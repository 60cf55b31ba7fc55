/*
 * Ties a path to a delimited-text model and gives load and save functions that report failures as
 * a short line plus a reason. Every cell access goes through column(), a lookup of the header text
 * that ignores case, so nothing is found before a successful load. When opening or committing
 * fails, reason() works out a likely cause from the state of the path, so the text follows the
 * window's language rather than the system's.
 */
#include "TestFile.h"

#include <QDebug>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Load and save share these three settings, so a file is written back in the format it was read
// in.
const QChar kSeparator = QLatin1Char(';');
const QChar kQuote = QLatin1Char('"');
const char* const kCodePage = "ISO 8859-1";

} // namespace

// The system's error text comes in the system's language, whatever the
// window's; the box says why in the window's language from what can be seen.
QString CTestFile::reason(bool bWrite) const
{
    const QFileInfo info(m_strPath);
    // The checks run from the plainest cause to the vaguest. A missing file for reading is
    // reported first, and a generic text ends the chain when no visible cause is found.
    if (!bWrite && !info.exists())
        return tr("The file does not exist.");
    if (info.isDir())
        return tr("This is a folder, not a file.");
    if (bWrite && !info.dir().exists())
        return tr("The folder '%1' does not exist.").arg(info.dir().path());
    if (!bWrite && !info.isReadable())
        return tr("You may not read this file.");
    if (bWrite && info.exists() && !info.isWritable())
        return tr("You may not change this file.");
    if (bWrite)
        return tr("The file could not be written (is the folder writable and the disk not full?).");
    return tr("The file could not be read.");
}

// Nothing is read here; the model stays empty until load succeeds.
CTestFile::CTestFile(const QString& strPath)
    : m_strPath(strPath)
{
}

bool CTestFile::load(SProblem* pProblem)
{
    QFile file(m_strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "CTestFile::load: cannot open" << m_strPath << file.errorString();
        if (pProblem)
            *pProblem = { tr("Unable to open file '%1'").arg(m_strPath), reason(false) };
        return false;
    }
    if (!m_Model.readDelimited(&file, true, kSeparator, kQuote, kCodePage)) {
        qDebug() << "CTestFile::load: cannot read" << m_strPath << m_Model.errorString();
        if (pProblem)
            *pProblem = { tr("Unable to read CSV file '%1'").arg(m_strPath), m_Model.errorString() };
        return false;
    }
    return true;
}

bool CTestFile::save(SProblem* pProblem)
{
    QSaveFile file(m_strPath);
    if (!file.open(QIODevice::WriteOnly)) {
        qDebug() << "CTestFile::save: cannot open" << m_strPath << file.errorString();
        if (pProblem)
            *pProblem = { tr("Unable to open file '%1'").arg(m_strPath), reason(true) };
        return false;
    }
    if (!m_Model.writeDelimited(&file, true, kSeparator, kQuote, kCodePage)) {
        // Prefers the model's text and falls back to the device's when the model gave none.
        const QString strReason = m_Model.errorString().isEmpty() ? file.errorString() : m_Model.errorString();
        // Discards the partial content so the later destruction cannot replace the file.
        file.cancelWriting();
        qDebug() << "CTestFile::save: cannot write" << m_strPath << strReason;
        if (pProblem)
            *pProblem = { tr("Unable to write CSV file '%1'").arg(m_strPath), strReason };
        return false;
    }
    if (!file.commit()) {
        // The new content stays in the temporary file, which QSaveFile removes;
        // the file itself was not touched.
        qDebug() << "CTestFile::save: cannot replace" << m_strPath << file.errorString();
        if (pProblem)
            *pProblem = { tr("Unable to write CSV file '%1'").arg(m_strPath), reason(true) };
        return false;
    }
    return true;
}

QString CTestFile::firstMissingColumn(const QStringList& columns) const
{
    // The order of the list decides which missing column is named when several are absent.
    for (const QString& strColumn : columns) {
        if (!hasColumn(strColumn))
            return strColumn;
    }
    return QString();
}

QStringList CTestFile::caseNames() const
{
    const int nColumn = column(QLatin1String(TestCaseColumn));
    QStringList names;
    for (int nRow = 0; nRow < m_Model.rowCount(); ++nRow)
        names << (nColumn >= 0 ? m_Model.cell(nRow, nColumn) : QString());
    return names;
}

int CTestFile::column(const QString& strName) const
{
    return m_Model.headerIndex(strName, Qt::CaseInsensitive);
}

QString CTestFile::cell(int nRow, const QString& strColumn) const
{
    const int nColumn = column(strColumn);
    if (nColumn < 0)
        return QString();
    const QString strCell = m_Model.cell(nRow, nColumn);
    // A short row's null becomes "", so a null result always means a missing column, which
    // applyColumns and waitSeconds rely on.
    return strCell.isNull() ? QStringLiteral("") : strCell;
}

bool CTestFile::setCell(int nRow, const QString& strColumn, const QString& strText)
{
    const int nColumn = column(strColumn);
    // The row range is checked here, before the model is asked.
    if (nColumn < 0 || nRow < 0 || nRow >= m_Model.rowCount())
        return false;
    return m_Model.setCell(nRow, nColumn, strText);
}
