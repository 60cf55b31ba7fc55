#ifndef PICTUREWRITER_H
#define PICTUREWRITER_H

#include <QString>

class QImage;

// Writes a picture into a file in the format its suffix names (png, jpg, ...),
// whole or not at all, and keeps the reason when that fails, so the user
// learns why (a missing folder, no permission, a format we cannot write).
class CPictureWriter
{
public:
    static bool write(const QImage& image, const QString& strFileName, QString* pReason);
};

#endif // PICTUREWRITER_H
