#!/usr/bin/env python3
"""Writes examples/wheat-multienvironment.csv: a made-up wheat trial of 24
lines at four locations in two years, three replications of four incomplete
blocks each, three traits, with the gaps real trials have (lost plots, values
not taken, plant height not measured at one location in one year).

The numbers come from a linear mixed model with known components, so the
analysis in the manual can be compared with them:

  yield (t/ha):   G 0.16, GE 0.09, block 0.04, residual 0.25
  heading (days): G 4.0,  GE 1.0,  block 0.5,  residual 2.0
  height (cm):    G 36,   GE 9,    block 4,    residual 16
  genotypic correlations: yield-heading 0.4, yield-height 0.3, heading-height 0.5

Deterministic (a fixed seed): run it again and the file is the same.
"""

import math
import random
import sys

LOCATIONS = ["Mead", "Lincoln", "Clay Center", "Sidney"]
YEARS = [2023, 2024]
GENOTYPES = ["NE%02d" % k for k in range(1, 25)]
REPS = 3
BLOCKS = 4  # per replication, 6 plots each
MEANS = [6.2, 152.0, 88.0]
G = [[0.16, 0.4 * 0.4 * 2.0, 0.3 * 0.4 * 6.0], [0.4 * 0.4 * 2.0, 4.0, 0.5 * 2.0 * 6.0], [0.3 * 0.4 * 6.0, 0.5 * 2.0 * 6.0, 36.0]]
GE = [0.09, 1.0, 9.0]
BLOCK = [0.04, 0.5, 4.0]
RESIDUAL = [0.25, 2.0, 16.0]


def cholesky(m):
    n = len(m)
    low = [[0.0] * n for _ in range(n)]
    for i in range(n):
        for j in range(i + 1):
            s = m[i][j] - sum(low[i][k] * low[j][k] for k in range(j))
            low[i][j] = math.sqrt(s) if i == j else s / low[j][j]
    return low


def correlated(rng, low):
    z = [rng.gauss(0.0, 1.0) for _ in low]
    return [sum(low[i][k] * z[k] for k in range(i + 1)) for i in range(len(low))]


def main(path):
    rng = random.Random(20261213)
    low = cholesky(G)
    genotype = {g: correlated(rng, low) for g in GENOTYPES}
    lines = ["location,year,rep,block,plot,genotype,grain yield (t/ha),heading (days),plant height (cm)"]
    for year in YEARS:
        for location in LOCATIONS:
            site = [rng.gauss(0.0, 0.6), rng.gauss(0.0, 3.0), rng.gauss(0.0, 6.0)]
            interaction = {g: [rng.gauss(0.0, math.sqrt(v)) for v in GE] for g in GENOTYPES}
            plot = 100
            for rep in range(1, REPS + 1):
                order = GENOTYPES[:]
                rng.shuffle(order)
                for b in range(BLOCKS):
                    block = [rng.gauss(0.0, math.sqrt(v)) for v in BLOCK]
                    for g in order[b * 6:(b + 1) * 6]:
                        plot += 1
                        if rng.random() < 0.05:  # a lost plot
                            continue
                        values = []
                        for t in range(3):
                            y = MEANS[t] + site[t] + genotype[g][t] + interaction[g][t] + block[t]
                            y += rng.gauss(0.0, math.sqrt(RESIDUAL[t]))
                            values.append(y)
                        texts = ["%.2f" % values[0], "%.0f" % values[1], "%.0f" % values[2]]
                        if rng.random() < 0.03:  # a value not taken
                            texts[rng.randrange(3)] = "NA"
                        if location == "Sidney" and year == 2023:  # height not measured there
                            texts[2] = ""
                        lines.append("%s,%d,%d,%d,%d,%s,%s" % (location, year, rep, b + 1, plot, g, ",".join(texts)))
    with open(path, "w", newline="\n") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "examples/wheat-multienvironment.csv")
