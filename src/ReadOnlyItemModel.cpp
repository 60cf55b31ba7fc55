/*
 * Reports every cell as enabled only, never selectable or editable, whatever the index.
 */
#include "ReadOnlyItemModel.h"

CReadOnlyItemModel::CReadOnlyItemModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

Qt::ItemFlags CReadOnlyItemModel::flags(const QModelIndex& /*index*/) const
{
    return Qt::ItemIsEnabled;
}
