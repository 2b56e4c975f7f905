#!/usr/bin/env python3
"""Writes the small trials the mixed model tests use as CSV files, for
reml_fixtures.R to fit with lme4 and dense REML. The same generator is
written in C++ in tests/mixed/MixedTestData.h: a 64-bit linear congruential
sequence, Box-Muller normals, values rounded to two decimals, so both sides
hold exactly the same numbers."""
import math
import sys

MASK = (1 << 64) - 1


class TestRandom:
    def __init__(self, seed):
        self.state = seed & MASK

    def uniform(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) & MASK
        return (self.state >> 11) * (1.0 / 9007199254740992.0)

    def normal(self):
        u = self.uniform()
        v = self.uniform()
        return math.sqrt(-2.0 * math.log(1.0 - u)) * math.cos(6.283185307179586 * v)


def round2(x):
    return math.floor(x * 100.0 + 0.5) / 100.0


def trial(seed, traits, genotypes, environments, replications, blocks_per_rep, p_missing,
          sd_g, sd_ge, sd_b, sd_e, corr_g, corr_e):
    rnd = TestRandom(seed)
    geff = []
    for g in range(genotypes):
        z1 = rnd.normal()
        z2 = rnd.normal()
        geff.append([sd_g[0] * z1, sd_g[1] * (corr_g * z1 + math.sqrt(1 - corr_g ** 2) * z2)])
    plots = []
    for e in range(environments):
        geeff = [[sd_ge * rnd.normal(), sd_ge * rnd.normal()] for g in range(genotypes)]
        for r in range(replications):
            order = list(range(genotypes))
            for i in range(genotypes - 1, 0, -1):
                j = int(math.floor(rnd.uniform() * (i + 1)))
                order[i], order[j] = order[j], order[i]
            beff = [sd_b * rnd.normal() for b in range(blocks_per_rep)]
            per_block = genotypes // blocks_per_rep if blocks_per_rep else genotypes
            for pos, g in enumerate(order):
                b = pos // per_block if blocks_per_rep else 0
                z1 = rnd.normal()
                z2 = rnd.normal()
                err = [sd_e[0] * z1, sd_e[1] * (corr_e * z1 + math.sqrt(1 - corr_e ** 2) * z2)]
                values = []
                for k in range(traits):
                    y = 10.0 * (k + 1) + (r + 1) + 2.0 * e + geff[g][k] + geeff[g][k] \
                        + (beff[b] if blocks_per_rep else 0.0) + err[k]
                    values.append(round2(y))
                for k in range(2):
                    if rnd.uniform() < p_missing and k < traits:
                        values[k] = None
                if all(v is None for v in values):
                    continue
                block = (e * replications + r) * blocks_per_rep + b if blocks_per_rep else -1
                plots.append((g, e, r, block, values))
    return plots


TRIALS = {
    # name: arguments of trial()
    "single": (11, 1, 20, 1, 3, 0, 0.12, (1.5, 1.0), 0.0, 0.0, (1.0, 1.0), 0.0, 0.0),
    "joint": (23, 1, 10, 4, 2, 0, 0.10, (1.2, 1.0), 0.8, 0.0, (1.0, 1.0), 0.0, 0.0),
    "alpha": (37, 1, 12, 1, 3, 4, 0.05, (1.3, 1.0), 0.0, 0.9, (0.8, 1.0), 0.0, 0.0),
    "bivariate": (41, 2, 15, 1, 3, 0, 0.15, (1.4, 1.1), 0.0, 0.0, (1.0, 0.7), 0.6, -0.4),
    "boundary": (53, 1, 10, 1, 3, 0, 0.05, (0.0, 0.0), 0.0, 0.0, (1.0, 1.0), 0.0, 0.0),
}


def write(name, plots, traits):
    with open(name + ".csv", "w") as out:
        out.write("gen,env,rep,block," + ",".join("y%d" % (k + 1) for k in range(traits)) + "\n")
        for g, e, r, b, values in plots:
            out.write("%d,%d,%d,%d,%s\n" % (g, e, r, b, ",".join("NA" if v is None else "%.2f" % v for v in values)))


if __name__ == "__main__":
    for name, args in TRIALS.items():
        write(name, trial(*args), args[1])
