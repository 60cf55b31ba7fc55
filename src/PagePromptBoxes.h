#ifndef PAGEPROMPTBOXES_H
#define PAGEPROMPTBOXES_H

#include "PagePrompt.h"

// Real message boxes and InfoDialog, run modally in the UI thread.
class CPagePromptBoxes : public CPagePrompt
{
public:
    void message(EIcon icon, const QString& strTitle, const QString& strText) override;
    bool confirm(const QString& strTitle, const QString& strText) override;
    void information(const QString& strRichText) override;

    // Shared and stateless: the default of every page given no prompt.
    static CPagePromptBoxes* instance();
};

#endif // PAGEPROMPTBOXES_H
