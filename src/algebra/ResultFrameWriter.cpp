/*
 * Turns a SolvedIndex into an IndexResult while writing each value into the frame's boxes through
 * the FrameOutput. write resets the result and then runs the steps in a fixed order that later
 * steps depend on. showVariances sets SI and m_siSquared, which every response, cost and
 * contribution divides by. showResponses fills Rsp and m_unscaledResponses before the
 * contributions read them. The frame's settings choose among alternative formulas for DH, the cost
 * share and the contribution, and decide which values are taken as shown before use.
 */
#include "ResultFrameWriter.h"

#include "FrameOutput.h"
#include "IndexAlgebra.h"
#include "IndexFormulas.h"
#include "SubMatrices.h"
#include "matrix/CheckedMath.h"

namespace zev {

using namespace IndexAlgebra;

ResultFrameWriter::ResultFrameWriter(const ResultFrame &frame, FrameOutput &output, const SubMatrices &sub,
                                     double intensity)
    : m_frame(frame), m_output(output), m_sub(sub), m_intensity(intensity)
{}

IndexResult ResultFrameWriter::write(const SolvedIndex &solved)
{
    // Starting from a fresh result keeps a second write on the same writer from appending to the
    // vectors of the first.
    m_result = IndexResult();
    m_result.kind = m_frame.kind;
    m_result.intensity = m_intensity;
    showCoefficients(solved);
    showVariances(solved);
    showCovariance(solved);
    showResponses(solved);
    showCorrelatedResponses(solved);
    showCosts(solved);
    showContributions();
    return m_result;
}

void ResultFrameWriter::showCoefficients(const SolvedIndex &solved)
{
    const int nI = solved.b.rows();
    // With showsMultipliers the multipliers of a restricted kind follow the coefficients in the
    // txtb boxes; otherwise only the first nI entries are shown.
    const int shown = m_frame.showsMultipliers ? solved.x.rows() : nI;
    // Every entry of x is kept either way: the first nI go to b and the rest to multipliers. For
    // example, nI 3 and x of 5 rows give 3 coefficients and 2 multipliers.
    for (int k = 1; k <= solved.x.rows(); ++k) {
        const double value = solved.x(k, 1);
        if (k <= shown)
            m_output.show(m_frame.txtb, k, value);
        (k <= nI ? m_result.b : m_result.multipliers).push_back(value);
    }
}

// SI and SH are the roots of the variances as shown, not of the doubles.
void ResultFrameWriter::showVariances(const SolvedIndex &solved)
{
    // x′Vx uses the whole of x, so for the restricted kinds the multipliers enter through the
    // bordered V.
    m_result.VI = quadraticForm(solved.x, solved.V, solved.x);
    m_result.SI = checkedSqrt(m_output.showAndReadBack(m_frame.txtVI, m_result.VI));
    m_output.show(m_frame.txtSI, m_result.SI);
    m_result.VH = IndexFormulas::aggregateGenotypeVariance(m_sub);
    m_result.SH = checkedSqrt(m_output.showAndReadBack(m_frame.txtVH, m_result.VH));
    m_output.show(m_frame.txtSH, m_result.SH);
    // Squared from SI rather than taken from VI, so later steps divide by the square of the SI the
    // frame shows.
    m_siSquared = checkedMultiply(m_result.SI, m_result.SI);
}

void ResultFrameWriter::showCovariance(const SolvedIndex &solved)
{
    m_result.CovIH = quadraticForm(solved.x, solved.B, m_sub.a);
    m_output.show(m_frame.txtCovIH, m_result.CovIH);
    m_result.rIH = IndexFormulas::accuracy(m_result.CovIH, m_result.SI, m_result.SH);
    m_output.show(m_frame.txtrIH, m_result.rIH);
    // Frames with the SiTimesIntensity formula take DH = SI · i; the others take CovIH · i / SI.
    // For example, CovIH 3, SI 2 and i 1.4 give 3 × 0.7 = 2.1.
    if (m_frame.gain == ResultFrame::GainFormula::SiTimesIntensity)
        m_result.DH = IndexFormulas::generalResponse(m_result.SI, m_intensity);
    else
        m_result.DH = checkedMultiply(m_result.CovIH, checkedDivide(m_intensity, m_result.SI));
    m_output.show(m_frame.txtDH, m_result.DH);
}

double ResultFrameWriter::scaledResponse(double covariance) const
{
    // A zero SI raises DivisionByZero here, before the multiplication by i.
    return checkedMultiply(checkedDivide(covariance, m_result.SI), m_intensity);
}

void ResultFrameWriter::showResponses(const SolvedIndex &solved)
{
    // B′x gives one covariance with the index per objective trait. The unscaled values are kept
    // for the UnscaledResponse contribution formula.
    const Matrix c = product(transposed(solved.B), solved.x);
    m_unscaledResponses.clear();
    for (int j = 1; j <= c.rows(); ++j) {
        m_unscaledResponses.push_back(c(j, 1));
        m_result.Rsp.push_back(scaledResponse(c(j, 1)));
        m_output.show(m_frame.txtRsp, j, m_result.Rsp.back());
    }
}

void ResultFrameWriter::showCorrelatedResponses(const SolvedIndex &solved)
{
    // Without correlated-response traits there is no G13, and CorrRsp stays empty.
    if (!m_sub.G13)
        return;
    // Takes b and not x, because G13 has nI rows while x may also carry multipliers.
    const Matrix q = product(transposed(*m_sub.G13), solved.b);
    for (int k = 1; k <= q.rows(); ++k) {
        m_result.CorrRsp.push_back(scaledResponse(q(k, 1)));
        m_output.show(m_frame.txtCorrRsp, k, m_result.CorrRsp.back());
    }
}

// Dropping a trait whose remaining share is not positive would leave no
// index at all; its cost is then shown as exactly 0.
void ResultFrameWriter::showCosts(const SolvedIndex &solved)
{
    // Only the nI criterion traits are priced; multiplier rows get no cost.
    for (int k = 1; k <= solved.b.rows(); ++k) {
        const double share = remainingShare(solved, k);
        // Cost = 1 − √share. For example, a remaining share of 0.81 gives a cost of 0.1.
        const double cost = share > 0.0 ? checkedSubtract(1.0, checkedSqrt(share)) : 0.0;
        m_result.Cost.push_back(cost);
        m_output.show(m_frame.txtCost, k, cost);
    }
}

double ResultFrameWriter::remainingShare(const SolvedIndex &solved, int k)
{
    const double u = solved.costInverse(k, k);
    // The Bordered formula works on the doubles with nothing taken as shown: share = 1 − b² / (u ·
    // SI²).
    if (m_frame.cost == ResultFrame::CostFormula::Bordered) {
        const double b = solved.b(k, 1);
        return checkedSubtract(1.0, checkedDivide(checkedMultiply(b, b), checkedMultiply(u, m_siSquared)));
    }
    // The other two formulas take u and b as their boxes show them; u is written into the txtInv
    // box on the way.
    const double shownU = m_output.showAndReadBack(m_frame.txtInv, u);
    const double shownB = m_output.asShown(solved.b(k, 1));
    const double loss = checkedDivide(checkedMultiply(shownB, shownB), shownU);
    // ShownShare forms 1 − loss / SI² and the last formula (SI² − loss) / SI²; they are equal
    // algebraically but can round differently.
    if (m_frame.cost == ResultFrame::CostFormula::ShownShare)
        return checkedSubtract(1.0, checkedDivide(loss, m_siSquared));
    return checkedDivide(checkedSubtract(m_siSquared, loss), m_siSquared);
}

void ResultFrameWriter::showContributions()
{
    // One contribution per objective trait, the rows of G22, in the order of Rsp.
    for (int j = 1; j <= m_sub.G22.rows(); ++j) {
        m_result.Contrb.push_back(contribution(j));
        m_output.show(m_frame.txtContrb, j, m_result.Contrb.back());
    }
}

double ResultFrameWriter::contribution(int j)
{
    // Every formula divides a response by √(SI² · G22(j, j)); they differ only in which response
    // and which variance are taken as shown.
    const double variance = m_sub.G22(j, j);
    switch (m_frame.contribution) {
    case ResultFrame::ContributionFormula::ShownResponseShownVariance: {
        // The variance passes through the txtInv box and is read back as shown.
        const double shownVariance = m_output.showAndReadBack(m_frame.txtInv, variance);
        const double sd = checkedSqrt(checkedMultiply(m_siSquared, shownVariance));
        return checkedDivide(shownResponse(j), sd);
    }
    case ResultFrame::ContributionFormula::UnscaledResponse:
        // Shows the variance but divides with the double itself, and uses the response before its
        // scaling by i / SI.
        m_output.show(m_frame.txtInv, variance);
        return checkedDivide(m_unscaledResponses[static_cast<size_t>(j - 1)],
                             checkedSqrt(checkedMultiply(variance, m_siSquared)));
    case ResultFrame::ContributionFormula::ShownResponse:
        // ShownResponse leaves the switch for the shown response over the unrounded variance
        // below.
        break;
    }
    return checkedDivide(shownResponse(j), checkedSqrt(checkedMultiply(m_siSquared, variance)));
}

double ResultFrameWriter::shownResponse(int j) const
{
    // Rsp is 0-based, so j runs 1..nA as in showContributions.
    return m_output.asShown(m_result.Rsp[static_cast<size_t>(j - 1)]);
}

} // namespace zev
