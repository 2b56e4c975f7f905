# Every subset of 10 traits as a selection index, the plain R loop a
# combinatorial index builder runs (no such package is in Debian): for each
# of the 1,023 subsets, b = P_ss^-1 (G w)_s, the index's standard deviation,
# its correlation with the aggregate genotype, ranked, written as JSON-like
# lines. For the same run as zev_bench_subsets (--kind subsets --top 0).
#   Rscript subsets.R DIR
args <- commandArgs(trailingOnly = TRUE)
dir <- args[1]
# A ZEV matrix file holds its rows inside one quoted text.
zev <- function(name) as.matrix(read.table(text = gsub('"', "", readLines(file.path(dir, name)))))
P <- zev("P.zev")
G <- zev("G.zev")
n <- ncol(P)
w <- seq(1.1, 2.0, by = 0.1)[1:n]
Gw <- G %*% w
sigmaH <- sqrt(drop(t(w) %*% G %*% w))
rows <- list()
for (size in 1:n) {
  for (s in combn(n, size, simplify = FALSE)) {
    b <- solve(P[s, s, drop = FALSE], Gw[s])
    sigmaI <- sqrt(drop(t(b) %*% P[s, s, drop = FALSE] %*% b))
    R <- 1.4 * sigmaI
    rows[[length(rows) + 1]] <- list(traits = s, b = b, R = R, rIH = sigmaI / sigmaH)
  }
}
R <- sapply(rows, function(r) r$R)
ranked <- rows[order(R, decreasing = TRUE)]
lines <- vapply(ranked, function(r) sprintf("{\"traits\": [%s], \"b\": [%s], \"R\": %.17g, \"rIH\": %.17g}",
                                            paste(r$traits, collapse = ", "),
                                            paste(sprintf("%.17g", r$b), collapse = ", "), r$R, r$rIH), "")
writeLines(lines, file.path(dir, "subsets-R.json"))
