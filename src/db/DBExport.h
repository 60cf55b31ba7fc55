#ifndef DBEXPORT_H
#define DBEXPORT_H

#include <QCoreApplication>
#include <QString>

class CFelDelimTextModel;
class QSqlQueryModel;

// The CSV export of a log page: the page's export query model (time order,
// display texts, headers "abbreviation\n[unit]") becomes the rows of a text
// model, which is written as ";"-separated "ISO 8859-1" text with a header
// row. UI thread, on the connection of the query model.
class CDBExport
{
    Q_DECLARE_TR_FUNCTIONS(CDBExport)

public:
    // Replaces the text model's content with the query model's header texts
    // and the display texts of all its rows. The query model's statement is
    // run once more, forward only, so that a year of rows is not held twice.
    // False when the database could not be read to the end (a damaged file):
    // *pstrError then names the file and gives SQLite's reason.
    static bool fillTextModel(QSqlQueryModel& queryModel, CFelDelimTextModel& textModel,
                              QString* pstrError = nullptr);
    // Writes the text model with header row; an existing file is replaced
    // only when all of it was written. strError says why it failed, and
    // *pbOpened whether the failure came after the file was opened.
    static bool writeFile(CFelDelimTextModel& textModel, const QString& strFileName, QString& strError,
                          bool* pbOpened = nullptr);
    // Both steps; strError tells which one failed and why.
    static bool exportToFile(QSqlQueryModel& queryModel, const QString& strFileName, QString& strError);

private:
    static bool writeDevice(CFelDelimTextModel& textModel, const QString& strFileName, QString& strError,
                            bool* pbOpened);
};

#endif // DBEXPORT_H
