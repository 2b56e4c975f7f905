# Reference values for tests/mixed: lme4 fits of the trials make_trials.py
# writes, and a dense REML fit written out from its definition for the
# bivariate trial. Run by hand (Rscript reml_fixtures.R); the numbers are
# copied into the tests, which never run R.
suppressMessages(library(lme4))
options(digits = 15)
ctrl <- lmerControl(optimizer = "bobyqa", optCtrl = list(rhobeg = 0.2, rhoend = 1e-12, maxfun = 1e5),
                    check.conv.singular = "ignore")

read <- function(name) {
  d <- read.csv(paste0(name, ".csv"))
  d$gen <- factor(d$gen, levels = sort(unique(d$gen)))
  d$env <- factor(d$env)
  d$rep <- factor(d$rep)
  d$block <- factor(d$block)
  d
}

show <- function(label, x) cat(label, ":", paste(sprintf("%.15g", x), collapse = ", "), "\n")

# Adjusted means by generalised least squares with the variances fixed at
# the REML estimates: V = Σ σ² Z Zᵀ + σₑ² I, genotypes fixed, averaged over
# the environment × replication intercepts (equal weights within and across environments).
adjusted <- function(d, fixedFormula, randomZ, variances, residual) {
  X <- model.matrix(fixedFormula, d)
  X <- X[, colSums(abs(X)) > 0, drop = FALSE]
  V <- diag(residual, nrow(d))
  for (i in seq_along(randomZ)) V <- V + variances[i] * randomZ[[i]] %*% t(randomZ[[i]])
  Vi <- solve(V)
  beta <- solve(t(X) %*% Vi %*% X, t(X) %*% Vi %*% d$y)
  cells <- unique(d[, c("env", "rep")])
  grid <- merge(data.frame(gen = levels(d$gen)), cells)
  grid$gen <- factor(grid$gen, levels = levels(d$gen))
  G <- model.matrix(fixedFormula, cbind(grid, y = 0))
  G <- G[, colnames(X), drop = FALSE]
  tapply(as.vector(G %*% beta), grid$gen, mean)
}

univariate <- function(name, formula, fixedFormula, randomTerms) {
  d <- read(name)
  d$y <- d$y1
  d <- d[!is.na(d$y), ]
  fit <- lmer(formula, d, REML = TRUE, control = ctrl)
  vc <- as.data.frame(VarCorr(fit))
  cat("==", name, "\n")
  for (i in seq_len(nrow(vc))) show(vc$grp[i], vc$vcov[i])
  show("logLik", as.numeric(logLik(fit)))
  show("blups", ranef(fit)$gen[, 1])
  Z <- lapply(randomTerms, function(f) model.matrix(f, d))
  variances <- sapply(randomTerms, function(f) vc$vcov[vc$grp == attr(f, "group")])
  show("adjusted", adjusted(d, fixedFormula, Z, variances, vc$vcov[vc$grp == "Residual"]))
}

term <- function(f, group) { attr(f, "group") <- group; f }

univariate("single", y ~ rep + (1 | gen), ~ rep + gen, list())
univariate("boundary", y ~ rep + (1 | gen), ~ rep + gen, list())
univariate("joint", y ~ env / rep + (1 | gen) + (1 | gen:env), ~ env / rep + gen,
           list(term(~ gen:env - 1, "gen:env")))
univariate("alpha", y ~ rep + (1 | rep:block) + (1 | gen), ~ rep + gen,
           list(term(~ block - 1, "rep:block")))

# The bivariate trial: REML from its definition, dense, on the observed
# values only (a plot keeps the trait it has), maximised over the Cholesky
# factors of G and R.
d <- read("bivariate")
long <- rbind(data.frame(d[, 1:4], trait = 1, y = d$y1), data.frame(d[, 1:4], trait = 2, y = d$y2))
long$plot <- c(seq_len(nrow(d)), seq_len(nrow(d)))
long <- long[!is.na(long$y), ]
n <- nrow(long)
X <- model.matrix(~ interaction(rep, trait) - 1, transform(long, trait = factor(trait)))
Zg <- model.matrix(~ interaction(gen, trait) - 1, transform(long, trait = factor(trait)))
gt <- expand.grid(gen = levels(d$gen), trait = 1:2)
same <- function(a, b) outer(a, b, "==")
chol2 <- function(p) matrix(c(p[1], p[2], 0, p[3]), 2)
deviance <- function(p) {
  Lg <- chol2(p[1:3]); Lr <- chol2(p[4:6])
  G <- Lg %*% t(Lg); R <- Lr %*% t(Lr)
  Gfull <- G[gt$trait, gt$trait] * same(gt$gen, gt$gen)
  Rfull <- R[long$trait, long$trait] * same(long$plot, long$plot)
  V <- Zg %*% Gfull %*% t(Zg) + Rfull
  Vi <- solve(V)
  XVX <- t(X) %*% Vi %*% X
  P <- Vi - Vi %*% X %*% solve(XVX, t(X) %*% Vi)
  as.numeric(determinant(V)$modulus + determinant(XVX)$modulus + t(long$y) %*% P %*% long$y +
             (n - ncol(X)) * log(2 * pi))
}
start <- c(1, 0, 1, 1, 0, 1)
# A quasi-Newton start, then Newton steps on a central-difference Hessian:
# the optimisers alone stop about 1e-6 short of the optimum.
grad <- function(p, h = 1e-4) sapply(seq_along(p), function(i) { e <- rep(0, length(p)); e[i] <- h;
  (-deviance(p + 2*e) + 8*deviance(p + e) - 8*deviance(p - e) + deviance(p - 2*e)) / (12*h) })
p <- optim(start, deviance, method = "BFGS", control = list(reltol = 1e-16, maxit = 10000))$par
for (it in 1:6) {
  H <- sapply(seq_along(p), function(i) { e <- rep(0, length(p)); e[i] <- 1e-4; (grad(p + e) - grad(p - e)) / 2e-4 })
  p <- p - solve((H + t(H)) / 2, grad(p))
}
best <- list(par = p, objective = deviance(p))
Lg <- chol2(best$par[1:3]); Lr <- chol2(best$par[4:6])
cat("== bivariate\n")
show("G", Lg %*% t(Lg))
show("R", Lr %*% t(Lr))
show("logLik", -best$objective / 2)
