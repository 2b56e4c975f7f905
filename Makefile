# ZEV: two commands for everything.
#   make run   installs what is missing, builds, starts ZEV
#   make test  installs what is missing, builds, runs every test (offscreen)
# Further targets: make build, make bench, make fuzz, make deps, make clean.

BUILD_DIR ?= build
# ccache hashes paths relative to the clone, so a clone elsewhere reuses the cache.
export CCACHE_BASEDIR ?= $(CURDIR)
BUILD_TYPE ?= Release

# Debian packages that building, testing and running need. Checked one by one
# with dpkg, so a second run installs nothing. poppler-utils (pdftotext,
# pdfinfo) lets the tests read back the PDF files that Print and Export
# write. The charts need Qt Charts and Qt SVG; Qt Charts' CMake files also
# ask for Qt OpenGL's, which Debian's qt6-charts-dev does not pull in. Eigen
# holds the sparse and dense factorizations of the mixed model equations.
# ccache keeps a second build of the same sources (another clone, CI) short.
DEPS := g++ cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
        qt6-base-dev libx11-dev fonts-dejavu-core xdg-utils poppler-utils \
        qt6-charts-dev qt6-svg-dev libqt6opengl6-dev libeigen3-dev ccache

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

# make fuzz: the readers' fuzz targets, built with clang's libFuzzer and the
# address and undefined-behaviour sanitizers in their own build folder, each
# run for FUZZ_SECONDS from the seed corpus in fuzz/corpus. Findings are kept
# in $(FUZZ_DIR)/findings. Skipped when clang++ is not installed.
# fuzz_large_table reads its input as a recipe (counts, names, separator)
# for a table of up to 16 MiB, so faults that grow with a table's size are
# reached; its memory is bounded by libFuzzer's default -rss_limit_mb, and
# as one of its tables takes seconds under the sanitizers, it has a
# minute per input where the others have FUZZ_TIMEOUT seconds.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TIMEOUT ?= 10
FUZZ_TARGETS := fuzz_matrix_data_file fuzz_plain_text_matrix fuzz_clip_text fuzz_number_text \
  fuzz_trial_table fuzz_candidate_table fuzz_parameters_file fuzz_data_set_file fuzz_large_table

.PHONY: deps configure build run test bench fuzz clean

deps:
	@missing=""; for p in $(DEPS); do dpkg -s $$p >/dev/null 2>&1 || missing="$$missing $$p"; done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  $$(command -v ccache >/dev/null && echo -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

configure: deps $(BUILD_DIR)/build.ninja

build: configure
	cmake --build $(BUILD_DIR)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "No display found: set DISPLAY (or run under xvfb-run) to see ZEV's windows."; fi
	$(BUILD_DIR)/zev

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$$(mktemp -d) \
	  ctest --output-on-failure --timeout 300

bench: build
	@for b in $(BUILD_DIR)/bench/zev_bench_*; do echo "== $$b"; $$b; done

fuzz: deps
	@if ! command -v clang++ >/dev/null 2>&1; then echo "make fuzz: clang++ not found, fuzz targets skipped"; exit 0; fi; \
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DZEV_FUZZ=ON \
	  && cmake --build $(FUZZ_DIR) --target fuzz_targets || exit 1; \
	mkdir -p $(FUZZ_DIR)/findings; \
	for t in $(FUZZ_TARGETS); do \
	  echo "== $$t for $(FUZZ_SECONDS) s"; mkdir -p $(FUZZ_DIR)/corpus/$$t; \
	  timeout=$(FUZZ_TIMEOUT); [ $$t = fuzz_large_table ] && timeout=60; \
	  $(FUZZ_DIR)/fuzz/$$t -max_total_time=$(FUZZ_SECONDS) -timeout=$$timeout -max_len=8192 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/findings/$$t- $(FUZZ_DIR)/corpus/$$t fuzz/corpus/$$t \
	    || { echo "make fuzz: $$t found a fault, see $(FUZZ_DIR)/findings"; exit 1; }; \
	done

clean:
	rm -rf $(BUILD_DIR) $(FUZZ_DIR)
