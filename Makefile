# Short commands; everything builds in build/ with CMake and Ninja.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup build run edit tutor test clean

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
	cd demo && ../$(BUILD)/ombiedit

tutor: build
	cd demo && ../$(BUILD)/ombitut

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
