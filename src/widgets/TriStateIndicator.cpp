#include "TriStateIndicator.h"

CTriStateIndicator::CTriStateIndicator(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    setState(ST_NEUTRAL, QString());
    setMinimumWidth(100);
}

QString CTriStateIndicator::stateColor(EState state)
{
    switch (state) {
    case ST_FAULT:
        return QStringLiteral("rgb( 224, 160, 160 )");
    case ST_NEUTRAL:
        return QStringLiteral("rgb( 160, 160, 160 )");
    default:
        return QStringLiteral("rgb( 160, 224, 160 )");
    }
}

void CTriStateIndicator::setState(EState state, QString strLabel)
{
    // Selected by class name, so the rule reaches this label and none of the
    // widgets a caller might place inside it.
    setStyleSheet(QStringLiteral("CTriStateIndicator { background-color: %1; text-align: center; "
                                 "margin-left: 6px; margin-top: 2px; margin-bottom: 2px; border-width: 1px; "
                                 "border-radius: 3px; border-style: solid; border-color: rgb(0, 0, 64); }")
                      .arg(stateColor(state)));
    setText(strLabel);
}
