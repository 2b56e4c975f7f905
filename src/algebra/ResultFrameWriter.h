#pragma once

#include "algebra/IndexResult.h"
#include "common/ResultFrame.h"
#include "matrix/Matrix.h"

namespace zev {

class FrameOutput;
struct SubMatrices;

/// A solved index as the frame writer needs it. For the General and the
/// Desired-gain index x = b, V = P11, B = G12 and the costs are priced by
/// P11⁻¹; for the restricted kinds x is the solution of the bordered system
/// (b, then the multipliers), V and B are the bordered matrices and the costs
/// are priced by the bordered inverse. The references must outlive the writer.
struct SolvedIndex {
    const Matrix &x;           ///< m × 1: the coefficients, then any multipliers
    const Matrix &b;           ///< nI × 1: the index coefficients
    const Matrix &V;           ///< m × m: VI = x′Vx
    const Matrix &B;           ///< m × nA: CovIH = x′Ba; the unscaled responses are B′x
    const Matrix &costInverse; ///< m × m: its diagonal prices each criterion trait
};

/// Computes the results of a solved index and writes them into its result
/// frame through a FrameOutput, step by step: the coefficients, VI and SI,
/// VH and SH, CovIH, rIH and DH, the responses, the correlated responses
/// (only with G13), the costs and the contributions. Every value goes through
/// checked arithmetic and is shown at once, so a run-time error (ZevError)
/// stops the writing with the boxes written so far holding their new values
/// and the rest their old ones. Where the frame's formulas take a value "as
/// shown", the output says what that is (the double itself for the exact
/// engine).
class ResultFrameWriter {
public:
    ResultFrameWriter(const ResultFrame &frame, FrameOutput &output, const SubMatrices &sub, double intensity);

    /// Computes and writes the frame; returns every value it computed.
    IndexResult write(const SolvedIndex &solved);

private:
    void showCoefficients(const SolvedIndex &solved);
    void showVariances(const SolvedIndex &solved);
    void showCovariance(const SolvedIndex &solved);
    void showResponses(const SolvedIndex &solved);
    void showCorrelatedResponses(const SolvedIndex &solved);
    void showCosts(const SolvedIndex &solved);
    void showContributions();
    double remainingShare(const SolvedIndex &solved, int k);
    double contribution(int j);
    /// Response j as its box shows it.
    double shownResponse(int j) const;
    /// (value / SI) × i: a covariance with the index turned into a response.
    double scaledResponse(double covariance) const;

    const ResultFrame &m_frame;
    FrameOutput &m_output;
    const SubMatrices &m_sub;
    double m_intensity;
    IndexResult m_result;
    double m_siSquared = 0.0;
    std::vector<double> m_unscaledResponses;
};

} // namespace zev
