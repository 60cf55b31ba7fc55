#ifndef LOGTABBASE_H
#define LOGTABBASE_H

#include "TabBase.h"

#include <QWidget>
#include <memory>

class QHBoxLayout;
class QLabel;
class QTableView;
namespace Ui {
class CLogTabBase;
}

// A page that shows one log table: a hint line above, the table below. Its
// columns are as wide as their contents and share out the room left in the
// view; a column of nothing but dashes is hidden.
class CLogTabBase : public QWidget, public CTabBase
{
    Q_OBJECT

public:
    explicit CLogTabBase(QWidget* parent = nullptr);
    ~CLogTabBase() override;

    QTableView* tableView() const;
    void scrollToBottom();

    // The rows that decide a column's width: those in view and this many
    // around them. A day of minute rows repeats the same widths, and measuring
    // every row on every resize would make the page slow.
    static constexpr int WidthSampleMargin = 16;

protected:
    QLabel* hintLabel() const;
    // The row above the table, for a page's own controls.
    QHBoxLayout* topRow() const;

    // Only while the page is visible: a hidden page has no width to fill.
    void adjustColumnWidths();
    void hideColumnIfAllDashes(int nColumn);
    // Whether the last row is in view, so that new rows may keep it there.
    bool isAtEnd() const;
    // The first row in view, and back to it after the rows were read anew.
    int scrollPosition() const;
    void restoreScrollPosition(int nPosition);

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::unique_ptr<Ui::CLogTabBase> ui;
};

#endif // LOGTABBASE_H
