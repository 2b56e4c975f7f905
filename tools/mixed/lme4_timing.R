# Times lme4 on the univariate fits of bench/RemlBench.cpp (the same
# simulated trials, written to CSV by a small driver): run by hand,
#   Rscript lme4_timing.R one.csv hundred.csv
suppressMessages(library(lme4))
options(digits = 15)
args <- commandArgs(trailingOnly = TRUE)
time <- function(expr, n) { t <- system.time(for (i in seq_len(n)) fit <- eval(expr)); list(fit = fit, t = (t[["user.self"]] + t[["sys.self"]]) / n) }  # processor time, as the benchmark reports
one <- read.csv(args[1]); one$gen <- factor(one$gen); one$rep <- factor(one$rep)
r <- time(quote(lmer(y ~ rep + (1 | gen), one, REML = TRUE)), 20)
cat("one environment:", r$t * 1000, "ms, logLik", as.numeric(logLik(r$fit)), "\n")
hundred <- read.csv(args[2]); hundred$gen <- factor(hundred$gen); hundred$env <- factor(hundred$env); hundred$rep <- factor(hundred$rep)
r <- time(quote(lmer(y ~ env / rep + (1 | gen) + (1 | gen:env), hundred, REML = TRUE)), 1)
cat("hundred environments:", r$t * 1000, "ms, logLik", as.numeric(logLik(r$fit)), "\n")
