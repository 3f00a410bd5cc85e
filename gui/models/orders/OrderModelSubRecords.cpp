#include "OrderModel.h"

// Operations on the order's sub-records (stops, LTL orders, charges, extra
// pay, express codes, bids, empty moves). Each does nothing until its
// service call comes into the program.

void OrderModel::deleteStop(const QString &)
{ }
void OrderModel::moveStopUp(int)
{ }
void OrderModel::moveStopDown(int)
{ }
void OrderModel::addLTL(const QString &)
{ }
void OrderModel::deleteLTL(const QString &)
{ }
void OrderModel::deleteCharge(const QString &)
{ }
void OrderModel::deleteExpressCodes(const QString &)
{ }
void OrderModel::deleteExtraPay(const QString &)
{ }
void OrderModel::approveBids(const QString &)
{ }
void OrderModel::rejectBids(const QString &)
{ }
void OrderModel::deleteEmptyMove(uint)
{ }
