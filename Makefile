# QXLANG: `make` builds QXLANG.dll, `make test` runs every test.
# Both install what they lack (Debian/Ubuntu, apt-get) and are safe to rerun.

SHELL := /bin/bash
ROOT := $(abspath $(dir $(lastword $(MAKEFILE_LIST))))
export QXLANG_WINEPREFIX ?= $(ROOT)/build/wineprefix
DISPLAY_NUM ?= 99

.PHONY: all build native native-lto test preview editions catalogues deps test-deps summary services clean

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

# The native build linked with link-time optimisation, where a type defined
# two ways in one program (a one-definition-rule violation) fails the link.
native-lto: deps
	@cmake --preset native-lto >/dev/null
	@cmake --build --preset native-lto

summary:
	@set -o pipefail; cmake --build --preset windows --target summary | sed '/^\[[0-9]*\/[0-9]*\]/d'

services: test-deps
	@$(ROOT)/tools/start-services $(DISPLAY_NUM)

test: test-deps build native native-lto services
	@DISPLAY=:$(DISPLAY_NUM) $(ROOT)/tools/run-tests

# EDITION=<tag> pictures that edition into build/preview-<tag>; without it,
# the product (the edition whose definition says so) into build/preview. The
# build writes what tools/preview knows of the editions from their
# definitions; it names them when EDITION is none of them. It builds only the
# host and that edition's library. ONLY=<template or picture> (5007,
# IDD_KW_WATERMARK, a catalogue context, composed-ps-101-5007) pictures just
# that, into the same folder, with its page only.html: the edit loop of one
# text. Both reach the script through the environment, quotes and all.
preview: test-deps services
	@cmake --preset windows >/dev/null
	@DISPLAY=:$(DISPLAY_NUM) $(ROOT)/tools/preview --build $${EDITION:+--edition "$$EDITION"} $${ONLY:+--only "$$ONLY"}

# The other editions beside the product: build/editions/<edition>/QXLANG.dll.
editions: build
	@cmake --build --preset windows --target editions
	@. $(ROOT)/build/windows/editions/editions.sh && for name in $$editions; do \
	  [ "$$name" != "$$product_edition" ] || continue; \
	  mkdir -p $(ROOT)/build/editions/$$name && \
	  cp $(ROOT)/build/windows/editions/$$name/QXLANG.dll $(ROOT)/build/editions/$$name/ && \
	  echo "build/editions/$$name/QXLANG.dll" || exit 1; \
	done

# After a text changed in resources/: the catalogue template extracted anew and
# the catalogues merged with it.
catalogues: deps
	@cmake --preset windows >/dev/null
	@cmake --build --preset windows --target po-update

clean:
	rm -rf $(ROOT)/build
