import QtQuick
import QtTest
import ferrow.models
import ferrow.enums

TestCase {
    id: testCase
    name: "Order"

    OrderModel {
        id: order
    }

    function test_enumerationsOfTheOrder() {
        compare(Order.Unassigned, 0);
        compare(Order.Quote, 7);
        compare(Order.Paid, 11);
        compare(OrderStop.SplitDrop, 4);
        compare(OrderStop.CheckedIn, 3);
        compare(Order.Tarp.Tarp4, 4);
        compare(Order.HistoryAction.TONU, 15);
    }

    function test_quoteAsThePageSeesIt() {
        compare(order.status, Order.Unassigned);
        compare(order.statusDisplayText, "Unassigned");
        order.makeQuote();
        compare(order.status, Order.Quote);
        compare(order.statusDisplayText, "Quote");
        compare(order.billingMethodModel.rowCount(), 4);
        compare(order.calculateGrossPay(0), 0);
    }
}
