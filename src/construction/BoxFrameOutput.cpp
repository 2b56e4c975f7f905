/*
 * Passes each call straight on to m_boxes, so showing, reading back and rounding as shown all
 * follow its rules.
 */
#include "BoxFrameOutput.h"

#include "IndexBoxes.h"

namespace zev {

void BoxFrameOutput::show(const QString &name, int index, double value)
{
    m_boxes.show(name, index, value);
}

double BoxFrameOutput::showAndReadBack(const QString &name, int index, double value)
{
    return m_boxes.showAndReadBack(name, index, value);
}

double BoxFrameOutput::asShown(double value) const
{
    return m_boxes.asShown(value);
}

} // namespace zev
