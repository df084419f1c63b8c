# SPDX-FileCopyrightText: Quorvane developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Quorvane: the two commands a newcomer needs are `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)
SANITIZE ?= 0

ifeq ($(SANITIZE),1)
  BUILD_DIR := build-sanitize
  BUILD_TYPE := Debug
  CMAKE_EXTRA := -DQUORVANE_SANITIZE=ON
  # Leak checking on; any report fails the test that shows it. Programs that
  # are not built with the sanitizers (soffice, hp2xx, python, Xvfb) ignore
  # these. tools/sanitizers/lsan.supp names the system libraries whose
  # leftovers at exit are not ours.
  export ASAN_OPTIONS := detect_leaks=1:check_initialization_order=1:strict_init_order=1
  export LSAN_OPTIONS := suppressions=$(CURDIR)/tools/sanitizers/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS := print_stacktrace=1:halt_on_error=1
endif

.PHONY: all deps configure build run test bench install package fuzz clean format format-check werror lint

FUZZ_SECONDS ?= 60

PREFIX ?= /usr/local

all: build

deps:
	@tools/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_EXTRA) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/src/app/quorvane

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@tools/bench-all.sh $(BUILD_DIR)

install: build
	cmake --install $(BUILD_DIR) --prefix $(PREFIX)

package: build
	cd $(BUILD_DIR) && cpack -G DEB

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVANE_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target $$(sed -n 's/^set(QUORVANE_FUZZ_TARGETS \(.*\))/\1/p' fuzz/CMakeLists.txt | sed 's/[^ ]*/fuzz_&/g')
	@for t in $$(sed -n 's/^set(QUORVANE_FUZZ_TARGETS \(.*\))/\1/p' fuzz/CMakeLists.txt); do \
	  mkdir -p fuzz/corpus/$$t; \
	  echo "== fuzz_$$t ($(FUZZ_SECONDS) s)"; \
	  build-fuzz/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=build-fuzz/fuzz/ fuzz/corpus/$$t > build-fuzz/fuzz/$$t.log 2>&1; rc=$$?; \
	  grep -E '^Done|ERROR|SUMMARY' build-fuzz/fuzz/$$t.log; [ $$rc -eq 0 ] || { tail -n 40 build-fuzz/fuzz/$$t.log; exit 1; }; \
	done

# Every C++ file follows the committed .clang-format.
CXX_SOURCES = git ls-files -- '*.cpp' '*.h'

format:
	@$(CXX_SOURCES) | xargs clang-format -i

format-check:
	@$(CXX_SOURCES) | xargs clang-format --dry-run --Werror

# clang-tidy with the committed .clang-tidy over every source file of src/,
# using the compile commands of the build; any finding fails.
lint-tidy: build
	@run-clang-tidy -quiet -j $(JOBS) -p $(BUILD_DIR) "$(CURDIR)/src/.*\.cpp$$" > $(BUILD_DIR)/lint.log 2>&1; \
	  rc=$$?; grep -E "(warning|error):" $(BUILD_DIR)/lint.log | sort -u; \
	  [ $$rc -eq 0 ] && echo "lint: no findings" || { echo "lint: findings above (full log: $(BUILD_DIR)/lint.log)"; exit 1; }

# The whole tree built with warnings as errors (CI runs it).
werror: deps
	@cmake -S . -B build-werror -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORVANE_WERROR=ON >/dev/null
	@cmake --build build-werror -j $(JOBS)

# `make lint`: the checks too slow for `make test`, one target each, all run
# (make -k lint reports every failing one).
LINT_CHECKS = lint-tidy lint-reuse lint-package
.PHONY: lint $(LINT_CHECKS)

lint: $(LINT_CHECKS)

# Every file carries its licence and copyright (SPDX headers, .reuse/dep5).
lint-reuse: deps
	reuse lint

# The Debian package as Debian's own checker sees it: no error, no warning.
lint-package: package
	lintian --pedantic --display-info --fail-on error,warning \
	  $(BUILD_DIR)/quorvane_$$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' $(BUILD_DIR)/CMakeCache.txt)_*.deb

clean:
	rm -rf build build-sanitize build-fuzz build-werror
