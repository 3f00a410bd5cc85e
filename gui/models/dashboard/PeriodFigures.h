#pragma once

#include <QUrlQuery>

// The query of the dispatch and orders figures: today (on the company's
// calendar) or the last seven days and today, by pickup or delivery date.
namespace PeriodFigures {
QUrlQuery query(bool calcByPickup, bool calcPerDay);
}
