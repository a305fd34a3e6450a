# The front door: everything a fresh Debian 12 machine needs, then the job asked for.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: all deps deps-clang configure build run test bench sanitize fuzz clean

all: build

deps:
	@bash scripts/install-deps.sh

# Only the sanitizer build and the fuzz targets need clang.
deps-clang:
	@bash scripts/install-deps.sh clang

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	@$(BUILD)/rondelo

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

bench: build
	@cmake --build $(BUILD) --target bench

# The whole suite built by clang with AddressSanitizer and UndefinedBehaviorSanitizer. Only
# Qt's own leaks are suppressed.
sanitize: deps deps-clang
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DRONDELO_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD) --parallel $(JOBS)
	@cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
		ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-qt.supp:print_suppressions=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure --parallel $(JOBS)

# Every reader's fuzz target for FUZZ_SECONDS each.
fuzz: deps-clang
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_COMPILER=clang++ -DRONDELO_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) --parallel $(JOBS)
	@bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
