# `make test`, `make run`, `make bench`, `make run-cost` and `make sanitize`; see README.md.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# CI needs no debug information; developers keep it for the debugger.
BUILD_TYPE ?= $(if $(filter true,$(CI)),Release,RelWithDebInfo)
GEN = $(shell command -v ninja >/dev/null 2>&1 && echo '-G Ninja')
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
# GCC 12 under the sanitizers warns falsely inside the standard library's <regex>.
SANITIZE_CXX_FLAGS = $(SANITIZE_FLAGS) -Wno-maybe-uninitialized

.PHONY: deps configure build test run bench run-cost sanitize clean

deps:
	@scripts/install-deps

# Configures again whenever the folder holds no build files, as after a failed configure.
configure: deps
	@if [ ! -f $(BUILD)/build.ninja ] && [ ! -f $(BUILD)/Makefile ]; then \
		cmake -S . -B $(BUILD) $(GEN) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE); \
	fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Only the program and the data it reads (its target depends on them), not the tests or benchmarks.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target qn7
	@$(BUILD)/qn7 $(ARGS)

bench: build
	@$(BUILD)/qn7_bench

# One whole run of each type building: the time, and the instructions under callgrind.
run-cost: configure
	@cmake --build $(BUILD) -j $(JOBS) --target qn7_run_cost_report

# The core tests (no Qt, no benchmarks) under the address and undefined-behaviour sanitizers, at
# -O1 as the sanitizers advise: a fifth less compile time than -O2, and exact reports.
sanitize: deps
	@if [ ! -f $(SANITIZE_BUILD)/build.ninja ] && [ ! -f $(SANITIZE_BUILD)/Makefile ]; then \
		cmake -S . -B $(SANITIZE_BUILD) $(GEN) -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" \
			-DQN7_BUILD_GUI=OFF -DQN7_BUILD_BENCH=OFF \
			"-DCMAKE_CXX_FLAGS=$(SANITIZE_CXX_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE_FLAGS)"; \
	fi
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	@rm -rf $(BUILD) $(SANITIZE_BUILD)
