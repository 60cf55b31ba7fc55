#ifndef WINDOWPICTURE_H
#define WINDOWPICTURE_H

#include <QString>

class QWidget;

// Pictures of the programs' own windows for the documentation: what a window
// shows now, rendered by itself (QWidget::grab, so it works offscreen too).
class CWindowPicture
{
public:
    // Saves the picture (format by the suffix). The layout is brought up to
    // date first: a picture taken inside an update would show the old
    // geometry. False, with a debug line, when the file cannot be written.
    static bool save(QWidget* pWindow, const QString& strPath);
};

#endif // WINDOWPICTURE_H
