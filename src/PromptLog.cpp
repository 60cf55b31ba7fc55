/*
 * Answers every prompt interface without showing a window. Each method writes one line through
 * CBoxLog with a kind, a title and the text, and returns at once. The title is the application
 * name where the call brings none, and the answer given is appended to the text. Parent widgets
 * are ignored.
 */
#include "PromptLog.h"

#include "AboutDialog.h"
#include "BoxLog.h"
#include "DeleteDlg.h"

#include <QCoreApplication>

namespace {
QString applicationName()
{
    return QCoreApplication::applicationName();
}

// Appended to a question's text, so the log shows which answer the caller received.
QString answer(bool bYes)
{
    return bYes ? QStringLiteral(" -> yes") : QStringLiteral(" -> no");
}
}

void CPromptLog::message(QWidget*, CMainWindowPrompt::EIcon eIcon, const QString& strTitle, const QString& strText)
{
    // Only MI_Warning is logged as a warning; every other icon of the main window's prompt is
    // logged as information.
    CBoxLog::write(eIcon == CMainWindowPrompt::MI_Warning ? QStringLiteral("warning") : QStringLiteral("information"),
                   strTitle, strText);
}

bool CPromptLog::askYesNo(QWidget*, const QString& strTitle, const QString& strText, bool bDefaultYes)
{
    CBoxLog::write(QStringLiteral("question"), strTitle, strText + answer(bDefaultYes));
    // The caller's own default decides the answer, so yes and no questions both go on without a
    // click.
    return bDefaultYes;
}

QString CPromptLog::chooseImportFile(QWidget*, const SOpenDialog& dialog)
{
    CBoxLog::write(QStringLiteral("open file"), applicationName(), dialog.strCaption + QStringLiteral(" -> cancelled"));
    return QString();
}

int CPromptLog::askWhatToDelete(QWidget*, int nSerialNr)
{
    CBoxLog::write(QStringLiteral("delete"), applicationName(),
                   QStringLiteral("serial number %1 -> cancelled").arg(nSerialNr));
    // The delete dialog's own cancel result, so callers take the same path as when the user
    // cancels.
    return CDeleteDlg::RESULT_CANCEL;
}

void CPromptLog::showAbout(QWidget*)
{
    CBoxLog::write(QStringLiteral("about"), applicationName(),
                   QStringLiteral("Zyvent-Connect %1").arg(QLatin1String(CAboutDialog::Version).trimmed()));
}

void CPromptLog::message(CPagePrompt::EIcon eIcon, const QString& strTitle, const QString& strText)
{
    QString strKind = QStringLiteral("information");
    if (eIcon == CPagePrompt::PI_Warning)
        strKind = QStringLiteral("warning");
    else if (eIcon == CPagePrompt::PI_Critical)
        strKind = QStringLiteral("critical");
    CBoxLog::write(strKind, strTitle, strText);
}

bool CPromptLog::confirm(const QString& strTitle, const QString& strText)
{
    CBoxLog::write(QStringLiteral("question"), strTitle, strText + QStringLiteral(" -> cancel"));
    // Unlike the main window's askYesNo, the pages' confirm always logs cancel and returns false.
    return false;
}

void CPromptLog::information(const QString& strRichText)
{
    CBoxLog::write(QStringLiteral("information"), applicationName(), strRichText);
}

void CPromptLog::warning(const QString& strText)
{
    CBoxLog::write(QStringLiteral("warning"), applicationName(), strText);
}

void CPromptLog::critical(const QString& strText)
{
    CBoxLog::write(QStringLiteral("critical"), applicationName(), strText);
}

QStringList CPromptLog::chooseSaveFiles(const SSaveDialog& dialog)
{
    CBoxLog::write(QStringLiteral("save file"), applicationName(), dialog.strCaption + QStringLiteral(" -> cancelled"));
    return {};
}

bool CPromptLog::askYesNo(const QString& strText)
{
    CBoxLog::write(QStringLiteral("question"), applicationName(), strText + answer(false));
    // Export questions always get no, and the log says so through answer(false).
    return false;
}

int CPromptLog::askSerialNr()
{
    CBoxLog::write(QStringLiteral("question"), applicationName(),
                   QStringLiteral("serial number of the imported rows -> cancelled"));
    // Returns -1, and the text names the question itself because no title or text is passed in.
    return -1;
}
