# The two commands a newcomer needs: `make run` and `make test`.
JOBS ?= $(shell nproc)
RUN_DIR := build
TEST_DIR := build-test
BENCH_DIR := build-bench
FUZZ_DIR := build-fuzz
# Seconds each fuzz target runs: briefly in `make test`, longer in `make fuzz`, which also keeps the
# inputs it finds for the next run.
FUZZ_SECONDS ?= 300
FUZZ_KEEP_CORPUS ?= OFF
CMAKE_GEN := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")

.PHONY: run test bench shots deps format fuzz clang-build

deps:
	@scripts/install-deps

run: deps
	@cmake -S . -B $(RUN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(RUN_DIR) -j $(JOBS) --target veltrano bank-server
	@scripts/run-app $(RUN_DIR)

test: deps
	@cmake -S . -B $(TEST_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DVELTRANO_SANITIZE=ON -DVELTRANO_WERROR=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)
	@cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory clang-build FUZZ_SECONDS=3 FUZZ_KEEP_CORPUS=OFF

fuzz: deps
	@$(MAKE) --no-print-directory clang-build FUZZ_KEEP_CORPUS=ON

# The whole tree built once more with clang (warnings as errors, sanitizers on, libraries marked for
# libFuzzer), then each fuzz target run for FUZZ_SECONDS. Inputs found are in $(FUZZ_DIR)/fuzz/corpus/,
# inputs that fail in $(FUZZ_DIR)/fuzz/crashes/; each one found becomes a fixture of a unit test.
clang-build:
	@if command -v clang++ >/dev/null 2>&1; then \
	  cmake -S . -B $(FUZZ_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang \
	    -DCMAKE_CXX_COMPILER=clang++ -DVELTRANO_SANITIZE=ON -DVELTRANO_WERROR=ON -DVELTRANO_FUZZ=ON \
	    -DVELTRANO_FUZZ_SECONDS=$(FUZZ_SECONDS) -DVELTRANO_FUZZ_KEEP_CORPUS=$(FUZZ_KEEP_CORPUS) >/dev/null && \
	  cmake --build $(FUZZ_DIR) -j $(JOBS) && \
	  cd $(FUZZ_DIR) && ctest --output-on-failure -L fuzz -j $(JOBS); \
	else \
	  echo "clang++ is missing (scripts/install-deps installs it): the clang build and the fuzz targets were skipped"; \
	fi

bench: deps
	@cmake -S . -B $(BENCH_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target veltrano_bench veltrano-grown1 veltrano-grown10
	@$(BENCH_DIR)/veltrano_bench

shots: deps
	@cmake -S . -B $(RUN_DIR) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(RUN_DIR) -j $(JOBS) --target veltrano
	@scripts/make-shots $(RUN_DIR)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
