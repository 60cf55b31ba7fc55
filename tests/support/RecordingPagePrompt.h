#ifndef RECORDINGPAGEPROMPT_H
#define RECORDINGPAGEPROMPT_H

#include "PagePrompt.h"

#include <QList>
#include <QStringList>

// Keeps the boxes a page would have shown and answers its questions with
// m_bConfirmAnswer, so page tests run without a display and without timers
// that click.
class CRecordingPagePrompt : public CPagePrompt
{
public:
    struct SMessage
    {
        EIcon icon;
        QString strTitle;
        QString strText;
    };

    void message(EIcon icon, const QString& strTitle, const QString& strText) override
    {
        m_Messages.append({ icon, strTitle, strText });
    }
    bool confirm(const QString& strTitle, const QString& strText) override
    {
        m_Confirms << strTitle + QLatin1Char('|') + strText;
        return m_bConfirmAnswer;
    }
    void information(const QString& strRichText) override { m_Informations << strRichText; }

    void clear()
    {
        m_Messages.clear();
        m_Confirms.clear();
        m_Informations.clear();
    }

    bool m_bConfirmAnswer = true;
    QList<SMessage> m_Messages;
    QStringList m_Confirms;
    QStringList m_Informations;
};

#endif // RECORDINGPAGEPROMPT_H
