#ifndef TABBASE_H
#define TABBASE_H

#include <QString>

class QSqlQueryModel;
class QWidget;

// What the main window needs of each of its pages: the tab text, a way to
// reread the page, and the rows a CSV export of the page writes.
class CTabBase
{
public:
    virtual ~CTabBase() = default;

    virtual QString title() = 0;
    virtual void reload() { }
    // Fills model with every row the page can show for unit nSerialNr; false
    // when the page cannot be exported.
    virtual bool setupExportModel(QSqlQueryModel& model, int nSerialNr);

    // The style sheet that pages with groups of labels and fields apply on
    // every resize, so fonts, borders and margins follow the page's height.
    // The width does not matter.
    static QString styleSheet(int nWidth, int nHeight);
    // Gives page the style sheet for its current size, unless it has it already.
    static void applyStyleSheet(QWidget& page);
};

#endif // TABBASE_H
