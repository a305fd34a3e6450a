# SPDX-License-Identifier: GPL-3.0-or-later
# The front door: what a fresh Debian 12 machine needs for the job asked for, then the job.
BUILD ?= build
PACKAGE_BUILD ?= build-package
SANITIZE_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS ?= $(shell nproc)

.PHONY: all run test bench package sanitize fuzz clean

all:
	@$(MAKE) --no-print-directory build-in DIR=$(BUILD) GROUPS=build TARGETS=game

run: all
	@$(BUILD)/rondelo

test:
	@$(MAKE) --no-print-directory build-in DIR=$(BUILD) GROUPS="build test" FLAGS=-DBUILD_TESTING=ON
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

bench:
	@$(MAKE) --no-print-directory build-in DIR=$(BUILD) GROUPS="build bench" FLAGS=-DRONDELO_BUILD_BENCH=ON
	@cmake --build $(BUILD) --target bench

# A package build of its own: built with Debian's flags, hardening included, installed under /usr
# with the game in /usr/games, as Debian keeps games, without tests or benches. lintian must find
# nothing but the notes packaging/lintian-overrides gives reasons for.
package:
	@$(MAKE) --no-print-directory build-in DIR=$(PACKAGE_BUILD) GROUPS="build package" \
	  FLAGS="-C $(CURDIR)/packaging/DebianBuildFlags.cmake -DBUILD_TESTING=OFF -DRONDELO_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games"
	@rm -f $(PACKAGE_BUILD)/rondelo_*.deb
	@cd $(PACKAGE_BUILD) && cpack -G DEB
	@lintian --pedantic -I --fail-on error,warning,info,pedantic $(PACKAGE_BUILD)/rondelo_*.deb

# The whole suite built by clang with AddressSanitizer and UndefinedBehaviorSanitizer, in a build
# of its own. No leak is suppressed: a blanket rule for Qt's libraries would hide ours too.
sanitize:
	@$(MAKE) --no-print-directory build-in DIR=$(SANITIZE_BUILD) GROUPS="build test clang" \
	  FLAGS="-DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DRONDELO_SANITIZE=ON"
	@cd $(SANITIZE_BUILD) && QT_QPA_PLATFORM=offscreen \
	  ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure --parallel $(JOBS)

# Every file reader's fuzz target for FUZZ_SECONDS each; the build holds only storage and them.
fuzz:
	@$(MAKE) --no-print-directory build-in DIR=$(FUZZ_BUILD) GROUPS="build clang" \
	  FLAGS="-DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DRONDELO_FUZZ=ON"
	@bash scripts/run-fuzz.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

# The configure step's own chatter goes to a log; its warnings and errors stay on the terminal,
# and a failure shows the log as well.
.PHONY: build-in
build-in:
	@bash scripts/install-deps.sh $(GROUPS)
	@mkdir -p $(DIR)
	@cmake -S . -B $(DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DRONDELO_WERROR=$(if $(WERROR),ON,OFF) $(FLAGS) >$(DIR)/configure.log \
	  || { cat $(DIR)/configure.log; echo "Configuring failed; the log is $(DIR)/configure.log" >&2; exit 1; }
	@cmake --build $(DIR) --parallel $(JOBS) $(if $(TARGETS),--target $(TARGETS))

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
