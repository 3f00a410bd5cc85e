/*
 * Keeps three payment choices for a form and offers two fixed lists to pick from. The constructor
 * fills each list with translated labels paired with the untranslated texts, and the fields hold
 * the untranslated ones. Setters announce only real changes, and clear returns to the first entry
 * of each list.
 */
#include "SaintJohnParametersModel.h"

#include "models/lists/ComboBoxListModel.h"

#include <QCoreApplication>

namespace {

// QT_TRANSLATE_NOOP only marks the texts for translation and leaves them English; its context must
// equal the class name for tr() to find them. The first entry is the default, so reordering
// changes it.
constexpr const char *paymentTypes[] { QT_TRANSLATE_NOOP("SaintJohnParametersModel", "ACH"),
    QT_TRANSLATE_NOOP("SaintJohnParametersModel", "Wire"),
    QT_TRANSLATE_NOOP("SaintJohnParametersModel", "Check"),
    QT_TRANSLATE_NOOP("SaintJohnParametersModel", "Fuel Card"),
    QT_TRANSLATE_NOOP("SaintJohnParametersModel", "VISA Card") };
constexpr const char *deliveryTypes[] { QT_TRANSLATE_NOOP("SaintJohnParametersModel", "Cash on Delivery"),
    QT_TRANSLATE_NOOP("SaintJohnParametersModel", "Cash at Pick-Up") };

} // namespace

SaintJohnParametersModel::SaintJohnParametersModel(QObject *parent)
    : EditModel(QStringLiteral("qrc:///qml/pages/edit/SaintJohnParametersPage.qml"), parent)
    , m_paymentType(QString::fromLatin1(paymentTypes[0]))
    , m_deliveryType(QString::fromLatin1(deliveryTypes[0]))
    , m_paymentTypeModel(new ComboBoxListModel(this))
    , m_deliveryTypeModel(new ComboBoxListModel(this))
{
    // The service takes the English texts: only the shown text is translated.
    for (const char *type : paymentTypes)
        m_paymentTypeModel->addItem(tr(type), QString::fromLatin1(type));
    for (const char *type : deliveryTypes)
        m_deliveryTypeModel->addItem(tr(type), QString::fromLatin1(type));
}

void SaintJohnParametersModel::setPaymentType(const QString &type)
{
    if (m_paymentType == type)
        return;
    m_paymentType = type;
    Q_EMIT dataChanged();
}

void SaintJohnParametersModel::setDeliveryType(const QString &type)
{
    if (m_deliveryType == type)
        return;
    m_deliveryType = type;
    Q_EMIT dataChanged();
}

void SaintJohnParametersModel::setPaymentDate(const QDate &date)
{
    if (m_paymentDate == date)
        return;
    m_paymentDate = date;
    Q_EMIT dataChanged();
}

// Restores the constructor's state, with a null date meaning no day chosen. Writing the fields
// directly gives one dataChanged instead of up to three.
void SaintJohnParametersModel::clear()
{
    m_paymentType = QString::fromLatin1(paymentTypes[0]);
    m_deliveryType = QString::fromLatin1(deliveryTypes[0]);
    m_paymentDate = QDate();
    Q_EMIT dataChanged();
}

#include "moc_SaintJohnParametersModel.cpp"
