# make run: install what is missing, build the game and the sample content, start it.
# make test: the same set-up, then every test through CTest with ASan and UBSan, and every fuzz
#   target once over its seed, corpus and regression inputs; the tests run again in a plain
#   optimised build (faults that only show without the sanitizers' allocator).
# make bench: the benchmarks in bench/, then the windowed game's CPU share (bench-cpu alone).
# make fuzz: builds the fuzz targets (clang) and fuzzes each for FUZZ_SECONDS (default 60),
#   four at a time; one target longer: make fuzz TARGETS=script FUZZ_SECONDS=3600
JOBS ?= $(shell nproc)
# The machine may be busy: medians of repeated runs.
BENCH_ARGS ?= --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
RUN_DIR := build/release
TEST_DIR := build/test
PLAIN_TEST_DIR := build/test-release
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 60

.PHONY: deps run build test fuzz fuzz-build bench bench-build bench-cpu format clean

deps:
	bash scripts/install-deps

$(RUN_DIR)/build.ninja: | deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCROWNBAND_TESTS=OFF

build: deps $(RUN_DIR)/build.ninja
	cmake --build $(RUN_DIR) -j $(JOBS)

run: build
	bash scripts/run-game $(RUN_DIR) $(ARGS)

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCROWNBAND_SANITIZE=ON -DCROWNBAND_BENCH=OFF

$(PLAIN_TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(PLAIN_TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DCROWNBAND_BENCH=OFF

test: deps $(TEST_DIR)/build.ninja $(PLAIN_TEST_DIR)/build.ninja fuzz-build
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure -j $(JOBS) --timeout 600
	cmake --build $(PLAIN_TEST_DIR) -j $(JOBS)
	cd $(PLAIN_TEST_DIR) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j $(JOBS) --timeout 600
	cd $(FUZZ_DIR) && ctest --output-on-failure -j $(JOBS) --timeout 900

$(FUZZ_DIR)/build.ninja: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCROWNBAND_FUZZ=ON -DCROWNBAND_TESTS=OFF -DCROWNBAND_BENCH=OFF

fuzz-build: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) -j $(JOBS)

fuzz: fuzz-build
	cd $(FUZZ_DIR) && bash ../../fuzz/run.sh fuzz $(FUZZ_SECONDS) $(TARGETS)

bench-build: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DCROWNBAND_TESTS=OFF
	cmake --build build/bench -j $(JOBS)

bench: bench-build
	for b in build/bench/bench/bench_*; do $$b $(BENCH_ARGS); done
	bash bench/cpu_share.sh build/bench

# The windowed game's CPU share under Xvfb (installed by the script when missing), idle on the
# field and walking; about two minutes.
bench-cpu: bench-build
	bash bench/cpu_share.sh build/bench

format:
	find engine game host tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
