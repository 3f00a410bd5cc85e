/*
 * Ties eleven record models to the processors that handle them in QuickBooks. Each call gives
 * QBRecordProcessor a model's static meta-object as the key and a factory function as the value,
 * so the models need not include any processor header. A model then asks for its processor by the
 * same meta-object, as the AccountModel constructor does with makeFor().
 */
#include "QuickBooksProcessors.h"

#include "QBAccountsProcessor.h"
#include "QBCarriersProcessor.h"
#include "QBCustomersProcessor.h"
#include "QBDriversProcessor.h"
#include "QBInvoicesProcessor.h"
#include "QBPartsProcessor.h"
#include "QBServicesProcessor.h"
#include "QBSettlementsProcessor.h"
#include "QBStockOrdersProcessor.h"
#include "QBVendorsProcessor.h"
#include "QBWorkOrdersProcessor.h"
#include "models/accounting/AccountModel.h"
#include "models/carriers/CarrierModel.h"
#include "models/customers/CustomerModel.h"
#include "models/drivers/DriverModel.h"
#include "models/orders/OrderModel.h"
#include "models/settlements/SettlementModel.h"
#include "models/shop/PartModel.h"
#include "models/shop/ServicesModel.h"
#include "models/shop/StockOrderModel.h"
#include "models/shop/WorkOrderModel.h"
#include "models/vendors/VendorModel.h"

namespace {

// One instantiation per processor class gives plain functions of one signature, which installFor()
// can take whatever the class. Processor must derive from QBRecordProcessor and have a constructor
// that takes a QObject parent.
template<class Processor> QBRecordProcessor *makeProcessor(QObject *parent)
{
    return new Processor(parent);
}

} // namespace

// Only registers factories; no processor is built here. A new record model needs its own line, and
// the pair need not share a name: OrderModel goes with the invoices processor.
void QuickBooksProcessors::install()
{
    QBRecordProcessor::installFor(&AccountModel::staticMetaObject, &makeProcessor<QBAccountsProcessor>);
    QBRecordProcessor::installFor(&CarrierModel::staticMetaObject, &makeProcessor<QBCarriersProcessor>);
    QBRecordProcessor::installFor(&CustomerModel::staticMetaObject, &makeProcessor<QBCustomersProcessor>);
    QBRecordProcessor::installFor(&DriverModel::staticMetaObject, &makeProcessor<QBDriversProcessor>);
    QBRecordProcessor::installFor(&OrderModel::staticMetaObject, &makeProcessor<QBInvoicesProcessor>);
    QBRecordProcessor::installFor(&PartModel::staticMetaObject, &makeProcessor<QBPartsProcessor>);
    QBRecordProcessor::installFor(&ServicesModel::staticMetaObject, &makeProcessor<QBServicesProcessor>);
    QBRecordProcessor::installFor(&SettlementModel::staticMetaObject, &makeProcessor<QBSettlementsProcessor>);
    QBRecordProcessor::installFor(&StockOrderModel::staticMetaObject, &makeProcessor<QBStockOrdersProcessor>);
    QBRecordProcessor::installFor(&VendorModel::staticMetaObject, &makeProcessor<QBVendorsProcessor>);
    QBRecordProcessor::installFor(&WorkOrderModel::staticMetaObject, &makeProcessor<QBWorkOrdersProcessor>);
}
