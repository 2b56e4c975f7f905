// Number text in the C and the German locale. Whatever reads as a number
// reads to a finite double, carries no group separator of its locale, and
// its general text form reads back, and reads back unchanged when shown
// again.

#include "FuzzText.h"
#include "common/NumberText.h"
#include "matrix/ZevError.h"

#include <cmath>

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const NumberText english(QLocale::c());
    static const NumberText german(QLocale(QLocale::German, QLocale::Germany));
    const QString text = fuzz::textOf(data, size);
    exercise(english, text, QLatin1Char(','));
    exercise(german, text, QLatin1Char('.'));
    return 0;
}
