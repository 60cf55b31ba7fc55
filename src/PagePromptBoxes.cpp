/*
 * Shows the page prompts as real Qt modal boxes with no parent window. Each call blocks until the
 * user answers, and instance() hands out one shared object for pages given no prompt of their own.
 */
#include "PagePromptBoxes.h"

#include "InfoDialog.h"

#include <QMessageBox>

void CPagePromptBoxes::message(EIcon icon, const QString& strTitle, const QString& strText)
{
    switch (icon) {
    case PI_Information:
        QMessageBox::information(nullptr, strTitle, strText, QMessageBox::Ok);
        break;
    case PI_Warning:
        QMessageBox::warning(nullptr, strTitle, strText, QMessageBox::Ok);
        break;
    case PI_Critical:
        QMessageBox::critical(nullptr, strTitle, strText, QMessageBox::Ok);
        break;
    }
}

bool CPagePromptBoxes::confirm(const QString& strTitle, const QString& strText)
{
    // Any button other than OK gives false, including Cancel and closing the box.
    return QMessageBox::warning(nullptr, strTitle, strText, QMessageBox::Ok | QMessageBox::Cancel)
        == QMessageBox::Ok;
}

void CPagePromptBoxes::information(const QString& strRichText)
{
    InfoDialog dialog(strRichText);
    dialog.exec();
}

CPagePromptBoxes* CPagePromptBoxes::instance()
{
    static CPagePromptBoxes prompt;
    return &prompt;
}
