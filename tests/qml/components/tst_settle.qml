import QtQuick
import QtTest
import "../common/Settle.js" as Settle

// The tests' wait for a settled page: it ends the first time its condition
// holds. A page's requests come and go (a list reloads, a look-up answers
// late), so a condition looked at again after it held may fail by then; a
// wait that judged that second look failed a test the page had passed.
TestCase {
    id: testCase

    name: "Settle"

    function test_aConditionThatHeldOnceEndsTheWait() {
        let looks = 0;
        // Holds at every other look, as "nothing in flight" does on a page
        // that sends a request now and then.
        Settle.until(testCase, () => ++looks % 2 === 1, "a flickering condition");
        verify(looks >= 1);
    }
    function test_aWaitThatGivesUpNamesWhatIsInFlight() {
        compare(Settle.pending(), " (nothing in flight)");
    }
}
