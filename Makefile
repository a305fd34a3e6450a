# The front door: what a fresh Debian 12 machine needs for the job asked for, then the job.
BUILD ?= build
PACKAGE_BUILD ?= build-package
JOBS ?= $(shell nproc)

.PHONY: all run test bench package clean

all:
	@$(MAKE) --no-print-directory build-in DIR=$(BUILD) GROUPS=build

run: all
	@$(BUILD)/rondelo

test:
	@$(MAKE) --no-print-directory build-in DIR=$(BUILD) GROUPS="build test" FLAGS=-DBUILD_TESTING=ON
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

bench:
	@$(MAKE) --no-print-directory build-in DIR=$(BUILD) GROUPS="build bench" FLAGS=-DRONDELO_BUILD_BENCH=ON
	@cmake --build $(BUILD) --target bench

# A package build of its own: installed under /usr with the game in /usr/games, as Debian keeps
# games, without tests or benches; lintian must find no error in it.
package:
	@$(MAKE) --no-print-directory build-in DIR=$(PACKAGE_BUILD) GROUPS="build package" \
	  FLAGS="-DBUILD_TESTING=OFF -DRONDELO_BUILD_BENCH=OFF -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_INSTALL_BINDIR=games"
	@cd $(PACKAGE_BUILD) && cpack -G DEB
	@lintian --info $(PACKAGE_BUILD)/rondelo_*.deb

# The configure step's own chatter goes to a log; its warnings and errors stay on the terminal,
# and a failure shows the log as well.
.PHONY: build-in
build-in:
	@bash scripts/install-deps.sh $(GROUPS)
	@mkdir -p $(DIR)
	@cmake -S . -B $(DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(FLAGS) >$(DIR)/configure.log \
	  || { cat $(DIR)/configure.log; echo "Configuring failed; the log is $(DIR)/configure.log" >&2; exit 1; }
	@cmake --build $(DIR) --parallel $(JOBS)

clean:
	rm -rf $(BUILD) $(PACKAGE_BUILD)
