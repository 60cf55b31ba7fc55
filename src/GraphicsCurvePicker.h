#ifndef GRAPHICSCURVEPICKER_H
#define GRAPHICSCURVEPICKER_H

#include <QList>
#include <QWidget>

class QTableView;
class QTableWidget;

namespace Ui {
class CGraphicsCurvePicker;
}

// The two lists at the foot of the diagram page: the fields a family's logs
// can plot ("Available values", sorted by unit and description) and the
// fields chosen ("Selected values", in the order chosen). "->" and "<-" move
// the current field across; each move is signalled. Fields whose unit would
// be a third one on the plot's two axes are disabled in the available list.
class CGraphicsCurvePicker : public QWidget
{
    Q_OBJECT

public:
    explicit CGraphicsCurvePicker(QWidget* parent = nullptr);
    ~CGraphicsCurvePicker() override;

    // Offers the curve fields of a family; once, on the empty picker.
    void fillAvailable(bool b70);
    // The chosen fields, top to bottom.
    QList<int> selectedFields() const;

    // Whole rows the list of available fields shows at its present height,
    // and the height one row takes.
    int visibleRows() const;
    int rowHeight() const;

signals:
    void curveAdded(int nDataDictField);
    void curveRemoved(int nDataDictField);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A table's viewport also narrows when its scroll bar appears.
    bool eventFilter(QObject* pWatched, QEvent* event) override;

private slots:
    void onAdd();
    void onRemove();
    void onSelectionChangedAvail();
    void onSelectionChangedPicked();

private:
    void addRow(QTableWidget* table, int nDataDictField);
    void updateAvailability();
    void adjustColumns(QTableView* table);
    static int takeCurrentField(QTableWidget* table);
    static bool hasUsableCurrentRow(const QTableWidget* table);

    Ui::CGraphicsCurvePicker* m_pUi;
};

#endif // GRAPHICSCURVEPICKER_H
