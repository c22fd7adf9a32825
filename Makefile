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

# EDITION=en-US or qps-ploc pictures that edition (default: zh-CN, the product).
EDITION ?= zh-CN
preview: test-deps build services $(if $(filter zh-CN,$(EDITION)),,editions)
	@DISPLAY=:$(DISPLAY_NUM) $(ROOT)/tools/preview $(if $(filter zh-CN,$(EDITION)),build/preview,build/preview-$(EDITION) build/windows --edition $(EDITION))

# The other editions beside the product: build/editions/<edition>/QXLANG.dll.
editions: build
	@cmake --build --preset windows --target editions
	@for name in $$(ls $(ROOT)/build/windows/editions/*/QXLANG.dll | xargs -n1 dirname | xargs -n1 basename); do \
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
