#ifndef GRAPHICSTAB_H
#define GRAPHICSTAB_H

#include "TabBase.h"

#include <QWidget>

class CExportFileDialogs;
class CGraphicsCurvePicker;
class CGraphicsPlot;
class CSelectedUnit;

namespace Ui {
class CGraphicsTab;
}

// The diagram page: the fields picked below are drawn from the ticked logs
// (minute values, quarter-hour, day and month values) of the unit selected in
// the main window, one y axis per unit. The picture can be fitted to all
// data, saved as an image file and copied with Ctrl+C. The main window makes
// the page anew for each device family.
class CGraphicsTab : public QWidget, public CTabBase
{
    Q_OBJECT

public:
    // pSelectedUnit is not owned; null: the rows of all units.
    CGraphicsTab(bool b70, CSelectedUnit* pSelectedUnit, QWidget* parent = nullptr);
    ~CGraphicsTab() override;

    QString title() override;

    // The boxes of "Save diagram..." (not owned); null: the real boxes.
    void setExportDialogs(CExportFileDialogs* pDialogs) { m_pDialogs = pDialogs; }

    CGraphicsPlot* plot() const;
    CGraphicsCurvePicker* curvePicker() const;

    // Rows the picker's lists show when the page has room for them.
    static constexpr int PickerRows = 8;

public slots:
    // Draws every picked field again from the ticked logs.
    void reload() override;
    void onCurveAdded(int nDataDictField);
    void onCurveRemoved(int nDataDictField);
    void onExportGraphics();
    void copyToClipboard();
    void onFit();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateLogBoxes();
    void placeSplitter();

    Ui::CGraphicsTab* m_pUi;
    bool m_b70;
    CSelectedUnit* m_pSelectedUnit;
    CExportFileDialogs* m_pDialogs = nullptr;
    bool m_bSplitterPlaced = false;
};

#endif // GRAPHICSTAB_H
