// Number text in the C and the German locale. Whatever reads as a number
// reads to a finite double, carries no group separator of its locale, and
// its general text form reads back, and reads back unchanged when shown
// again. And whatever finite double the bytes hold, its general text form
// is the locale's own general form with 15 significant digits, grouping
// left out: ZEV writes it itself, for speed, and must write it the same.

#include "FuzzText.h"
#include "common/NumberText.h"
#include "matrix/ZevError.h"

#include <cmath>
#include <cstring>

using namespace zev;

namespace {

void exercise(const NumberText &numbers, const QString &text, QChar groupSeparator)
{
    if (!numbers.isNumeric(text)) {
        bool raised = false;
        try {
            numbers.toReal(text);
        } catch (const ZevError &) {
            raised = true;
        }
        fuzz::require(raised, "a text that is not numeric does not read");
        return;
    }
    fuzz::require(!text.contains(groupSeparator), "no group separator in a number");
    const double value = numbers.toReal(text);
    fuzz::require(std::isfinite(value), "a number is finite");
    const QString shown = numbers.toText(value);
    fuzz::require(numbers.isNumeric(shown), "the general text form reads");
    fuzz::require(numbers.asShown(numbers.asShown(value)) == numbers.asShown(value), "showing twice changes nothing");
    try {
        numbers.toWhole(text);
    } catch (const ZevError &error) {
        fuzz::require(error.kind() == ErrorKind::Overflow, "a number too large for 16 bits overflows");
    }
}

// Each eight bytes of the input as a double.
void writeAsTheLocale(const NumberText &numbers, const std::uint8_t *data, std::size_t size)
{
    QLocale locale = numbers.locale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    for (std::size_t k = 0; k + sizeof(double) <= size; k += sizeof(double)) {
        double value = 0.0;
        std::memcpy(&value, data + k, sizeof value);
        if (!std::isfinite(value))
            continue;
        fuzz::require(numbers.toText(value) == locale.toString(value, 'G', 15),
                      "the general form is the locale's 'G' with 15 digits");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const NumberText english(QLocale::c());
    static const NumberText german(QLocale(QLocale::German, QLocale::Germany));
    const QString text = fuzz::textOf(data, size);
    exercise(english, text, QLatin1Char(','));
    exercise(german, text, QLatin1Char('.'));
    writeAsTheLocale(english, data, size);
    writeAsTheLocale(german, data, size);
    return 0;
}
