#ifndef READONLYITEMMODEL_H
#define READONLYITEMMODEL_H

#include <QStandardItemModel>

// A table whose cells can be neither selected nor edited.
class CReadOnlyItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit CReadOnlyItemModel(QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

#endif // READONLYITEMMODEL_H
