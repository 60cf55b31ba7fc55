/*
 * Checks the format named by the suffix and that the folder exists, then writes through QSaveFile.
 * The target is replaced only on commit, and every failure returns false with its text in pReason
 * when one is given.
 */
#include "PictureWriter.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QSaveFile>

bool CPictureWriter::write(const QImage& image, const QString& strFileName, QString* pReason)
{
    const auto fail = [pReason](const QString& strReason) {
        if (pReason)
            *pReason = strReason;
        return false;
    };
    // The suffix is lowercased, so 'shot.PNG' asks for the 'png' writer.
    const QByteArray format = QFileInfo(strFileName).suffix().toLower().toLatin1();
    if (!QImageWriter::supportedImageFormats().contains(format))
        return fail(QCoreApplication::translate("CGraphicsTab", "Pictures cannot be written in the format '%1'.")
                        .arg(QString::fromLatin1(format)));
    const QFileInfo folder(QFileInfo(strFileName).absolutePath());
    if (!folder.isDir())
        return fail(QCoreApplication::translate("CGraphicsTab", "The folder '%1' does not exist.")
                        .arg(folder.filePath()));
    QSaveFile file(strFileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        // Drops the temporary file so the target keeps its old content.
        file.cancelWriting();
        return fail(writer.errorString());
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
