/*
 * Provides the shared exact output, a function-local static that discards shown values and returns
 * every double unchanged.
 */
#include "FrameOutput.h"

namespace zev {

namespace {

class ExactOutput final : public FrameOutput {
public:
    void show(const QString &, int, double) override {}
    double showAndReadBack(const QString &, int, double value) override { return value; }
    double asShown(double value) const override { return value; }
};

} // namespace

FrameOutput &FrameOutput::exact()
{
    static ExactOutput output;
    return output;
}

} // namespace zev
