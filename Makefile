# QXLANG: `make` builds QXLANG.dll, `make test` runs every test.
# Both install what they lack (Debian/Ubuntu, apt-get) and are safe to rerun.

SHELL := /bin/bash
ROOT := $(abspath $(dir $(lastword $(MAKEFILE_LIST))))
export QXLANG_WINEPREFIX ?= $(ROOT)/build/wineprefix
DISPLAY_NUM ?= 99

.PHONY: all build native test preview deps test-deps summary services clean

all: build summary

deps:
	@$(ROOT)/tools/ensure-packages build

test-deps:
	@$(ROOT)/tools/ensure-packages test

build: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows

native: deps
	@cmake --preset native >/dev/null
	@cmake --build --preset native

summary:
	@set -o pipefail; cmake --build --preset windows --target summary | sed '/^\[[0-9]*\/[0-9]*\]/d'

services: test-deps
	@$(ROOT)/tools/start-services $(DISPLAY_NUM)

test: test-deps build native services
	@DISPLAY=:$(DISPLAY_NUM) $(ROOT)/tools/run-tests

preview: test-deps build services
	@DISPLAY=:$(DISPLAY_NUM) $(ROOT)/tools/preview build/preview

clean:
	rm -rf $(ROOT)/build
