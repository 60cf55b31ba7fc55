#ifndef PAGEPROMPT_H
#define PAGEPROMPT_H

#include <QString>

// The modal boxes and questions of the pages (overview, WiFi setup). The
// program uses CPagePromptBoxes; tests pass a recording implementation that
// answers the questions, so the pages run headless and the boxes can be checked.
class CPagePrompt
{
public:
    enum EIcon {
        PI_Information,
        PI_Warning,
        PI_Critical
    };

    virtual ~CPagePrompt() = default;

    // A message box without parent with one OK button.
    virtual void message(EIcon icon, const QString& strTitle, const QString& strText) = 0;
    // A warning box with OK and Cancel; true only for OK.
    virtual bool confirm(const QString& strTitle, const QString& strText) = 0;
    // The information dialog with one rich-text message.
    virtual void information(const QString& strRichText) = 0;
};

#endif // PAGEPROMPT_H
