# `make test`, `make run`, `make bench`, `make stock-bench`, `make bench-check`, `make tools`, `make run-cost`, `make sanitize` and `make tsan`; see README.md.
# The tests need no debug information, and it costs a third of the compile time: `DEBUG=1` asks for
# it. CI refuses a warning; a developer's build shows it and goes on. Each kind of build has a
# folder of its own, so that none undoes another and each stays incremental.
ifeq ($(DEBUG),1)
BUILD_TYPE ?= RelWithDebInfo
DEBUG_SUFFIX = -debug
else
BUILD_TYPE ?= Release
endif
ifeq ($(CI),true)
WERROR = ON
CI_SUFFIX = -ci
else
WERROR = OFF
endif
# clang++ compiles the project in less time than g++ (the test code in about half), so it builds
# when installed (scripts/install-deps installs it); `CXX=g++` builds with g++, into a folder of
# its own, as does any compiler named.
# Looked up when a recipe runs, after `deps` may have installed it.
DEFAULT_CXX = $(if $(shell command -v clang++ 2>/dev/null),clang++,g++)
ifeq ($(origin CXX),default)
CXX = $(DEFAULT_CXX)
endif
COMPILER_SUFFIX = $(if $(filter $(DEFAULT_CXX),$(notdir $(CXX))),,-$(notdir $(CXX)))
CXX_PATH = $(shell command -v $(CXX) 2>/dev/null)
BUILD ?= build$(DEBUG_SUFFIX)$(CI_SUFFIX)$(COMPILER_SUFFIX)
SANITIZE_BUILD ?= build-sanitize$(CI_SUFFIX)
TSAN_BUILD ?= build-tsan$(CI_SUFFIX)
SANITIZE_GUI_BUILD ?= build-sanitize-gui$(CI_SUFFIX)
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
GEN = $(shell command -v ninja >/dev/null 2>&1 && echo '-G Ninja')
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined
# GCC 12 under the sanitizers warns falsely inside the standard library's <regex>.
SANITIZE_CXX_FLAGS = $(SANITIZE_FLAGS) -Wno-maybe-uninitialized
TSAN_FLAGS = -fsanitize=thread -fno-omit-frame-pointer
# The tests that run projects on several threads at once.
TSAN_TESTS ?= SideRun*

.PHONY: deps configure build test bench-check tools run bench stock-bench run-cost sanitize sanitize-gui tsan clean

deps:
	@scripts/install-deps

# Configures folder $(1) with the arguments $(3) when it holds no build files (as after a failed
# configure) or its cache names another build type than $(2) or another warning rule, as a folder
# named by hand may. A folder made with another compiler than $(4) (when given) starts afresh:
# CMake itself would drop the other settings with the cache.
define configure_folder
	@if [ -n '$(4)' ] && [ -f $(1)/CMakeCache.txt ] \
		&& ! grep -qx 'CMAKE_CXX_COMPILER:[A-Z]*=$(4)' $(1)/CMakeCache.txt; then \
		rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles; \
	fi
	@if { [ ! -f $(1)/build.ninja ] && [ ! -f $(1)/Makefile ]; } \
		|| ! grep -qx 'CMAKE_BUILD_TYPE:STRING=$(2)' $(1)/CMakeCache.txt \
		|| ! grep -qx 'QN7_WARNINGS_AS_ERRORS:BOOL=$(WERROR)' $(1)/CMakeCache.txt; then \
		cmake -S . -B $(1) $(GEN) -DCMAKE_BUILD_TYPE=$(2) -DQN7_WARNINGS_AS_ERRORS:BOOL=$(WERROR) $(3); \
	fi
endef

