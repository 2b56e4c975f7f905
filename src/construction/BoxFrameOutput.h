#pragma once

#include "algebra/FrameOutput.h"

namespace zev {

class IndexBoxes;

/// A construction's values shown in the Index window's boxes, in the general
/// text form, as they are computed. Holds a reference to the boxes, which
/// must outlive it. Writing a box that does not exist raises
/// ZevError(SubscriptOutOfRange); the boxes written before keep their values.
class BoxFrameOutput final : public FrameOutput {
public:
    explicit BoxFrameOutput(IndexBoxes &boxes) : m_boxes(boxes) {}

    void show(const QString &name, int index, double value) override;
    double showAndReadBack(const QString &name, int index, double value) override;
    double asShown(double value) const override;
    using FrameOutput::show;
    using FrameOutput::showAndReadBack;

private:
    IndexBoxes &m_boxes;
};

} // namespace zev
