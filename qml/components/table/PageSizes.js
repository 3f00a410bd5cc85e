.pragma library

// The page sizes a table's pager offers, the rows of its page size box.
var sizes = [500, 200, 100, 50, 25, 10];
