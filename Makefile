# QXLANG: `make` builds QXLANG.dll, `make test` runs every test.
# Both install what they lack (Debian/Ubuntu, apt-get) and are safe to rerun.

SHELL := /bin/bash
ROOT := $(abspath $(dir $(lastword $(MAKEFILE_LIST))))
export QXLANG_WINEPREFIX ?= $(ROOT)/build/wineprefix
DISPLAY_NUM ?= 99

.PHONY: all build native native-lto arm64 native-arm64 arm64-deps test preview editions catalogues deps test-deps \
        summary services clean new-edition check-edition access-keys edition-library edition-named

all: build summary

deps:
	@$(ROOT)/tools/ensure-packages build

test-deps:
	@$(ROOT)/tools/ensure-packages test

arm64-deps:
	@$(ROOT)/tools/ensure-packages arm64

# The build's Python (cmake/python.cmake), for the edition tools: looked up
# when a recipe line runs, after the configuration.
PYTHON = "$$(sed -n 's/^Python3_EXECUTABLE:[A-Z]*=//p' $(ROOT)/build/windows/CMakeCache.txt)"
# The configuration; when it stops, the project's own message alone, on one
# line (a malformed edition definition names its file and line), and CMake's
# whole account in build/configure-windows.log.
CONFIGURE = $(ROOT)/tools/configure windows

build: deps
	@$(CONFIGURE)
	@cmake --build --preset windows

native: deps
	@cmake --preset native >/dev/null
	@cmake --build --preset native

# The native build linked with link-time optimisation, where a type defined
# two ways in one program (a one-definition-rule violation) fails the link.
native-lto: deps
	@cmake --preset native-lto >/dev/null
	@cmake --build --preset native-lto

# The library for Windows on ARM: build/arm64/QXLANG.dll, from the same
# sources, resource scripts, catalogues and art as build/windows/QXLANG.dll,
# by Zig's clang and lld for aarch64-windows-gnu (installed under
# build/toolchain by tools/ensure-packages arm64; its caches in build/zig-cache).
arm64: arm64-deps
	@$(ROOT)/tools/configure arm64
	@set -o pipefail; cmake --build --preset arm64 | sed '/^\[[0-9]*\/[0-9]*\]/d'
	@echo build/arm64/QXLANG.dll

# The portable core and its unit tests for ARM64 Linux, which CTest runs
# under qemu-aarch64 (make test).
native-arm64: arm64-deps
	@cmake --preset native-arm64 >/dev/null
	@cmake --build --preset native-arm64

summary:
	@set -o pipefail; cmake --build --preset windows --target summary | sed '/^\[[0-9]*\/[0-9]*\]/d'

services: test-deps
	@$(ROOT)/tools/start-services $(DISPLAY_NUM)

test: test-deps build native native-lto arm64 native-arm64 services
	@DISPLAY=:$(DISPLAY_NUM) $(ROOT)/tools/run-tests

# EDITION=<tag> pictures that edition into build/preview-<tag>; without it,
# the product (the edition whose definition says so) into build/preview. The
# build writes what tools/preview knows of the editions from their
# definitions; it names them when EDITION is none of them. It builds only the
# host and that edition's library. ONLY=<template or picture> (5007,
# IDD_KW_WATERMARK, a catalogue context, composed-ps-101-5007) pictures just
# that, into the same folder, with its page only.html: the edit loop of one
# text. Both reach the script through the environment, quotes and all. After
# a whole gallery, build/preview-editions.html puts the galleries written so
# far side by side (tools/side-by-side).
preview: test-deps services
	@cmake --preset windows >/dev/null
	@DISPLAY=:$(DISPLAY_NUM) $(ROOT)/tools/preview --build $${EDITION:+--edition "$$EDITION"} $${ONLY:+--only "$$ONLY"}
	@[ -n "$$ONLY" ] || [ ! -f $(ROOT)/build/preview/index.html ] || { \
	  set -- $(ROOT)/build/preview; \
	  for gallery in $(ROOT)/build/preview-*/; do [ ! -f "$$gallery/index.html" ] || set -- "$$@" "$${gallery%/}"; done; \
	  [ $$# -lt 2 ] || $(ROOT)/tools/side-by-side $(ROOT)/build/preview-editions.html "$$@"; }

# The library of the edition that EDITION names, when it names one: only the
# product's is part of the default build. (An EDITION that names none is left
# to the target that asked, which lists the editions there are.)
edition-library: build
	@if [ -n "$(EDITION)" ] && [ -f $(ROOT)/build/windows/editions/$(EDITION)/edition.sh ]; then \
	  set -o pipefail; cmake --build --preset windows --target edition-$(EDITION) | sed '/^\[[0-9]*\/[0-9]*\]/d'; fi

# The other editions beside the product: build/editions/<edition>/QXLANG.dll,
# and each one's ARM64 library in build/editions/<edition>/arm64/.
editions: build arm64
	@cmake --build --preset windows --target editions
	@set -o pipefail; cmake --build --preset arm64 --target editions | sed '/^\[[0-9]*\/[0-9]*\]/d'
	@. $(ROOT)/build/windows/editions/editions.sh && for name in $$editions; do \
	  [ "$$name" != "$$product_edition" ] || continue; \
	  mkdir -p $(ROOT)/build/editions/$$name/arm64 && \
	  cp $(ROOT)/build/windows/editions/$$name/QXLANG.dll $(ROOT)/build/editions/$$name/ && \
	  cp $(ROOT)/build/arm64/editions/$$name/QXLANG.dll $(ROOT)/build/editions/$$name/arm64/ && \
	  echo "build/editions/$$name/QXLANG.dll build/editions/$$name/arm64/QXLANG.dll" || exit 1; \
	done

# After a text changed in resources/: the catalogue template extracted anew,
# the catalogues merged with it, and then each edition's notes written into
# its catalogue (each text's room in pixels in the edition's dialog font, the
# access keys taken beside it), measured in its built library under Wine.
# An edition whose library does not build yet (the product, while its
# catalogue lacks a new text) keeps the notes it had.
catalogues: deps
	@$(CONFIGURE)
	@$(PYTHON) -B $(ROOT)/tools/check-edition notes --save
	@cmake --build --preset windows --target po-update
	@$(MAKE) --no-print-directory test-deps services
	@DISPLAY=:$(DISPLAY_NUM) $(PYTHON) -B $(ROOT)/tools/check-edition notes

# A new edition: `make new-edition EDITION=de-DE` writes its definition,
# resources/editions/de-DE.cmake, and its catalogue, resources/po/de_DE.po.
new-edition: edition-named deps
	@$(CONFIGURE)
	@$(PYTHON) -B $(ROOT)/tools/new-edition $(EDITION)

# One edition's checks, each fault named by its catalogue entry, and a count.
check-edition: edition-named test-deps build services
	@DISPLAY=:$(DISPLAY_NUM) $(PYTHON) -B $(ROOT)/tools/check-edition check $(EDITION)

edition-named:
	@[ -n "$(EDITION)" ] || { echo "make $(MAKECMDGOALS): name the edition by its tag: make $(MAKECMDGOALS) EDITION=de-DE" >&2; exit 2; }

# docs/access-keys.md anew: the letters that the fixed parts of each composed
# view take, in every edition.
access-keys: test-deps build services
	@DISPLAY=:$(DISPLAY_NUM) $(PYTHON) -B $(ROOT)/tools/check-edition access-keys

clean:
	rm -rf $(ROOT)/build
