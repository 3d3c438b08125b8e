# The two commands of the README: `make test` and `make run`.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: deps configure build test run bench clean

deps:
	@scripts/install-deps

configure: deps
	@if [ ! -f $(BUILD)/CMakeCache.txt ]; then \
		GEN="$$(command -v ninja >/dev/null 2>&1 && echo '-G Ninja')"; \
		cmake -S . -B $(BUILD) $$GEN -DCMAKE_BUILD_TYPE=RelWithDebInfo; \
	fi

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@$(BUILD)/qn7 $(ARGS)

bench: build
	@$(BUILD)/qn7_bench

clean:
	@rm -rf $(BUILD)
