/*
 * Builds a parentless, fixed-size dialog whose word-wrapped rich-text label opens links in the
 * browser; message() reads the text back from that label.
 */
#include "InfoDialog.h"

#include <QLabel>
#include <QVBoxLayout>

InfoDialog::InfoDialog(const QString& message)
    : QDialog(nullptr)
    , m_pLabel(new QLabel(message, this))
{
    setWindowTitle(QStringLiteral("Information"));
    setFixedSize(400, 200);
    m_pLabel->setWordWrap(true);
    m_pLabel->setTextFormat(Qt::RichText);
    m_pLabel->setOpenExternalLinks(true);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pLabel);
}

QString InfoDialog::message() const
{
    return m_pLabel->text();
}
