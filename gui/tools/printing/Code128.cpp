/*
 * Turns a text into symbol values and those into bar and space widths read from a fixed table.
 * Callers ask isEncodable first: symbolValues subtracts 32 without a check, and a value outside
 * the table would drop out of the widths without notice. totalModules builds on the same widths,
 * so its sum agrees with what is drawn.
 */
#include "Code128.h"

#include <array>

namespace {
// Widths of bar, space, bar, space, bar, space for the values 0 to 106.
constexpr std::array<const char *, 107> patterns
    = { "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
          "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
          "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
          "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
          "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
          "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
          "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
          "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
          "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
          "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
          "114131", "311141", "411131", "211412", "211214", "211232", "2331112" };
} // namespace

bool Code128::isEncodable(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

// "A" gives 104, 33, 34, 106: the check value is (104 + 33 * 1) % 103 = 34, and Stop stays out of
// the sum.
QList<int> Code128::symbolValues(const QString &text)
{
    QList<int> values { startB };
    int sum = startB;
    int position = 1;
    for (QChar c : text) {
        const int value = c.unicode() - 32;
        values.append(value);
        sum += value * position++;
    }
    values.append(sum % 103);
    values.append(stop);
    return values;
}

QString Code128::pattern(int value)
{
    // Must come before the cast to size_t, which would turn a negative value into a huge index.
    if (value < 0 || value >= int(patterns.size()))
        return {};
    return QString::fromLatin1(patterns[size_t(value)]);
}

// The widths of successive values follow each other without a separator, starting with a bar.
QList<int> Code128::moduleWidths(const QList<int> &values)
{
    QList<int> widths;
    for (int value : values) {
        for (QChar digit : pattern(value))
            widths.append(digit.digitValue());
    }
    return widths;
}

// For the four values of "A", three patterns of 11 modules, the 13 of Stop and two quiet zones of
// 10 make 66.
int Code128::totalModules(const QList<int> &values)
{
    int modules = 2 * quietZoneModules;
    for (int width : moduleWidths(values))
        modules += width;
    return modules;
}