configure: deps
	$(call configure_folder,$(BUILD),$(BUILD_TYPE),-DCMAKE_CXX_COMPILER=$(or $(CXX_PATH),$(CXX)),$(CXX_PATH))

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The tests write and remove gigabytes of scratch files: on the memory file system, where the
# machine has one, the core tests take a fifth less time than on a disk's (its journal, and the
# waits for fsync). In a folder of the run's own (mktemp makes it private), removed afterwards.
# TEST_EXCLUDE leaves out the tests whose names it matches (a ctest regular expression):
# `TEST_EXCLUDE='text_fit|shown_text_spelling'` the text fit's parts and the checks of what they showed.
TEST_SCRATCH_ROOT = $(shell [ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo $${TMPDIR:-/tmp})

# One test process more than JOBS: some tests wait more than they compute (the Slurm array test on
# its daemons, some 7 s of its 9; the update checks and window tests on servers and timers, some
# 13 s of a core in all), and the process beside them takes up those waits. On two cores the
# tests end 9 s sooner, with the same processor time.
TEST_JOBS = $(shell echo $$(( $(JOBS) + 1 )))

test: build
	@scratch=$$(mktemp -d "$(TEST_SCRATCH_ROOT)/qn7-tests.XXXXXX") && trap 'rm -rf "$$scratch"' EXIT && \
	cd $(BUILD) && TMPDIR="$$scratch" QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS) -LE bench $(if $(TEST_EXCLUDE),-E '$(TEST_EXCLUDE)')

# The benchmarks build apart from the tests (they are optimised, and no test needs them); this
# builds them and runs their smoke tests.
bench-check: configure
	@cmake --build $(BUILD) -j $(JOBS) --target qn7_benchmarks
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) -L bench

# The developer's tools: build/qn7_run_dump and build/qn7_run_figures (bench-check builds them too).
tools: configure
	@cmake --build $(BUILD) -j $(JOBS) --target qn7_tools

# Only the program and the data it reads (its target depends on them), not the tests or benchmarks.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target qn7
	@$(BUILD)/qn7 $(ARGS)

bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target qn7_bench
	@$(BUILD)/qn7_bench

# A stock of 10 000 variants through GNU parallel on all cores: projects a second per core.
stock-bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target qn7_stock_bench_report

# One whole run of each type building: the time, and the instructions under callgrind.
run-cost: configure
	@cmake --build $(BUILD) -j $(JOBS) --target qn7_run_cost_report

# The core tests (no Qt, no benchmarks) under the address and undefined-behaviour sanitizers, at
# -O1 as the sanitizers advise: a fifth less compile time than -O2, and exact reports.
SANITIZE_CONFIG = "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG" -DQN7_BUILD_BENCH=OFF \
	"-DCMAKE_CXX_FLAGS=$(SANITIZE_CXX_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(SANITIZE_FLAGS)"
sanitize: deps
	$(call configure_folder,$(SANITIZE_BUILD),Release,$(SANITIZE_CONFIG) -DQN7_BUILD_GUI=OFF)
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && ctest --output-on-failure -j $(JOBS)

# The side-run tests under the thread sanitizer: the core tests program alone, at -O1, with line
# numbers in the reports. A race is an error (the sanitizer's exit code fails the target).
tsan: deps
	$(call configure_folder,$(TSAN_BUILD),Release,"-DCMAKE_CXX_FLAGS_RELEASE=-O1 -g1 -DNDEBUG" \
		-DQN7_BUILD_GUI=OFF -DQN7_BUILD_BENCH=OFF \
		"-DCMAKE_CXX_FLAGS=$(TSAN_FLAGS)" "-DCMAKE_EXE_LINKER_FLAGS=$(TSAN_FLAGS)")
	@cmake --build $(TSAN_BUILD) -j $(JOBS) --target qn7_core_tests
	@cd $(TSAN_BUILD) && TSAN_OPTIONS="halt_on_error=1 $(TSAN_OPTIONS)" ./qn7_core_tests --gtest_filter='$(TSAN_TESTS)'

# The window tests under the same sanitizers, in a folder of their own: a window or timer used
# after the toolkit deleted it shows here as a report where a plain build may go on by luck.
# Qt and the system libraries it loads keep their caches to the end of the process, so leaks
# are not looked for; a report comes with its stack.
sanitize-gui: deps
	$(call configure_folder,$(SANITIZE_GUI_BUILD),Release,$(SANITIZE_CONFIG) -DQN7_BUILD_GUI=ON)
	@cmake --build $(SANITIZE_GUI_BUILD) -j $(JOBS) --target qn7_gui_tests
	@cd $(SANITIZE_GUI_BUILD) && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -R '^qn7_gui_tests/'

clean:
	@rm -rf build build-debug build-ci build-debug-ci build-g++ build-debug-g++ build-ci-g++ build-debug-ci-g++ build-sanitize build-sanitize-ci build-tsan build-tsan-ci \
		build-sanitize-gui build-sanitize-gui-ci $(BUILD) $(SANITIZE_BUILD) $(TSAN_BUILD) $(SANITIZE_GUI_BUILD)
