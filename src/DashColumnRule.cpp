/*
 * Decides whether a log table's model hides one column: only when the column exists, there are
 * rows, and every row displays exactly "-".
 */
#include "DashColumnRule.h"

#include <QAbstractItemModel>

bool CDashColumnRule::hides(const QAbstractItemModel& model, int nColumn)
{
    const int nRows = model.rowCount();
    if (nRows == 0 || nColumn < 0 || nColumn >= model.columnCount())
        return false;
    const QString strDash = QStringLiteral("-");
    for (int nRow = 0; nRow < nRows; ++nRow) {
        if (model.data(model.index(nRow, nColumn), Qt::DisplayRole).toString() != strDash)
            return false;
    }
    return true;
}
