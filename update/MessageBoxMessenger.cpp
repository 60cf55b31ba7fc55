/*
 * Shows each updater box as a blocking QMessageBox and reports the answer; plain notices give true
 * once dismissed.
 */
#include "MessageBoxMessenger.h"

#include <QMessageBox>

bool CMessageBoxMessenger::show(EKind kind, const QString& strTitle, const QString& strText, bool bOfWindow)
{
    // The QPointer reads null once the window is destroyed, and the box then stands alone.
    QWidget* pParent = bOfWindow ? m_pWindow.data() : nullptr;
    switch (kind) {
    case MK_Information:
        QMessageBox::information(pParent, strTitle, strText, QMessageBox::Ok);
        return true;
    case MK_Warning:
        QMessageBox::warning(pParent, strTitle, strText, QMessageBox::Ok);
        return true;
    case MK_Critical:
        QMessageBox::critical(pParent, strTitle, strText, QMessageBox::Ok);
        return true;
    case MK_Question:
        // Only an Ok click gives true; Cancel is the default button.
        return QMessageBox::question(pParent, strTitle, strText, QMessageBox::Ok | QMessageBox::Cancel,
                                     QMessageBox::Cancel)
            == QMessageBox::Ok;
    }
    return false;
}
