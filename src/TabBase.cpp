#include "TabBase.h"

#include <QWidget>

bool CTabBase::setupExportModel(QSqlQueryModel& /*model*/, int /*nSerialNr*/)
{
    return false;
}

QString CTabBase::styleSheet(int /*nWidth*/, int nHeight)
{
    // The sizes were laid out for a page 952 pixels high (28 px font, 2 px
    // borders); integer steps keep a 476 px page at an 11 px font and 1 px
    // borders. Below 177 px the formula would ask for fonts of no size, which
    // Qt refuses with a warning on every resize.
    const int h = nHeight;
    const int nFont = qMax(1, (35 * h + 476) / 952 - 7);
    const int nBorder = (h + 238) / 476;
    const int nRadius = (h + 119) / 238;
    const int nMargin = (18 * h + 476) / 952;

    static const char* const Template = "* { background-color: rgba( 0,0,0,0%); color : rgb(16, 16, 16); font-size : %1px; }\n"
                                        "QGroupBox { color : rgb(0, 0, 64); margin : %5px; padding : %5px; border-width : %3px; "
                                        "border-radius : %4px; border-style : solid; border-color : rgb(0, 0, 64); }\n"
                                        "QGroupBox::title { color : rgb(0, 0, 64); background-color: rgb( 74, 183, 238); "
                                        "subcontrol-origin: margin; subcontrol-position: top center; border-width : %3px; "
                                        "border-radius : %4px; border-style : solid; border-color : rgb(0, 0, 64); }\n"
                                        "QLineEdit { background-color: rgba( 128, 128, 128, 20%); color : rgb(16, 16, 16); "
                                        "padding-top : 0px; padding-bottom : 0px; padding-left : 5px; padding-right : 5px; "
                                        "margin-left : 5px; margin-right : 5px; border-width : %3px; border-radius : %4px; "
                                        "border-style : solid; border-color : black; }\n"
                                        "QCheckBox::indicator { height : %2px; margin-left : 6px; margin-right : 6px; }\n"
                                        "QCheckBox::indicator:checked { width: %1px; height: %1px; }\n"
                                        "QCheckBox::indicator:unchecked { width: %1px; height: %1px; }\n"
                                        "QRadioButton::indicator { height : %2px; margin-left : 6px; margin-right : 6px; }\n"
                                        "QRadioButton::indicator:checked { image: url(:/Pixmaps/Resources/Checked.png); "
                                        "width: %1px; height: %1px; }\n"
                                        "QRadioButton::indicator:unchecked { image: url(:/Pixmaps/Resources/NotChecked.png); "
                                        "width: %1px; height: %1px; }\n"
                                        "QPushButton { background-color: rgba( 0,0,0,0%); border-style: outset; border-width: %3px; "
                                        "border-radius: %4px; border-color: rgb(0, 0, 64); font: bold %1px; min-width: 10em; "
                                        "padding: 6px; }\n"
                                        "QPushButton:disabled { color: rgba( 16, 16, 16, 30%); }\n"
                                        "QPushButton::pressed { background-color: rgba( 128, 128, 128, 20%); border-style: inset; }\n";

    return QString::fromLatin1(Template)
        .arg(QString::number(nFont), QString::number(nFont), QString::number(nBorder),
             QString::number(nRadius), QString::number(nMargin));
}

void CTabBase::applyStyleSheet(QWidget& page)
{
    // Setting a sheet restyles the whole page even when the text is the same,
    // and most resize steps leave every size of the sheet as it was.
    const QString strSheet = styleSheet(page.width(), page.height());
    if (strSheet != page.styleSheet())
        page.setStyleSheet(strSheet);
}
