# The R way of scoring candidates, for the same run as zev_bench_million:
# read.csv, the index coefficients b = P^-1 G w, the matrix product, order,
# write.csv of the whole ranking.
#   Rscript score_candidates.R DIR CANDIDATES
args <- commandArgs(trailingOnly = TRUE)
dir <- args[1]
n <- args[2]
# A ZEV matrix file holds its rows inside one quoted text.
zev <- function(name) as.matrix(read.table(text = gsub('"', "", readLines(file.path(dir, name)))))
P <- zev("P.zev")
G <- zev("G.zev")
w <- rep(1, ncol(P))
b <- solve(P, G %*% w)
x <- read.csv(file.path(dir, sprintf("candidates-%s.csv", n)))
values <- as.matrix(x[, -1])
score <- as.vector(sweep(values, 2, colMeans(values)) %*% b)
ranking <- order(score, decreasing = TRUE)
out <- data.frame(id = x$id[ranking], score = score[ranking], rank = seq_along(ranking),
                  selected = seq_along(ranking) <= 1000)
write.csv(out, file.path(dir, "ranking-R.csv"), row.names = FALSE)
