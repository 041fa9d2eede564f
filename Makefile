# The two commands of the README. Everything else is CMake.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
WERROR ?= OFF
SANITIZE ?= OFF
TSAN ?= OFF
LINE_TABLES_ONLY ?= OFF
# Further cache settings for the configure step, e.g. a toolchain file.
CMAKE_ARGS ?=
JOBS ?= $(shell nproc)

.PHONY: run test build deps configure

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
	  -DWG_WERROR=$(WERROR) -DWG_SANITIZE=$(SANITIZE) -DWG_TSAN=$(TSAN) \
	  -DWG_LINE_TABLES_ONLY=$(LINE_TABLES_ONLY) $(CMAKE_ARGS) > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

# The game alone: tests and benchmarks are built by `make build` and `make test`.
# Without a display the game says so itself, with commands that work as printed.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target wasteland
	@$(BUILD_DIR)/wasteland

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
