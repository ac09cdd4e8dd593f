# Short commands; everything builds in build/ with CMake and Ninja.
BUILD ?= build
SANBUILD ?= build-san
JOBS ?= $(shell nproc)

.PHONY: all setup build run edit tutor serve test check bench bench-web clean \
  install package package-test without-npm-test npm-cache

all: build

# Installs what the build and the tests need when it is missing (Debian).
setup:
	@sh tools/setup.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja

build: setup $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# The demo lessons are packed again from demo/src when their sources changed.
run: build
	sh tools/pack_demo.sh $(BUILD)
	cd demo && $(abspath $(BUILD))/ombi

edit: build
	cd demo && $(abspath $(BUILD))/ombiedit

tutor: build
	cd demo && ../$(BUILD)/ombitut

# The programs in browsers: ombiweb on the demo classroom. LISTEN is the
# address and port; PASSWORD_FILE the teacher password's file (without it the
# teacher pages are off).
LISTEN ?= 127.0.0.1:8080
serve: build
	sh tools/pack_demo.sh $(BUILD)
	$(BUILD)/ombiweb --listen $(LISTEN) --classroom demo \
	  $(if $(PASSWORD_FILE),--teacher-password-file $(PASSWORD_FILE))

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Every test again on a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# in its own directory, compiled with clang (the reference for the
# sanitizers, and a second compiler besides g++); any report fails the test
# that caused it. A folder configured with another compiler is made again.
SANCXX ?= clang++
check:
	@sh tools/setup.sh check
	@grep -qs 'CMAKE_CXX_COMPILER:[A-Z]*=.*$(SANCXX)' $(SANBUILD)/CMakeCache.txt || \
	  { rm -rf $(SANBUILD) && cmake -S . -B $(SANBUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(SANCXX) \
	      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DOMBI_SANITIZE=ON; }
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Installs the programs, man pages, demo classroom and ombiweb's unit under
# PREFIX, inside DESTDIR when it is given (for packaging into a folder).
PREFIX ?= /usr/local
define build-for-prefix
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=$(1) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
endef
install: build
	$(call build-for-prefix,$(PREFIX))
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD)

# The Debian package, $(BUILD)/ombi_VERSION_ARCH.deb, installing under /usr.
package: build
	$(call build-for-prefix,/usr)
	cd $(BUILD) && cpack -G DEB

# Not part of make test, since they build the project again: make install,
# the package and its unit; and a build with npm missing from PATH.
package-test:
	@sh tools/setup.sh package
	@JOBS=$(JOBS) sh tests/packaging/package_test.sh $(BUILD)

# Fills the npm cache folder NPM_CACHE with the packages the build pins, for
# building where the registry cannot be reached (see the README).
npm-cache:
	@test -n "$(NPM_CACHE)" || { echo "usage: make npm-cache NPM_CACHE=DIR"; exit 2; }
	@sh tools/npm_cache.sh $(NPM_CACHE)

without-npm-test: setup
	@JOBS=$(JOBS) sh tests/packaging/without_npm_test.sh

# The benchmarks, in one run (not part of the tests): terminal bytes of the
# first screens, the text path and LECTURE on a terminal, bytes per change,
# the idle cost and resident memory beside a minimal curses peer (SECS
# seconds a measure), the class page and the run history at a school year's
# size, bytes and system calls per key under ombiweb beside a terminal and
# the floor (one key alone, then 25 pupils typing), ombiresults on 1000
# students beside cat, ombiweb under a class (bench-web), and speech:
# request to first sample.
bench: build
	@sh bench/setup.sh
	cc -O2 -Wall -Wextra bench/peers/clock_prompt.c -lncursesw -o $(BUILD)/peer_clock_prompt
	$(BUILD)/bench_frame_bytes
	$(BUILD)/bench_text_layout
	$(BUILD)/bench_terminal_output
	$(BUILD)/bench_web_class_history
	sh bench/idle.sh $(BUILD) $(BUILD)/peer_clock_prompt
	$(BUILD)/bench_web_keys $(BUILD)/ombiweb $(BUILD)/ombi demo 16
	$(BUILD)/bench_results_csv $(BUILD)/ombiresults demo 1000
	$(BUILD)/bench_web_load $(BUILD)/ombiweb demo 200 20 5
	$(BUILD)/bench_speech_latency
	sh bench/web_syscalls.sh $(BUILD) demo

# 200 pupils' connections typing 5 keys a second for 20 s: keystroke to echo
# through ombiweb, the server's CPU and memory; then the wrong passwords it
# checks from one address and from eight, and a second address's page loads
# while one address floods it with slow requests.
bench-web: build
	$(BUILD)/bench_web_load $(BUILD)/ombiweb demo 200 20 5

clean:
	rm -rf $(BUILD) $(SANBUILD) build-nonpm
