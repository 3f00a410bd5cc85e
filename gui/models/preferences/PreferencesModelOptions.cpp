// The fixed choices of the preferences page (planning week, maps and rate
// confirmation providers, the shop's label printer) and the values a new
// model shows before its first load.
#include "PreferencesModel.h"

#include "models/lists/ComboBoxListModel.h"
#include "tools/printing/PrintingModule.h"

void PreferencesModel::createOptionLists()
{
    m_weekTypeModel = new ComboBoxListModel(this);
    m_weekTypeModel->addItem(tr("Sun-Sat"), QStringLiteral("sun-sat"));
    m_weekTypeModel->addItem(tr("Mon-Sun"), QStringLiteral("mon-sun"));

    m_mapsProviderModel = new ComboBoxListModel(this);
    m_mapsProviderModel->addItem(QStringLiteral("Google Maps"), QStringLiteral("google"));
    m_mapsProviderModel->addItem(QStringLiteral("Trimble Maps (PC*Miler)"), QStringLiteral("trimble"));

    m_smartRCProviderModel = new ComboBoxListModel(this);
    m_smartRCProviderModel->addItem(QStringLiteral("V1"), QStringLiteral("v1"));
    m_smartRCProviderModel->addItem(QStringLiteral("V2 (Beta)"), QStringLiteral("v2"));

    // A blank first entry for "no printer", then the printers installed now.
    m_shopActivePrinterModel = new ComboBoxListModel(this);
    m_shopActivePrinterModel->addItem(QStringLiteral(" "), QString());
    if (const PrintingModule *printing = PrintingModule::instance()) {
        for (const QString &printer : printing->printerNames())
            m_shopActivePrinterModel->addItem(printer, printer);
    }

    m_values.insert(ConfigurationManager::MapProvider, QStringLiteral("google"));
    m_values.insert(ConfigurationManager::SmartRCProvider, QStringLiteral("v1"));
    m_values.insert(ConfigurationManager::LoginEnabled, true);
    m_values.insert(ConfigurationManager::HideShop, true);
    m_values.insert(ConfigurationManager::InvoiceNoticeForFactoring, true);
}
